/*
 * Carries out the command whose creation dialog has just been filled in. TRAITEDIALOGUE joins the
 * answers into one text with semicolons between them and passes it to the handler of
 * commandeEnAttente; a command without a handler of its own goes to object creation. For most
 * commands the figure is backed up first, because a handler may fail after changing part of it;
 * the backup is then restored, or dropped on success. Many refusals show their message and note
 * the faulty line, which becomes the dialog's current line. The functions with external linkage
 * also cope with a figure that has no open dialog, apart from the printing parts.
 */
#include "language/dialog_commands.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>

#include "draw/moved_objects_update.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "common/numbers.h"
#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "compute/construction_geometry.h"
#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "compute/recomputation.h"
#include "draw/drawing_rectangles.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "language/creation_request.h"
#include "language/definition_lists.h"
#include "language/face_plane_view.h"
#include "language/figure_lifecycle.h"
#include "language/free_object_assignment.h"
#include "language/line_support.h"
#include "language/object_creation.h"
#include "record/object_entries.h"
#include "language/object_names.h"
#include "language/object_order.h"
#include "language/object_texts.h"
#include "language/pilot_marks.h"
#include "language/rollback_stack.h"
#include "language/undo_ring.h"
#include "platform/timer.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

namespace m = message_dialogue;

constexpr Reel6 kPeriodeMin = 50;
constexpr Reel6 kPeriodeMax = 60000;
constexpr Reel6 kMillimetresMax = 500;
constexpr Reel6 kObliqueMax = 2;
// A shear smaller than this counts as nought.
constexpr Reel6 kObliqueNul = 1e-6;
constexpr std::int16_t kHauteurAffichages = 50;

std::string Reponse(const TCreationDialog& d, std::size_t ligne) {
  return ligne < d.lignes.size() ? std::string(d.lignes[ligne].reponse.texte()) : std::string();
}

// The line of the error, when a dialog is open.
void MarqueLigneErreur(TFigure& figure, std::uint8_t ligne) {
  if (figure.dialogue != nullptr) figure.dialogue->compteurs.ligneErreur = ligne;
}

// Returns false in every case, so a handler can refuse and leave in one statement. The message is
// displayed at once, so its parameter must be set before the call.
bool Refuse(TFigure& figure, std::uint16_t message, std::uint8_t ligne) {
  AfficheMessageErreur(message);
  MarqueLigneErreur(figure, ligne);
  return false;
}

// The value of a text; on a refusal "#1" is the text unless the compiler named something.
bool LitValeurDialogue(TFigure& figure, std::string_view texte, Reel6& valeur, std::uint16_t& erreur) {
  ValeurDonnee(figure, texte, kNiveauDialogue, valeur, erreur);
  if (!EstErreurLigne(erreur)) return true;
  if (erreur == message_ligne::kCalculImpossible) ParametreMessage1.affecte(texte);
  return false;
}

// Gives one general message whatever the reason, be it a text that cannot be computed or a value
// out of range.
bool ValeurIncorrecte(TFigure& figure, std::string_view texte, std::uint8_t ligne) {
  ParametreMessage1.affecte(texte);
  return Refuse(figure, m::kValeurIncorrecte, ligne);
}

// The construction codes whose objects can limit drawings: those that own a solid, the net
// of a polyhedron left out.
bool EstCodeConvexe(unsigned code) {
  switch (code) {
    case 34: case 48: case 49: case 50: case 51: case 54: case 55: case 60: case 117: case 118:
    case 120: case 122: case 173: case 181: case 191: case 195:
      return true;
    default:
      return code >= 203 && code <= 209;
  }
}

// Command 139: the object to modify, which the host's next call modifies.
bool ChoisitObjetRedefini(TFigure& figure, std::string_view donnees) {
  const TNumeroObjet n = DonneNumeroObjetNomme(donnees, figure);
  // Stored before the checks, so it is set even when the object is refused, and is 0 for an
  // unknown name. Callers must go by the returned value.
  figure.objetRedefini = n;
  ParametreMessage1.affecte(donnees);
  std::uint16_t erreur = 0;
  // The zero test comes first, so that the entry tests below are made for a real object of the
  // user's.
  if (n == 0)
    erreur = m::kNomInconnu;
  else if (n < kPremierObjetUtilisateur)
    erreur = m::kPasModifiable;
  else if (EstAccesInterdit(figure.EntreesObjets[n]))
    erreur = m::kAccesInterdit;
  else if (EstProtegeRappelLimite(figure.EntreesObjets[n]))
    erreur = m::kRappelLimite;
  if (erreur == 0) return true;
  AfficheMessageErreur(erreur);
  return false;
}

