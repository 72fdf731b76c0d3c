#pragma once

// The line handlers of the figure text, one per kind of line. Each reads the slots of a
// matched line, acts on the figure and reports through the line's resultat: the first
// message (533 and above) stops the handler, is shown and stays the result.

#include "record/figure_record.h"
#include "language/parsed_line.h"

namespace trigonel {

// View, projection, page and clock lines.
void TraiteLigneUxyz(TFigure& figure, TParsedLine& line);
void TraiteLigneRotations(TFigure& figure, TParsedLine& line);
void TraiteLignePositionRxyz(TFigure& figure, TParsedLine& line);
void TraiteLigneProjection(TFigure& figure, TParsedLine& line, bool oblique);
void TraiteLigneParametresProjection(TFigure& figure, TParsedLine& line);
void TraiteLignePlanIsoleParDefaut(TFigure& figure, TParsedLine& line);
void TraiteLignePlanIsole(TFigure& figure, TParsedLine& line);
void TraiteLigneNePlusIsoler(TFigure& figure, TParsedLine& line);
void TraiteLignePlanDeFaceParDefaut(TFigure& figure, TParsedLine& line);
void TraiteLigneHauteurAffichages(TFigure& figure, TParsedLine& line);
void TraiteLignePasRotation(TFigure& figure, TParsedLine& line);
void TraiteLigneDoubleCadre(TFigure& figure, TParsedLine& line);
void TraiteLigneImpression(TFigure& figure, TParsedLine& line);
void TraiteLigneCopieAjustee(TFigure& figure, TParsedLine& line);
void TraiteLigneHeure(TFigure& figure, TParsedLine& line);

// Object state and list lines.
void TraiteLigneObjetsBloques(TFigure& figure, TParsedLine& line);
void TraiteLigneAutoriserPiloter(TFigure& figure, TParsedLine& line);
void TraiteLigneAccesInterdit(TFigure& figure, TParsedLine& line);
void TraiteLigneObjetsProteges(TFigure& figure, TParsedLine& line);
void TraiteLigneRappelLimite(TFigure& figure, TParsedLine& line);
void TraiteLigneProtegerSaufRedefinition(TFigure& figure, TParsedLine& line);
void TraiteLigneAutoriserAcces(TFigure& figure, TParsedLine& line);
void TraiteLigneDeproteger(TFigure& figure, TParsedLine& line);
void TraiteLignePilotageEnBoucle(TFigure& figure, TParsedLine& line);
void TraiteLigneSelectionTrace(TFigure& figure, TParsedLine& line);
void TraiteLigneSuiteSelectionTrace(TFigure& figure, TParsedLine& line);
void TraiteLigneDessinsLimites(TFigure& figure, TParsedLine& line);
void TraiteLigneDessiner(TFigure& figure, TParsedLine& line);
void TraiteLigneGommer(TFigure& figure, TParsedLine& line);
void TraiteLigneSupprimer(TFigure& figure, TParsedLine& line);
void TraiteLigneRenommer(TFigure& figure, TParsedLine& line);
void TraiteLigneColler(TFigure& figure, TParsedLine& line);
void TraiteLigneOptionsInterdites(TFigure& figure, TParsedLine& line);
void TraiteLigneAutoriserOptions(TFigure& figure, TParsedLine& line);

// Style, replacement-text and display-position lines.
void AppliqueDessin(TFigure& figure, TParsedLine& line);
void TraiteLigneALaPlace(TFigure& figure, TParsedLine& line);
void TraiteLignePositionAffichage(TFigure& figure, TParsedLine& line);

// Free-object, assignment and command lines.
void TraiteLigneObjetLibre(TFigure& figure, TParsedLine& line);
void TraiteLigneObjetLibreActif(TFigure& figure, TParsedLine& line);
void TraiteLignePasDePilotage(TFigure& figure, TParsedLine& line);
void TraiteLigneAffecterVariable(TFigure& figure, TParsedLine& line);
void TraiteLigneAffecterPoint(TFigure& figure, TParsedLine& line);
void TraiteLigneAffecterCoordonnees(TFigure& figure, TParsedLine& line);
void TraiteLigneParametresCommande(TFigure& figure, TParsedLine& line);
void TraiteLigneExecuterCommandes(TFigure& figure, TParsedLine& line);
void TraiteLigneExecuterTouche(TFigure& figure, TParsedLine& line);
void TraiteLigneDemarrerTouche(TFigure& figure, TParsedLine& line);
void TraiteLigneDemarrerCommandes(TFigure& figure, TParsedLine& line);

}  // namespace trigonel
