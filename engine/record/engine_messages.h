#pragma once

// The engine's message boxes: error messages with their "#1"/"#2" slots filled from the
// two message parameters, and the engine's questions.

#include <cstdint>
#include <string>
#include <string_view>

namespace trigonel {

inline constexpr std::uint16_t kTitreErreur = 617;
inline constexpr std::uint16_t kQuestionGroupement = 4764;
inline constexpr std::uint16_t kTitreQuestionGroupement = 6163;

// The text of a message id, "$" as CR LF, each "#1"/"#2" (and a "#" followed by anything
// else, as "#1") replaced by ParametreMessage1/2, cut to 255 characters.
std::string TexteMessageErreur(std::uint16_t message);

// Shows the message in a task-modal box titled "ERREUR", or swallows it once while
// messageActif is false (during a figure-file load).
void AfficheMessageErreur(std::uint16_t message);

// "... Voulez-vous vraiment grouper des commandes?" with Yes and No; true for Yes.
bool DemandeGroupementCommandes();

// A Yes/No question titled "ATTENTION" with the exclamation icon, No by default; true for Yes.
bool DemandeConfirmationAttention(std::string_view texte);

}  // namespace trigonel
