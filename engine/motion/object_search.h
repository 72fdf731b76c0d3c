#pragma once

// The object search: a host describes the objects it looks for in a TCherche (kind,
// construction codes, names, antecedents, expressions) and CHERCHEOBJ (trigonel.h) fills in
// up to 20 of them, by increasing number, or an error code with its box. The host is built
// from this same declaration.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/figure_record.h"
#include "record/short_string.h"

namespace trigonel {

inline constexpr std::size_t kTrouvesMax = 20;
inline constexpr std::uint8_t kGenreQuelconque = 255;
inline constexpr std::uint8_t kCodeQuelconque = 255;

struct TSearchResult {
  TNumeroObjet NumeroTrouve = 255;
  std::uint8_t GenreTrouve = 255;
  std::uint8_t CodeTrouve = 255;
  // As the figure text writes it: (AB), [AB), [AB] for the objects named by two points.
  TChaine<10> NomTrouve;
  std::uint8_t InvalideTrouve = 0;
};

struct TCherche {
  TFigure* Figure = nullptr;
  // Not 0: no box, and names of objects that do not exist are not checked for form.
  std::uint8_t Silencieux = 0;
  std::uint8_t genre = kGenreQuelconque;
  // Construction codes accepted; empty for any.
  TEnsemble codes;
  // Names, antecedents and expressions, each a list separated by ';'.
  TChaine<255> Noms;
  TChaine<255> Ante;
  TChaine<255> Exp;
  std::uint8_t Erreur = 0;
  std::uint8_t NombreTrouves = 0;
  std::array<TSearchResult, kTrouvesMax> Trouves{};
};

// Error codes of a search; each has its text in the box "Echec de la recherche par ChercheObj".
namespace erreur_recherche {
inline constexpr std::uint8_t kGenreInconnu = 1;
inline constexpr std::uint8_t kPasUnSeulCode = 2;
inline constexpr std::uint8_t kNomsMalConstruits = 3;
inline constexpr std::uint8_t kAntecedentsMalConstruits = 4;
inline constexpr std::uint8_t kNombreAntecedents = 5;
inline constexpr std::uint8_t kNombreExpressions = 6;
inline constexpr std::uint8_t kExpressionAnormale = 7;
inline constexpr std::uint8_t kCodesRefuses = 8;
inline constexpr std::uint8_t kGenreEtCodeIncompatibles = 9;
inline constexpr std::uint8_t kPasParExpressions = 10;
inline constexpr std::uint8_t kPasParAntecedents = 11;
}  // namespace erreur_recherche

// A construction code that a search may name.
bool EstCodeRecherche(unsigned code);

// The Silencieux of the search in progress (the last one run).
bool RechercheSilencieuse();

// The objects of the code (255: of the genre, 255: any) named in the list, or all of them
// for an empty list. A name that names no object finds nothing; unless the search is
// silent, with verifieForme its form must suit the code's genre, else error 3.
TEnsemble ChercheListeNoms(const TFigure& figure, std::uint8_t code, std::uint8_t genre, std::string_view noms,
                           bool verifieForme, std::uint8_t& erreur);

// The name (its first 10 characters) could name an object of the genre; 255 tries the
// genres circle, point, segment, function and vector.
bool EstNomAcceptable(std::uint8_t genre, std::string_view nom);

// The list with its first two elements exchanged.
std::string Permute12(std::string_view liste);

}  // namespace trigonel
