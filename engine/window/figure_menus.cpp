/*
 * Builds a figure's menu bar from the menu tree, keeping what its allowed set permits, then greys
 * and ticks items according to the figure's state. MenuFigure drives the work: TMenuBuilder
 * creates the menu, the greyed set is recomputed in the figure itself and applied to the menu, and
 * the check marks follow the figure's flags. The upper-case functions at the end forward to this
 * code or to the menu tree.
 */
#include "window/figure_menus.h"

#include <algorithm>

#include "common/menus.h"
#include "common/resource_texts.h"
#include "language/figure_commands.h"
#include "language/figure_menu_tree.h"
#include "platform/menu.h"
#include "record/object_accessors.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

// What a trace mode leaves out of reach: selecting traces, zooming, undoing, copying and
// editing texts, creating and the miscellaneous commands.
constexpr std::uint16_t kGriseesEnTrace[] = {131, 133, 134, 141, 154, 166, 168, 170, kPopupCreer, kPopupDivers};
constexpr std::uint16_t kOptionHorloge = 147;
constexpr std::uint16_t kOptionImportation = 160;
constexpr std::uint16_t kOptionFilDeFer = 175;
constexpr std::uint16_t kOptionPointilles = 174;
constexpr std::uint16_t kOptionLimiterImage = 180;
constexpr std::uint16_t kOptionNomsPoints = 126;
constexpr std::uint16_t kObjetRxyz = 1;

void Coche(platform::Hmenu menu, unsigned id, bool coche) {
  if (coche)
    common::CocheArticleMenu(menu, id);
  else
    common::DecocheArticleMenu(menu, id);
}

}  // namespace

// The visible popups are worked out once from the builder's own copy of the set, so a later change
// to the caller's set does not affect the walk.
TMenuBuilder::TMenuBuilder(const TEnsemble& permises) : permises_(permises) { PopupsVisibles(permises_, visibles_); }

platform::Hmenu TMenuBuilder::Construit() {
  if (visibles_.none()) return {};
  Niveau barre{platform::CreateMenu()};
  for (const std::uint16_t popup : PopupsPrincipaux()) Ajoute(barre, popup);
  return barre.menu;
}

// Recursive: the new popup is attached to its parent first and filled afterwards through its own
// handle. Niveau carries the running item count and whether the last item is a separator, which
// decides what may follow.
void TMenuBuilder::Ajoute(Niveau& parent, std::uint16_t popup) {
  // A popup without an allowed member is left out with everything below it.
  if (!visibles_.test(popup)) return;
  Niveau niveau{platform::CreatePopupMenu()};
  platform::AppendMenu(parent.menu, platform::MF_POPUP, niveau.menu, common::ChaineRessource(popup));
  ++parent.articles;
  parent.finitParSeparateur = false;
  for (const std::uint16_t id : ArticlesPopup(popup)) {
    if (id == kSeparateurMenu) {
      // Drops a separator at the head of a popup or directly after another one, as happens when
      // the commands between them are not allowed. With A, separator, disallowed B, separator, C,
      // the popup shows A, one separator, C.
      if (niveau.articles == 0 || niveau.finitParSeparateur) continue;
      platform::AppendMenu(niveau.menu, platform::MF_SEPARATOR, 0u, "");
      ++niveau.articles;
      niveau.finitParSeparateur = true;
    } else if (EstPopupMenu(id)) {
      Ajoute(niveau, id);
    } else if (permises_.test(id)) {
      platform::AppendMenu(niveau.menu, platform::MF_STRING, id, common::ChaineRessource(id));
      ++niveau.articles;
      niveau.finitParSeparateur = false;
    }
  }
  Ferme(niveau);
}

// One deletion is enough because two separators are not appended in a row. Positions count from 0
// and articles includes separators and nested popups, so the last item is at articles - 1.
void TMenuBuilder::Ferme(Niveau& niveau) {
  if (!niveau.finitParSeparateur) return;
  platform::DeleteMenu(niveau.menu, niveau.articles - 1, platform::MF_BYPOSITION);
  --niveau.articles;
  niveau.finitParSeparateur = false;
}

platform::Hmenu MenuFigure(TFigure& f) {
  const platform::Hmenu menu = TMenuBuilder(f.optionsAutorisees).Construit();
  TEnsemble& grisees = f.optionsGrisees;
  // Cleared before the null test, so a figure without a menu is left with an empty greyed set, not
  // a stale one.
  grisees.reset();
  if (!menu) return menu;

  if (f.modeTrace != 0 || f.traceALaDemande != 0)
    for (const std::uint16_t id : kGriseesEnTrace) grisees.set(id);
  if (f.modeTrace != 0) {
    common::CocheArticleMenu(menu, commande::kModeTrace);
    grisees.set(commande::kModeTraceALaDemande);
  }
  if (f.traceALaDemande != 0) {
    common::CocheArticleMenu(menu, commande::kModeTraceALaDemande);
    grisees.set(commande::kModeTrace);
  }
  if (f.horlogeActive != 0) common::CocheArticleMenu(menu, kOptionHorloge);
  if (f.importationActive != 0) common::CocheArticleMenu(menu, kOptionImportation);
  // Wire frame greys the dotted-lines item but leaves its check mark alone: the mark below still
  // shows the stored setting.
  if (f.filDeFer != 0) {
    common::CocheArticleMenu(menu, kOptionFilDeFer);
    grisees.set(kOptionPointilles);
  }
  if (f.cacheEnPointille != 0) common::CocheArticleMenu(menu, kOptionPointilles);
  Coche(menu, kOptionLimiterImage, f.doubleCadreActif != 0);

  // Runs once the modes above have all added their ids, so an id set by several of them is greyed
  // once.
  for (unsigned id = 1; id < grisees.size(); ++id)
    if (grisees.test(id)) common::GriseArticleMenu(menu, id);

  Coche(menu, commande::kRepereRxyz, EstDessine(f.EntreesObjets[kObjetRxyz].style));
  Coche(menu, commande::kGrosCaracteres, f.grosCaracteres != 0);
  Coche(menu, kOptionNomsPoints, f.nomsPointsAffiches != 0);
  Coche(menu, commande::kProjection, f.vue.projectionOblique != 0);
  Coche(menu, commande::kPlanIsole, f.planIsoleActif != 0);
  Coche(menu, commande::kPlanFaceMaintenu, f.planFaceMaintenu != 0);
  return menu;
}

std::string ChainePourModifieMenu(const TEnsemble& permises, std::uint16_t id) {
  std::string libelle = common::ChaineRessource(id);
  std::erase(libelle, '&');
  // An id that is not a menu command, such as a popup, gets the blanks even when it is absent from
  // the allowed set.
  const bool interdite = EstCommandeMenu(id) && !permises.test(id);
  return std::string(interdite ? "NON" : "   ") + "  " + CheminOptionMenu(id) + " " + libelle;
}

platform::Hmenu HMENUFIG(TFigure* figure) { return figure != nullptr ? MenuFigure(*figure) : platform::Hmenu{}; }

void LISTEORDONNEEDESCM(std::uint16_t& nombre, std::array<std::uint16_t, 256>& ids) {
  ListeOrdonneeOptions(nombre, ids);
}

std::string CHAINEPOURMODIFIEMENU(const std::bitset<256>& permises, std::uint16_t id) {
  return ChainePourModifieMenu(permises, id);
}

}  // namespace trigonel
