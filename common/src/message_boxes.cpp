/*
 * Shows modal message boxes from text views, string ids or C strings, and sounds the error beep.
 */
#include "common/message_boxes.h"

#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "platform/message_box.h"

namespace common {

void AfficheBoite(std::string_view texte, std::string_view titre) {
  AfficheBoiteStyle(texte, titre, platform::MB_OK);
}

void AfficheBoiteStyle(std::string_view texte, std::string_view titre, unsigned style) {
  // With no owner window, MB_TASKMODAL is what blocks the program's other windows while the box is
  // open.
  platform::MessageBox(platform::Hwnd{}, texte.substr(0, kLongueurTexte),
                       titre.substr(0, kLongueurTexte), style | platform::MB_TASKMODAL);
}

void AfficheBoiteRessources(unsigned idTexte, unsigned idTitre, unsigned long style) {
  AfficheBoiteStyle(ChaineRessource(idTexte), ChaineRessource(idTitre),
                    static_cast<unsigned>(style & 0xFFFFu));
}

void AfficheBoiteTexteZero(const char* texte, const char* titre) {
  platform::MessageBox(platform::Hwnd{}, texte ? texte : "", titre ? titre : "",
                       platform::MB_OK | platform::MB_TASKMODAL);
}

void AfficheBoiteChaineTexteZero(std::string_view texte, const char* titre) {
  // A view need not end in a zero byte, so a bounded copy supplies one and lives until the box
  // closes.
  const std::string zero = LimiteTexte(texte);
  AfficheBoiteTexteZero(zero.c_str(), titre);
}

void EmetBip() { platform::MessageBeep(platform::MB_ICONHAND); }

}  // namespace common
