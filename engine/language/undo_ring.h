#pragma once

// The undo ring: text snapshots of figures, shared by every figure of the engine. Each
// entry belongs to one figure and is found by identity, never by a position that an
// eviction could shift; a figure's redo snapshot is marked as such.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

inline constexpr std::size_t kInstantanesMax = 30;

// Runs a figure text in the figure at the level with the immediate start of "Démarrer"
// lines off; 0 or the failing line. The text execution by default; tests install their own
// (nil puts the text execution back).
using TRejeuTexte = std::uint16_t (*)(TFigure& figure, std::string_view texte, std::uint8_t niveau);
void InstalleRejeuTexte(TRejeuTexte rejeu);
std::uint16_t RejoueTexte(TFigure& figure, std::string_view texte, std::uint8_t niveau);

// Blocks of snapshots come from here, so that tests can refuse them; nil for no memory.
using TAllocationBloc = std::unique_ptr<char[]> (*)(std::size_t taille);
void FixeAllocationInstantanes(TAllocationBloc allocation);

void InitialiseUniteAnnulation();

// Stores the state of S as an undo snapshot of F; F's redo snapshot is dropped first (the
// change to come makes it stale). False when nothing could be stored.
bool METAUFRIGOInterne(TFigure& f, TFigure& s);
// Stores an already written snapshot text as an undo snapshot of F.
bool StockeInstantaneTexte(TFigure& f, std::string_view texte);
bool AnnuleFigure(TFigure& f);
bool AnnuleAnnulation(TFigure& f);

std::size_t CompteInstantanesFigure(const TFigure* f);
std::size_t NombreInstantanes();
// The text of the figure's k-th entry from the oldest (0-based), empty when none.
std::string_view TexteInstantane(const TFigure* f, std::size_t k);
void RetireInstantaneAncien(TFigure& f);
void OublieInstantanesFigure(const TFigure* f);

}  // namespace trigonel
