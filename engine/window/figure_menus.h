#pragma once

// The figure's own menu bar, built from the menu tree for the figure's allowed options,
// with its greyed and checked items, and the lines of the host's options list.

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "record/figure_record.h"

namespace trigonel {

// Walks the menu tree and appends what the allowed set shows: popups that hold an allowed
// command, allowed commands, and separators that have something before them and after.
class TMenuBuilder {
 public:
  explicit TMenuBuilder(const TEnsemble& permises);
  // The menu bar; the null handle when no popup would show.
  platform::Hmenu Construit();

 private:
  struct Niveau {
    platform::Hmenu menu;
    unsigned articles = 0;
    bool finitParSeparateur = false;
  };
  void Ajoute(Niveau& parent, std::uint16_t popup);
  static void Ferme(Niveau& niveau);

  TEnsemble permises_;
  TEnsemble visibles_;
};

// The menu bar of the figure, with the figure's greyed set recomputed; 0 when no popup
// would show. The host owns and destroys the menu.
platform::Hmenu MenuFigure(TFigure& figure);

// The options-list line of the id: "NON" or three blanks, two blanks, its option number,
// a blank and its caption without '&'.
std::string ChainePourModifieMenu(const TEnsemble& permises, std::uint16_t id);

}  // namespace trigonel
