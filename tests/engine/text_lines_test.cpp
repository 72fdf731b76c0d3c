// The line kinds of the figure text: view, state, style, free-object and command lines, and
// the lines that act on the figure record alone.

#include <gtest/gtest.h>

#include <cmath>

#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "text_lines_fixture.h"

namespace trigonel::test {
namespace {

// EXPECT_DOUBLE_EQ allows 4 units in the last place, so this pi, cut at 11 decimals, has to be the
// one the stored angles were computed with. A full double pi differs by about 2e-13 and would
// fail.
constexpr Reel6 kDegre = 3.14159265359 / 180;

using VueLignes = LignesFigure;

TEST_F(VueLignes, ViewLinesStoreTheirValues) {
  EXPECT_EQ(Ligne("Uxyz par rapport à la petite dimension de la fenêtre: 0.13"), 0);
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, 0.13);
  // Angles are typed in degrees and stored in radians, and each value may be an expression: 2*3 is
  // stored as 6 degrees.
  EXPECT_EQ(Ligne("Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 2*3"), 0);
  EXPECT_DOUBLE_EQ(f->vue.rotationVerticale, -20 * kDegre);
  EXPECT_DOUBLE_EQ(f->vue.rotationHorizontale, 25 * kDegre);
  EXPECT_DOUBLE_EQ(f->vue.rotationFrontale, 6 * kDegre);
  EXPECT_EQ(Ligne("Paramètres de projection: 0.5, -2"), 0);
  EXPECT_EQ(f->vue.parametresOblique, (std::array<Reel6, 2>{0.5, -2}));
  // Some values are limited and not refused: a step of 200 degrees becomes 90, and just below 80
  // stages become 50. Both lines still return 0.
  EXPECT_EQ(Ligne("Pas de rotation au clavier en degrés: 200"), 0);
  EXPECT_DOUBLE_EQ(f->vue.pasRotationClavier, 90);
  EXPECT_EQ(Ligne("Plan de face par défaut: oxy en 80 étapes"), 0);
  EXPECT_EQ(f->etapesPlanFace, 50);
  // A plane known by its own object fills the first slot, here 11 for oxy, and leaves 0 in the two
  // others. A plane named by three points, such as ABI below, fills all three.
  EXPECT_EQ(f->planFace, (std::array<TNumeroObjet, 3>{11, 0, 0}));
  EXPECT_EQ(Ligne("Plan ABI isolé par défaut"), 0);
  EXPECT_EQ(f->planIsole, (std::array<TNumeroObjet, 3>{A, B, I}));
  // The default form only remembers the plane; isolation itself stays off.
  EXPECT_EQ(f->planIsoleActif, 0);
  // The corners may come in either order. The larger one is typed first here, and the record still
  // holds the smaller corner first.
  EXPECT_EQ(Ligne("Double cadre limitant l'image (impression ou copie) : (0.9 , 0.9) >> (0.1 , 0.1) par rapport à la fenêtre"), 0);
  EXPECT_EQ(f->doubleCadre, (std::array<Reel6, 4>{0.1, 0.1, 0.9, 0.9}));
  EXPECT_EQ(Ligne("Paramètres d'impression : couleur, unité de longueur Uxyz égale à 20 mm"), 0);
  // The first letter follows the colour choice and the second the way the length is given, so the
  // two lines together change both letters.
  EXPECT_EQ(f->parametresImpression.texte(), "CU");
  EXPECT_EQ(f->mmImpression, 20);
  EXPECT_EQ(Ligne("Paramètres de copie ajustée : noir et blanc, largeur de l'image égale à 120 mm"), 0);
  EXPECT_EQ(f->parametresCopie.texte(), "NF");
  EXPECT_EQ(f->mmCopie, 120);
  EXPECT_TRUE(Boites().empty());
}

struct CasBorne {
  const char* ligne;
  std::uint16_t resultat;
  const char* boite;  // empty: no box
};

class BornesVue : public LignesFigure, public ::testing::WithParamInterface<CasBorne> {};

// A refusal has to show exactly one box, and an accepted value none, so a case with an empty boite
// also proves that the limit itself is silent.
TEST_P(BornesVue, RefusedValuesAreShownAndNotStored) {
  const CasBorne& c = GetParam();
  EXPECT_EQ(Ligne(c.ligne), c.resultat);
  if (*c.boite == '\0') {
    EXPECT_TRUE(Boites().empty());
  } else {
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0], c.boite);
    EXPECT_EQ(Titres()[0], "ERREUR");
  }
}

