// Object state and list lines of the figure text: protections, blocking, access, traces,
// drawing, deletion, renaming, sticking and the figure-menu options.

#include <algorithm>
#include <string>

#include "common/text_editing.h"
#include "draw/drawable_builders.h"
#include "draw/redraw_paths.h"
#include "record/message_parameters.h"
#include "compute/recomputation.h"
#include "record/construction_catalogue.h"
#include "language/definition_lists.h"
#include "language/figure_menu_tree.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "language/object_names.h"
#include "language/object_set_commands.h"
#include "language/object_texts.h"
#include "language/text_line_handlers.h"

namespace trigonel {

namespace {

constexpr unsigned kStyleDessine = 38;
constexpr unsigned kStyleNonDessine = 37;

// The objects read before a failing item are treated; the reader's error comes after them.
using TraitementObjet = bool (*)(TFigure& figure, TParsedLine& line, TNumeroObjet n);

// A treatment that returns false has already reported its failure, so the loop stops there and the
// reader's own error is not reported over it. Objects treated before that point keep their new
// state.
void TraiteListe(TFigure& figure, TParsedLine& line, TraitementObjet traitement) {
  std::uint16_t resultat = 0;
  TListeNumeros liste;
  LitListeObjetsDistincts(figure, line.Creneau(1), line.niveauAcces, liste, resultat);
  for (unsigned k = 1; k <= liste.nombre; ++k)
    if (!traitement(figure, line, liste[k])) return;
  if (EstErreurLigne(resultat)) EchecLigne(line, resultat);
}

// Works on a set instead of a list: objects are handled in ascending order, a repeated name counts
// once, and no object can refuse the change.
void TraiteEnsemble(TFigure& figure, TParsedLine& line, std::uint16_t bits, bool active) {
  std::uint16_t resultat = 0;
  TEnsemble ensemble;
  LitEnsembleObjets(figure, line.Creneau(1), line.niveauAcces, ensemble, resultat);
  // Starting after bit 0 skips the null object. The search returns the set's size when no bit is
  // left, which ends the loop, and the other bound stops at the last existing object.
  for (std::size_t n = ensemble._Find_next(0); n <= figure.nbObjets && n < ensemble.size(); n = ensemble._Find_next(n)) {
    TObjectEntry& e = figure.EntreesObjets[n];
    // Protection except for redefinition implies ordinary protection, so both bits are set
    // together; the clearing calls pass one bit and touch only that one.
    if (active && bits == etat::kProtegeSaufRedefinition) ModifieEtatObjet(etat::kProtege, true, e);
    ModifieEtatObjet(bits, active, e);
  }
  if (EstErreurLigne(resultat)) EchecLigne(line, resultat);
}

// Objects whose blocking or access changes must not remain the one being driven; 0 stands for
// none.
void QuittePilote(TFigure& figure, TNumeroObjet n) {
  if (figure.objetPilote == n) figure.objetPilote = 0;
}

// The name is stored before the failure is raised so that the message can show it. Blocking and
// unblocking both depend on this test, which stops the list at the first object that is not free.
bool ExigeLibre(TFigure& figure, TParsedLine& line, TNumeroObjet n) {
  if (EstObjetLibre(figure.EntreesObjets[n])) return true;
  ParametreMessage1.affecte(LitNomAffiche(n, figure));
  EchecLigne(line, message_ligne::kPasLibre);
  return false;
}

bool Bloque(TFigure& figure, TParsedLine& line, TNumeroObjet n) {
  if (!ExigeLibre(figure, line, n)) return false;
  ModifieEtatObjet(etat::kBloque, true, figure.EntreesObjets[n]);
  QuittePilote(figure, n);
  return true;
}

bool Debloque(TFigure& figure, TParsedLine& line, TNumeroObjet n) {
  if (!ExigeLibre(figure, line, n)) return false;
  ModifieEtatObjet(etat::kBloque, false, figure.EntreesObjets[n]);
  QuittePilote(figure, n);
  return true;
}

// Unlike blocking, this has no condition on the object, so it applies to constructed objects as
// well as free ones.
bool Interdit(TFigure& figure, TParsedLine&, TNumeroObjet n) {
  ModifieEtatObjet(etat::kAccesInterdit, true, figure.EntreesObjets[n]);
  QuittePilote(figure, n);
  return true;
}

bool Protege(TFigure& figure, TParsedLine&, TNumeroObjet n) {
  ModifieEtatObjet(etat::kProtege, true, figure.EntreesObjets[n]);
  return true;
}

bool ProtegeRappelLimite(TFigure& figure, TParsedLine&, TNumeroObjet n) {
  ModifieEtatObjet(etat::kProtege, true, figure.EntreesObjets[n]);
  ModifieEtatObjet(etat::kProtegeRappelLimite, true, figure.EntreesObjets[n]);
  return true;
}

// Accepts just the two constructions of a free number in an interval and ends the list at anything
// else. The choice is stored in the kVariante bit.
bool PiloteEnBoucle(TFigure& figure, TParsedLine& line, TNumeroObjet n) {
  TObjectEntry& e = figure.EntreesObjets[n];
  if (e.construction != constructions::kEntierLibreIntervalle && e.construction != constructions::kReelLibreIntervalle) {
    ParametreMessage1.affecte(LitNomAffiche(n, figure));
    EchecLigne(line, message_ligne::kDonneeIncorrecte);
    return false;
  }
  ModifieEtatObjet(etat::kVariante, true, e);
  return true;
}

bool SelectionnePourTrace(TFigure& figure, TParsedLine&, TNumeroObjet n) {
  // Objects that cannot be drawn are passed over silently, and the list goes on.
  if (EstDessinable(figure.EntreesObjets[n])) figure.selectionTrace.set(n);
  return true;
}

// Dessiner and Gommer: the listed drawable objects drawn or not.
void ChangeDessin(TFigure& figure, TParsedLine& line, bool dessine) {
  std::uint16_t resultat = 0;
  TListeNumeros liste;
  LitListeDessinables(figure, line.Creneau(1), line.niveauAcces, liste, resultat);
  bool change = false;
  for (unsigned k = 1; k <= liste.nombre; ++k) {
    TObjectEntry& e = figure.EntreesObjets[liste[k]];
    // Objects already in the wanted state are skipped, so a line that changes nothing causes no
    // repaint.
    if (EstDessine(e.style) == dessine) continue;
    AppliqueCodeStyle(dessine ? kStyleDessine : kStyleNonDessine, e.style);
    // A curve is computed again when it becomes visible, before its drawing is built below.
    if (dessine && e.genre == genres::kCourbe) RecalculeObjet(figure, liste[k]);
    change = true;
  }
  // Drawings are rebuilt for the whole list and the figure is painted once at the end, not once
  // per object. A reading error is still reported after this, with the valid objects already
  // changed.
  if (change && line.redessine != 0) {
    for (unsigned k = 1; k <= liste.nombre; ++k) ConstruitDessinObjet(figure, liste[k]);
    PeintFigureDoubleTampon(figure);
  }
  if (EstErreurLigne(resultat)) EchecLigne(line, resultat);
}

// Construction codes accepted as a limiting object; 203 to 209 form a full range and are tested in
// the default branch.
bool EstCodeConvexe(unsigned code) {
  switch (code) {
    case 34: case 48: case 49: case 50: case 51: case 54: case 55: case 60: case 117: case 118:
    case 120: case 121: case 122: case 173: case 181: case 191: case 195:
      return true;
    default:
      return code >= 203 && code <= 209;
  }
}

// The next item of a comma-separated list of option paths, trimmed.
std::string ExtraitNumeroOption(std::string& liste) {
  const std::size_t virgule = liste.find(',');
  // Without a comma the minimum is 80, so an item is cut at 80 characters in any case; what was
  // cut off is dropped and does not become the next item.
  std::string item = liste.substr(0, std::min<std::size_t>(virgule, 80));
  // Shortens the caller's list, which is what ends its loop: "1, 2" yields "1" and leaves " 2",
  // whose blank is trimmed on the next call. A comma at the very end yields no empty item.
  liste = virgule == std::string::npos ? std::string() : liste.substr(virgule + 1);
  common::OteBlancsAuxBouts(item);
  return item;
}

// Changes the permitted options item by item and stops at the first one refused, naming it in the
// message. Options treated before it stay changed, and an empty slot changes nothing.
void ChangeOptions(TFigure& figure, TParsedLine& line, bool ajoute) {
  std::string liste = line.Creneau(1);
  while (!liste.empty()) {
    const std::string item = ExtraitNumeroOption(liste);
    std::uint16_t erreur = 0;
    if (ajoute)
      AjouteOption(item, figure.optionsAutorisees, erreur);
    else
      RetireOption(item, figure.optionsAutorisees, erreur);
    if (erreur != 0) {
      ParametreMessage1.affecte(item);
      EchecLigne(line, erreur);
      return;
    }
  }
}

}  // namespace

void TraiteLigneObjetsBloques(TFigure& figure, TParsedLine& line) { TraiteListe(figure, line, Bloque); }
// Unblocking goes through the same freedom test as blocking, and it too releases the object if it
// is the driven one.
void TraiteLigneAutoriserPiloter(TFigure& figure, TParsedLine& line) { TraiteListe(figure, line, Debloque); }
void TraiteLigneAccesInterdit(TFigure& figure, TParsedLine& line) { TraiteListe(figure, line, Interdit); }
void TraiteLigneObjetsProteges(TFigure& figure, TParsedLine& line) { TraiteListe(figure, line, Protege); }
void TraiteLigneRappelLimite(TFigure& figure, TParsedLine& line) { TraiteListe(figure, line, ProtegeRappelLimite); }
void TraiteLignePilotageEnBoucle(TFigure& figure, TParsedLine& line) { TraiteListe(figure, line, PiloteEnBoucle); }

void TraiteLigneProtegerSaufRedefinition(TFigure& figure, TParsedLine& line) {
  TraiteEnsemble(figure, line, etat::kProtegeSaufRedefinition, true);
}
void TraiteLigneAutoriserAcces(TFigure& figure, TParsedLine& line) {
  TraiteEnsemble(figure, line, etat::kAccesInterdit, false);
}
void TraiteLigneDeproteger(TFigure& figure, TParsedLine& line) { TraiteEnsemble(figure, line, etat::kProtege, false); }

void TraiteLigneSelectionTrace(TFigure& figure, TParsedLine& line) {
  // Emptied before the names are read, so a line whose list is empty or unreadable still clears
  // the previous selection.
  figure.selectionTrace.reset();
  TraiteListe(figure, line, SelectionnePourTrace);
}

// Adds to the current selection, which lets a long selection run over several lines.
void TraiteLigneSuiteSelectionTrace(TFigure& figure, TParsedLine& line) {
  TraiteListe(figure, line, SelectionnePourTrace);
}

void TraiteLigneDessinsLimites(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet convexe = 0;
  TrouveObjetNomme(figure, line.Creneau(1), line.niveauAcces, convexe, resultat);
  // The construction is looked at only after a successful search, since otherwise there is no
  // object number to rely on. Either failure ends the line before any drawing is changed.
  if (!EstErreurLigne(resultat) && !EstCodeConvexe(figure.EntreesObjets[convexe].construction))
    resultat = message_ligne::kPasConvexe;
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  TListeNumeros liste;
  LitListeDessinables(figure, line.Creneau(2), line.niveauAcces, liste, resultat);
  for (unsigned k = 1; k <= liste.nombre; ++k) {
    TObjectEntry& e = figure.EntreesObjets[liste[k]];
    e.convexe = convexe;
    // The new limit is stored first, so the curve is recomputed with it in place.
    if (e.genre == genres::kCourbe) RecalculeObjet(figure, liste[k]);
  }
  // Objects read before the bad name keep their new limit, but the line fails and the redraw is
  // skipped.
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

void TraiteLigneDessiner(TFigure& figure, TParsedLine& line) { ChangeDessin(figure, line, true); }
void TraiteLigneGommer(TFigure& figure, TParsedLine& line) { ChangeDessin(figure, line, false); }

void TraiteLigneSupprimer(TFigure& figure, TParsedLine& line) {
  // An unknown or refused name deletes nothing and is not reported.
  std::uint16_t resultat = 0;
  TEnsemble ensemble;
  LitEnsembleObjets(figure, line.Creneau(1), line.niveauAcces, ensemble, resultat);
  // One bad name cancels the whole line, unlike the list treatments above, which handle the
  // objects read before it.
  if (EstErreurLigne(resultat)) return;
  SupprimeObjetsListe(figure, ensemble);
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

void TraiteLigneRenommer(TFigure& figure, TParsedLine& line) {
  // The renaming takes old and new names as one text, with the two slots separated by ';'.
  const std::string liste = line.Creneau(1) + ';' + line.Creneau(2);
  line.resultat = RenommeObjetsSauvegarde(figure, line.niveauAcces, liste);
  // A redraw follows only a fully successful renaming, since any other result leaves the line
  // marked as failed.
  if (line.resultat == 0 && line.redessine != 0) REDESSINEBRUTAL(figure);
}

void TraiteLigneColler(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet point = 0;
  TrouveObjetLibre(figure, line.Creneau(1), line.niveauAcces, point, resultat);
  // Being free is not enough: the object must be a free point of space, and another free object is
  // refused with the same message.
  if (!EstErreurLigne(resultat) && figure.EntreesObjets[point].construction != constructions::kPointLibreEspace)
    resultat = message_ligne::kPasLibre;
  if (EstErreurLigne(resultat)) {
    // The message quotes the text of the line, because a failed search has no object to name.
    ParametreMessage1.affecte(line.Creneau(1));
    EchecLigne(line, resultat);
    return;
  }
  TNumeroObjet cible = 0;
  LitNomPoint(figure, line.Creneau(2), line.niveauAcces, cible, resultat);
  if (EstErreurLigne(resultat)) {
    ParametreMessage1.affecte(line.Creneau(2));
    EchecLigne(line, resultat);
    return;
  }
  // Written last, after both names have been accepted, so a failed line leaves the point's
  // previous attachment unchanged. Nothing is recomputed or redrawn here.
  figure.EntreesObjets[point].collage = cible;
}

void TraiteLigneOptionsInterdites(TFigure& figure, TParsedLine& line) { ChangeOptions(figure, line, false); }
void TraiteLigneAutoriserOptions(TFigure& figure, TParsedLine& line) { ChangeOptions(figure, line, true); }

}  // namespace trigonel
