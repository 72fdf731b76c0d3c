#pragma once

// What the figure language asks of the command objects (window/command_objects.cpp defines
// it): the lines that run commands by name or by key.

#include <cstdint>

#include "record/figure_record.h"

namespace trigonel {

// Runs one command object by its kind; nothing for an object that is not a command.
void ExecuteCommande(TFigure& figure, TNumeroObjet n);

// Runs, in increasing object number, every command object whose key is the key; false when
// there is none, else the figure is marked modified.
bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t touche);

}  // namespace trigonel
