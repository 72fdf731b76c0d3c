#pragma once

// The object-entry accessors that the tutor program reads the figure with. They are
// compiled into the program as well as into the engine, so they depend on nothing but
// the figure record and the construction catalogue.

#include <algorithm>
#include <string>
#include <string_view>

#include "record/construction_catalogue.h"
#include "record/figure_record.h"

namespace trigonel {

// Object names and displayed names are at most this long.
inline constexpr std::size_t kNomObjetMax = 80;
// A name looked up by its text counts this many characters.
inline constexpr std::size_t kNomRechercheMax = 10;

constexpr bool EstDessine(const TStyleWord& s) { return (s.mot & style::kNonDessine) == 0; }

constexpr bool EstProtege(const TObjectEntry& e) { return (e.EtatObjet & etat::kProtege) != 0; }
constexpr bool EstAccesInterdit(const TObjectEntry& e) { return (e.EtatObjet & etat::kAccesInterdit) != 0; }
constexpr bool EstProtegeSaufRedefinition(const TObjectEntry& e) {
  return (e.EtatObjet & etat::kProtegeSaufRedefinition) != 0;
}
constexpr bool EstProtegeRappelLimite(const TObjectEntry& e) {
  return (e.EtatObjet & etat::kProtegeRappelLimite) != 0;
}
bool EstObjetLibre(const TObjectEntry& e);
// A free object that is blocked.
bool EstLibreBloque(const TObjectEntry& e);

// The object's whole text in NomsObjets: its name, then for points and displays a blank
// and a label.
inline std::string_view LitTexteObjet(TNumeroObjet n, const TFigure& figure) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (e.longueurNom == 0 || e.debutNom < 1 || e.debutNom > kCaracteresNomsMax) return {};
  const std::size_t fin = std::min<std::size_t>(static_cast<std::size_t>(e.debutNom) + e.longueurNom - 1,
                                                kCaracteresNomsMax);
  return {figure.NomsObjets.data() + e.debutNom, fin - e.debutNom + 1};
}
// Lines through two points, half-lines and segments are named by their two points.
inline bool EstNommeParSesPoints(std::uint8_t code) {
  return code == constructions::kDroiteDeuxPoints || code == constructions::kDemiDroite ||
         code == constructions::kSegment;
}
// For an object named by its text up to the first blank, and a name without blanks shorter
// than the cut of names: the text starts with the name and goes on with a blank or not at all.
inline bool TexteCommenceParNom(std::string_view texte, std::string_view nom) {
  const std::size_t l = nom.size();
  if (texte.size() < l || (texte.size() > l && texte[l] != ' ')) return false;
  // Names are short: compared in place, from their end, where names of one series differ.
  for (std::size_t k = l; k > 0; --k)
    if (texte[k - 1] != nom[k - 1]) return false;
  return true;
}
inline std::string CoupeNom(std::string nom) {
  if (nom.size() > kNomObjetMax) nom.resize(kNomObjetMax);
  return nom;
}

// Parent j of object n; 0 when the index lies outside the parents table.
TNumeroObjet LitParentObjet(unsigned j, TNumeroObjet n, const TFigure& figure);
TNumeroObjet LitParentObjet1(TNumeroObjet n, const TFigure& figure);
TNumeroObjet LitParentObjet2(TNumeroObjet n, const TFigure& figure);

// Empty for 0 or a number above nbObjets; the joined names of the two points for a line
// through two points, a half-line or a segment; else the object's text up to its first blank.
std::string LitNomObjet(TNumeroObjet n, const TFigure& figure);
// "vec(" name ")" for a vector, else LitNomObjet.
std::string LitNomAffiche(TNumeroObjet n, const TFigure& figure);
// LitNomObjet(n) == nom and LitNomAffiche(n) == nom, without making the name: the searches by
// name ask it of every object.
bool NomObjetEst(TNumeroObjet n, const TFigure& figure, std::string_view nom);
bool NomAfficheEst(TNumeroObjet n, const TFigure& figure, std::string_view nom);
// The first object of that genre whose name equals the name's first 10 characters; 0 when none.
TNumeroObjet TrouveObjetDeGenre(std::string_view nom, std::uint8_t genre, const TFigure& figure);

}  // namespace trigonel
