#pragma once

// The engine-wide state: one instance in the library for all its callers.

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/figure_record.h"
#include "record/short_string.h"
#include "platform/types.h"

namespace trigonel {

inline constexpr std::size_t kFiguresMax = 64;

// The open figures, in creation order.
struct TFigureRegistry {
  std::array<TFigure*, kFiguresMax> figures{};
  std::uint8_t nombre = 0;
};

struct TEtatMoteur {
  TFigureRegistry registre;
  // Left by a host and given back; the engine itself uses neither.
  platform::Hwnd fenetreHote;
  TChaine<255> parametresHote;
  // While set, every new figure starts with a black background.
  bool annonceFondNoir = false;
  // The figure the next creation copies instead of reading a file.
  TFigure* figureADupliquer = nullptr;
  // When false, the next engine error message is not shown and the flag returns to true.
  bool messageActif = true;
  // The figure whose deferred paragraph waits to run.
  TFigure* figureParagrapheDiffere = nullptr;
  // Off while a figure file, an undo snapshot or a host's replacement text runs: the
  // "Démarrer" lines then go to the deferred paragraph instead of acting.
  bool demarrageImmediat = true;
};

TEtatMoteur& Moteur();

void VideRegistreFigures();
// False when the registry is full; the figure is then left out of it.
bool AjouteFigureRegistre(TFigure* figure);
void RetireFigureRegistre(const TFigure* figure);
bool EstFigureEnregistree(const TFigure* figure);
// Host settings and announcements back to their state at start.
void InitialiseUniteCreation();
// Drops every engine-wide reference to a figure that is about to be freed.
void OublieReferencesFigure(const TFigure* figure);

}  // namespace trigonel
