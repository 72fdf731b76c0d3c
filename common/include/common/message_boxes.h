#pragma once

#include <string_view>

namespace common {

// Task-modal boxes without an owner window; the window that had the keyboard focus gets it
// back afterwards. Texts are cut to 255 characters.
void AfficheBoite(std::string_view texte, std::string_view titre);
// The same with the given MB_ style flags added; the answer is not returned.
void AfficheBoiteStyle(std::string_view texte, std::string_view titre, unsigned style);

// The texts of the two ids in the deliverable's string table, with the low 16 bits of style
// and MB_TASKMODAL; the answer is not returned.
void AfficheBoiteRessources(unsigned idTexte, unsigned idTitre, unsigned long style);
// Zero-ended texts, shown whole with an OK button.
void AfficheBoiteTexteZero(const char* texte, const char* titre);
// A text of at most 255 characters under a zero-ended title.
void AfficheBoiteChaineTexteZero(std::string_view texte, const char* titre);

// The system's warning beep of the stop icon.
void EmetBip();

}  // namespace common