// Command 148: the period of the figure's clock, 50 to 60000 ms.
bool ChangeRythme(TFigure& figure, std::string_view donnees) {
  Reel6 v = 0;
  std::uint16_t erreur = 0;
  if (!LitValeurDialogue(figure, donnees, v, erreur) || v < kPeriodeMin || v > kPeriodeMax || !EstEntier(v))
    return ValeurIncorrecte(figure, donnees, 1);
  // Rounds instead of truncating: for a value just below 100 a plain cast would give 99. The limit
  // of 60000 keeps the result within 16 bits.
  const auto periode = static_cast<std::uint16_t>(std::lround(v));
  if (periode != figure.periodeHorloge) {
    figure.periodeHorloge = periode;
    // A running timer keeps its old period until it is set again. With the clock stopped or no
    // window, storing the new period is enough.
    if (figure.horlogeActive != 0 && figure.fenetre) {
      platform::KillTimer(figure.fenetre, kTimerHorloge);
      platform::SetTimer(figure.fenetre, kTimerHorloge, periode);
    }
  }
  return true;
}

// Commands 172 and 258: the adjusted copy's or the printing's two letters and millimetres.
bool ChangeParametresPage(TFigure& figure, const TCreationDialog& d, std::string_view donnees, bool impression,
                          TChaine<2>& parametres, std::int16_t& mm) {
  const std::string texte = Reponse(d, 1);
  Reel6 v = 0;
  std::uint16_t erreur = 0;
  if (!LitValeurDialogue(figure, texte, v, erreur) || !EstEntier(v) || v > kMillimetresMax || (impression && v < 1))
    return ValeurIncorrecte(figure, texte, 1);
  // Checked before anything is stored, so a refused printing keeps its former settings. The check
  // shows its own message box, so only the current line has to be set here.
  if (impression && !VerifieTailleImpression(figure, donnees)) {
    figure.dialogue->ligneCourante = 1;
    return false;
  }
  // "Yes" with the image width gives "CF"; any other pair of answers puts N, U or both in their
  // places.
  std::string lettres;
  lettres += Reponse(d, 0) == common::ChaineRessource(m::kOui) ? 'C' : 'N';
  lettres += Reponse(d, d.nombreLignes + 1u) == common::ChaineRessource(m::kLargeurImage) ? 'F' : 'U';
  parametres.affecte(lettres);
  mm = static_cast<std::int16_t>(std::lround(v));
  return true;
}

// Command 188: the two shears of the oblique projection, within 2, not both nought.
bool ChangeParametresOblique(TFigure& figure, const TCreationDialog& d) {
  // Each shear is stored as soon as it is accepted, so the first is already in the view if the
  // second is refused.
  for (std::uint8_t ligne = 1; ligne <= 2; ++ligne) {
    const std::string texte = Reponse(d, ligne);
    Reel6 v = 0;
    std::uint16_t erreur = 0;
    if (!LitValeurDialogue(figure, texte, v, erreur) || std::abs(v) > kObliqueMax)
      return ValeurIncorrecte(figure, texte, ligne);
    figure.vue.parametresOblique[ligne - 1u] = v;
  }
  const auto& p = figure.vue.parametresOblique;
  // Two negligible shears would amount to an orthogonal projection. One alone may be nought: 0 and
  // 0.5 are accepted.
  if (std::abs(p[0]) < kObliqueNul && std::abs(p[1]) < kObliqueNul)
    return Refuse(figure, m::kProjectionOrthogonale, 2);
  // The view is computed from the new shears before the repaint that relies on it.
  CalculeVue(figure);
  TourneVueEtRepeint(figure, 1, 0, 0, 0);
  return true;
}

