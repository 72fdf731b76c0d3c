#include "window/creation_dialog_filling.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "compute/display_values.h"
#include "language/definition_lists.h"
#include "language/dialog_commands.h"
#include "language/figure_commands.h"
#include "language/figure_text_writer.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "record/engine_messages.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "window/creation_dialog_lines.h"

namespace trigonel {

namespace {

namespace c = constructions;
namespace s = ligne_supplementaire;

// Prompts the dialog gives itself, ids of the program's table.
constexpr std::uint16_t kInviteRepere = 4607;
constexpr std::uint16_t kInviteUnite = 4608;
constexpr std::uint16_t kInviteUniteAngle = 4609;
constexpr std::uint16_t kInviteImpressionCouleur = 4597;
constexpr std::uint16_t kInviteUniteReference = 4598;
constexpr std::uint16_t kInviteCopieCouleur = 4600;
constexpr std::uint16_t kInvitePlanDeFaceAussi = 4612;
constexpr std::uint16_t kInvitePilotage = 4636;
constexpr std::uint16_t kInviteModifiable = 4641;
constexpr std::uint16_t kInviteUnitePilotage = 4642;
constexpr std::uint16_t kEnteteDoubleCadre = 4409;
constexpr std::uint8_t kLongueurNomListe = 4;
constexpr std::uint8_t kLongueurPilotage = 10;

namespace m = message_dialogue;

// Messages of the expression preview.
constexpr std::uint16_t kVariableMuette = 603;
constexpr std::uint16_t kNomSuiteDabord = 577;

constexpr std::uint16_t kCommandeAideImpression = 242;
// Added to the command to give its title, so command 163 has title 4163; commands from kSansTitre
// on keep title 0.
constexpr std::uint16_t kTitres = 4000;
constexpr std::uint16_t kSansTitre = 1000;

constexpr TNumeroObjet kRxyz = 1;
constexpr TNumeroObjet kUxyz = 2;
constexpr TNumeroObjet kAxes[] = {8, 9, 10};

std::string Texte(std::uint16_t id) { return common::ChaineRessource(id); }

// Two words as a choice list, the first the current one, and the width of the longer.
void Choix(TCreationDialogLine& ligne, const std::string& premier, const std::string& second) {
  ligne.reponse.affecte(premier + ";" + second);
  ligne.longueurMax = static_cast<std::uint8_t>(std::max(premier.size(), second.size()));
}

// The default is the built-in object unless it still names a reachable object.
std::string ListeDialogue(TFigure& f, TNumeroObjet& parDefaut, TNumeroObjet predefini, std::uint8_t code) {
  // parDefaut refers to the figure's own field, so a default that is gone or out of reach is
  // replaced in the figure too, not just in this list.
  if (parDefaut == 0 || parDefaut > f.nbObjets || EstAccesInterdit(f.EntreesObjets[parDefaut])) parDefaut = predefini;
  std::string liste = LitNomObjet(parDefaut, f);
  if (parDefaut != predefini) liste += ";" + LitNomObjet(predefini, f);
  // The default and the built-in object are already in the list. With user objects A, B and C of
  // this construction and B as default, the result is B, the built-in object, A, C.
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    const TObjectEntry& e = f.EntreesObjets[n];
    if (n == parDefaut || EstAccesInterdit(e) || e.construction != code) continue;
    liste += ";" + LitNomObjet(static_cast<TNumeroObjet>(n), f);
  }
  return liste.substr(0, kLongueurReponse);
}

// The plane of the face-plane and isolated-plane commands: a plane's name, or three points'.
std::string NomsPlan(const TFigure& f, const std::array<TNumeroObjet, 3>& plan) {
  if (plan[0] == 0) return {};
  std::string t = LitNomObjet(plan[0], f);
  // A null second number means that the first one names a plane; otherwise three points A, B and C
  // are written together as "ABC".
  if (plan[1] != 0) t += LitNomObjet(plan[1], f) + LitNomObjet(plan[2], f);
  return t;
}

// The final line that says whether the printed or copied unit is the image width.
void AjouteLigneUniteReference(TCreationDialog& d, char reference) {
  d.genreLigneSupplementaire = s::kOuiNon;
  d.ligneFinalePresente = 1;
  d.ligneFinaleVisible = 1;
  TCreationDialogLine& ligne = d.lignes[d.nombreLignes + 1u];
  ligne.invite = kInviteUniteReference;
  if (reference == 'F')
    Choix(ligne, Texte(m::kLargeurImage), Texte(m::kUniteUxyz));
  else
    Choix(ligne, Texte(m::kUniteUxyz), Texte(m::kLargeurImage));
}

// Command 172 and the printing: header, millimetres and reference unit.
void PrepareDialoguePage(const TFigure& f, TCreationDialog& d, const TChaine<2>& parametres, std::int16_t mm) {
  if (f.doubleCadreActif != 0) d.texteEntete = kEnteteDoubleCadre;
  d.ligneFinaleADroite = 1;
  const std::string_view p = parametres.texte();
  // The first character of the parameters carries the colour choice and the second the reference
  // unit. A text shorter than two characters gives a null character here, which puts Uxyz first.
  AjouteLigneUniteReference(d, p.size() > 1 ? p[1] : '\0');
  if (mm != 0) d.lignes[1].reponse.affecte(std::to_string(mm));
}

// Command 163, on the active free object.
void PrepareDialoguePilotage(TFigure& f, TCreationDialog& d) {
  d.genreLigneSupplementaire = s::kOuiNon;
  d.ligneFinaleADroite = 1;
  const TNumeroObjet a = f.objetPilote;
  // Without a piloted object the dialog keeps its extra line, but gets no name, step or final
  // line.
  if (a == 0 || a > f.nbObjets) return;
  const TObjectEntry& e = f.EntreesObjets[a];
  d.argumentEntete.affecte(LitNomObjet(a, f));
  d.lignes[1].reponse.affecte(TextePasPilotage(f, a));
  TCreationDialogLine& finale = d.lignes[d.nombreLignes + 1u];
  switch (e.construction) {
    case c::kEntierLibreIntervalle:
    case c::kReelLibreIntervalle:
      d.ligneFinalePresente = 1;
      d.ligneFinaleVisible = 1;
      finale.invite = kInvitePilotage;
      finale.longueurMax = kLongueurPilotage;
      if (EstPiloteEnBoucle(e))
        Choix(finale, Texte(m::kBoucle), Texte(m::kNonBoucle));
      else
        Choix(finale, Texte(m::kNonBoucle), Texte(m::kBoucle));
      break;
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite:
    case c::kPointLibreSurCercle:
    case c::kPointLibreSurArc: {
      d.ligneFinalePresente = 1;
      d.ligneFinaleVisible = 1;
      finale.invite = kInviteUnitePilotage;
      const std::string support = TexteUnitePilotage(f, a);
      const std::string uxyz = Texte(m::kUniteUxyz);
      // When the support is measured in Uxyz itself there is nothing to choose between, and the
      // line holds that single word.
      if (support == uxyz) {
        finale.reponse.affecte(support);
        finale.longueurMax = static_cast<std::uint8_t>(support.size());
        break;
      }
      // The reference in use comes first: the support for a segment, circle or arc unless
      // the step uses the other one, Uxyz for a line or half-line unless it does.
      const bool supportParDefaut = e.construction == c::kPointLibreSurSegment ||
                                    e.construction == c::kPointLibreSurCercle ||
                                    e.construction == c::kPointLibreSurArc;
      // True when the two flags agree. A segment without the other reference gives true != true,
      // so its support comes first; with it, true != false puts Uxyz first. A line without it
      // gives false != true, so Uxyz comes first.
      if (supportParDefaut != !EstPasAutreReference(e))
        Choix(finale, uxyz, support);
      else
        Choix(finale, support, uxyz);
      break;
    }
    default:
      break;
  }
}

// The answers that the option commands start from; they are filled every time.
void RemplitDialogueOption(TFigure& f, TCreationDialog& d) {
  TCreationDialogLine& ligne1 = d.lignes[1];
  switch (f.commandeEnAttente) {
    case commande::kModifier:
      if (f.objetRedefini != 0 && f.objetRedefini <= f.nbObjets)
        ligne1.reponse.affecte(LitNomAffiche(f.objetRedefini, f));
      break;
    case commande::kRythmeTemps:
      ligne1.reponse.affecte(std::to_string(f.periodeHorloge));
      break;
    case commande::kParametresPilotage:
      PrepareDialoguePilotage(f, d);
      break;
    case commande::kCopieAjustee:
      PrepareDialoguePage(f, d, f.parametresCopie, f.mmCopie);
      break;
    case commande::kParametresImpression:
      PrepareDialoguePage(f, d, f.parametresImpression, f.mmImpression);
      break;
    case commande::kParametresProjection:
      ligne1.reponse.affecte(common::ChaineDeReel(f.vue.parametresOblique[0]));
      d.lignes[2].reponse.affecte(common::ChaineDeReel(f.vue.parametresOblique[1]));
      break;
    case commande::kPlanDeFace:
      ligne1.reponse.affecte(NomsPlan(f, f.planFace));
      d.lignes[2].reponse.affecte(std::to_string(f.etapesPlanFace));
      break;
    case commande::kPlanIsole:
      ligne1.reponse.affecte(NomsPlan(f, f.planIsole));
      break;
    default:
      break;
  }
}

// Line 0 by its kind. A frame or unit line shows only when the figure has one to offer.
void RemplitLigneSupplementaire(TFigure& f, TCreationDialog& d, bool reutilise) {
  TCreationDialogLine& ligne = d.lignes[0];
  switch (d.genreLigneSupplementaire) {
    case s::kRepere:
      // Leaving here keeps prompt 0 and length 0 on the line, the state that
      // PrepareModificationObjet also leaves when there is no user frame.
      if (EstSansRepereUtilisateur(f)) break;
      ligne.invite = kInviteRepere;
      ligne.longueurMax = kLongueurNomListe;
      // When the record is reused, the answer already starts with the object's own frame and a new
      // list would lose it. The length is set in both cases, since the preparation leaves it at 0.
      if (!reutilise) ligne.reponse.affecte(ListeReperesDialogue(f));
      break;
    case s::kUnite:
      if (EstSansUniteAccessible(f)) break;
      ligne.invite = kInviteUnite;
      ligne.longueurMax = kLongueurNomListe;
      if (!reutilise) ligne.reponse.affecte(ListeUnitesDialogue(f));
      break;
    case s::kUniteAngle:
      ligne.invite = kInviteUniteAngle;
      // A reused answer already has the object's unit first and its length set; otherwise the
      // figure's default decides which word leads.
      if (!reutilise) {
        if (f.degresParDefaut != 0)
          Choix(ligne, Texte(lecture::kTexteDegre), Texte(lecture::kTexteRadian));
        else
          Choix(ligne, Texte(lecture::kTexteRadian), Texte(lecture::kTexteDegre));
      }
      break;
    case s::kOuiNon: {
      bool oui = false;
      switch (f.commandeEnAttente) {
        case commande::kParametresImpression:
          ligne.invite = kInviteImpressionCouleur;
          oui = f.parametresImpression.texte().starts_with('C');
          break;
        case commande::kCopieAjustee:
          ligne.invite = kInviteCopieCouleur;
          oui = f.parametresCopie.texte().starts_with('C');
          break;
        case commande::kPlanIsole:
          ligne.invite = kInvitePlanDeFaceAussi;
          oui = f.limiterPlanIsole != 0;
          break;
        default: {
          ligne.invite = kInviteModifiable;
          const TNumeroObjet a = f.objetPilote;
          // The piloted object's state decides, and without a valid piloted object the answer
          // starts with yes.
          oui = !(a != 0 && a <= f.nbObjets && EstPasFixe(f.EntreesObjets[a]));
          break;
        }
      }
      if (oui)
        Choix(ligne, Texte(m::kOui), Texte(m::kNon));
      else
        Choix(ligne, Texte(m::kNon), Texte(m::kOui));
      break;
    }
    default:
      break;
  }
}

// Trims in place and returns the same string, so that a caller can test it for emptiness in one
// expression.
std::string& Elague(std::string& t) {
  common::OteBlancsAuxBouts(t);
  return t;
}

// A sequence's name: one letter other than n.
bool EstNomSuite(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'm') || (c >= 'o' && c <= 'z'); }

}  // namespace

