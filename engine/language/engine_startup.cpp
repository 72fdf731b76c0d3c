#include "language/engine_startup.h"

#include "common/random.h"
#include "compute/expression_compiler.h"
#include "draw/drawing_state.h"
#include "record/engine_state.h"
#include "language/figure_text_writer.h"
#include "language/undo_ring.h"
#include "language/phrase_templates.h"
#include "language/object_creation.h"
#include "language/text_execution.h"

namespace trigonel {

void InitialiseMoteur() {
  // Modules whose start sets nothing that another reads (the catalogue, the object-entry
  // accessors, ...) have no step here.

  // Utility module: seeds the random generator from the clock.
  common::InitialiseUniteUtilitaires();

  // Recomputation.
  Moteur().messageActif = true;
  VideRegistreFigures();

  // Expression compiler: its own switches.
  InitialiseCompilateur();

  // Drawing: no printer scaling, scale 1.0, no hourglass, dots of 1, normal text.
  InitialiseUniteDessin();

  // Phrase templates: style words, the compiled block and its order check.
  InitialiseUniteLecture();

  // Figure text execution: immediate start, no figure with a deferred paragraph, and the
  // figure loader given the execution of texts.
  InitialiseUniteExecution();

  // Figure creation.
  InitialiseUniteCreation();

  // Creation requests: engine bytes, random pair and an empty rollback stack.
  InitialiseUniteDemandes();

  // Figure text writer and undo ring: full texts, no snapshot.
  InitialiseUniteEcriture();
  InitialiseUniteAnnulation();

  // Figure window: no key held, no character to swallow, the zoom factor 1.05.
  InitialiseUniteClavier();

  // Mouse and picking: no display being moved, the picking distance 3 % of the desktop width.
  InitialiseUniteSouris();
}

void TermineMoteur() { LibereModelesPhrases(); }

namespace {

// The engine's state is constant-initialised, so the start runs safely at library load.
// The template block is made during the start, so it still exists when the exit runs.
struct DemarrageMoteur {
  DemarrageMoteur() { InitialiseMoteur(); }
  ~DemarrageMoteur() { TermineMoteur(); }
  DemarrageMoteur(const DemarrageMoteur&) = delete;
  DemarrageMoteur& operator=(const DemarrageMoteur&) = delete;
};

const DemarrageMoteur demarrage;

}  // namespace

}  // namespace trigonel