// Chooses by the pending command. Whatever has no case of its own is taken as a construction to
// create, so a new command that creates nothing needs a case here.
bool ExecuteCommandeDialogue(TFigure& figure, TCreationDialog& d, const std::string& donnees) {
  switch (figure.commandeEnAttente) {
    case commande::kAffecterVariable:
    case commande::kPointSurPoint:
    case commande::kPointParCoordonnees:
      return AffecteDepuisDialogue(figure, donnees, kNiveauDialogue);
    case commande::kLimiterDessins: {
      const bool fait = LimiteDessins(figure, donnees);
      if (fait) REDESSINEBRUTAL(figure);
      figure.modifiee = 1;
      return fait;
    }
    case commande::kRenommer: {
      const bool fait = RenommeObjets(figure, kNiveauDialogue, donnees) == 0;
      if (fait) RedessineDepuisModeles(figure);
      figure.modifiee = 1;
      return fait;
    }
    case commande::kModifier:
      return ChoisitObjetRedefini(figure, donnees);
    case commande::kRythmeTemps:
      return ChangeRythme(figure, donnees);
    case commande::kCopieAjustee:
      return ChangeParametresPage(figure, d, donnees, false, figure.parametresCopie, figure.mmCopie);
    case commande::kParametresProjection:
      return ChangeParametresOblique(figure, d);
    case commande::kPlanDeFace:
      return ChoisitPlanDeFace(figure, kNiveauDialogue, donnees, d.compteurs.ligneErreur);
    case commande::kPlanIsole:
      return IsolePlan(figure, kNiveauDialogue, donnees, d.compteurs.ligneErreur);
    case commande::kParametresImpression:
      return ChangeParametresPage(figure, d, donnees, true, figure.parametresImpression, figure.mmImpression);
    default:
      return CreeDepuisDialogue(figure, donnees);
  }
}

}  // namespace

// Joins the answers in line order. Semicolons inside an answer are masked first so that they
// cannot be taken for separators, and an empty answer still adds its own, which keeps the later
// fields in place.
std::string DonneesDialogue(TCreationDialog& d) {
  std::string texte;
  auto ajoute = [&texte](std::string reponse) {
    common::MasquePointsVirgules(reponse);
    texte += reponse;
    texte += ';';
  };
  const char genre = d.genreLigneSupplementaire;
  unsigned premiere = 0;
  if (genre == ligne_supplementaire::kOuiNon) {
    texte = Reponse(d, 0) == common::ChaineRessource(m::kOui) ? "1;" : "0;";
    d.lignes[0].longueurMax = 0;
  } else if (genre != ligne_supplementaire::kAucune && Reponse(d, 0).empty()) {
    // The default of the kind stands for the empty answer.
    if (genre == ligne_supplementaire::kRepere) texte = "Rxyz;";
    if (genre == ligne_supplementaire::kUnite) texte = "Uxyz;";
    if (!texte.empty()) premiere = 1;
  }
  const unsigned nbLignes = std::min<unsigned>(d.nombreLignes, kLignesDialogueMax);
  for (unsigned ligne = premiere; ligne <= nbLignes; ++ligne)
    if (d.lignes[ligne].longueurMax != 0) ajoute(Reponse(d, ligne));
  if (d.ligneFinalePresente != 0 && d.ligneFinaleVisible != 0) {
    const TCreationDialogLine& finale = d.lignes[nbLignes + 1u];
    if (genre == ligne_supplementaire::kOuiNon) {
      if (finale.longueurMax != 0) {
        const std::string r(finale.reponse.texte());
        // Two different texts stand for 1, because the final line offers different choices in
        // different dialogs; anything else gives 0.
        texte += r == common::ChaineRessource(m::kUniteUxyz) || r == common::ChaineRessource(m::kNonBoucle) ? "1;"
                                                                                                           : "0;";
      }
    } else {
      ajoute(std::string(finale.reponse.texte()));
    }
  }
  // Removes one separator only: "A" followed by an empty answer gives "A;;" and then "A;", which
  // still shows the empty second field.
  if (!texte.empty() && texte.back() == ';') texte.pop_back();
  return texte;
}

