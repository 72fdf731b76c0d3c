#include "modules/text_lines.h"

#include "framework/routines.h"
#include "scribano/scribano.h"

namespace velmaris {

void DessineLignes(platform::Hdc dc, std::span<const TLigneTexte> lignes, common::Reel6 colonne) {
  for (const TLigneTexte& l : lignes) {
    if (l.couleur != scribano::COULEURTEXTE()) scribano::SETTEXTECOUL(dc, l.couleur);
    if (l.typeStyle >= 0)
      scribano::EMESSSTYLE(dc, l.texte, colonne, l.ligne, l.couleurStyle,
                           static_cast<std::uint8_t>(l.typeStyle));
    else
      scribano::EMESS(dc, l.texte, colonne, l.ligne);
  }
}

std::vector<TLigneTexte> LignesDeSituation(std::span<const TLigneDeSituation> table, int situation,
                                           std::uint8_t couleurPage) {
  std::vector<TLigneTexte> lignes;
  for (const TLigneDeSituation& l : table) {
    if (l.situation != situation) continue;
    lignes.push_back({l.ligne, l.texte,
                      l.couleur < 0 ? couleurPage : static_cast<std::uint8_t>(l.couleur),
                      l.typeStyle, l.couleurStyle});
  }
  return lignes;
}

void AjouteBloc(std::vector<TLigneTexte>& lignes, std::span<const std::string_view> bloc,
                common::Reel6 ligne, std::uint8_t couleur) {
  for (std::string_view texte : bloc) lignes.push_back({ligne++, texte, couleur});
}

platform::Rect RectangleCellules(common::Reel6 gauche, common::Reel6 haut, common::Reel6 droite,
                                 common::Reel6 bas) {
  const common::Reel6 l = scribano::LARG(), h = scribano::HAUT();
  return {Arrondi(gauche * l), Arrondi(haut * h), Arrondi(droite * l), Arrondi(bas * h)};
}

}  // namespace velmaris