// The period must be a whole number from 50, which is why 50.5 fails although it lies above the
// limit. The frame is refused because it is only 0.01 wide, not because of a single bad
// coordinate, and the box then quotes 0.9, the last number typed. A calculation that cannot be
// done gives 566 in place of 624, and a word that names no plane gives 666.
INSTANTIATE_TEST_SUITE_P(
    Table, BornesVue,
    ::testing::Values(CasBorne{"Heure mise à jour toutes les 49 ms", 624, "Valeur incorrecte: 49"},
                      CasBorne{"Heure mise à jour toutes les 50.5 ms", 624, "Valeur incorrecte: 50.5"},
                      CasBorne{"Heure mise à jour toutes les 50 ms", 0, ""},
                      CasBorne{"Heure mise à jour toutes les 60000 ms", 0, ""},
                      CasBorne{"Paramètres d'impression : couleur, unité de longueur Uxyz égale à 20.5 mm", 624,
                               "Valeur incorrecte: 20.5"},
                      CasBorne{"Paramètres de projection: 2.5, 0", 624, "Valeur incorrecte: 2.5"},
                      CasBorne{"Uxyz par rapport à la petite dimension de la fenêtre: 0", 624, "Valeur incorrecte: 0"},
                      CasBorne{"Double cadre limitant l'image (impression ou copie) : (0.1 , 0.1) >> (0.11 , 0.9) par "
                               "rapport à la fenêtre",
                               624, "Valeur incorrecte: 0.9"},
                      CasBorne{"Plan xyz isolé", 666, "xyz ne convient pas pour un plan."},
                      CasBorne{"Heure mise à jour toutes les 1/0 ms", 566, "Un calcul s'avère impossible."}));

TEST_F(VueLignes, PositionKeepsTheValuesAcceptedBeforeTheRefusedOne) {
  // A known value is set first so that the test can tell an untouched field from an overwritten
  // one. The two numbers are stored one after the other, so a line that returns 624 may already
  // have changed the figure: X becomes 0.3 and Y stays 0.5.
  f->vue.positionOrigineY = 0.5;
  EXPECT_EQ(Ligne("Paramètres de position de Rxyz: 0.3, 1.2"), 624);
  EXPECT_DOUBLE_EQ(f->vue.positionOrigineX, 0.3);
  EXPECT_DOUBLE_EQ(f->vue.positionOrigineY, 0.5);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Valeur incorrecte: 1.2"}));
}

// The fixture's window is 400 high, so 1000 is brought down to 390, which leaves 10 for the rest.
// At the other end 2 is raised to 4. Neither is an error.
TEST_F(VueLignes, DisplayZoneHeightIsHeldWithinTheWindow) {
  EXPECT_EQ(Ligne("Hauteur de la zone des affichages: 2"), 0);
  EXPECT_EQ(f->hauteurAffichages, 4);
  EXPECT_EQ(Ligne("Hauteur de la zone des affichages: 1000"), 0);
  EXPECT_EQ(f->hauteurAffichages, 390);
}

// The flag changes while the line runs, but the command is only queued, so the record can be
// checked before Commandes pumps. Each line posts one.
TEST_F(VueLignes, ProjectionLinesPostTheProjectionCommand) {
  EXPECT_EQ(Ligne("Projection oblique"), 0);
  EXPECT_EQ(f->vue.projectionOblique, 1);
  EXPECT_EQ(Ligne("Projection orthogonale"), 0);
  EXPECT_EQ(f->vue.projectionOblique, 0);
  const auto c = Commandes();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].id, 187u);
  EXPECT_EQ(c[0].notification, kNotifMoteur);
}

