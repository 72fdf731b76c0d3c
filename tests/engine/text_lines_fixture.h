/*
 * Gives each line test a fresh platform and a figure whose objects go in through Ajoute, not
 * through creation lines, so that a failure points at the line under test. Ligne runs one line and
 * Texte a whole text, both converted from UTF-8 to code page 1252 first, and the tests then read
 * the record, the boxes and the posted messages. Messages wait in the queue, so Commandes pumps
 * before it reads. Reset runs before and after every test because the headless state is global and
 * would otherwise leak into the next one.
 */
#pragma once

// A figure for the figure-text tests: a window that records the commands posted to it, a
// few objects written straight into the tables, and helpers that run lines and read the
// boxes the headless backend recorded.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "record/engine_state.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"

namespace trigonel::test {

// The id is the whole wParam and the notification is the high word of lParam, which tells commands
// sent with kNotifMoteur from plain ones.
struct CommandePostee {
  unsigned id;
  std::uint16_t notification;
};

class LignesFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    fenetre_ = platform::CreateWindow([this](platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) {
      if (m == platform::WM_COMMAND) commandes_.push_back({static_cast<unsigned>(w), platform::HiWord(l)});
      if (m == platform::WM_TIMER) ++ticks_;
      return platform::DefWindowProc(h, m, w, l);
    });
    f->fenetre = fenetre_;
    f->hauteurLogique = 400;
    f->largeurLogique = 600;
    namespace g = genres;
    namespace c = constructions;
    A = f.Ajoute(g::kPoint, c::kPointLibreEspace, "A", {1, 2, 3, 0.1});
    B = f.Ajoute(g::kPoint, c::kPointLibreEspace, "B", {3, 2, 3, 0.1});
    I = f.Ajoute(g::kPoint, c::kPointLibreSurSegment, "I", {2, 2, 3, 0.5, 0.1}, {A, B});
    d = f.Ajoute(g::kDroite, c::kDroiteNommeeDeuxPoints, "d", {1, 2, 3, 1, 0, 0}, {A, B});
    E = f.Ajoute(g::kPoint, c::kPointLibreCoordonneesEntieres, "E", {0, 0, 0, 1, 1, 1, 0.1}, {1});
    k = f.Ajoute(g::kReel, c::kReelLibre, "k", {2});
    c2 = f.Ajoute(g::kCommande, c::kVueMemorisee, "c2", {0, 0, 0});
    c3 = f.Ajoute(g::kCommande, c::kRepetitionCommandes, "c3", {0, 0, 0});
    d1 = f.Ajoute(g::kAffichage, c::kTexte, "d1", {10, 10});
  }
  void TearDown() override { platform::headless::Reset(); }

  std::uint16_t Ligne(std::string_view utf8, bool redessine = false) {
    return ExecutePhrase(*f, platform::Utf8ToCp1252(utf8), redessine, 1);
  }
  std::uint16_t Texte(std::string_view utf8, std::uint8_t niveau = 1) {
    return ExecuteTexteFigure(*f, platform::Utf8ToCp1252(utf8), niveau);
  }
  // The texts of the recorded boxes, in UTF-8.
  std::vector<std::string> Boites() const {
    std::vector<std::string> textes;
    for (const auto& b : platform::headless::MessageBoxes()) textes.push_back(platform::Cp1252ToUtf8(b.text));
    return textes;
  }
  std::vector<std::string> Titres() const {
    std::vector<std::string> titres;
    for (const auto& b : platform::headless::MessageBoxes()) titres.push_back(platform::Cp1252ToUtf8(b.title));
    return titres;
  }
  // The log is never cleared, so a second call in a test returns the earlier commands again.
  std::vector<CommandePostee> Commandes() {
    platform::headless::Pump();
    return commandes_;
  }
  const TObjectEntry& Entree(TNumeroObjet n) const { return f->EntreesObjets[n]; }
  // j counts from 1: Valeur(I, 4) is the parameter that follows the three coordinates of I.
  Reel6 Valeur(TNumeroObjet n, unsigned j) const { return f->ValeursObjets[f->EntreesObjets[n].indiceReels + j - 1]; }

  FigureDeTest f;
  platform::Hwnd fenetre_;
  std::vector<CommandePostee> commandes_;
  int ticks_ = 0;
  TNumeroObjet A = 0, B = 0, I = 0, d = 0, E = 0, k = 0, c2 = 0, c3 = 0, d1 = 0;
};

}  // namespace trigonel::test
