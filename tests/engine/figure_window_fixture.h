#pragma once

// A registered figure shown in a headless window that behaves as the tutor's figure window:
// its keys, characters and timers go to TRAITEMESSAGEVU, and what the engine sends back
// (commands, piloting-step and movement messages, forwarded keys) is noted.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine_test_records.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

struct MessageRecu {
  unsigned message = 0;
  platform::Wparam wParam = 0;
  platform::Lparam lParam = 0;
  friend bool operator==(const MessageRecu&, const MessageRecu&) = default;
};

class FenetreDeFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f, nullptr);
    fenetre = platform::CreateWindow(
        [this](platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) { return Hote(h, m, w, l); });
    f->fenetre = fenetre;
  }
  void TearDown() override {
    DETRUITFIGUREVU(f);
    platform::headless::Reset();
  }

  // Runs the lines (UTF-8), each of which must succeed.
  void Lignes(std::initializer_list<std::string_view> lignes) {
    for (std::string_view l : lignes)
      ASSERT_EQ(EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(l), 1), 0) << l;
    platform::headless::Pump();
    recus.clear();
  }
  TNumeroObjet Numero(std::string_view nom) const { return DonneNumeroObjetNomme(nom, *f); }
  Reel6 Valeur(std::string_view nom, unsigned k) const { return LitReelObjet(k, Numero(nom), *f); }

  // One message handed straight to the engine, as the host forwards it.
  bool Envoie(unsigned message, platform::Wparam wParam = 0, std::intptr_t lParam = 0) {
    TMessageFenetre m{fenetre, static_cast<std::uint16_t>(message), wParam, lParam, 0};
    return TRAITEMESSAGEVU(f, m);
  }

  // A key as the keyboard adapter posts it: with the modifiers held, its key-down and then
  // the character it types (0 for none), then its key-up; the queue is pumped at each step.
  void Tape(int touche, std::uint8_t caractere = 0, const std::vector<int>& modificateurs = {}) {
    for (int m : modificateurs) {
      platform::headless::SetKeyDown(m, true);
      platform::PostMessage(fenetre, platform::WM_KEYDOWN, static_cast<platform::Wparam>(m), 0);
      platform::headless::Pump();
    }
    if (touche != 0) platform::PostMessage(fenetre, platform::WM_KEYDOWN, static_cast<platform::Wparam>(touche), 0);
    if (caractere != 0) platform::PostMessage(fenetre, platform::WM_CHAR, caractere, 0);
    platform::headless::Pump();
    if (touche != 0) platform::PostMessage(fenetre, platform::WM_KEYUP, static_cast<platform::Wparam>(touche), 0);
    for (int m : modificateurs) {
      platform::headless::SetKeyDown(m, false);
      platform::PostMessage(fenetre, platform::WM_KEYUP, static_cast<platform::Wparam>(m), 0);
    }
    platform::headless::Pump();
  }

  // The messages of that number the window received, in order.
  std::vector<MessageRecu> Recus(unsigned message) const {
    std::vector<MessageRecu> r;
    for (const MessageRecu& m : recus)
      if (m.message == message) r.push_back(m);
    return r;
  }
  // The WM_COMMANDs received: the id and the long parameter's high word.
  std::vector<std::pair<unsigned, unsigned>> Commandes() const {
    std::vector<std::pair<unsigned, unsigned>> c;
    for (const MessageRecu& m : Recus(platform::WM_COMMAND)) c.emplace_back(m.wParam, platform::HiWord(m.lParam));
    return c;
  }

  TFigure* f = nullptr;
  platform::Hwnd fenetre;
  std::vector<MessageRecu> recus;
  int timersRecus = 0;

 private:
  platform::Lresult Hote(platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) {
    switch (m) {
      case platform::WM_KEYDOWN:
      case platform::WM_KEYUP:
      case platform::WM_CHAR:
      case platform::WM_TIMER:
        if (m == platform::WM_TIMER) ++timersRecus;
        Envoie(m, w, l);
        return 0;
      case platform::WM_COMMAND:
      case WM_TOUCHEFIGURE:
      case WM_FENETREPILOTAGE:
      case WM_ETATREPETITIONS:
      case WM_MOUVEMENTFIGURE: recus.push_back({m, w, l}); return 0;
      default: return platform::DefWindowProc(h, m, w, l);
    }
  }
};

}  // namespace trigonel::test
