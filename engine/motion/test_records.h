#pragma once

// The records of an answer test, shared with the host: the engine allocates and frees them
// (NEWTEST, DISPOSETEST and their siblings in trigonel.h), the host fills the request and
// reads the verdict. The host is built from this same declaration, so both sides agree on
// the layout. Arrays that a test numbers from 1 hold element i at index i - 1.

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/figure_record.h"
#include "record/short_string.h"

namespace trigonel {

// A test names at most this many items; TATesterPlus holds at most this many tests.
inline constexpr std::size_t kNomsTestMax = 10;
inline constexpr std::size_t kTestsCombinesMax = 10;
// Free objects that an agitated test moves, and the values kept of a counter-example.
inline constexpr std::size_t kObjetsAMouvoirMax = 20;
inline constexpr std::size_t kValeursResultatMax = 40;
inline constexpr std::uint8_t kEssaisParDefaut = 50;

// One test: its code, the tolerance parameter (0 for the built-in tolerances) and the names
// of its items separated by ';'.
struct TATester {
  TFigure* Figure = nullptr;
  std::uint8_t Code = 0;
  std::uint8_t Precision = 0;
  TChaine<255> Noms;
};

// Up to ten tests on one figure: all must hold (Toutes = 1) or one is enough (Toutes = 0).
struct TATesterPlus {
  TFigure* Figure = nullptr;
  std::uint8_t Nombre = 0;
  std::array<std::uint8_t, kTestsCombinesMax> Codes{};
  std::array<TChaine<255>, kTestsCombinesMax> Noms{};
  std::uint8_t Toutes = 0;
  std::uint8_t Precision = 0;
};

// How the free objects move when a test is repeated on other configurations.
struct TParametres {
  TChaine<255> NomsAMouvoir;
  TChaine<255> Reserve;  // the final positions of an animation; the tests do not read it
  TChaine<255> NomsFixes;
  std::uint8_t Visible = 0;
  std::uint8_t Mode = 0;
  std::array<std::uint8_t, kObjetsAMouvoirMax> Bascule1{1};
  std::array<std::uint8_t, kObjetsAMouvoirMax> Bascule2{1};
  std::array<std::uint8_t, kObjetsAMouvoirMax> SensPositif{};
  std::array<std::int32_t, kObjetsAMouvoirMax> Niveau{1};
  std::uint8_t Essais = kEssaisParDefaut;
  std::uint8_t Pause = 0;
  Reel6 Reel = 0;
};

// The verdict. Possible = 0 means the request was refused and the other fields mean nothing.
struct TResultat {
  std::uint8_t Vrai = 0;
  std::uint8_t Possible = 1;
  std::uint8_t Douteux = 0;
  std::uint8_t ObjetInvalide = 0;
  std::uint8_t Place = 0;
  std::uint8_t NombreResponsables = 0;
  std::uint8_t NombreValeurs = 0;
  TEnsemble Responsables;
  std::array<Reel6, kValeursResultatMax> Valeurs{};
  std::uint8_t Reserve1 = 1;
  std::uint8_t Reserve2 = 0;
};

// True between a record's constructor and its destructor; false for nil and for a pointer
// the engine did not give out.
bool EstATesterVivant(const TATester* test);
bool EstATesterPlusVivant(const TATesterPlus* test);
bool EstParametresVivant(const TParametres* parametres);
bool EstResultatVivant(const TResultat* resultat);

}  // namespace trigonel