bool TRAITEDIALOGUE(TFigure* figure) {
  if (figure == nullptr || figure->dialogue == nullptr) return false;
  TFigure& f = *figure;
  TCreationDialog& d = *f.dialogue;
  const unsigned commandeEnAttente = f.commandeEnAttente;
  // Decided once and used for both the push and its release, so that each backup pushed is either
  // dropped or restored.
  const bool sauvegarde =
      commandeEnAttente != commande::kCopieAjustee && commandeEnAttente < commande::kPremiereSansSauvegarde;
  if (sauvegarde) EmpileFigure(f);
  d.compteurs.premiereLigneLue = d.genreLigneSupplementaire == ligne_supplementaire::kAucune ? 1 : 0;
  d.compteurs.ligneLue = d.compteurs.premiereLigneLue;
  d.compteurs.ligneErreur = 0;
  const std::string donnees = DonneesDialogue(d);
  const bool fait = ExecuteCommandeDialogue(f, d, donnees);
  // The undo snapshot is the figure as it was before the command: the backup's text.
  if (fait && sauvegarde) {
    // Has to come before OublieFigure, which gives up the backup the snapshot is taken from.
    if (TFigure* avant = SauvegardeDuSommet(); avant != nullptr) METAUFRIGOInterne(f, *avant);
  }
  if (sauvegarde) {
    if (fait)
      OublieFigure();
    else
      RestaureFigure(f);
  }
  // 0 means that no line was noted, and a number past the ordinary lines means the final line; in
  // both cases the current line stays.
  if (!fait && d.compteurs.ligneErreur >= 1 && d.compteurs.ligneErreur <= d.nombreLignes)
    d.ligneCourante = d.compteurs.ligneErreur;
  return fait;
}

bool CreeDepuisDialogue(TFigure& figure, std::string_view donnees) {
  auto requete = std::make_unique<TCreationRequest>();
  TCreationRequest& r = *requete;
  r.donnees.affecte(donnees);
  r.resultat = 0;
  r.niveauAcces = kNiveauDialogue;
  r.uniteRequise = 0;
  r.depuisTexte = 0;
  r.codeConstruction = figure.commandeEnAttente;
  // Keeps the low eight bits only, so a code of 258 would give 2; codeConstruction above holds the
  // full number.
  r.entree.construction = static_cast<std::uint8_t>(figure.commandeEnAttente & 0xFF);
  // This command changes the existing pilot instead of creating an object, so the request takes
  // the pilot's own construction and number.
  if (figure.commandeEnAttente == commande::kParametresPilotage) {
    r.entree.construction = figure.EntreesObjets[figure.objetPilote].construction;
    r.numeroObjet = figure.objetPilote;
  }
  TCreationDialog* d = figure.dialogue.get();
  ExecuteDemandeCreation(figure, r, d != nullptr ? &d->compteurs : nullptr, d != nullptr ? d->nombreLignes : 0);
  // Any non-zero result counts as failure here, even one that the list readers would let through.
  // The names are verified only after a successful creation.
  const bool fait = r.resultat == 0 && VerifieNomsFigure(figure) == 0;
  if (!fait) {
    if (d != nullptr) {
      // If the creation noted no faulty line, the last line it read is taken.
      if (d->compteurs.ligneErreur == 0) d->compteurs.ligneErreur = d->compteurs.ligneLue;
      // Shows the final line, so that its answer is included by DonneesDialogue at the next
      // attempt.
      if (r.resultat == m::kUniteNecessaire) d->ligneFinaleVisible = 1;
    }
    return false;
  }
  if (figure.hauteurAffichages == 0 && ContientAffichage(figure)) figure.hauteurAffichages = kHauteurAffichages;
  // Finds the new object by its name and kind; 0 means there is none to consider as a pilot.
  const TNumeroObjet n = TrouveObjetDeGenre(r.nomNouvelObjet.texte(), r.entree.genre, figure);
  // The first free number created becomes the pilot, and an existing pilot is never replaced here.
  if (figure.objetPilote == 0 && n != 0) {
    switch (figure.EntreesObjets[n].construction) {
      case constructions::kEntierLibreIntervalle:
      case constructions::kReelLibreIntervalle:
      case constructions::kEntierLibre:
      case constructions::kReelLibre:
        figure.objetPilote = n;
        break;
      default:
        break;
    }
  }
  // Repeated after every successful creation, so that the marks take the new object into account.
  if (figure.objetPilote != 0) MarqueObjetsLiesAuPilote(figure);
  return true;
}