TEST_F(VueLignes, IsolatedPlaneTakesItsEquation) {
  // Without the words "par défaut" the line turns the isolation on at once.
  EXPECT_EQ(Ligne("Plan oxy isolé"), 0);
  EXPECT_EQ(f->planIsoleActif, 1);
  EXPECT_EQ(f->planIsole[0], 11);
  EXPECT_EQ(Ligne("Ne plus isoler un plan"), 0);
  EXPECT_EQ(f->planIsoleActif, 0);
}

using ActionsSimples = LignesFigure;

// All the lines run on the same figure, so where a field appears twice the second line has to undo
// the first: filDeFer goes to 1, then back to 0. The member pointer lets one loop check fields
// that have nothing else in common.
TEST_F(ActionsSimples, RecordFlagsAndTheirCommands) {
  struct Cas {
    const char* ligne;
    std::uint8_t TFigure::*champ;
    std::uint8_t valeur;
  };
  const Cas cas[] = {
      {"Figure en fil de fer", &TFigure::filDeFer, 1},
      {"Mode opaque", &TFigure::filDeFer, 0},
      {"Parties cachées en pointillé", &TFigure::cacheEnPointille, 1},
      {"Changement de cadrage interdit", &TFigure::cadrageBloque, 1},
      {"Changement de cadrage autorisé", &TFigure::cadrageBloque, 0},
      {"Angles en degrés par défaut", &TFigure::degresParDefaut, 1},
      {"Changement de vue interdit", &TFigure::changementVueAutorise, 0},
      {"Changement de vue autorisé", &TFigure::changementVueAutorise, 1},
      {"Autoriser la création des objets non valides", &TFigure::nonValidesAutorises, 1},
      {"Interdire la création des objets non valides", &TFigure::nonValidesAutorises, 0},
      {"Exportation autorisée", &TFigure::exportationAutorisee, 1},
      {"Importation des rotations de Rxyz active", &TFigure::importationRotations, 1},
      {"Exportation des rotations de Rxyz active", &TFigure::exportationRotations, 1},
      {"Démarrer avec l'affichage en gros caractères", &TFigure::demarrerGrosCaracteres, 1},
      {"Plan de face maintenu de face", &TFigure::planFaceMaintenu, 1},
      {"Importation active", &TFigure::importationActive, 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Ligne(c.ligne), 0) << c.ligne;
    EXPECT_EQ((*f).*(c.champ), c.valeur) << c.ligne;
  }
  // A second "Importation active" changes nothing and posts nothing.
  EXPECT_EQ(Ligne("Importation active"), 0);
  // Sixteen lines ran, plus the repeated one, and just two commands came out. Most of these lines
  // only write the record, and a new post from one of them would fail here.
  const auto postees = Commandes();
  ASSERT_EQ(postees.size(), 2u);
  EXPECT_EQ(postees[0].id, 194u);
  EXPECT_EQ(postees[1].id, 160u);
  EXPECT_TRUE(Boites().empty());
}

// These commands carry notification 0, where the projection lines carry kNotifMoteur. A handler
// that looks at the notification sees them as ordinary menu choices.
TEST_F(ActionsSimples, HostCommandsArePostedPlain) {
  EXPECT_EQ(Ligne("Affichage en gros caractères"), 0);
  EXPECT_EQ(Ligne("Historique"), 0);
  const auto c = Commandes();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].id, 165u);
  EXPECT_EQ(c[0].notification, 0);
  EXPECT_EQ(c[1].id, 142u);
}

