#pragma once

// The object-entry accessors that the tutor program reads the figure with. They are
// compiled into the program as well as into the engine, so they depend on nothing but
// the figure record and the construction catalogue.

#include <string>
#include <string_view>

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
std::string_view LitTexteObjet(TNumeroObjet n, const TFigure& figure);
// Lines through two points, half-lines and segments are named by their two points.
bool EstNommeParSesPoints(std::uint8_t construction);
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
// The first object of that genre whose name equals the name's first 10 characters; 0 when none.
TNumeroObjet TrouveObjetDeGenre(std::string_view nom, std::uint8_t genre, const TFigure& figure);

}  // namespace trigonel