bool LimiteDessins(TFigure& figure, std::string_view donnees) {
  const std::size_t pointVirgule = donnees.find(';');
  // The data is the solid's name, a semicolon, then the objects to limit. Without a semicolon the
  // minimum falls back to kNomRechercheMax and the object list is empty, so nothing is changed.
  const std::string_view nom = donnees.substr(0, std::min<std::size_t>(pointVirgule, kNomRechercheMax));
  const std::string_view reste =
      pointVirgule == std::string_view::npos ? std::string_view() : donnees.substr(pointVirgule + 1);
  std::uint16_t erreur = 0;
  TNumeroObjet convexe = 0;
  TrouveObjetNomme(figure, nom, kNiveauDialogue, convexe, erreur);
  if (!EstErreurLigne(erreur) && !EstCodeConvexe(figure.EntreesObjets[convexe].construction))
    erreur = m::kPasConvexe;
  if (EstErreurLigne(erreur)) return Refuse(figure, erreur, 1);
  TListeNumeros liste;
  LitListeObjets(figure, reste, kNiveauDialogue, liste, erreur);
  if (EstErreurLigne(erreur)) return Refuse(figure, erreur, 2);
  // The whole list is checked before any entry is written, so a refusal here leaves all the
  // objects as they were.
  for (unsigned k = 1; k <= liste.nombre; ++k)
    if (figure.EntreesObjets[liste[k]].genre == genres::kAffichage) {
      ParametreMessage1.affecte(LitNomObjet(liste[k], figure));
      return Refuse(figure, m::kAffichageCadre, 2);
    }
  for (unsigned k = 1; k <= liste.nombre; ++k) {
    TObjectEntry& e = figure.EntreesObjets[liste[k]];
    e.convexe = convexe;
    // Curves are recomputed at once with the new limit; objects of other kinds just receive its
    // number.
    if (e.genre == genres::kCourbe) RecalculeObjet(figure, liste[k]);
  }
  return true;
}

// Takes the fields off the data one by one through the small functions below, which share creneau,
// ligne and erreur. Each must therefore be followed by its test before the next field is read, or
// the message would show the wrong text and line.
bool AffecteDepuisDialogue(TFigure& figure, std::string_view donnees, std::uint8_t niveau) {
  std::string liste(donnees);
  std::string creneau;
  std::uint8_t ligne = 1;
  std::uint16_t erreur = 0;
  auto echec = [&]() {
    ParametreMessage1.affecte(creneau);
    return Refuse(figure, erreur, ligne);
  };
  auto suivant = [&]() {
    common::ExtraitElementListe(creneau, liste);
    common::RetablitPointsVirgules(creneau);
  };
  auto lit = [&](std::uint8_t genre, TNumeroObjet& n) {
    suivant();
    LitReferenceObjet(figure, genre, creneau.substr(0, kNomRechercheMax), niveau, n, erreur);
    if (EstErreurLigne(erreur)) return false;
    // Lookup codes that are not errors are cleared, because later tests treat every non-zero code
    // as a failure.
    erreur = 0;
    return true;
  };
  // The object to be moved must be free and not locked, whereas a target point or a frame needs
  // only to exist.
  auto litLibre = [&](std::uint8_t genre, TNumeroObjet& n) {
    if (!lit(genre, n)) return false;
    const TObjectEntry& e = figure.EntreesObjets[n];
    if (!EstObjetLibre(e))
      erreur = kObjetPasLibre;
    else if (EstLibreBloque(e))
      erreur = m::kLibreBloque;
    return erreur == 0;
  };
  auto valeur = [&](Reel6& v) {
    suivant();
    ValeurDonnee(figure, creneau, niveau, v, erreur);
    if (EstErreurLigne(erreur)) return false;
    erreur = 0;
    return true;
  };

  const unsigned commandeEnAttente = figure.commandeEnAttente;
  TNumeroObjet n = 0;
  Reel6 x = 0, y = 0, z = 0;
  std::uint8_t origine = 0;
  if (commandeEnAttente == commande::kAffecterVariable) {
    origine = mouvement::kVariable;
    if (!litLibre(genres::kReel, n)) return echec();
    ligne = 2;
    if (!valeur(x)) return echec();
  } else if (commandeEnAttente == commande::kPointSurPoint) {
    origine = mouvement::kPointSurPoint;
    if (!litLibre(genres::kPoint, n)) return echec();
    ligne = 2;
    TNumeroObjet cible = 0;
    if (!lit(genres::kPoint, cible)) return echec();
    // Copies the target's present coordinates; the moved point is not tied to the target
    // afterwards.
    x = LitReelObjet1(cible, figure);
    y = LitReelObjet2(cible, figure);
    z = LitReelObjet3(cible, figure);
  } else {
    origine = mouvement::kPointParCoordonnees;
    TNumeroObjet repere = 0;
    if (!lit(genres::kRepere, repere) || !litLibre(genres::kPoint, n)) return echec();
    std::array<Reel6, 3> uvw{};
    for (Reel6& c : uvw) {
      ++ligne;
      if (!valeur(c)) return echec();
    }
    // The typed coordinates are relative to the chosen frame, while AffecteObjetLibre is given
    // coordinates in space in all three cases.
    ConvertitRepereVersEspace(figure, repere, uvw[0], uvw[1], uvw[2], x, y, z);
  }
  std::array<Reel6, kValeursLibresMax> valeurs{};
  AffecteObjetLibre(figure, n, x, y, z, valeurs, erreur);
  // On failure the function leaves before the parameters are written and the figure is marked as
  // modified.
  if (erreur != 0) return echec();
  TEnsemble objet;
  objet.set(n);
  EcritParametresLibres(figure, objet, valeurs, true);
  figure.modifiee = 1;
  EXPORTEMOUVEMENT(figure, origine);
  return true;
}