TEST_F(ActionsSimples, ClockStartsAndStopsTheFigureTimer) {
  EXPECT_EQ(Ligne("Heure mise à jour toutes les 100 ms"), 0);
  f->periodeHorloge = 100;
  EXPECT_EQ(Ligne("Temps actif"), 0);
  EXPECT_EQ(f->horlogeActive, 1);
  // At a period of 100 ms, 350 ms hold the ticks at 100, 200 and 300. The same advance after the
  // stop must add none, which shows that the timer was really removed.
  platform::headless::AdvanceClock(350);
  EXPECT_EQ(ticks_, 3);
  EXPECT_EQ(Ligne("Temps inactif"), 0);
  EXPECT_EQ(f->horlogeActive, 0);
  platform::headless::AdvanceClock(350);
  EXPECT_EQ(ticks_, 3);
  const auto c = Commandes();
  // Starting and stopping post the same command, 147, so the receiver has to read horlogeActive to
  // know which one happened.
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].id, 147u);
  EXPECT_EQ(c[1].id, 147u);
}

TEST_F(ActionsSimples, FrameShownOrHiddenThroughItsStyleWord) {
  EXPECT_EQ(Ligne("Repère Rxyz non affiché"), 0);
  // Entry 1 is the frame Rxyz, present in the figure before the fixture adds its own objects.
  EXPECT_FALSE(EstDessine(Entree(1).style));
  EXPECT_EQ(Ligne("Repère Rxyz affiché"), 0);
  EXPECT_TRUE(EstDessine(Entree(1).style));
  // Drawn at once, the switch needs the frame's option.
  f->optionsAutorisees.reset(128);
  // With the option off the line is ignored but still returns 0, so the result alone does not tell
  // whether the frame changed.
  EXPECT_EQ(Ligne("Repère Rxyz non affiché", true), 0);
  EXPECT_TRUE(EstDessine(Entree(1).style));
  f->optionsAutorisees.set(128);
  EXPECT_EQ(Ligne("Repère Rxyz non affiché", true), 0);
  EXPECT_FALSE(EstDessine(Entree(1).style));
  const auto c = Commandes();
  // Four lines ran and one command was posted: the first two did not ask for a redraw, and the
  // third was stopped by the option.
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].id, 128u);
}

TEST_F(ActionsSimples, TraceModeNeedsASelection) {
  // With nothing selected the line is accepted and the mode stays off. Once there is a selection,
  // starting leaves the trace mark in the style of the selected objects, and leaving the mode
  // takes it away again.
  EXPECT_EQ(Ligne("Mode trace"), 0);
  EXPECT_EQ(f->modeTrace, 0);
  EXPECT_EQ(Ligne("Sélection pour trace: A, d"), 0);
  EXPECT_EQ(Ligne("Démarrer en mode trace"), 0);
  EXPECT_EQ(f->modeTrace, 1);
  EXPECT_TRUE(EstTrace(Entree(A).style));
  EXPECT_EQ(Ligne("Sortir du mode Trace"), 0);
  EXPECT_EQ(f->modeTrace, 0);
  EXPECT_FALSE(EstTrace(Entree(A).style));
}

TEST_F(ActionsSimples, AcceptedLinesChangeNothing) {
  for (const char* l : {"Figure Orbivale", "Numéro de version: 3", "Titre: un cube", "Annuler",
                        "Repère par défaut: Rxyz", "Fin de #1", "Mettre de face le plan oxy en 3 étapes"})
    EXPECT_EQ(Ligne(l), 0) << l;
  // These results are not errors. They tell the caller what kind of line was reached, so they come
  // without a box, and a caller must not treat every nonzero result as a failure.
  EXPECT_EQ(Ligne("Début de bloc"), kDebutDeBloc);
  EXPECT_EQ(Ligne("Commentaire"), kCommentaireAtteint);
  EXPECT_EQ(Ligne("Description de l'interface"), kDescriptionInterface);
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(Commandes().empty());
}

using EtatsLignes = LignesFigure;

TEST_F(EtatsLignes, BlockingStopsThePilotAndTheListAtAnObjectThatIsNotFree) {
  // Blocking an object that is being driven has to release it, or the keyboard would go on moving
  // a blocked point.
  f->objetPilote = A;
  EXPECT_EQ(Ligne("Objets libres bloqués: A, B"), 0);
  EXPECT_TRUE(EstLibreBloque(Entree(A)));
  EXPECT_TRUE(EstLibreBloque(Entree(B)));
  EXPECT_EQ(f->objetPilote, 0);
  // The list is worked through from left to right and stops at the first refusal without undoing
  // anything: A is already unblocked, d is refused, and B is never reached and stays blocked.
  EXPECT_EQ(Ligne("Débloquer A, d, B"), 604);
  EXPECT_FALSE(EstLibreBloque(Entree(A)));
  EXPECT_TRUE(EstLibreBloque(Entree(B)));
  EXPECT_EQ(Boites(), (std::vector<std::string>{"L'objet d n'est pas libre."}));
}

