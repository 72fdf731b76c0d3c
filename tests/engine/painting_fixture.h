#pragma once

// A hand-made figure whose drawables the test writes itself, painted into a recording
// context: what reached the device is read back as a list of calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../textlib/recorded_calls.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "platform/headless.h"
#include "scribano/scribano.h"

namespace trigonel::test {

// Red (colour 4) with a normal mark (kind 2, bits 9-10).
inline constexpr std::uint16_t kStylePointA = 4 | 0x0400;

class PeintureDeTest : public ::testing::Test {
 protected:
  PeintureDeTest() {
    platform::headless::Reset();
    InitialiseUniteDessin();
    scribano::SETFONTTAILLEETTYPE(0, 0);
    f->fondBlanc = 1;
    f->nomsPointsAffiches = 1;
    CalculeRectanglesDessin(*f);
  }
  ~PeintureDeTest() override {
    InitialiseUniteDessin();
    platform::headless::Reset();
  }

  // A new object of the genre with a drawable of its layout, whose kind byte is written.
  template <typename T>
  T& Ajoute(std::uint8_t genre, std::uint8_t construction, std::string_view nom, std::uint8_t genreDessin,
            std::uint16_t style = 0, std::uint8_t genreAllocation = 0) {
    const TNumeroObjet n = f.Ajoute(genre, construction, nom);
    f->EntreesObjets[n].style.mot = style;
    dernier = n;
    TPointeurDessin& place = *f->tableDessins->emplacement(n);
    AlloueDessinObjet(genreAllocation != 0 ? genreAllocation : genre, place);
    place->genreDessin = genreDessin;
    place->style.mot = style;
    T* corps = CorpsDessin<T>(place.get());
    EXPECT_NE(corps, nullptr);
    return *corps;
  }

  // The point A at (200, 200), named "A" with its label at (204, 204), red with a normal mark.
  TDessinPoint& AjoutePointA() {
    auto& a = Ajoute<TDessinPoint>(genres::kPoint, constructions::kPointLibreEspace, "A", genre_dessin::kPoint,
                                    kStylePointA);
    a.x = 200;
    a.y = 200;
    a.xNom = 204;
    a.yNom = 204;
    a.texte.affecte("A");
    return a;
  }

  // What the paint wrote into a recording context made the figure's current context.
  scribano::testing::Recording Enregistre(const std::function<void()>& peint) {
    return scribano::testing::Record([&](platform::Hdc dc) {
      f->dcPeinture = dc;
      peint();
      f->dcPeinture = platform::Hdc{};
    });
  }

  static std::vector<std::string> Filtre(const scribano::testing::Recording& r, std::string_view debut) {
    std::vector<std::string> v;
    for (const std::string& c : r.calls)
      if (c.rfind(debut, 0) == 0) v.push_back(c);
    return v;
  }
  // The index of the first call equal to c from position `depuis` on; -1 when there is none.
  static int Position(const scribano::testing::Recording& r, const std::string& c, int depuis = 0) {
    for (std::size_t i = static_cast<std::size_t>(std::max(depuis, 0)); i < r.calls.size(); ++i)
      if (r.calls[i] == c) return static_cast<int>(i);
    return -1;
  }
  static std::vector<std::string> Lignes(const scribano::testing::Recording& r) {
    std::vector<std::string> v;
    for (const std::string& c : r.calls)
      if (c.rfind("moveto", 0) == 0 || c.rfind("lineto", 0) == 0) v.push_back(c);
    return v;
  }

  FigureDeTest f;
  TNumeroObjet dernier = 0;
};

// Pieces between the points, the first visible or hidden.
inline THiddenParts Morceaux(std::initializer_list<std::pair<int, int>> points, bool premierCache) {
  THiddenParts p;
  std::size_t i = 0;
  for (const auto& [x, y] : points) {
    p.x[i] = static_cast<std::int16_t>(x);
    p.y[i] = static_cast<std::int16_t>(y);
    ++i;
  }
  p.nbMorceaux = static_cast<std::uint8_t>(points.size() - 1);
  p.premierCache = premierCache ? 1 : 0;
  return p;
}

}  // namespace trigonel::test
