#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "platform/types.h"

// What the exercise modules' panes and pages are made of: lines of text at given rows, drawn
// with the text library in the current font.
namespace velmaris {

// One line of a pane or a page, drawn with EMESS at the page's column and this row.
struct TLigneTexte {
  common::Reel6 ligne = 0;
  std::string_view texte;
  std::uint8_t couleur = 0;
  // A styled heading (type 0..8) is drawn with EMESSSTYLE in its own colour and type; the
  // text colour stays couleur around it.
  std::int8_t typeStyle = -1;
  std::uint8_t couleurStyle = 0;
};

// Draws the lines in order at the column; the text colour is set wherever a line's colour
// differs from the library's current one.
void DessineLignes(platform::Hdc dc, std::span<const TLigneTexte> lignes, common::Reel6 colonne);

// One line of a table keyed by situation; couleur -1 stands for the page's own colour.
struct TLigneDeSituation {
  std::uint8_t situation = 0;
  common::Reel6 ligne = 0;
  std::string_view texte;
  std::int8_t couleur = -1;
  std::uint8_t couleurStyle = 0;
  std::int8_t typeStyle = -1;
};

// The lines of the situation, in table order, in their colours or the page's.
std::vector<TLigneTexte> LignesDeSituation(std::span<const TLigneDeSituation> table, int situation,
                                           std::uint8_t couleurPage);

// The lines of the groups that list the situation, in table order; a group lists its
// situations and its lines in arrays padded with zeros and empty texts.
template <class Groupe>
std::vector<std::string_view> LignesDesGroupes(std::span<const Groupe> groupes, int situation) {
  std::vector<std::string_view> lignes;
  for (const Groupe& g : groupes) {
    const auto& s = g.situations;
    if (situation == 0 || std::find(s.begin(), s.end(), situation) == s.end()) continue;
    for (std::string_view l : g.lignes)
      if (!l.empty()) lignes.push_back(l);
  }
  return lignes;
}

// The four lines of a block at rows ligne to ligne + 3.
void AjouteBloc(std::vector<TLigneTexte>& lignes, std::span<const std::string_view> bloc,
                common::Reel6 ligne, std::uint8_t couleur);

// The four lines that end the rules pages: what free variables must not change.
std::span<const std::string_view> BlocVariables();

// The statement pane of the modules: the three lines at column 1, rows 1 to 3, in a rounded
// frame; returns the pane's rectangle.
platform::Rect DessineEnonceEncadre(platform::Hdc dc, std::span<const std::string_view, 3> lignes);
// The instructions pane of the situation modules, whose red words a hint zone may cover.
platform::Rect DessineConsignesSituation(platform::Hdc dc);

// A rectangle given in character cells, in pixels of the current cell (LARG by HAUT).
platform::Rect RectangleCellules(common::Reel6 gauche, common::Reel6 haut, common::Reel6 droite,
                                 common::Reel6 bas);

// The initial view rotations of a situation, in degrees.
struct TAnglesVue {
  common::Reel6 verticale = 0;
  common::Reel6 horizontale = 0;
  common::Reel6 frontale = 0;
};

// The texts of one list cell: the difficulty stars and three lines.
struct TTitresVignette {
  std::string_view titre;
  std::string_view ligne1;
  std::string_view ligne2;
  std::string_view ligne3;
};

}  // namespace velmaris
