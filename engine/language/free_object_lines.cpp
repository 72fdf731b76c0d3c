// Free-object, assignment and command lines of the figure text, and the assignments of free
// objects that these lines share with the creation dialog.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "compute/construction_geometry.h"
#include "draw/moved_objects_update.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "language/command_execution.h"
#include "language/definition_lists.h"
#include "record/engine_state.h"
#include "language/free_object_assignments.h"
#include "language/free_object_assignment.h"
#include "language/geometric_data.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "language/object_line_requests.h"
#include "language/object_names.h"
#include "language/pilot_marks.h"
#include "language/style_words.h"
#include "language/text_line_handlers.h"

namespace trigonel {

namespace {

// Margin for the fraction on a segment or an arc, to absorb rounding in a written text.
constexpr Reel6 kTolerance = 1e-6;

// Style words of a piloting step.
namespace mot {
// TraiteLignePasDePilotage turns these words into flags: the first two go in front of the step,
// the others after it.
constexpr std::uint16_t kModifiable = 2344;
constexpr std::uint16_t kNonModifiable = 2345;
constexpr std::uint16_t kArc = 2347;
constexpr std::uint16_t kCercle = 2348;
constexpr std::uint16_t kSegment = 2349;
constexpr std::uint16_t kRepereDemiDroite = 2350;
constexpr std::uint16_t kUxyz = 2351;
constexpr std::uint16_t kEnBoucle = 2352;
constexpr std::uint16_t kRepereDroite = 2353;
}  // namespace mot

void EchecAvecTexte(TParsedLine& line, std::uint16_t message, std::string_view texte) {
  ParametreMessage1.affecte(texte);
  EchecLigne(line, message);
}

// A repetition count: an integral number from 1 to 32000; refused with the given message.
bool LitNombreDeFois(TFigure& figure, TParsedLine& line, std::uint16_t refus, int& fois) {
  Reel6 v = 0;
  std::uint16_t erreur = 0;
  ValeurDonnee(figure, line.Creneau(1), line.niveauAcces, v, erreur);
  if (EstErreurLigne(erreur) || v < 1 || v > 32000 || !EstEntier(v)) {
    EchecAvecTexte(line, refus, line.Creneau(1));
    return false;
  }
  // Only reached for an integral value in range, so the conversion loses nothing; on refusal fois
  // keeps its old value.
  fois = static_cast<int>(v);
  return true;
}

// The result starts at 0 because LitNomTouche does nothing when it is handed an error.
bool LitTouche(TParsedLine& line, std::uint8_t& touche) {
  std::uint16_t resultat = 0;
  LitNomTouche(line.Creneau(2), touche, resultat);
  if (!EstErreurLigne(resultat)) return true;
  EchecLigne(line, resultat);
  return false;
}

bool LitCommandes(TFigure& figure, TParsedLine& line, TListeNumeros& commandes) {
  std::uint16_t resultat = 0;
  LitListeCommandes(figure, line.Creneau(2), line.niveauAcces, commandes, resultat);
  if (!EstErreurLigne(resultat)) return true;
  EchecLigne(line, resultat);
  return false;
}

// The whole list is repeated, not each command in turn: commands A and B with a count of 3 run as
// A B A B A B.
void ExecuteCommandesListe(TFigure& figure, const TListeNumeros& commandes, int fois) {
  for (int i = 0; i < fois; ++i)
    for (unsigned k = 1; k <= commandes.nombre; ++k) ExecuteCommande(figure, commandes[k]);
}

void ExecuteTouche(TFigure& figure, std::uint8_t touche, int fois) {
  for (int i = 0; i < fois; ++i) EXECUTECOMMANDESFIGURE(figure, touche);
}

// Numbers separated by blanks or commas, at most 40.
bool LitListeValeursLigne(TFigure& figure, TParsedLine& line, std::string_view texte, std::vector<Reel6>& valeurs) {
  const std::string items = NormaliseSeparateurs(texte);
  for (std::size_t i = 0; i < items.size();) {
    const std::size_t blanc = items.find(' ', i);
    const std::size_t fin = blanc == std::string::npos ? items.size() : blanc;
    // Neighbouring blanks give an empty piece, which is skipped rather than read as a number.
    if (fin > i) {
      // The limit is tested before the item is read, so a full list passes and only one more item
      // is refused.
      if (valeurs.size() == kValeursListeMax) {
        EchecLigne(line, message_ligne::kTropDExpressions);
        return false;
      }
      Reel6 v = 0;
      if (!LitNombreLigne(figure, line, items.substr(i, fin - i), v)) return false;
      valeurs.push_back(v);
    }
    i = fin + 1;
  }
  return true;
}

}  // namespace

// For most kinds the numbers on the line are already the stored parameters, not a position;
// intervals are the exception and are converted. The object is written only after the name, the
// numbers and the range for its kind have been accepted.
void TraiteLigneObjetLibre(TFigure& figure, TParsedLine& line) {
  line.nomNouvelObjet = line.Creneau(1);
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  TrouveObjetLibre(figure, line.Creneau(1), line.niveauAcces, n, resultat);
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  // Values absent from the line stay at 0 for the tests below, and a fourth or later value is
  // ignored.
  std::array<Reel6, kValeursLibresMax> v{};
  for (unsigned k = 0; k + 1 < line.nbCreneaux && k < kValeursLibresMax; ++k)
    if (!LitNombreLigne(figure, line, line.Creneau(k + 2), v[k])) return;
  const unsigned nombre = std::min<unsigned>(line.nbCreneaux - 1, kValeursLibresMax);
  bool accepte = true;
  switch (figure.EntreesObjets[n].construction) {
    case constructions::kPointLibreCoordonneesEntieres:
      accepte = EstEntier(v[0]) && EstEntier(v[1]) && EstEntier(v[2]);
      break;
    case constructions::kPointLibreSurSegment:
    case constructions::kPointLibreSurArc:
      accepte = v[0] >= -kTolerance && v[0] <= 1 + kTolerance;
      // The test comes before the clamp: -0.0000005 is accepted and becomes 0, while 1.5 has
      // already been marked as refused.
      v[0] = std::clamp<Reel6>(v[0], 0, 1);
      break;
    case constructions::kPointLibreSurDemiDroite: accepte = v[0] >= 0; break;
    case constructions::kPointLibreAbscisseEntiere:
    case constructions::kEntierLibre: accepte = EstEntier(v[0]); break;
    // Longitude first, then latitude, the order in which AffecteObjetLibre gives them. The
    // longitude -180 is refused because 180 names the same meridian.
    case constructions::kPointLibreSurSphere: accepte = v[1] >= -90 && v[1] <= 90 && v[0] > -180 && v[0] <= 180; break;
    case constructions::kEntierLibreIntervalle:
    case constructions::kReelLibreIntervalle: {
      std::uint16_t erreur = 0;
      // The line gives the value itself, but the object stores a fraction: 3 on an interval from 0
      // to 10 becomes 0.3. The three inputs are passed by value, so v can also receive the result.
      AffecteObjetLibre(figure, n, v[0], v[1], v[2], v, erreur);
      accepte = erreur == 0;
      break;
    }
    default: break;
  }
  if (!accepte) {
    EchecLigne(line, message_ligne::kAffectationImpossible);
    return;
  }
  TEnsemble objet;
  objet.set(n);
  // Only as many parameters as the line gave are passed on, not the zeros used as filling.
  EcritParametresLibres(figure, objet, std::span<const Reel6>(v.data(), nombre), line.redessine != 0);
}

// The checks run in order, each only if no error stands, so the first reason found is the one
// reported. A refused line leaves the driven object as it was.
void TraiteLigneObjetLibreActif(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  TrouveObjetLibre(figure, line.Creneau(1), line.niveauAcces, n, resultat);
  if (!EstErreurLigne(resultat) && EstLibreBloque(figure.EntreesObjets[n])) {
    ParametreMessage1.affecte(LitNomAffiche(n, figure));
    resultat = message_ligne::kLibreBloque;
  }
  // Forbidding an object drops it as the driven one, so a forbidden object cannot become it:
  // otherwise the saved text, which names the driven object before the forbidden ones, would
  // read back without it.
  if (!EstErreurLigne(resultat) && EstAccesInterdit(figure.EntreesObjets[n])) {
    ParametreMessage1.affecte(LitNomAffiche(n, figure));
    resultat = message::kAccesInterdit;
  }
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  // The marking receives only the figure, so the new driven object must be in place before it
  // runs.
  figure.objetPilote = n;
  MarqueObjetsLiesAuPilote(figure);
}

// Rebuilds the data text that ModifieParametresPilotageDepuisLigne takes, with its fields
// separated by semicolons. A step of 0.1 with the words kModifiable and kUxyz gives "1;0.1;1";
// with kArc alone it gives "0.1;0".
void TraiteLignePasDePilotage(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  TrouveObjetLibre(figure, line.Creneau(1), line.niveauAcces, n, resultat);
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  std::string donnees = line.Creneau(2) + ';';
  std::string mots = line.Creneau(3);
  while (!mots.empty()) {
    std::string motEcrit;
    std::uint16_t id = 0;
    MotStyleSuivant(mots, motEcrit, id);
    switch (id) {
      // An unknown word ends the line before the object is touched, since the data are applied
      // only after the loop.
      case 0: EchecAvecTexte(line, message_ligne::kMotNonReconnu, motEcrit); return;
      // Inserted at the front, so this word may come before or after the others on the line.
      case mot::kModifiable: donnees.insert(0, "1;"); break;
      case mot::kNonModifiable: donnees.insert(0, "0;"); break;
      case mot::kUxyz: donnees += '1'; break;
      case mot::kArc:
      case mot::kCercle:
      case mot::kSegment:
      case mot::kRepereDemiDroite:
      case mot::kRepereDroite:
      case mot::kEnBoucle: donnees += '0'; break;
      default: break;
    }
  }
  // A text still ending in a semicolon received no closing flag from the words, so it gets 1.
  if (donnees.back() == ';') donnees += '1';
  line.resultat = ModifieParametresPilotageDepuisLigne(figure, n, donnees, line.niveauAcces);
}

// The assignment functions fill the message parameter themselves; this handler and the two below
// only pass on slots and turn a nonzero error into a failed line.
void TraiteLigneAffecterVariable(TFigure& figure, TParsedLine& line) {
  std::uint16_t erreur = 0;
  AffecteVariableLibre(figure, line.Creneau(1), line.Creneau(2), line.niveauAcces, line.redessine != 0, erreur);
  if (erreur != 0) EchecLigne(line, erreur);
}

void TraiteLigneAffecterPoint(TFigure& figure, TParsedLine& line) {
  std::uint16_t erreur = 0;
  AffectePointSurPoint(figure, line.Creneau(1), line.Creneau(2), line.niveauAcces, line.redessine != 0, erreur);
  if (erreur != 0) EchecLigne(line, erreur);
}

// The frame is named in the fifth slot, after the three coordinates, but
// AffectePointParCoordonnees takes it before them.
void TraiteLigneAffecterCoordonnees(TFigure& figure, TParsedLine& line) {
  std::uint16_t erreur = 0;
  AffectePointParCoordonnees(figure, line.Creneau(1), line.Creneau(5),
                             {line.Creneau(2), line.Creneau(3), line.Creneau(4)}, line.niveauAcces,
                             line.redessine != 0, erreur);
  if (erreur != 0) EchecLigne(line, erreur);
}

// Replaces the stored numbers of a memorised view or of memorised assignments; other commands are
// refused.
void TraiteLigneParametresCommande(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  LitReferenceObjet(figure, genres::kCommande, line.Creneau(1), line.niveauAcces, n, resultat);
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (e.construction != constructions::kVueMemorisee && e.construction != constructions::kAffectationsMemorisees) {
    EchecAvecTexte(line, message_ligne::kDonneeIncorrecte, line.Creneau(1));
    return;
  }
  std::vector<Reel6> valeurs;
  if (!LitListeValeursLigne(figure, line, line.Creneau(2), valeurs)) return;
  // The numbers go straight into the figure's shared array, so the count must match exactly: more
  // would run into reals beyond this command's own, fewer would leave old ones mixed with new.
  if (valeurs.size() != e.nbReels) {
    EchecLigne(line, message_ligne::kLigneNonExecutable);
    return;
  }
  for (std::size_t k = 0; k < valeurs.size(); ++k) figure.ValeursObjets[e.indiceReels + k] = valeurs[k];
}

// The count is read first, and a bad count stops the line before the command list is looked at.
void TraiteLigneExecuterCommandes(TFigure& figure, TParsedLine& line) {
  int fois = 0;
  TListeNumeros commandes;
  if (!LitNombreDeFois(figure, line, message_ligne::kValeurIncorrecte, fois) || !LitCommandes(figure, line, commandes))
    return;
  ExecuteCommandesListe(figure, commandes, fois);
}

void TraiteLigneExecuterTouche(TFigure& figure, TParsedLine& line) {
  int fois = 0;
  std::uint8_t touche = 0;
  if (!LitNombreDeFois(figure, line, message_ligne::kValeurIncorrecte, fois) || !LitTouche(line, touche)) return;
  ExecuteTouche(figure, touche, fois);
}

// Unlike the execute line, this one runs the key only when the engine allows an immediate start;
// otherwise the line ends with kLigneDifferee. Its slots are checked first in both cases, so a bad
// line fails rather than being deferred.
void TraiteLigneDemarrerTouche(TFigure& figure, TParsedLine& line) {
  int fois = 0;
  std::uint8_t touche = 0;
  if (!LitNombreDeFois(figure, line, message_ligne::kDonneeIncorrecte, fois) || !LitTouche(line, touche)) return;
  if (!Moteur().demarrageImmediat) {
    line.resultat = kLigneDifferee;
    return;
  }
  ExecuteTouche(figure, touche, fois);
}

// Follows the same rule as the key version: count and commands are checked even when the start is
// deferred, and the list that was read is then dropped.
void TraiteLigneDemarrerCommandes(TFigure& figure, TParsedLine& line) {
  int fois = 0;
  TListeNumeros commandes;
  if (!LitNombreDeFois(figure, line, message_ligne::kDonneeIncorrecte, fois) || !LitCommandes(figure, line, commandes))
    return;
  if (!Moteur().demarrageImmediat) {
    line.resultat = kLigneDifferee;
    return;
  }
  ExecuteCommandesListe(figure, commandes, fois);
}

}  // namespace trigonel
