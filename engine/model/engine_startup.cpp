#include "model/engine_startup.h"

#include "common/random.h"
#include "model/engine_state.h"
#include "model/phrase_templates.h"

namespace trigonel {

void InitialiseMoteur() {
  // Modules whose start sets nothing that another reads (the catalogue, the object-entry
  // accessors, ...) have no step here.

  // Utility module: seeds the random generator from the clock.
  common::InitialiseUniteUtilitaires();

  // Recomputation.
  Moteur().messageActif = true;
  VideRegistreFigures();

  // Phrase templates: style words, the compiled block and its order check.
  InitialiseUniteLecture();

  // Figure text execution: no figure with a deferred paragraph.
  Moteur().figureParagrapheDiffere = nullptr;

  // Figure creation.
  InitialiseUniteCreation();
}

namespace {

// The engine's state is constant-initialised, so this runs safely at library load.
[[maybe_unused]] const bool moteurDemarre = (InitialiseMoteur(), true);

}  // namespace

}  // namespace trigonel