std::string ListeReperesDialogue(TFigure& figure) {
  return ListeDialogue(figure, figure.repereParDefaut, kRxyz, c::kRepere);
}

std::string ListeUnitesDialogue(TFigure& figure) {
  return ListeDialogue(figure, figure.uniteParDefaut, kUxyz, c::kUniteLongueur);
}

std::string ListeAvecChoixEnTete(std::string_view choix, std::string_view liste) {
  // The choice is looked for as a whole item; one that is not there keeps the whole list after it.
  std::size_t debut = 0;
  std::size_t avant = liste.size(), apres = liste.size();
  while (debut <= liste.size()) {
    // The last item ends at the size of the list; debut then passes beyond it and the loop stops.
    // Comparing whole items keeps a choice "R1" from matching "R10".
    const std::size_t fin = std::min(liste.find(';', debut), liste.size());
    if (liste.substr(debut, fin - debut) == choix) {
      avant = debut;
      apres = fin;
      break;
    }
    debut = fin + 1;
  }
  // The choice "B" in "A;B;C" gives avant 2 and apres 3, and the pieces join as "B;A;;;C". The
  // loop below removes one semicolon at a time until no pair is left: "B;A;C".
  std::string t(choix);
  t += ";";
  t += liste.substr(0, avant);
  t += ";";
  t += liste.substr(apres);
  for (std::size_t p = t.find(";;"); p != std::string::npos; p = t.find(";;")) t.erase(p, 1);
  return t;
}

