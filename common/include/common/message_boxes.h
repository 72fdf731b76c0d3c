#pragma once

#include <string_view>

namespace common {

// Task-modal boxes without an owner window; the window that had the keyboard focus gets it
// back afterwards. Texts are cut to 255 characters.
void AfficheBoite(std::string_view texte, std::string_view titre);
// The same with the given MB_ style flags added; the answer is not returned.
void AfficheBoiteStyle(std::string_view texte, std::string_view titre, unsigned style);

}  // namespace common
