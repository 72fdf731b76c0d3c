/*
 * Picks rows of text out of tables keyed by situation and draws them, with positions counted in
 * character cells. Selected lines and blocks gather in one vector that the drawing loop can take,
 * while the two fixed panes draw directly and return their rectangle in pixels.
 */
#include "modules/text_lines.h"

#include <array>

#include "framework/base/routines.h"
#include "platform/cp1252.h"
#include "scribano/scribano.h"

namespace velmaris {

void DessineLignes(platform::Hdc dc, std::span<const TLigneTexte> lignes, common::Reel6 colonne) {
  for (const TLigneTexte& l : lignes) {
    if (l.couleur != scribano::COULEURTEXTE()) scribano::SETTEXTECOUL(dc, l.couleur);
    // Style 0 is a real style, so only a negative value means plain text.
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
    // The text is a view, not a copy: the table's characters must outlive the returned lines.
    lignes.push_back({l.ligne, l.texte,
                      l.couleur < 0 ? couleurPage : static_cast<std::uint8_t>(l.couleur),
                      l.typeStyle, l.couleurStyle});
  }
  return lignes;
}

void AjouteBloc(std::vector<TLigneTexte>& lignes, std::span<const std::string_view> bloc,
                common::Reel6 ligne, std::uint8_t couleur) {
  // ligne is a by-value copy, so the caller's row does not move: four texts from row 10 take rows
  // 10 to 13.
  for (std::string_view texte : bloc) lignes.push_back({ligne++, texte, couleur});
}

std::span<const std::string_view> BlocVariables() {
  using platform::Ansi;
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<std::string_view, 4> bloc = {
      Ansi<" Si vous introduisez des variables libres (variables numériques">(),
      Ansi<"ou points) dans votre construction, le résultat ne doit dépendre">(),
      Ansi<"ni des valeurs de ces  variables numériques ni des positions de">(),
      Ansi<"ces points libres.">(),
  };
  return bloc;
}

platform::Rect DessineEnonceEncadre(platform::Hdc dc, std::span<const std::string_view, 3> lignes) {
  scribano::SETFONTTYPE(0);
  scribano::SETTEXTECOUL(dc, 0);
  for (std::size_t i = 0; i < lignes.size(); ++i) scribano::EMESS(dc, lignes[i], 1, 1.0 + i);
  const double l = scribano::LARG(), h = scribano::HAUT();
  scribano::DESSINEROUNDRECTANGLE(dc, 0, h * 0.5, 76 * l, 5 * h, 2, 4);
  // The rectangle is wider than the 76-cell frame and starts half a row above it.
  return RectangleCellules(0, 0, 80, 5);
}

platform::Rect DessineConsignesSituation(platform::Hdc dc) {
  using platform::Ansi;
  scribano::SETTEXTECOUL(dc, 0);
  scribano::EMESS(dc, Ansi<" Utilisez le menu de la figure pour">(), 1, 10);
  scribano::EMESSSTYLE(dc, Ansi<"créer l'objet demandé. $rNommez-le X.">(), 1, 11, 0, 0);
  return RectangleCellules(0, 9, 42, 12);
}

platform::Rect RectangleCellules(common::Reel6 gauche, common::Reel6 haut, common::Reel6 droite,
                                 common::Reel6 bas) {
  const common::Reel6 l = scribano::LARG(), h = scribano::HAUT();
  // Each edge is rounded on its own, so panes that share a cell edge also share the pixel edge.
  // With a cell of 8 by 16 pixels, (0, 9, 42, 12) becomes (0, 144, 336, 192).
  return {Arrondi(gauche * l), Arrondi(haut * h), Arrondi(droite * l), Arrondi(bas * h)};
}

}  // namespace velmaris