// Expects the text DonneesDialogue makes for printing, such as "1;100;0": a flag, the millimetres
// from the third character on, and a last figure telling whether they count per unit (1) or for
// the whole width (0).
bool VerifieTailleImpression(TFigure& figure, std::string_view donnees) {
  const bool parUnite = !donnees.empty() && donnees.back() == '1';
  const std::string_view reste = donnees.size() > 2 ? donnees.substr(2) : std::string_view();
  const Reel6 v = common::ReelDeChaine(reste.substr(0, reste.find(';')));
  // The flag is raised only while the frame is computed, so that CalculeCadreImage works for
  // printing and later computations do not.
  figure.impressionEnCours = 1;
  CalculeCadreImage(figure);
  figure.impressionEnCours = 0;
  const Reel6 largeurImage = EtatDessin().largeurImage;
  const Reel6 hauteurImage = EtatDessin().hauteurImage;
  // A divisor of nought gives infinity, which exceeds any finite page size and so leads to a
  // refusal.
  auto quotient = [](Reel6 a, Reel6 b) { return b > 0 ? a / b : std::numeric_limits<Reel6>::infinity(); };
  const Reel6 ppu = figure.vue.pixelsParUnite;
  // Per unit, an image 600 pixels wide at 50 pixels a unit and 10 mm a unit is 120 mm wide.
  // Otherwise v is the width itself: with 120 mm for an image of 600 by 400, the height comes to
  // 80 mm.
  const Reel6 largeur = parUnite ? quotient(v * largeurImage, ppu) : v;
  // The height keeps the image's own proportions.
  const Reel6 hauteur = parUnite ? quotient(v * hauteurImage, ppu) : quotient(v * hauteurImage, largeurImage);
  std::uint16_t message = 0;
  Reel6 disponible = 0;
  // The width is tested first, so if both are too large the message speaks of the width and gives
  // the page's own.
  if (largeur > figure.largeurPageMm) {
    message = m::kLargeurTropGrande;
    disponible = figure.largeurPageMm;
  } else if (hauteur > figure.hauteurPageMm) {
    message = m::kHauteurTropGrande;
    disponible = figure.hauteurPageMm;
  }
  if (message == 0) return true;
  ParametreMessage1.affecte(common::ChaineDeReel(disponible));
  common::AfficheBoite(TexteMessageErreur(message), common::ChaineRessource(m::kImpressionImpossible));
  return false;
}

void SAUVEACTION(TFigure* figure, const std::string& texte) {
  if (figure == nullptr || figure->fichierJournal.vide()) return;
  // The log is only appended to, never created.
  const std::string nom(figure->fichierJournal.texte());
  // Tried for reading first, because opening in append mode would create a missing file.
  if (!std::ifstream(nom, std::ios::binary)) return;
  std::ofstream journal(nom, std::ios::binary | std::ios::app);
  if (!journal) return;
  const std::string ligne = texte.substr(0, common::kLongueurTexte);
  journal.write(ligne.data(), static_cast<std::streamsize>(ligne.size()));
  // A zero byte closes each entry, so entries can be told apart even if their text contains line
  // breaks. Binary mode keeps the bytes as they are.
  journal.put('\0');
}

}  // namespace trigonel