TEST_F(EtatsLignes, ProtectionsAndAccess) {
  EXPECT_EQ(Ligne("Protéger A, d sauf d'une redéfinition"), 0);
  EXPECT_TRUE(EstProtegeSaufRedefinition(Entree(A)));
  EXPECT_TRUE(EstProtege(Entree(d)));
  // One line removes both kinds of protection, so the caller need not know which one A had.
  EXPECT_EQ(Ligne("Déprotéger A"), 0);
  EXPECT_FALSE(EstProtege(Entree(A)));
  EXPECT_FALSE(EstProtegeSaufRedefinition(Entree(A)));
  EXPECT_EQ(Ligne("Objets protégés à rappel limité : B"), 0);
  EXPECT_TRUE(EstProtegeRappelLimite(Entree(B)));
  // Empty items and a final comma, as some exercise scripts have them.
  EXPECT_EQ(Ligne("Objets protégés: A, , I,"), 0);
  EXPECT_TRUE(EstProtege(Entree(I)));
  EXPECT_EQ(Ligne("Objets d'accès interdit: I, k"), 0);
  EXPECT_TRUE(EstAccesInterdit(Entree(k)));
  EXPECT_EQ(Ligne("Autoriser accès à k"), 0);
  EXPECT_FALSE(EstAccesInterdit(Entree(k)));
  EXPECT_TRUE(Boites().empty());
  // Above level 1 a forbidden object is refused.
  EXPECT_EQ(ExecutePhrase(*f, "Dessiner I", false, 2), 600);
}

TEST_F(EtatsLignes, TraceSelection) {
  // A name given twice refuses the line with 655.
  EXPECT_EQ(Ligne("Sélection pour trace: A, A"), 655);
  EXPECT_EQ(Ligne("Sélection pour trace: A"), 0);
  // A new selection replaces the old one, so A drops out, while "Suite de" adds to it and keeps B.
  // The command c2 is passed over without an error, unlike in "Dessiner", where it gives 619.
  EXPECT_EQ(Ligne("Sélection pour trace: B, c2"), 0);
  EXPECT_FALSE(f->selectionTrace.test(A));
  EXPECT_TRUE(f->selectionTrace.test(B));
  EXPECT_FALSE(f->selectionTrace.test(c2));
  EXPECT_EQ(Ligne("Suite de la sélection pour trace: I"), 0);
  EXPECT_TRUE(f->selectionTrace.test(B));
  EXPECT_TRUE(f->selectionTrace.test(I));
}

TEST_F(EtatsLignes, DrawAndEraseAndUnknownDeletion) {
  EXPECT_EQ(Ligne("Gommer A, d"), 0);
  EXPECT_FALSE(EstDessine(Entree(A).style));
  EXPECT_FALSE(EstDessine(Entree(d).style));
  EXPECT_EQ(Ligne("Dessiner d"), 0);
  EXPECT_TRUE(EstDessine(Entree(d).style));
  EXPECT_EQ(Ligne("Dessiner c2"), 619);
  // Deleting an unknown name counts as done: it returns 0, shows no box and leaves the count
  // alone. d1 was added last, so its number is also the number of objects.
  EXPECT_EQ(Ligne("Supprimer X"), 0);
  EXPECT_EQ(f->nbObjets, d1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"L'objet c2 n'est pas dessinable."}));
}

TEST_F(EtatsLignes, LoopingPilotOnlyForNumbersOfAnInterval) {
  // k is a plain free real with no interval, so it has no ends to loop between.
  EXPECT_EQ(Ligne("Pilotage en boucle pour: k"), 533);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Donnée incorrecte:\n k"}));
}

