#pragma once

// The two figure-text lines that become creation requests, defined by the creation unit
// (object_creation.cpp).

#include <cstdint>
#include <string>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// Creates, redefines or changes the object of an object line from its data text (the slots
// joined by ';', a ';' inside a datum as the character 255) and computes it. 0 on success,
// with the new object's name; else the id of the message already shown.
std::uint16_t PrepareDemandeCreation(TFigure& figure, std::string_view donnees, std::uint8_t niveau,
                                     std::uint16_t codeConstruction, std::string& nomNouvelObjet);

// The keyboard step of the free object n through a request of code 163: data "f;step;r"
// (f fixed step, r the loop or other-reference flag). 0 or the message id already shown.
std::uint16_t ModifieParametresPilotageDepuisLigne(TFigure& figure, TNumeroObjet n, std::string_view donnees,
                                                   std::uint8_t niveau);

}  // namespace trigonel