std::string TexteUnitePilotage(const TFigure& f, TNumeroObjet n) {
  const TObjectEntry& e = f.EntreesObjets[n];
  const TNumeroObjet p1 = LitParentObjet1(n, f);
  const TNumeroObjet p2 = LitParentObjet2(n, f);
  const bool surAxe = e.construction == c::kPointLibreSurDemiDroite &&
                      std::find(std::begin(kAxes), std::end(kAxes), p1) != std::end(kAxes);
  // A half-line along a built-in axis, or a line known by a single parent, has no pair of points
  // to name. Its unit is that of the line when the line carries its own frame, and Uxyz otherwise.
  if (surAxe || (e.construction == c::kPointLibreSurDroite && p2 == 0)) {
    if (p1 > kObjetsPredefinis && p1 <= f.nbObjets && f.EntreesObjets[p1].construction == c::kDroiteMunieRepere)
      return common::MessageParametre(m::kUniteDe, LitNomObjet(p1, f));
    return Texte(m::kUniteUxyz);
  }
  switch (e.construction) {
    case c::kPointLibreSurCercle: return common::MessageParametre(m::kLongueurCercle, LitNomObjet(p1, f));
    case c::kPointLibreSurArc: return common::MessageParametre(m::kLongueurArc, LitNomObjet(p1, f));
    default:
      // The remaining supports are named by two points: parents A and B give "[AB]".
      return common::MessageParametre(m::kLongueurSegment, "[" + LitNomObjet(p1, f) + LitNomObjet(p2, f) + "]");
  }
}