TEST_F(EtatsLignes, StickingNeedsAFreePointInSpace) {
  EXPECT_EQ(Ligne("Le point A doit coller au point B"), 0);
  EXPECT_EQ(Entree(A).collage, B);
  EXPECT_EQ(Ligne("Le point I doit coller au point B"), 604);
}

TEST_F(EtatsLignes, OptionListsStopAtABadPath) {
  // The box quotes the item at fault, 2-x, and not the whole list. Each item is a path through the
  // menus, written as numbers joined by dashes.
  EXPECT_EQ(Ligne("Options interdites: 2-1-1-1,2-x,3-8"), 627);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"2-x est un numéro d'option\nde menu incorrect."}));
  EXPECT_EQ(Ligne("Autoriser les options : 2-1-1-1"), 0);
  // Well formed, but the menu has no 9th popup.
  EXPECT_EQ(Ligne("Options interdites: 9-9"), 627);
}

TEST_F(EtatsLignes, RenamingKeepsLabelsAndRefusesUnequalLists) {
  EXPECT_EQ(Ligne("A la place de A, afficher: le sommet"), 0);
  // The label is kept apart from the name, so A becomes P and still shows "le sommet". Object
  // numbers do not change, which is why the test can go on using A and k.
  EXPECT_EQ(Ligne("Renommer A, k: P, t"), 0);
  EXPECT_EQ(LitNomObjet(A, *f), "P");
  EXPECT_EQ(LitTexteApresNom(A, *f), "le sommet");
  EXPECT_EQ(LitNomObjet(k, *f), "t");
  EXPECT_EQ(LitNomObjet(B, *f), "B");
  EXPECT_EQ(f->modifiee, 1);
  // The lengths are compared before any name changes: P is not renamed to Q even though the first
  // pair would fit.
  EXPECT_EQ(Ligne("Renommer P, t: Q"), 602);
  EXPECT_EQ(LitNomObjet(A, *f), "P");
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Les 2 listes doivent avoir\nle même nombre d'éléments."}));
}

using StylesLignes = LignesFigure;

TEST_F(StylesLignes, AStyleLineStatesTheWholeStyle) {
  EXPECT_EQ(Ligne("Dessin de A: bleu, trait épais"), 0);
  EXPECT_EQ(LitCouleurStyle(Entree(A).style), 1u);
  EXPECT_EQ(Ligne("Dessin de A: Rouge Foncé, nom au-dessous, nom à gauche"), 0);
  EXPECT_EQ(LitCouleurStyle(Entree(A).style), 10u);
  EXPECT_TRUE(EstNomAuDessous(Entree(A).style));
  EXPECT_TRUE(EstNomAGauche(Entree(A).style));
  // Nothing carries over from the line before: the two name positions set above must be gone,
  // which is why the whole word is compared and not just the colour.
  EXPECT_EQ(Ligne("Dessin de A: rouge"), 0);
  EXPECT_EQ(Entree(A).style.mot, 0x0404);  // colour 4 and the normal mark
  EXPECT_EQ(Ligne("Dessin de o: vert"), 0);
  EXPECT_EQ(LitCouleurStyle(Entree(7).style), 2u);
  // Naming no colour does not keep the green of the line before: o goes back to colour 4.
  EXPECT_EQ(Ligne("Dessin de o: marque fine"), 0);
  EXPECT_EQ(LitCouleurStyle(Entree(7).style), 4u);
  EXPECT_TRUE(EstMarqueFine(Entree(7).style));
  EXPECT_EQ(Ligne("Dessin de d: non dessiné"), 0);
  EXPECT_FALSE(EstDessine(Entree(d).style));
  EXPECT_TRUE(Boites().empty());
}

