#pragma once

// Figures built by hand for the tests: objects appended straight into the tables, without
// the creation requests, so that the accessors can be checked on their own.

#include <initializer_list>
#include <string_view>

#include "language/figure_lifecycle.h"
#include "record/figure_record.h"

namespace trigonel::test {

// An unregistered figure in its empty state, destroyed with the holder.
class FigureDeTest {
 public:
  FigureDeTest() : figure_(NouvelleFigure(platform::Hwnd{})) { InitialiseFigure(*figure_); }
  ~FigureDeTest() { DetruitFigure(figure_); }
  FigureDeTest(const FigureDeTest&) = delete;
  FigureDeTest& operator=(const FigureDeTest&) = delete;

  TFigure& operator*() const { return *figure_; }
  TFigure* operator->() const { return figure_; }

  // Appends an object with its text, values and parents; returns its number.
  TNumeroObjet Ajoute(std::uint8_t genre, std::uint8_t construction, std::string_view texte,
                      std::initializer_list<Reel6> valeurs = {}, std::initializer_list<TNumeroObjet> parents = {}) {
    TFigure& f = *figure_;
    const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
    TObjectEntry& e = f.EntreesObjets[n];
    e = TObjectEntry{};
    e.genre = genre;
    e.construction = construction;
    e.longueurNom = static_cast<std::uint8_t>(texte.size());
    e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
    for (char c : texte) f.NomsObjets[++f.dernierCaractereNom] = c;
    e.nbReels = static_cast<std::uint8_t>(valeurs.size());
    e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
    for (Reel6 v : valeurs) f.ValeursObjets[++f.dernierReel] = v;
    e.nbParents = static_cast<std::uint8_t>(parents.size());
    e.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
    for (TNumeroObjet p : parents) f.ParentsObjets[++f.dernierParent] = p;
    f.nbObjets = n;
    return n;
  }

 private:
  TFigure* figure_;
};

}  // namespace trigonel::test