std::string NomPropose(const TFigure& figure, std::string_view prefixe) {
  // Takes the first number not in use: with Af0 and Af1 present, "Af" gives Af2. The search ends
  // because a figure of nbObjets objects can take at most that many names.
  for (unsigned n = 0;; ++n) {
    const std::string nom = std::string(prefixe) + std::to_string(n);
    bool pris = false;
    for (unsigned k = 1; k <= figure.nbObjets && !pris; ++k)
      pris = LitNomObjet(static_cast<TNumeroObjet>(k), figure) == nom;
    if (!pris) return nom;
  }
}

void InitialiseDialogue(TFigure& f) {
  const std::uint16_t commandeEnAttente = f.commandeEnAttente;
  // True for the dialog that follows a chosen modification, provided that its record still exists.
  // Answers and their lengths then survive the reset below; prompts, kinds and counters are
  // rebuilt in both cases.
  const bool reutilise = f.derniereCommandeDialogue == commande::kModifier && f.dialogue;
  if (!reutilise) f.dialogue.cree();
  TCreationDialog& d = *f.dialogue;

  d.titre = 0;
  d.texteEntete = 0;
  d.argumentEntete.efface();
  d.genreLigneSupplementaire = s::kAucune;
  d.ligneFinalePresente = 0;
  d.ligneFinaleVisible = 0;
  d.ligneFinaleADroite = 0;
  d.ligneCourante = 1;
  d.debutSelection = 0;
  d.finSelection = 0;
  // AjouteLigneDialogue counts from here, and the number it reaches is also the index of the line
  // just added.
  d.nombreLignes = 0;
  d.commandeAide = commandeEnAttente == commande::kParametresImpression ? kCommandeAideImpression : commandeEnAttente;
  d.expression.efface();
  for (TCreationDialogLine& ligne : d.lignes) {
    ligne.invite = 0;
    if (!reutilise) {
      ligne.longueurMax = 0;
      ligne.reponse.efface();
    }
    ligne.uneLigne = 1;
    ligne.genreDonnee = 0;
    ligne.boutonsExpression = 0;
  }
  if (commandeEnAttente < kSansTitre) d.titre = static_cast<std::uint16_t>(commandeEnAttente + kTitres);

  const TDialogueCommande* table = DialogueDeCommande(commandeEnAttente);
  if (table != nullptr) {
    d.genreLigneSupplementaire = table->ligneSupplementaire;
    d.texteEntete = table->entete;
    for (const TLigneTable& ligne : table->Lignes()) {
      AjouteLigneDialogue(ligne.invite, ligne.longueurMax, ligne.genreDonnee, d);
      if ((ligne.attributs & kSousInvite) != 0) EffaceAttributDerniereLigne(d);
      if ((ligne.attributs & kBoutons) != 0) d.lignes[d.nombreLignes].boutonsExpression = 1;
    }
    RemplitDialogueOption(f, d);
  }
  RemplitLigneSupplementaire(f, d, reutilise);

  if (table != nullptr && table->ligneUnite != 0 && !EstSansUniteAccessible(f)) {
    d.ligneFinalePresente = 1;
    TCreationDialogLine& finale = d.lignes[d.nombreLignes + 1u];
    finale.invite = kInviteUnite;
    // Set on a reused record as well, whose unused lines have length 0.
    finale.longueurMax = kLongueurNomListe;
    // A modification leaves this line empty: it gets its choices all the same.
    if (!reutilise || finale.reponse.vide()) finale.reponse.affecte(ListeUnitesDialogue(f));
  }

  if (table != nullptr && table->nomPropose != TNomPropose::kAucun && d.nombreLignes > 0) {
    TCreationDialogLine& nom = d.lignes[d.nombreLignes];
    const bool affichage = table->nomPropose == TNomPropose::kAffichage;
    // An answer already there, such as the name of an object being modified, is not replaced by a
    // proposal.
    if (nom.reponse.vide()) nom.reponse.affecte(NomPropose(f, affichage ? "Af" : "Cm"));
  }
  if (commandeEnAttente == c::kCourbeParametree) {
    d.ligneCourante = 2;
    if (!reutilise) d.lignes[1].reponse.affecte("t");
  }
}