TEST_F(StylesLignes, UnknownWordsAndRefusedObjects) {
  EXPECT_EQ(Ligne("Dessin de A: rouge, clignotant"), 620);
  EXPECT_EQ(LitCouleurStyle(Entree(A).style), 4u);
  // "Rouge Foncé" was accepted in the test above, so capitals at the start of the words do no
  // harm, but this spelling is not recognised.
  EXPECT_EQ(Ligne("Dessin de A: ROUGE FONCE"), 620);
  // The two refusals differ: 619 means that the object can never be drawn, 606 that it could be
  // but is protected.
  EXPECT_EQ(Ligne("Dessin de c2: rouge"), 619);
  EXPECT_EQ(Ligne("Objets protégés: B"), 0);
  EXPECT_EQ(Ligne("Dessin de B: rouge"), 606);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Mot non reconnu: clignotant", "Mot non reconnu: ROUGE FONCE",
                                                "L'objet c2 n'est pas dessinable.", "L'objet B n'est pas modifiable."}));
}

TEST_F(StylesLignes, ReplacementTextsKeepWhatWasTyped) {
  // The text is taken as typed, with its semicolon and its double space. A space right after the
  // colon is dropped, as "M(1)" shows below.
  EXPECT_EQ(Ligne("A la place de A, afficher:x; Y  z"), 0);
  EXPECT_EQ(LitTexteApresNom(A, *f), "x; Y  z");
  EXPECT_EQ(Ligne("A la place de B, afficher en grand: M(1)"), 0);
  EXPECT_EQ(LitTexteApresNom(B, *f), "M(1)");
  EXPECT_TRUE(EstNumerote(Entree(B).style));
  EXPECT_EQ(Ligne("A la place de A, afficher: A"), 0);
  // The shown text is the name followed by the replacement, as in "B M(1)". A replacement equal to
  // the name is not added to it, so A shows "A" and not "A A".
  EXPECT_EQ(LitTexteObjet(A, *f), "A");
  EXPECT_EQ(LitTexteObjet(B, *f), "B M(1)");
  EXPECT_EQ(LitTexteObjet(I, *f), "I");
  EXPECT_EQ(Ligne("A la place de o, afficher: O"), 533);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Donnée incorrecte:\n o"}));
}

TEST_F(StylesLignes, DisplayPositionIsHeldInTheDisplayZone) {
  // The window is 600 wide and x is held at 580, so that 20 remain to the right of it; y is raised
  // from 0 to 1. A position that is not whole is refused instead of rounded.
  EXPECT_EQ(Ligne("Position de l'affichage d1: (5000,0)"), 0);
  EXPECT_DOUBLE_EQ(Valeur(d1, 1), 580);
  EXPECT_DOUBLE_EQ(Valeur(d1, 2), 1);
  EXPECT_EQ(Ligne("Position de l'affichage d1: (3.5,0)"), 624);
  EXPECT_EQ(Ligne("Position de l'affichage A: (3,0)"), 596);
}

using LibresLignes = LignesFigure;

TEST_F(LibresLignes, FreeParametersByConstruction) {
  // The parameter of a point on a segment runs from 0 to 1. An excess as small as 0.0000005 is
  // taken for rounding and stored as exactly 1, while 1.1 is refused and the earlier value stays.
  EXPECT_EQ(Ligne("Objet libre I, paramètre: 1.0000005"), 0);
  EXPECT_DOUBLE_EQ(Valeur(I, 4), 1);
  EXPECT_EQ(Ligne("Objet libre I, paramètre: 0.25"), 0);
  EXPECT_DOUBLE_EQ(Valeur(I, 4), 0.25);
  // A is at x = 1 and B at x = 3, so 0.25 gives 1 + 0.25 * 2 = 1.5.
  EXPECT_NEAR(Valeur(I, 1), 1.5, 1e-12);  // recomputed on [AB]
  EXPECT_EQ(Ligne("Objet libre I, paramètre: 1.1"), 605);
  EXPECT_DOUBLE_EQ(Valeur(I, 4), 0.25);
  EXPECT_EQ(Ligne("Objet libre A, paramètres: 1.5, 2, 3"), 0);
  EXPECT_DOUBLE_EQ(Valeur(A, 1), 1.5);
  // E accepts whole coordinates only, so it refuses the 1.5 that A has just taken.
  EXPECT_EQ(Ligne("Objet libre E, paramètres: 1.5, 2, 3"), 605);
  EXPECT_EQ(Ligne("Objet libre d, paramètre: 1"), 604);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"L'affectation est impossible.", "L'affectation est impossible.",
                                                "L'objet d n'est pas libre."}));
}

