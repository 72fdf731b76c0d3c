#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/text_lines.h"

// The constant data of the 18 other-construction situations, keyed by the situation's number.
// Texts are Windows-1252.
namespace velmaris::autres_constructions {

inline constexpr int kNombreSituations = 18;
inline constexpr int kNombrePagesListe = 3;

inline constexpr std::uint8_t kGenrePoint = 1;
inline constexpr std::uint8_t kGenreDroite = 2;
inline constexpr std::uint8_t kGenrePlan = 3;
inline constexpr std::uint8_t kGenreCercle = 4;
inline constexpr std::uint8_t kGenreCone = 5;
inline constexpr std::uint8_t kGenreSphere = 6;

// The statement and the names that the answer checks use and quote; an empty name is set
// empty.
struct TEnonce {
  std::array<std::string_view, 3> lignes;
  std::string_view nomDroite;
  std::string_view nomPlan1;
  std::string_view nomPlan2;
  std::string_view nomSphere1;
  std::string_view nomSphere2;
  std::string_view nomPoint;
};

// Outside 1..18: an empty statement with empty names.
const TEnonce& EnonceSituation(int situation);

// Outside 1..18: no rotation.
TAnglesVue AnglesVue(int situation);
// 1 point, 2 line, 3 plane, 4 circle, 5 cone, 6 sphere; 0 outside 1..18.
std::uint8_t GenreAttendu(int situation);
// The lines run on the figure after an exact answer, in order; empty for situations 5, 8, 11,
// 14 and 18, which end at once.
std::vector<std::string_view> LignesApresSucces(int situation);
// The two lines of the report entry ("Pour créer ..."); the second may be empty.
std::array<std::string_view, 2> LignesCompteRendu(int situation);
// The hint zone that the situation's statement or instructions carry: 1 (situations 1..5
// and 15, with pane 3), 2 (10), 3 (9) or 4 (16), each with pane 2; 0 for none.
int ZoneSituation(int situation);

// The rules page of the situation: its lines at column 1, in colour 0; empty outside 1..18.
std::vector<TLigneTexte> LignesRegle(int situation);
// The help page of the situation: its lines at column 0, in colour 0.
std::vector<TLigneTexte> LignesAide(int situation);

// The thumbnail figure text of the list cell: figure-language lines each ended by CR LF;
// empty outside 1..18.
std::string TexteVignette(int situation);
// The stars and text lines of the list cell; all empty outside 1..18.
TTitresVignette LignesVignette(int situation);

}  // namespace velmaris::autres_constructions
