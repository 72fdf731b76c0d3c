/*
 * Builds the engine's error texts and puts its boxes on screen. An error id is looked up in the
 * resources, its "#" slots are filled from the two shared parameters, and the result is shown
 * unless the engine-wide flag suppresses it. The parameters must therefore be set before the error
 * is raised. Questions go through one helper that clips the text, restores the focus and hands
 * back the button pressed.
 */
#include "record/engine_messages.h"

#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "record/message_parameters.h"
#include "record/engine_state.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace trigonel {

namespace {

constexpr std::size_t kTexteBoiteMax = 255;

// A title id without text still gives the box a title.
std::string Titre(std::uint16_t id) {
  std::string titre = common::ChaineRessource(id);
  return titre.empty() ? std::string("ERREUR") : titre;
}

// The answer of a task-modal box without owner; the focus window keeps the focus.
int Demande(std::string_view texte, std::string_view titre, unsigned style) {
  const platform::Hwnd focus = platform::GetFocus();
  const int reponse = platform::MessageBox(platform::Hwnd{}, texte.substr(0, kTexteBoiteMax),
                                           titre.substr(0, kTexteBoiteMax), style | platform::MB_TASKMODAL);
  if (platform::GetFocus() != focus) platform::SetFocus(focus);
  return reponse;
}

}  // namespace

std::string TexteMessageErreur(std::uint16_t message) {
  const std::string source = common::ChaineRessourceMultiligne(message);
  std::string texte;
  for (std::size_t i = 0; i < source.size() && texte.size() < kTexteBoiteMax; ++i) {
    if (source[i] != '#') {
      texte += source[i];
      continue;
    }
    // A "#" that ends the source has no digit to read and takes the first parameter. The inserted
    // text is not scanned again, so a "#" inside a parameter stays as it is.
    const bool deuxieme = i + 1 < source.size() && source[i + 1] == '2';
    texte += deuxieme ? ParametreMessage2.texte() : ParametreMessage1.texte();
    ++i;  // the character after '#'
  }
  // The loop tests the length only before each step, so a parameter can overshoot: 250 characters
  // plus a parameter of 20 give 270, cut here to 255.
  if (texte.size() > kTexteBoiteMax) texte.resize(kTexteBoiteMax);
  return texte;
}

void AfficheMessageErreur(std::uint16_t message) {
  TEtatMoteur& moteur = Moteur();
  if (!moteur.messageActif) {
    moteur.messageActif = true;
    return;
  }
  common::AfficheBoite(TexteMessageErreur(message), Titre(kTitreErreur));
}

bool DemandeGroupementCommandes() {
  return Demande(common::ChaineRessourceMultiligne(kQuestionGroupement), Titre(kTitreQuestionGroupement),
                 platform::MB_YESNO) == platform::IDYES;
}

bool DemandeConfirmationAttention(std::string_view texte) {
  // With No as the default button, pressing Enter straight away declines.
  return Demande(texte, "ATTENTION", platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) ==
         platform::IDYES;
}

}  // namespace trigonel
