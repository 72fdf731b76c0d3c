#pragma once

// The trial loop of the tests on agitated configurations: the present configuration is
// tested first, then up to the number of trials of moved ones, and the first configuration
// where the tests fail ends the loop, the figure left in it.

#include <array>
#include <cstdint>

#include "motion/free_object_motion.h"
#include "motion/test_arguments.h"
#include "motion/test_records.h"
#include "record/figure_record.h"

namespace trigonel {

struct TTableTests {
  std::uint8_t nombre = 0;
  std::array<std::uint8_t, kTestsCombinesMax> codes{};
  std::array<TListeTest, kTestsCombinesMax> listes;
};

// How many times an invalid object was met at each place 1..10 of the lists (index 0 unused).
inline constexpr unsigned kPlacesComptees = 10;
using TComptesPlaces = std::array<unsigned, kPlacesComptees + 1>;

// The place reported for the invalid objects of the trials: the first place k whose count
// is not below that of place k + 1, place 10 when there is none.
std::uint8_t ChoisitPlaceInvalide(const TComptesPlaces& comptes);

struct TIssueEssais {
  bool vrai = true;
  bool douteux = false;
  bool objetInvalide = false;
  std::uint8_t place = 0;
};

// The trials. The free objects move by their schedule (Mode 0) or by random agitation with a
// pause after each trial; with Visible each trial is redrawn. The parameters give the levels,
// the switches, the pause, Reel and the mode; essais the number of moved configurations.
TIssueEssais TesteParAgitation(TFigure& figure, const TTableTests& tests, bool toutes, const TParametres& parametres,
                               std::uint8_t essais, const TListeAMouvoir& liste);

// The moved list of the parameters: the free objects NomsAMouvoir names or, when it is
// empty, every free object but those of NomsFixes. A list with an empty element stands for
// every free object.
void ConstruitListeAMouvoir(const TFigure& figure, const TParametres& parametres, TListeAMouvoir& liste);

}  // namespace trigonel
