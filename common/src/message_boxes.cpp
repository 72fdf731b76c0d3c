#include "common/message_boxes.h"

#include "common/text_editing.h"
#include "platform/message_box.h"

namespace common {

void AfficheBoite(std::string_view texte, std::string_view titre) {
  AfficheBoiteStyle(texte, titre, platform::MB_OK);
}

void AfficheBoiteStyle(std::string_view texte, std::string_view titre, unsigned style) {
  platform::MessageBox(platform::Hwnd{}, texte.substr(0, kLongueurTexte),
                       titre.substr(0, kLongueurTexte), style | platform::MB_TASKMODAL);
}

}  // namespace common