void AjouteTexteDialogue(TFigure& f, std::string_view texte) {
  if (!f.dialogue) return;
  TCreationDialog& d = *f.dialogue;
  if (d.ligneCourante >= d.lignes.size()) return;
  TCreationDialogLine& ligne = d.lignes[d.ligneCourante];
  const std::string_view reponse = ligne.reponse.texte();
  if (texte.size() + reponse.size() > ligne.longueurMax) return;
  // The host's selection is kept within the answer.
  const std::size_t debut = std::min<std::size_t>(d.debutSelection, reponse.size());
  // The lower limit is debut, so a selection whose end lies before its start becomes an insertion
  // point at debut.
  const std::size_t fin = std::clamp<std::size_t>(d.finSelection, debut, reponse.size());
  // Assembled in a separate string because reponse still views the answer being replaced. In
  // "abcdef" with selection 2 to 4, the text "XYZ" gives "abXYZef", and the caret moves to 5.
  std::string nouvelle(reponse.substr(0, debut));
  nouvelle += texte;
  nouvelle += reponse.substr(fin);
  ligne.reponse.affecte(nouvelle);
  d.debutSelection = d.finSelection = static_cast<std::uint16_t>(debut + texte.size());
}

bool PrepareExpressionDialogue(TFigure& f) {
  if (!f.dialogue) return false;
  TCreationDialog& d = *f.dialogue;
  const unsigned ligne = d.ligneCourante;
  // A line number past the end reads as an empty answer.
  const auto reponse = [&d](unsigned k) { return std::string(k < d.lignes.size() ? d.lignes[k].reponse.texte() : ""); };
  std::string expression = reponse(ligne);
  Elague(expression);
  // Stored before the test for emptiness, so that an empty answer also clears the previous
  // expression.
  d.expression.affecte(expression);
  if (expression.empty()) return false;

  std::uint16_t erreur = 0;
  const auto convertit = [&] { ConvertitExpressionEnFormule(f, expression, erreur); };
  const auto liste = [&] { NormaliseListeExpressions(f, expression, erreur); };
  const auto avecMuette = [&](std::string muette) {
    if (Elague(muette).empty()) {
      erreur = kVariableMuette;
      return;
    }
    // The variable goes in front of the expression, separated by a semicolon: "x" and "x+1" become
    // "x;x+1". An empty variable is reported and nothing is converted.
    expression = muette + ";" + expression;
    convertit();
  };
  switch (f.commandeEnAttente) {
    case c::kTexte: PrepareTexteAffichage(f, expression); break;
    case c::kAffectationsCalculees: BaliseListePointsExpressions(f, expression, erreur); break;
    case c::kBarycentre: BaliseListeBarycentre(f, expression, erreur); break;
    case c::kFonctionNumerique: avecMuette(reponse(1)); break;
    case c::kSuiteNonRecurrente:
      // The general term depends on n, a variable the user does not type; the other lines are
      // converted without it.
      if (ligne == 2) expression = "n;" + expression;
      convertit();
      break;
    case c::kSuiteRecurrenteOrdre1:
    case c::kSuiteRecurrenteOrdre2: {
      const unsigned terme = f.commandeEnAttente == c::kSuiteRecurrenteOrdre1 ? 3 : 4;
      if (ligne != terme) {
        convertit();
        break;
      }
      const std::string nom = reponse(d.nombreLignes);
      if (nom.empty())
        erreur = kNomSuiteDabord;
      else if (!EstNomSuite(nom[0]))
        erreur = message::kNomSuite;
      else {
        // Only the first letter of the name is used, and the expression follows it directly: name
        // "u" and expression "2*n" give ";u2*n".
        expression = ";" + std::string(1, nom[0]) + expression;
        convertit();
      }
      break;
    }
    case c::kCourbeParametree:
      if (ligne >= 2 && ligne <= 4)
        avecMuette(reponse(1));
      else if (ligne == 5)
        liste();
      else
        convertit();
      break;
    case c::kGrapheFonction:
      if (ligne == 2) expression = "X;" + expression;
      if (ligne == 2 || ligne == 3)
        liste();
      else
        convertit();
      break;
    case c::kExpressionVectorielle:
    case c::kVecteurCoordonnees:
      if (ligne == d.nombreLignes)
        BaliseVecteur(expression, erreur);
      else
        convertit();
      break;
    case c::kEntierLibreIntervalle:
    case c::kReelLibreIntervalle: liste(); break;
    default: convertit(); break;
  }
  // The transformed text is stored even when an error was found, so the record then holds what the
  // conversion left.
  d.expression.affecte(expression);
  // Codes below this limit, 0 included, count as success and show no message.
  if (erreur < lecture::kLimiteMotifs) return true;
  AfficheMessageErreur(erreur);
  return false;
}

void INITDIALOGUEBOITESAISIE(TFigure* figure) {
  if (figure != nullptr) InitialiseDialogue(*figure);
}

void LIBEREDIALOGUEFIGURE(TFigure* figure) {
  if (figure != nullptr) figure->dialogue.libere();
}

void AJOUTELIGNEDIALOGUEFIGURE(TFigure* figure, const std::string& texte) {
  // The text is cut to kLongueurTexte characters before the line's own length is checked.
  if (figure != nullptr) AjouteTexteDialogue(*figure, std::string_view(texte).substr(0, common::kLongueurTexte));
}

void PREPAREEXPRESSIONDIALOGUEFIGURE(TFigure* figure, bool& ok) {
  ok = figure != nullptr && PrepareExpressionDialogue(*figure);
}

}  // namespace trigonel
