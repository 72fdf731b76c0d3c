#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/text_lines.h"

// The constant data of the 36 intersection situations, keyed by the situation's number.
// Texts are Windows-1252.
namespace velmaris::intersections {

inline constexpr int kNombreSituations = 36;
inline constexpr int kNombrePagesListe = 6;

inline constexpr std::uint8_t kGenrePoint = 1;
inline constexpr std::uint8_t kGenreDroite = 2;
inline constexpr std::uint8_t kGenrePolygone = 3;

struct TEnonce {
  std::array<std::string_view, 3> lignes;
  // The names of the given line and planes that the verdicts quote; no value: the situation
  // leaves that name as it is.
  std::optional<std::string_view> nomDroite;
  std::optional<std::string_view> nomPlan1;
  std::optional<std::string_view> nomPlan2;
};

// Outside 1..36: an empty statement that sets no name.
const TEnonce& EnonceSituation(int situation);

// Outside 1..36: no rotation.
TAnglesVue AnglesVue(int situation);
// 1 point, 2 line, 3 polygon; 0 outside 1..36.
std::uint8_t GenreAttendu(int situation);
// The lines run on the figure after an exact answer, in order: the free points unblocked and
// given their keys, then the memorised views deleted. Empty for the situations whose figure
// has no free point, which end at once.
std::vector<std::string_view> LignesApresSucces(int situation);
// The situation's line of its report entry ("de la droite (IJ) et du plan (BCD),"...).
std::string_view LigneCompteRendu(int situation);

// The rules page of the situation: its lines at column 1, all in colour 0; empty outside 1..36.
std::vector<TLigneTexte> LignesRegle(int situation);
// The help page of the situation: its lines at column 0, in colour 11 unless stated.
std::vector<TLigneTexte> LignesAide(int situation);

// The thumbnail figure text of the list cell: figure-language lines each ended by CR LF;
// empty outside 1..36.
std::string TexteVignette(int situation);
// The stars and title lines of the list cell; all empty outside 1..36.
TTitresVignette LignesVignette(int situation);

}  // namespace velmaris::intersections