TEST_F(LibresLignes, ActiveFreeObjectMustNotBeBlocked) {
  EXPECT_EQ(Ligne("Objet libre actif au clavier: A"), 0);
  EXPECT_EQ(f->objetPilote, A);
  EXPECT_TRUE(DependDuPilote(Entree(I)));
  EXPECT_FALSE(DependDuPilote(Entree(B)));
  EXPECT_EQ(Ligne("Objets libres bloqués: B"), 0);
  // A refused choice leaves the current driven object in place.
  EXPECT_EQ(Ligne("Objet libre actif au clavier: B"), 621);
  EXPECT_EQ(f->objetPilote, A);
  // Forbidding drops the driven object, and a forbidden one cannot become it again.
  EXPECT_EQ(Ligne("Objets d'accès interdit: A"), 0);
  EXPECT_EQ(f->objetPilote, 0);
  EXPECT_EQ(Ligne("Objet libre actif au clavier: A"), 600);
  EXPECT_EQ(f->objetPilote, 0);
}

TEST_F(LibresLignes, AssignmentsMoveFreeObjects) {
  EXPECT_EQ(Ligne("Affecter la variable numérique k, valeur: 3*4"), 0);
  EXPECT_DOUBLE_EQ(Valeur(k, 1), 12);
  // The value may be another point, whose coordinates are copied: x becomes 3, that of B.
  EXPECT_EQ(Ligne("Affecter le point libre A, valeur: B"), 0);
  EXPECT_DOUBLE_EQ(Valeur(A, 1), 3);
  EXPECT_EQ(Ligne("Affecter le point libre A, coordonnées: (4,5,6) dans le repère Rxyz"), 0);
  EXPECT_DOUBLE_EQ(Valeur(A, 3), 6);
  EXPECT_EQ(Ligne("Affecter le point libre A, valeur: X"), 537);
  EXPECT_EQ(Ligne("Affecter la variable numérique k, valeur: 1/0"), 566);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Le nom X est inconnu.", "Un calcul s'avère impossible."}));
}

TEST_F(LibresLignes, StoredValuesOfCommands) {
  // Spaces and commas both separate the values, and a stored view takes three of them. Two values
  // give 618. c3 also holds three reals but is a repetition, so its kind is refused with 533.
  EXPECT_EQ(Ligne("Paramètres pour c2: -0.34 0.002,-0.003"), 0);
  EXPECT_DOUBLE_EQ(Valeur(c2, 1), -0.34);
  EXPECT_DOUBLE_EQ(Valeur(c2, 3), -0.003);
  EXPECT_EQ(Ligne("Paramètres pour c2: 1 2"), 618);
  EXPECT_EQ(Ligne("Paramètres pour c3: 1 2 3"), 533);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Ligne non exécutable", "Donnée incorrecte:\n c3"}));
}

TEST_F(LibresLignes, CommandCountsAndStartLines) {
  // A count of 0 is refused in both forms, but with different results: 624 when the commands run
  // now, 533 when they are set to run at the start. A is no command, and no command answers to the
  // key "?".
  EXPECT_EQ(Ligne("Exécuter 0 fois les commandes c2"), 624);
  EXPECT_EQ(Ligne("Démarrer en exécutant  0 fois les commandes c2"), 533);
  EXPECT_EQ(Ligne("Exécuter 2 fois les commandes c2, A"), 596);
  EXPECT_EQ(Ligne("Exécuter 2 fois la ou les commandes associées à la touche ?"), 597);
  EXPECT_EQ(Ligne("Exécuter 2 fois les commandes c2, c3"), 0);
  // One box for each of the four refusals, so the valid line before this adds none.
  EXPECT_EQ(Boites().size(), 4u);
}

}  // namespace
}  // namespace trigonel::test
