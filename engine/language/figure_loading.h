#pragma once

// Filling a new figure: the empty figure, or the text of a figure file.

#include <cstdint>
#include <string>

#include "record/figure_record.h"

namespace trigonel {

// Runs a figure text in the figure at level 1, as for a figure file; 0 for success, else
// the number of the failing line.
using TExecutionTexteFigure = std::uint16_t (*)(TFigure& figure, const char* texte);

// The figure text execution installs itself here. Until one is installed no text can be
// executed, and every figure file fails to load: its text is kept for the host.
void InstalleExecutionTexteFigure(TExecutionTexteFigure execution);

// Fills a fresh record: the empty figure of 13 objects for an empty name, else the figure
// of the file's text. A name whose file cannot be opened is emptied in the caller's variable
// and gives the empty figure. Result: 0, or the failing line of the file's text.
std::uint16_t ChargeFigure(TFigure& figure, std::string& nomFichier);

}  // namespace trigonel
