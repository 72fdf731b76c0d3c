/*
 * Carries on after an accepted dialog: the pending command is noted as the last one, then the
 * figure is copied, marked or redrawn, or a second dialog is prepared to modify an object. For
 * that, PrepareModificationObjet puts the object's data in a new dialog record, and
 * InitialiseDialogue later keeps those answers because it finds kModifier as the last command.
 * Style changes follow a separate path, which compares the style word before and after to decide
 * whether the figure is redrawn.
 */
#include "window/after_creation_dialog.h"

#include <algorithm>
#include <string>

#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "compute/recomputation.h"
#include "draw/model_building.h"
#include "draw/redraw_paths.h"
#include "language/creation_dialog.h"
#include "language/figure_commands.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "window/creation_dialog_filling.h"
#include "window/creation_dialog_lines.h"

namespace trigonel {

namespace {

namespace s = ligne_supplementaire;

constexpr unsigned kStyleMontre = 38;

}  // namespace

void ActualiseApresSaisie(TFigure& f) {
  // Noted before the switch, since PrepareModificationObjet replaces the pending command with the
  // object's construction code.
  f.derniereCommandeDialogue = f.commandeEnAttente;
  switch (f.commandeEnAttente) {
    case commande::kCopieAjustee:
      COPIEFIGURE(&f, true);
      break;
    case commande::kModifier:
      PrepareModificationObjet(f);
      break;
    case commande::kPlanIsole:
      // The isolation has drawn the figure already.
      f.modifiee = 1;
      break;
    default:
      REDESSINEBRUTAL(f);
      f.modifiee = 1;
      break;
  }
}

void PrepareModificationObjet(TFigure& f) {
  const TNumeroObjet n = f.objetRedefini;
  if (n == 0 || n > f.nbObjets) return;
  std::string creneaux;
  ANALYSEOBJET(&f, n, creneaux);
  TCreationDialog& d = f.dialogue.cree();
  const std::uint8_t code = f.EntreesObjets[n].construction;
  f.commandeEnAttente = code;

  TCreationDialogLine& ligne0 = d.lignes[0];
  ligne0.reponse.efface();
  ligne0.longueurMax = 0;
  std::string premier;
  const char genre = GenreLigneSupplementaire(code);
  if (genre == s::kRepere || genre == s::kUnite || genre == s::kUniteAngle)
    common::ExtraitElementListe(premier, creneaux);
  if (genre == s::kRepere && !EstSansRepereUtilisateur(f)) {
    ligne0.reponse.affecte(ListeAvecChoixEnTete(premier, ListeReperesDialogue(f)));
  } else if (genre == s::kUnite && !EstSansUniteAccessible(f)) {
    ligne0.reponse.affecte(ListeAvecChoixEnTete(premier, ListeUnitesDialogue(f)));
  } else if (genre == s::kUniteAngle) {
    const bool degre = premier == common::ChaineRessource(lecture::kTexteDegre);
    const std::string autre = common::ChaineRessource(degre ? lecture::kTexteRadian : lecture::kTexteDegre);
    ligne0.reponse.affecte(premier + ";" + autre);
    ligne0.longueurMax = static_cast<std::uint8_t>(std::max(premier.size(), autre.size()));
  }

  // Each slot into the next line; ligneCourante counts them.
  d.ligneCourante = 0;
  while (d.ligneCourante + 1u < d.lignes.size()) {
    std::string creneau;
    common::ExtraitElementListe(creneau, creneaux);
    common::RetablitPointsVirgules(creneau);
    d.lignes[++d.ligneCourante].reponse.affecte(creneau);
    if (creneaux.empty()) break;
  }
  for (std::size_t k = d.ligneCourante + 1u; k < d.lignes.size(); ++k) {
    d.lignes[k].reponse.efface();
    d.lignes[k].longueurMax = 0;
  }
}

void ModifieStyleObjet(TFigure& f, TNumeroObjet n) {
  if (n == 0 || n > f.nbObjets) return;
  TObjectEntry& e = f.EntreesObjets[n];
  const TStyleWord avant = e.style;
  if (f.styleCourant == kStyleMontre) {
    if (e.genre == genres::kCourbe && !EstDessine(e.style)) {
      // A curve that is not drawn is not kept computed.
      AppliqueCodeStyle(kStyleMontre, e.style);
      RecalculeObjet(f, n);
      f.modifiee = 1;
      REDESSINEBRUTAL(f);
      return;
    }
    AppliqueCodeStyle(kStyleMontre, e.style);
    // Cleared first, so that the flag tells whether this rebuild changed what hides other objects;
    // the redraw then starts from the models.
    f.occultantsChanges = 0;
    ConstruitModeleObjet(f, n);
    if (f.occultantsChanges != 0) {
      if (e.style != avant) f.modifiee = 1;
      RedessineDepuisModeles(f);
      return;
    }
  } else {
    AppliqueCodeStyle(f.styleCourant, e.style);
  }
  // An unchanged style word costs no redraw and leaves the figure unmarked.
  if (e.style != avant) {
    f.modifiee = 1;
    REDESSINEBRUTAL(f);
  }
}

void ACTUALISEAPRESSAISIE(TFigure* figure) {
  if (figure != nullptr) ActualiseApresSaisie(*figure);
}

void MODIFIESTYLEOBJET(TFigure* figure, std::uint8_t objet) {
  if (figure != nullptr) ModifieStyleObjet(*figure, objet);
}

}  // namespace trigonel
