#pragma once

// A figure in a 640 x 480 headless window whose mouse, key and timer messages go to
// TRAITEMESSAGEVU, seen from the default distance with its rotations at 0: the figure's x
// axis points at the viewer, a point (x, y, z) is drawn at (320 + 48 y, 240 - 48 z). Point
// drawables are placed by hand where the view puts the points.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "draw/view_computation.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

class FigureSouris : public ::testing::Test {
 protected:
  static constexpr int kLargeur = 640;
  static constexpr int kHauteur = 480;
  static constexpr Reel6 kPixelsParUnite = 48;

  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    ASSERT_NE(f, nullptr);
    platform::CreateParams p;
    p.bounds = {100, 50, 100 + kLargeur, 50 + kHauteur};
    fenetre = platform::CreateWindow(
        [this](platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) { return Hote(h, m, w, l); }, p);
    f->fenetre = fenetre;
    f->vue.rotationVerticale = f->vue.rotationHorizontale = f->vue.rotationFrontale = 0;
    TMessageFenetre taille{fenetre, platform::WM_SIZE, 0, 0, 0};
    TRAITEMESSAGEVU(f, taille);
    CalculeVue(*f);
  }
  void TearDown() override {
    DETRUITFIGUREVU(f);
    platform::headless::Reset();
  }

  void Lignes(std::initializer_list<std::string_view> lignes) {
    for (std::string_view l : lignes)
      ASSERT_EQ(EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(l), 1), 0) << l;
    platform::headless::Pump();
  }
  TNumeroObjet Numero(std::string_view nom) const { return DonneNumeroObjetNomme(nom, *f); }
  Reel6 Valeur(std::string_view nom, unsigned k) const { return LitReelObjet(k, Numero(nom), *f); }

  static int EcranX(Reel6 y) { return static_cast<int>(std::lround(320 + kPixelsParUnite * y)); }
  static int EcranY(Reel6 z) { return static_cast<int>(std::lround(240 - kPixelsParUnite * z)); }

  template <typename T>
  T& Dessin(TNumeroObjet n, std::uint8_t genre) {
    TPointeurDessin& slot = *f->tableDessins->emplacement(n);
    LibereDessinObjet(slot);
    AlloueDessinObjet(genre, slot);
    return *CorpsDessin<T>(slot.get());
  }
  void DessinePoint(TNumeroObjet n, int x, int y) {
    auto& p = Dessin<TDessinPoint>(n, genres::kPoint);
    p.x = static_cast<std::int16_t>(x);
    p.y = static_cast<std::int16_t>(y);
  }
  // Every point drawn where the view puts it.
  void DessinePoints() {
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n)
      if (f->EntreesObjets[n].genre == genres::kPoint && f->EntreesObjets[n].nonvalide == 0) {
        const auto k = static_cast<TNumeroObjet>(n);
        DessinePoint(k, EcranX(LitReelObjet2(k, *f)), EcranY(LitReelObjet3(k, *f)));
      }
  }
  void DessineTrait(TNumeroObjet n, std::uint8_t genre, int x1, int y1, int x2, int y2) {
    auto& t = Dessin<TDessinTrait>(n, genre);
    t.parties.nbMorceaux = 1;
    t.parties.x[0] = static_cast<std::int16_t>(x1);
    t.parties.y[0] = static_cast<std::int16_t>(y1);
    t.parties.x[1] = static_cast<std::int16_t>(x2);
    t.parties.y[1] = static_cast<std::int16_t>(y2);
  }

  static platform::Lparam Point(int x, int y) {
    return platform::MakeLong(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
  }
  // A mouse message as the window gets it, the pointer where the message says unless told
  // otherwise (screen coordinates follow the window's place).
  void Souris(unsigned message, int x, int y) { Souris(message, x, y, x, y); }
  void Souris(unsigned message, int x, int y, int xPointeur, int yPointeur) {
    platform::Point p{xPointeur, yPointeur};
    platform::ClientToScreen(fenetre, &p);
    platform::SetCursorPos(p.x, p.y);
    platform::PostMessage(fenetre, message, 0, Point(x, y));
    platform::headless::Pump();
  }
  // A left drag from the press point through the moves, released at the last one.
  void GlisseGauche(int x, int y, std::initializer_list<std::pair<int, int>> passages) {
    Souris(platform::WM_LBUTTONDOWN, x, y);
    std::pair<int, int> fin{x, y};
    for (auto p : passages) {
      Souris(platform::WM_MOUSEMOVE, p.first, p.second);
      fin = p;
    }
    Souris(platform::WM_LBUTTONUP, fin.first, fin.second);
  }

  TFigure* f = nullptr;
  platform::Hwnd fenetre;
  int mouvementsExportes = 0;

 private:
  platform::Lresult Hote(platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) {
    if (m == WM_MOUVEMENTFIGURE) ++mouvementsExportes;
    if ((m >= platform::WM_MOUSEFIRST && m <= platform::WM_MOUSELAST) || m == platform::WM_KEYDOWN ||
        m == platform::WM_KEYUP || m == platform::WM_CHAR) {
      if (f != nullptr) {
        TMessageFenetre message{h, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(w), l, 0};
        TRAITEMESSAGEVU(f, message);
      }
      return 0;
    }
    return platform::DefWindowProc(h, m, w, l);
  }
};

}  // namespace trigonel::test
