/*
 * Carries a creation request from its data text to a stored, recomputed object, or puts the figure
 * back. The two entry points for text lines fill a request and hand it to ExecuteDemandeCreation,
 * which chooses a route by code; most routes end in CreeObjetGeneral, which reads the data, stores
 * the object, checks a redefinition, reorders and recomputes. A result below kLimiteMotifs is a
 * reason why an object is not valid and lets the work go on, while a higher one stops it. Backups
 * are nested on a shared stack, and etatDemandes carries the choice of solution between steps.
 */
#include "language/object_creation.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "record/engine_messages.h"
#include "compute/expression_interpreter.h"
#include "record/message_parameters.h"
#include "compute/points_in_polygons.h"
#include "compute/recomputation.h"
#include "solids/solid_table.h"
#include "record/construction_catalogue.h"
#include "language/construction_schemas.h"
#include "record/datum_messages.h"
#include "record/figure_capacity.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_names.h"
#include "language/object_order.h"
#include "language/pilot_marks.h"
#include "language/rollback_stack.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace trigonel {

namespace {

using namespace constructions;
using lecture::EstErreur;
using lecture::kLimiteMotifs;

// Shared between steps of a request: CreePointsDeuxSolutions sets premiereSolution before each
// call of CreeObjetGeneral, which reads it once the object is stored, and InitialiseEntreeObjet
// reads courbesJointes.
constinit TEtatDemandes etatDemandes;
// Set while a figure-text line guards its whole request with one backup.
constinit bool demandeGardee = false;

// A backup of the figure that goes back when the guarded step is refused and is dropped
// otherwise; Garde() drops it early.
class Retour {
 public:
  // Each guard pushes one backup and must use it up once, by Restaure, Garde or the destructor.
  // Copying is forbidden because two guards would then answer for the same backup, and nested
  // guards must end in reverse order.
  explicit Retour(TFigure& figure) : figure_(figure) { EmpileFigure(figure_); }
  ~Retour() {
    if (actif_) OublieFigure();
  }
  Retour(const Retour&) = delete;
  Retour& operator=(const Retour&) = delete;
  void Restaure() {
    if (!actif_) return;
    RestaureFigure(figure_);
    actif_ = false;
  }
  void Garde() {
    if (!actif_) return;
    OublieFigure();
    actif_ = false;
  }

 private:
  TFigure& figure_;
  // True while this guard's backup is still on the stack; it makes a second Restaure or Garde, and
  // the destructor after either, do nothing.
  bool actif_ = true;
};

// These requests hold a flat list of point pairs, and their objects are stored without a name.
// Code that looks objects up by stored name or compares names has to treat them apart, as
// CreeObjetGeneral and VerifieNomsFigure do.
constexpr bool EstListeDeCouples(unsigned code) { return code == kDroiteDeuxPoints || code == kDemiDroite || code == kSegment; }

// For these codes the data end with a list of antecedents and a list of images, sometimes followed
// by a unit; CreeImagesParTransformation relies on that layout.
constexpr bool EstImageParTransformation(unsigned code) {
  switch (code) {
    case kImageTranslationVecteur:
    case kImageSymetrieAxiale:
    case kImageSymetrieCentrale:
    case kImageHomothetieRapport:
    case kImageHomothetiePointImage:
    case kProjeteOrthogonalSurDroite:
    case kImageRotation:
    case kImageParTransformation:
    case kImageSymetriePlane:
    case kProjeteOrthogonalSurPlan:
    case kImageTranslationPointImage:
    case kProjeteParallelementDroite: return true;
    default: return false;
  }
}

constexpr bool EstDeuxSolutions(unsigned code) {
  return code == kIntersectionDroiteCercle || code == kIntersectionDeuxCercles || code == kIntersectionDroiteSphere;
}

// Requests that may make several objects, each kept or undone on its own.
constexpr bool FaitPlusieursObjets(unsigned code) {
  return EstListeDeCouples(code) || EstImageParTransformation(code) || EstDeuxSolutions(code);
}

// Constructions whose parents are the request's whole list.
constexpr bool AParentsVariables(unsigned code) {
  switch (code) {
    case kRepetitionCommandes:
    case kPolygoneSommets:
    case kCreationIterative:
    case kDessinEnBloc:
    case kDessinParEtapes:
    case kTrace:
    case kAffectationsCalculees:
    case kAffectationsMemorisees:
    case kAffectationsAleatoires:
    case kTraceALaDemande:
    case kPolyedreSommets:
    case kEnveloppeConvexePolyedre:
    case kEnveloppeConvexePolygone: return true;
    default: return false;
  }
}

constexpr bool EstCodeLibre(unsigned code) { return AProprieteConstruction(code, kLibre); }

// The constructions that the second parent of a kLieuPoint object may be redefined to;
// VerifieRedefinition refuses any other.
bool EstPiloteDeLieu(unsigned code) {
  return code == kPointLibreSurSegment || code == kPointLibreSurCercle || code == kPointLibreSurArc ||
         code == kEntierLibreIntervalle || code == kReelLibreIntervalle;
}

std::string Nom(const TFigure& f, TNumeroObjet n) { return CoupeNom(LitNomObjet(n, f)); }
std::string NomAffiche(const TFigure& f, TNumeroObjet n) { return CoupeNom(LitNomAffiche(n, f)); }

// Replaces the first occurrence only, and leaves the text as it is when the marker is absent.
void RemplacePremier(std::string& texte, std::string_view motif, std::string_view par) {
  const std::size_t p = texte.find(motif);
  if (p != std::string::npos) texte.replace(p, motif.size(), par);
}

// The constants a compiled expression stores in the figure's pool.
unsigned ConstantesStockees(const TCompiledExpression& e) {
  // Constants are numbered from kPremiereConstante, and the lower numbers take no room in the
  // pool. If kPremiereConstante is k, a count of k + 1 means two stored constants, k and k + 1,
  // and a count of k - 1 means none.
  if (e.constante || e.nbConstantes < creneau::kPremiereConstante) return 0;
  return e.nbConstantes - (creneau::kPremiereConstante - 1u);
}

// What an entry image and the request about to be stored will occupy in the shared tables.
TOccupation OccupationDemande(const TCreationRequest& r, const TObjectEntry& image, std::size_t longueurNom) {
  // Measures the request in the same units as OccupationObjet does a stored object, so that
  // VerifiePlace can set one against the other. The expressions are numbered from 1.
  TOccupation o;
  o.caracteresNom = static_cast<unsigned>(longueurNom);
  o.reels = image.nbReels;
  o.parents = image.nbParents;
  o.creneaux = image.nbParametres;
  for (unsigned p = 1; p <= image.nbParametres && p <= kExpressionsRequete; ++p) {
    const TCompiledExpression& e = r.expressions[p];
    o.constantes += ConstantesStockees(e);
    o.references += e.texte.longueur;
    o.octetsCode += e.longueurCode;
  }
  o.pointsLieu = image.nbPointsLieu;
  o.pointsPolygone = image.construction == kPointLibreDansPolygone ? 1 : 0;
  return o;
}

// Unsigned subtraction would wrap when the new object is smaller: 5 against 3 gives 2 more, but 3
// against 5 must give 0.
constexpr unsigned Surplus(unsigned nouveau, unsigned ancien) { return nouveau > ancien ? nouveau - ancien : 0; }

// 535 when the object's runs would not fit once the old object's runs (a redefinition) are
// released; the figure is not changed. Checked before anything is released or appended.
std::uint16_t VerifiePlace(const TFigure& f, const TCreationRequest& r, const TObjectEntry& image,
                           std::size_t longueurNom, bool nouveau, TNumeroObjet ancien) {
  // Tested before the loops below, which index the request's expressions by parameter number.
  if (image.nbParametres > kExpressionsRequete) return message::kStructureSaturee;
  // The code of one expression must fit in a single block, however much room the figure has left
  // in total.
  for (unsigned p = 1; p <= image.nbParametres; ++p)
    if (r.expressions[p].longueurCode > kOctetsCodeBloc) return message::kStructureSaturee;
  const TOccupation n = OccupationDemande(r, image, longueurNom);
  // A new object releases nothing, so it is compared with an empty occupation and also needs one
  // more entry.
  const TOccupation a = nouveau ? TOccupation{} : OccupationObjet(f, ancien);
  TBesoinsCreation b;
  b.objets = nouveau ? 1 : 0;
  b.caracteresNom = Surplus(n.caracteresNom, a.caracteresNom);
  b.reels = Surplus(n.reels, a.reels);
  b.parents = Surplus(n.parents, a.parents);
  b.creneaux = Surplus(n.creneaux, a.creneaux);
  b.constantes = Surplus(n.constantes, a.constantes);
  b.references = Surplus(n.references, a.references);
  b.octetsCode = Surplus(n.octetsCode, a.octetsCode);
  b.pointsLieu = Surplus(n.pointsLieu, a.pointsLieu);
  b.pointsPolygone = Surplus(n.pointsPolygone, a.pointsPolygone);
  return VerifieCapacite(f, b);
}

// The object's text in NomsObjets: its name, then a blank and its label when it has one.
std::string TexteNomFinal(const TCreationRequest& r) {
  // A name "A" with the label "haut" gives "A haut", 6 characters. A kTexte object takes its
  // displayed text in place of the label.
  std::string texte(r.nomNouvelObjet.texte());
  const std::string_view suite =
      r.entree.construction == kTexte ? r.texteAffichage.texte() : r.texteNom.texte();
  if (!suite.empty()) {
    texte += ' ';
    texte += suite;
  }
  // StockeObjet measures this same cut text for the room check and then stores it, so the room
  // checked is the room used.
  if (texte.size() > TChaine<80>::kMax) texte.resize(TChaine<80>::kMax);
  return texte;
}

// Appends the runs of the image to the shared tables; the room was checked before.
void RangeDonneesObjet(TFigure& f, TCreationRequest& r, TObjectEntry& image, const TNumeroObjet* parents,
                       std::string_view texteNom) {
  // The entry that the caller stores next changes the structure too.
  MarqueStructureChangee(f);
  // The room for a point in a polygon was checked before; a solid slot is taken here.
  if (EstConstructionSolide(image.construction)) {
    // Slot 0 means that none was free. Nothing has been appended to the runs yet, but in a
    // redefinition the old object's runs are already released, so the caller's backup is what
    // brings the object back.
    image.solide = static_cast<std::uint8_t>(AlloueSolide(f, image.genre));
    if (image.solide == 0) {
      r.resultat = message::kStructureSaturee;
      return;
    }
  }
  // For this construction the solide field holds the index of the polygon point instead of a solid
  // slot.
  if (image.construction == kPointLibreDansPolygone)
    image.solide = static_cast<std::uint8_t>(AjoutePointPolygone(f, kPointLibreDansPolygone));
  // The runs are numbered from 1 and each table keeps its last used index. With dernierReel at 10
  // and two reals, indiceReels becomes 11, the values go to 11 and 12, and dernierReel ends at 12.
  // Reals beyond what the request can hold start at 0.
  image.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
  for (unsigned k = 1; k <= image.nbReels; ++k) f.ValeursObjets[++f.dernierReel] = k <= kReelsRequete ? r.reels[k] : 0;

  // The pointer must reach nbParents consecutive numbers: StockeObjet passes the request's list
  // from its element 1, StockeCouples an array of two.
  image.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
  for (unsigned j = 0; j < image.nbParents; ++j) f.ParentsObjets[++f.dernierParent] = parents[j];

  image.longueurNom = static_cast<std::uint8_t>(texteNom.size());
  if (!texteNom.empty()) {
    image.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
    for (char c : texteNom) f.NomsObjets[++f.dernierCaractereNom] = c;
  }

  if (image.nbPointsLieu != 0) {
    // For an object with locus points, minuterie is the index of its first point. The points are
    // only reserved here, not given values. Other constructions use the field differently:
    // IterationCoherente reads a count from it.
    image.minuterie = static_cast<std::uint16_t>(f.dernierPointLieu + 1);
    f.dernierPointLieu = static_cast<std::uint16_t>(f.dernierPointLieu + image.nbPointsLieu);
  }

  image.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
  // The whole run of slots is reserved before the first is filled, because each expression is
  // stored by its slot number.
  f.dernierCreneau = static_cast<std::uint16_t>(f.dernierCreneau + image.nbParametres);
  for (unsigned p = 1; p <= image.nbParametres; ++p)
    RangeExpressionCreneau(f, r.expressions[p], static_cast<std::uint16_t>(image.indiceParametres + p - 1),
                           r.resultat);
}

// Lines, half-lines and segments of a list of pairs: one object a pair, each stored whole or
// not at all; the objects made before a refused pair stay.
void StockeCouples(TFigure& f, TCreationRequest& r) {
  r.nomNouvelObjet.efface();
  // The list's count is in pairs, not in points: pair i sits at 2i - 1 and 2i, so pair 3 is at 5
  // and 6.
  const unsigned paires = r.liste.nombre;
  for (unsigned i = 1; i <= paires; ++i) {
    // Each pair starts from a fresh copy of the request's entry, since RangeDonneesObjet writes
    // the indices of this object's runs into the image.
    TObjectEntry image = r.entree;
    image.nbParents = 2;
    const TNumeroObjet couple[2] = {r.liste[2 * i - 1], r.liste[2 * i]};
    // Checked before the backup is taken: nothing has been changed for this pair, so the early
    // return has nothing to undo.
    if (const std::uint16_t place = VerifiePlace(f, r, image, 0, true, 0); place != 0) {
      r.resultat = place;
      return;
    }
    Retour retour(f);
    RangeDonneesObjet(f, r, image, couple, {});
    const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
    f.nbObjets = n;
    f.EntreesObjets[n] = image;
    RecalculeObjet(f, n);
    // The name written from the two points must lead back to the new object. Another number means
    // that an object already answers to that name, and the pair is refused.
    if (DonneNumeroObjetNomme(LitNomEcrit(n, f), f) != n) {
      // The name has to be read before Restaure, which takes the object away.
      ParametreMessage1.affecte(CoupeNom(LitNomEcrit(n, f)));
      retour.Restaure();
      r.resultat = creation::kCreeDeuxFois;
      return;
    }
    r.numeroObjet = n;
  }
}

// A number above nbObjets asks for a new object; any other redefines that object in place, under
// the same number. A refusal is left in resultat for the caller, which also holds the backup.
void StockeObjet(TFigure& f, TCreationRequest& r) {
  r.texteNom.efface();
  const unsigned code = r.entree.construction;
  if (EstListeDeCouples(code)) return StockeCouples(f, r);

  const bool nouveau = r.numeroObjet > f.nbObjets;
  if (nouveau && r.numeroObjet > kObjetsMax) {
    r.resultat = message::kStructureSaturee;
    return;
  }
  // This is a reference, so the run indices and state bits set below also land in the request's
  // entry. A caller that makes several objects from one request must reset that entry between
  // them.
  TObjectEntry& image = r.entree;
  if (AParentsVariables(code)) image.nbParents = r.liste.nombre;
  if (!nouveau) {
    // A copy, because the state and style are still needed after LibereDonneesObjet has released
    // the old object.
    const TObjectEntry ancien = f.EntreesObjets[r.numeroObjet];
    // A redefined point keeps its label. It is read before the room check, which counts it, and
    // before the release of the old name.
    if (ancien.genre == genres::kPoint) r.texteNom.affecte(LitTexteApresNom(r.numeroObjet, f));
    if (const std::uint16_t place = VerifiePlace(f, r, image, TexteNomFinal(r).size(), false, r.numeroObjet);
        place != 0) {
      r.resultat = place;
      return;
    }
    // The loop and blocked bits carry over only when a free object is redefined by the same
    // construction; with another construction they start cleared.
    if (ancien.construction == code && EstObjetLibre(ancien)) {
      if (EstPiloteEnBoucle(ancien)) image.EtatObjet |= etat::kVariante;
      if (EstLibreBloque(ancien)) image.EtatObjet |= etat::kBloque;
    }
    // Must follow VerifiePlace, which counts the old runs as room to come, and must precede
    // RangeDonneesObjet, which appends the new ones.
    LibereDonneesObjet(f, r.numeroObjet);
    if (EstProtegeSaufRedefinition(ancien)) image.EtatObjet |= etat::kProtege | etat::kProtegeSaufRedefinition;
    if (EstDessinable(ancien)) {
      image.style = ancien.style;
      image.convexe = ancien.convexe;
    }
  } else if (const std::uint16_t place = VerifiePlace(f, r, image, TexteNomFinal(r).size(), true, 0); place != 0) {
    r.resultat = place;
    return;
  }
  RangeDonneesObjet(f, r, image, &r.liste[1], TexteNomFinal(r));
  if (EstErreur(r.resultat)) return;
  // The count and the entry change only once all the runs are in place, so an error above leaves
  // no half-filled entry counted in the figure.
  if (nouveau) f.nbObjets = static_cast<TNumeroObjet>(f.nbObjets + 1);
  f.EntreesObjets[r.numeroObjet] = image;
}

// Both parameters are set on each refusal; the empty default for the second keeps a text from an
// earlier message out of this one.
void Refuse(std::uint16_t& resultat, std::uint16_t code, std::string_view p1, std::string_view p2 = {}) {
  ParametreMessage1.affecte(p1);
  ParametreMessage2.affecte(p2);
  resultat = code;
}

bool EstAntecedentDirect(const TFigure& f, TNumeroObjet a, TNumeroObjet i) { return CalculeAntecedents(f, i).test(a); }

// An iterative creation i still finds each object to reproduce built on its lists, and each
// replaced object used by one of them.
bool IterationCoherente(const TFigure& f, TNumeroObjet i) {
  const TObjectEntry& e = f.EntreesObjets[i];
  const unsigned w = e.minuterie;
  // The subtraction below is unsigned and would wrap if the count exceeded the number of parents.
  if (w > e.nbParents) return false;
  // The parents are w objects to reproduce, then k replaced objects, then the rest. With 7 parents
  // and w = 3, k is 2: parents 1 to 3 are reproduced, 4 and 5 are replaced, and 6 and 7 are not
  // looked at here.
  const unsigned k = (e.nbParents - w) / 2;
  TEnsemble r;
  for (unsigned j = 1; j <= w + k; ++j) r.set(LitParentObjet(j, i, f));
  // Number 0 stands for no object and must not count as a common antecedent.
  r.reset(0);
  for (unsigned j = 1; j <= w; ++j)
    if ((CalculeAntecedents(f, LitParentObjet(j, i, f)) & r).none()) return false;
  for (unsigned j = w + 1; j <= w + k; ++j) {
    bool utilise = false;
    for (unsigned m = 1; m <= w && !utilise; ++m)
      utilise = EstAntecedentDirect(f, LitParentObjet(j, i, f), LitParentObjet(m, i, f));
    if (!utilise) return false;
  }
  return true;
}

// The image of every point of a list by a transformation given inline: one object each,
// the images made before a refused one staying.
void CreeImagesParTransformation(TFigure& f, TCreationRequest& r, TLignesDialogue* dialogue, std::uint8_t nbLignes) {
  const unsigned code = r.codeConstruction;
  std::string donnees(r.donnees.texte());
  const auto slots = static_cast<unsigned>(std::count(donnees.begin(), donnees.end(), ';') + 1);
  std::string unite;
  // One field more than the usual count for these codes is a unit. It is set aside with its ';'
  // and put back behind each pair: "u;A;B;cm" is split into "u", "A" and "B", then rebuilt as
  // "u;A;B;cm".
  if ((code == kImageTranslationVecteur && slots == 4) || (code == kImageHomothetieRapport && slots == 5) ||
      (code == kImageRotation && slots == 6)) {
    const std::size_t p = donnees.rfind(';');
    unite = donnees.substr(p);
    donnees.erase(p);
  }
  const std::size_t p2 = donnees.rfind(';');
  const std::size_t p1 = p2 == std::string::npos || p2 == 0 ? std::string::npos : donnees.rfind(';', p2 - 1);
  // With fewer than two separators there are no lists to split, so the data go unchanged to the
  // general route, which reads them and reports on them.
  if (p1 == std::string::npos) {
    CreeObjetGeneral(f, r, dialogue);
    return;
  }
  const std::string partie = donnees.substr(0, p1);
  std::string antecedents = donnees.substr(p1 + 1, p2 - p1 - 1);
  std::string images = donnees.substr(p2 + 1);

  struct Paire {
    std::string a, b;
  };
  // All the pairs are read before the first object is made, so lists of unequal length are refused
  // without creating anything.
  std::vector<Paire> paires;
  unsigned cote = 0;
  for (;;) {
    std::string a = common::ExtraitNomObjet(antecedents);
    std::string b = common::ExtraitNomObjet(images);
    if (a.empty() && b.empty()) break;
    if (a.empty() || b.empty()) {
      cote = a.empty() ? 1 : 2;
      break;
    }
    paires.push_back({a, b});
  }
  if (cote != 0) {
    r.resultat = creation::kListesInegales;
    ConfirmeObjetNonValide(r.resultat, {}, f.nonValidesAutorises != 0);
    if (dialogue != nullptr) dialogue->ligneErreur = static_cast<std::uint8_t>(nbLignes + cote - 2);
    return;
  }
  // CreeObjetGeneral fills the entry and the expressions of the request; both are reset for each
  // pair so that nothing of one image passes into the next.
  const TObjectEntry initiale = r.entree;
  for (const Paire& paire : paires) {
    r.donnees.affecte(partie + ';' + paire.a + ';' + paire.b + unite);
    r.entree = initiale;
    r.nbExpressions = 0;
    CreeObjetGeneral(f, r, dialogue);
    if (EstErreur(r.resultat)) return;
  }
}

// The two-solution intersections: the solution number leads the data of a figure-text line;
// the dialog gives up to two names for the two points.
void CreePointsDeuxSolutions(TFigure& f, TCreationRequest& r, TLignesDialogue* dialogue) {
  std::string donnees(r.donnees.texte());
  if (r.depuisTexte != 0) {
    // The first two characters are the solution number and its separator: "2;d;c;M" leaves "d;c;M"
    // with premiereSolution false, while a leading '1' sets it.
    etatDemandes.premiereSolution = !donnees.empty() && donnees[0] == '1';
    donnees.erase(0, std::min<std::size_t>(2, donnees.size()));
    r.donnees.affecte(donnees);
    CreeObjetGeneral(f, r, dialogue);
    return;
  }
  const std::size_t p = donnees.rfind(';');
  // The last field holds the names and the rest serves both points: with "d;c;" and the names M
  // and N, the requests are "d;c;M", then "d;c;N".
  const std::string debut = p == std::string::npos ? std::string() : donnees.substr(0, p + 1);
  std::string noms = p == std::string::npos ? donnees : donnees.substr(p + 1);
  const std::string premier = common::ExtraitNomObjet(noms);
  const std::string second = common::ExtraitNomObjet(noms);
  const TObjectEntry initiale = r.entree;
  r.donnees.affecte(debut + premier);
  etatDemandes.premiereSolution = true;
  CreeObjetGeneral(f, r, dialogue);
  // The second point is tried only after the first succeeded. Each call of CreeObjetGeneral has
  // its own backup, so a refused second point leaves the first in place.
  if (r.resultat != 0 || second.empty()) return;
  r.donnees.affecte(debut + second);
  r.entree = initiale;
  etatDemandes.premiereSolution = false;
  CreeObjetGeneral(f, r, dialogue);
}

// Code 163: the keyboard step of the active free object, and its loop and fixed-step bits.
void ModifieParametresPilotage(TFigure& f, TCreationRequest& r, TLignesDialogue* dialogue) {
  std::string donnees(r.donnees.texte());
  // Kept whole for the error message, since the data are cut down below.
  const std::string texte = donnees;
  // The data are a flag, the step and, optionally, a loop digit. For a point on a segment,
  // "0;0.5;1" gives a fixed step, leaves "0.5" as the step and turns the loop on.
  const bool fixe = !donnees.empty() && donnees[0] == '0';
  donnees.erase(0, std::min<std::size_t>(2, donnees.size()));
  bool boucle = false;
  const unsigned construction = r.entree.construction;
  if (const std::size_t p = donnees.rfind(';'); p != std::string::npos) {
    boucle = !donnees.empty() && donnees.back() == '0';
    // The loop digit has the opposite sense for these points: '0' turns the loop on for an
    // interval number and off for a point on a segment, circle or arc. Without the digit the loop
    // is off for both.
    if (construction == kPointLibreSurSegment || construction == kPointLibreSurCercle ||
        construction == kPointLibreSurArc)
      boucle = !boucle;
    donnees.erase(p, 2);
  }
  r.donnees.affecte(donnees);
  const TNumeroObjet n = r.numeroObjet;
  const TObjectEntry& e = f.EntreesObjets[n];
  // In the two interval constructions the step comes after two other slots; elsewhere it is the
  // object's first slot.
  const unsigned creneauPas =
      e.indiceParametres +
      (construction == kEntierLibreIntervalle || construction == kReelLibreIntervalle ? 2u : 0u);
  LitDonneesConstruction(f, r, dialogue);
  // A step that is not fixed must be a constant expression.
  if (!EstErreur(r.resultat) && !fixe && !r.expressions[1].constante)
    r.resultat = creation::kPasParametreEtModifiable;
  if (!EstErreur(r.resultat)) {
    RangeExpressionParametre(f, creneauPas, r);
    if (!EstErreur(r.resultat)) {
      TObjectEntry& objet = f.EntreesObjets[n];
      // The object's last real holds the current step, so it receives the value just read along
      // with the expression.
      if (objet.nbReels != 0 && objet.indiceReels + objet.nbReels - 1u <= kReelsMax)
        f.ValeursObjets[objet.indiceReels + objet.nbReels - 1u] = r.reels[1];
      ModifieEtatObjet(etat::kVariante, boucle, objet);
      ModifieEtatObjet(etat::kPasFixe, fixe, objet);
    }
  }
  // ReordonneObjets may change the numbers, so the object is found again by name and kind; n must
  // not be used after the reordering.
  r.nomNouvelObjet.affecte(LitNomObjet(n, f));
  const std::uint8_t genre = f.EntreesObjets[n].genre;
  if (!EstErreur(r.resultat)) ReordonneObjets(f, r.resultat);
  if (const TNumeroObjet m = TrouveObjetDeGenre(r.nomNouvelObjet.texte(), genre, f); m != 0) RecalculeObjet(f, m);
  if (EstErreur(r.resultat)) {
    ParametreMessage1.affecte(texte);
    AfficheMessageErreur(r.resultat);
  } else {
    // A mere reason is dropped here, and the caller sees success.
    r.resultat = 0;
  }
}

}  // namespace

// Adds up what a stored object holds in each shared table, which is what its redefinition gives
// back. VerifiePlace relies on these counts matching those of OccupationDemande.
TOccupation OccupationObjet(const TFigure& f, TNumeroObjet n) {
  const TObjectEntry& e = f.EntreesObjets[n];
  TOccupation o;
  o.caracteresNom = e.longueurNom;
  o.reels = e.nbReels;
  o.parents = e.nbParents;
  o.creneaux = e.nbParametres;
  for (unsigned p = 0; p < e.nbParametres; ++p) {
    const unsigned k = e.indiceParametres + p;
    // A slot number outside the table is passed over rather than read.
    if (k < 1 || k > kCreneauxMax) continue;
    const TParameterSlot& s = f.CreneauxParametres[k];
    o.constantes += s.nbConstantes;
    o.references += s.longueurReference;
    o.octetsCode += s.longueurCode;
  }
  o.pointsLieu = e.nbPointsLieu;
  o.pointsPolygone = e.construction == constructions::kPointLibreDansPolygone ? 1 : 0;
  return o;
}

TEtatDemandes& EtatDemandes() { return etatDemandes; }

// To be called with no request under way, since it empties the backup stack that living Retour
// guards depend on.
void InitialiseUniteDemandes() {
  etatDemandes = TEtatDemandes{};
  TiragesDemandes() = TTiragesDemandes{};
  VidePileSauvegardes();
}

void InitialiseEntreeObjet(std::uint8_t couleur, TObjectEntry& e) {
  e.unite = 0;
  e.style = TStyleWord{};
  e.EtatObjet = 0;
  std::uint16_t phrase = 0;
  // Fills the kind and the counts from the construction code, which must already be set in the
  // entry; EstDessinable and the style below depend on the result. The phrase number also returned
  // is not used.
  LitSignatureConstruction(e.construction, e.nbParents, e.nbReels, e.nbParametres, e.genre, phrase);
  e.nbPointsLieu = 0;
  e.minuterie = 0;
  e.convexe = 0;
  e.solide = 0;
  e.motif = 0;
  e.collage = 0;
  if (!EstDessinable(e)) return;
  const std::uint8_t g = e.genre;
  e.style.courbe = g == genres::kCercle || g == genres::kArc || g == genres::kCourbe || g == genres::kSphere ? 1 : 0;
  // This assignment replaces the whole word, so the bits for points and curves have to be added
  // after it.
  e.style.mot = couleur;
  if (g == genres::kPoint) e.style.mot |= 0x400;
  if (g == genres::kCercle || g == genres::kArc || g == genres::kSphere) e.style.mot |= style::kBit11;
  if (g == genres::kCourbe && etatDemandes.courbesJointes && e.construction != kLieuPoint) e.style.mot |= style::kBit11;
}

void ExecuteDemandeCreation(TFigure& f, TCreationRequest& r, TLignesDialogue* dialogue, std::uint8_t nbLignes) {
  // Only level 4 takes the figure's current colour; at other levels the object starts with colour
  // 0.
  InitialiseEntreeObjet(r.niveauAcces == 4 ? f.couleurCourante : std::uint8_t{0}, r.entree);
  // The route follows the request's code, not the entry's construction: for kParametresPilotage
  // the entry carries the construction of the object being changed.
  const unsigned code = r.codeConstruction;
  if (EstImageParTransformation(code))
    CreeImagesParTransformation(f, r, dialogue, nbLignes);
  else if (EstDeuxSolutions(code))
    CreePointsDeuxSolutions(f, r, dialogue);
  else if (code == kParametresPilotage)
    ModifieParametresPilotage(f, r, dialogue);
  else
    CreeObjetGeneral(f, r, dialogue);
}

void CreeObjetGeneral(TFigure& f, TCreationRequest& r, TLignesDialogue* dialogue) {
  const bool couples = EstListeDeCouples(r.entree.construction);
  // Pairs guard each of their objects themselves; a one-object request from a figure-text
  // line is guarded whole by the line.
  std::optional<Retour> retour;
  // With the line's own backup in force, a single object needs no second one. A request for
  // several objects still takes one per object, so that a refused object does not undo those
  // before it.
  if (!couples && (!demandeGardee || FaitPlusieursObjets(r.codeConstruction))) retour.emplace(f);

  r.uniteRequise = 0;
  r.uniteLue = 0;
  LitDonneesConstruction(f, r, dialogue);
  // Taken before StockeObjet raises nbObjets; afterwards a new object could no longer be told from
  // a redefined one.
  const bool nouveau = r.numeroObjet > f.nbObjets;
  // The active object must stay free to move, so redefining it by a construction that is not free
  // ends its active role.
  if (f.objetPilote != 0 && f.objetPilote == r.numeroObjet && !EstCodeLibre(r.entree.construction))
    f.objetPilote = 0;
  // A reason does not prevent storage: the object enters the figure as not valid, and whether it
  // stays is settled further down.
  if (r.resultat < kLimiteMotifs) StockeObjet(f, r);
  if (r.resultat < kLimiteMotifs && !nouveau && !couples) {
    const TNumeroObjet a = r.numeroObjet;
    const std::uint8_t genre = f.EntreesObjets[a].genre;
    // These checks run on the figure with the new definition already stored, because they follow
    // its new parents; a refusal is undone by the backup. Reordering comes last, while the number
    // a still holds.
    VerifieRedefinition(f, a, r.entree.construction, r.resultat);
    if (r.resultat < kLimiteMotifs && genre == genres::kDroite && r.entree.construction != kDroiteMunieRepere)
      VerifieDroiteRepere(f, a, r.resultat);
    if (r.resultat < kLimiteMotifs && genre == genres::kPlan && r.entree.construction != kPlanMuniRepere)
      VerifiePlanRepere(f, a, r.resultat);
    if (r.resultat < kLimiteMotifs) ReordonneObjets(f, r.resultat);
  }
  TNumeroObjet n = 0;
  if (r.resultat < kLimiteMotifs) {
    // Reordering may have moved the object, so it is found by name and kind. Pairs have no stored
    // name, and the last object of the figure is taken for them.
    n = couples ? f.nbObjets : TrouveObjetDeGenre(r.nomNouvelObjet.texte(), r.entree.genre, f);
    // Records on the object that it is the first of the two solutions, before the recomputation
    // below.
    if (n != 0 && EstDeuxSolutions(f.EntreesObjets[n].construction) && etatDemandes.premiereSolution)
      f.EntreesObjets[n].EtatObjet |= etat::kVariante;
    // Nothing can depend on a new object yet, so it alone is recomputed, and pairs were recomputed
    // as they were stored. A redefinition can affect objects built on this one, hence the pass
    // over all the user's objects.
    if (nouveau || couples) {
      if (n != 0 && !couples) RecalculeObjet(f, n);
    } else {
      for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) RecalculeObjet(f, static_cast<TNumeroObjet>(i));
    }
    if (n != 0 && r.resultat == 0 && f.EntreesObjets[n].nonvalide) {
      TObjectEntry& e = f.EntreesObjets[n];
      // An object that is not valid but gives no reason gets this one, so that the result is not 0
      // and the confirmation below takes place.
      if (e.motif == 0) e.motif = 432;
      r.resultat = e.motif;
    }
  }
  // At level 4 a reason such as 435 is put to the user, whose answer turns it into 0 or a refusal.
  // At other levels only results above the limit are shown, and a reason is cleared below, which
  // keeps the object.
  if (r.resultat != 0 && (r.niveauAcces == 4 || r.resultat > kLimiteMotifs)) {
    const std::string nom = n != 0 ? LitNomEcrit(n, f) : std::string(r.nomNouvelObjet.texte());
    ConfirmeObjetNonValide(r.resultat, nom, f.nonValidesAutorises != 0);
  }
  if (r.resultat < kLimiteMotifs) r.resultat = 0;
  // No guard exists here for pairs, which undo themselves, nor for a single object under a line's
  // backup, which the line restores.
  if (retour && r.resultat != 0) retour->Restaure();
}

void ConfirmeObjetNonValide(std::uint16_t& code, std::string_view nomObjet, bool autorises) {
  const std::string nom = CoupeNom(std::string(nomObjet));
  if (code == 0) return;
  // An error is shown and keeps its code; kRefuse was already answered or announced, so it is not
  // shown again. A reason, in contrast, leaves this function as 0 or as kRefuse.
  if (code > kLimiteMotifs) {
    if (code != lecture::kRefuse) AfficheMessageErreur(code);
    return;
  }
  std::string titre = common::ChaineRessource(creation::kTitreNonValide);
  RemplacePremier(titre, "#1", nom);
  std::string texte = common::ChaineRessourceMultiligne(code);
  RemplacePremier(texte, "#1", ParametreMessage1.texte());
  RemplacePremier(texte, "#2", ParametreMessage2.texte());
  texte += "\r\n\r\n";
  // The message box may move the keyboard focus, so it is noted here and put back at the end.
  const platform::Hwnd focus = platform::GetFocus();
  if (autorises) {
    texte += common::ChaineRessourceMultiligne(creation::kConfirmeCreation);
    const int reponse = platform::MessageBox(platform::Hwnd{}, texte.substr(0, common::kLongueurTexte), titre,
                                             platform::MB_YESNO | platform::MB_TASKMODAL);
    code = reponse == platform::IDYES ? std::uint16_t{0} : lecture::kRefuse;
  } else {
    texte += common::ChaineRessourceMultiligne(creation::kCreationInterdite);
    common::AfficheBoiteStyle(texte, titre, platform::MB_ICONSTOP);
    code = lecture::kRefuse;
  }
  if (platform::GetFocus() != focus) platform::SetFocus(focus);
}

// Returns 0 or the first conflict found, already shown. It changes nothing in the figure;
// PrepareDemandeCreation restores it when the result is not 0.
std::uint16_t VerifieNomsFigure(TFigure& f) {
  std::uint16_t resultat = 0;
  auto echec = [&](std::uint16_t code) {
    resultat = code;
    AfficheMessageErreur(code);
    return code;
  };
  // Displayed names once, and the names met so far: the check runs after every line.
  std::vector<std::string> noms(f.nbObjets + 1u);
  std::unordered_set<std::string> vus;
  for (unsigned j = 1; j <= f.nbObjets; ++j) {
    if (EstListeDeCouples(f.EntreesObjets[j].construction)) continue;
    // Names are compared on their first kNomRechercheMax characters, so two longer names that
    // differ only beyond that count as the same.
    noms[j] = NomAffiche(f, static_cast<TNumeroObjet>(j)).substr(0, kNomRechercheMax);
    // The names of the built-in objects are entered beforehand, so a user's object that takes one
    // of them is refused, whatever its position.
    if (j < kPremierObjetUtilisateur) vus.insert(noms[j]);
  }
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = f.EntreesObjets[n];
    if (EstListeDeCouples(e.construction)) continue;
    const std::string& nom = noms[i];
    if (e.genre == genres::kVecteur) {
      std::string simple = nom;
      RetireVec(simple, resultat);
      ControleNomObjet(genres::kVecteur, simple, resultat);
      if (EstErreur(resultat)) {
        // The check ran on the name without its vector mark, but the message quotes it in full.
        ParametreMessage1.affecte(nom);
        return echec(resultat);
      }
    } else {
      ControleNomObjet(e.genre, nom, resultat);
      if (EstErreur(resultat)) return echec(resultat);
    }
    // A sequence named u refuses any other name of two or more characters that begins with u, such
    // as "u1". A bare "u" elsewhere is left to the duplicate test below.
    if (e.genre == genres::kSuite && !nom.empty()) {
      for (unsigned j = 1; j <= f.nbObjets; ++j) {
        if (j == i || EstListeDeCouples(f.EntreesObjets[j].construction)) continue;
        if (noms[j].size() > 1 && noms[j][0] == nom[0]) {
          Refuse(resultat, creation::kNomGenantSuite, nom, noms[j]);
          return echec(resultat);
        }
      }
    }
    if (e.construction == kCourbeParametree || e.construction == kPlanEquation ||
        e.construction == kFonctionNumerique) {
      std::string reservees;
      // Gives the first character of the name stored for slot p, or '\0' when the slot is missing,
      // out of range or has no name.
      auto muette = [&](unsigned p) -> char {
        if (p > e.nbParametres) return '\0';
        const unsigned k = LitIndiceParametre(p, n, f);
        if (k < 1 || k > kCreneauxMax) return '\0';
        const TParameterSlot& s = f.CreneauxParametres[k];
        return s.longueurReference != 0 && s.indiceReference >= 1 && s.indiceReference <= kReferencesMax
                   ? f.ObjetsReferences[s.indiceReference]
                   : '\0';
      };
      if (e.construction != kFonctionNumerique) reservees = "XYZ";
      if (e.construction == kFonctionNumerique && muette(1) != '\0') reservees += muette(1);
      if (e.construction == kCourbeParametree) {
        // The fourth slot names the curve's parameter. X, Y and Z are already reserved for the
        // coordinates, so the parameter cannot be one of them.
        const char m = muette(4);
        if (m == 'X' || m == 'Y' || m == 'Z') {
          Refuse(resultat, creation::kNomDeuxSens, std::string(1, m), nom);
          return echec(resultat);
        }
        if (m != '\0') reservees += m;
      }
      // A one-letter antecedent that matches a reserved letter would have two meanings in the
      // expression. For a curve with the parameter T, the reserved letters are XYZT, and an
      // antecedent named T is refused.
      const TListeObjets antecedents = ListeAntecedents(f, n);
      for (unsigned k = 0; k < antecedents.nombre; ++k) {
        const std::string& a = noms[antecedents.objets[k]];
        if (a.size() == 1 && reservees.find(a[0]) != std::string::npos) {
          Refuse(resultat, creation::kNomDeuxSens, a, nom);
          return echec(resultat);
        }
      }
    }
    // The insertion fails when the name was met before, so of two objects with the same name the
    // later one is reported.
    if (!vus.insert(nom).second) {
      Refuse(resultat, lecture::kObjetExistant, nom);
      return echec(resultat);
    }
  }
  return 0;
}

// Here a is the object just redefined and b its new construction. The first object that cannot
// accept the change gives the refusal; an error already present is kept.
void VerifieRedefinition(const TFigure& f, TNumeroObjet a, unsigned b, std::uint16_t& resultat) {
  if (resultat > kLimiteMotifs || f.nbObjets < kPremierObjetUtilisateur) return;
  const bool libre = EstCodeLibre(b);
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = f.EntreesObjets[n];
    switch (e.construction) {
      case kLieuPoint:
        if (LitParentObjet2(n, f) == a && !EstPiloteDeLieu(b))
          return Refuse(resultat, creation::kPiloteVariable, NomAffiche(f, a));
        break;
      case kAffectationsMemorisees:
      case kAffectationsAleatoires:
        if (!libre && EstAntecedentDirect(f, a, n)) return Refuse(resultat, creation::kDoitResterLibre, NomAffiche(f, a));
        break;
      case kAffectationsCalculees:
        // The targets of the assignments come first, and each has a value given by a parent or by
        // an expression. With 3 parents and 1 parameter there are 2 targets, parents 1 and 2, and
        // only these must stay free.
        if (!libre)
          for (unsigned j = 1; j <= (e.nbParents + e.nbParametres) / 2u; ++j)
            if (LitParentObjet(j, n, f) == a) return Refuse(resultat, creation::kDoitResterLibre, NomAffiche(f, a));
        break;
      case kSelectionPilotage:
        if (!libre && LitParentObjet1(n, f) == a)
          return Refuse(resultat, creation::kDoitResterLibre, NomAffiche(f, a));
        break;
      case kRepetitionCommandes:
        if (!libre && EstAntecedentDirect(f, a, n))
          return Refuse(resultat, creation::kRedefinitionIncompatible, NomAffiche(f, a), Nom(f, n));
        break;
      case kCreationIterative:
        // Tested even when the new construction is free, because the redefinition may have cut the
        // links between the reproduced and the replaced objects.
        if (!IterationCoherente(f, n))
          return Refuse(resultat, creation::kRedefinitionIncompatible, NomAffiche(f, a), Nom(f, n));
        break;
      default: break;
    }
  }
}

void VerifieDroiteRepere(const TFigure& f, TNumeroObjet a, std::uint16_t& resultat) {
  // Only higher numbers are scanned, which relies on objects coming after those they are built on.
  // The line is the first parent of the two point constructions but the second parent of
  // kAbscisseSurDroite.
  for (unsigned i = a + 1u; i <= f.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    const unsigned c = f.EntreesObjets[n].construction;
    if (((c == kPointAbscisseSurDroite || c == kPointLibreAbscisseEntiere) && LitParentObjet1(n, f) == a) ||
        (c == kAbscisseSurDroite && LitParentObjet2(n, f) == a))
      return Refuse(resultat, creation::kRedefinitionDroiteRepere, Nom(f, a), Nom(f, n));
  }
}

void VerifiePlanRepere(const TFigure& f, TNumeroObjet a, std::uint16_t& resultat) {
  for (unsigned i = a + 1u; i <= f.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    if (f.EntreesObjets[n].construction == kPointCoordonneesDansPlan && LitParentObjet1(n, f) == a)
      return Refuse(resultat, creation::kRedefinitionPlanRepere, Nom(f, a), Nom(f, n));
  }
}

std::uint16_t PrepareDemandeCreation(TFigure& f, std::string_view donnees, std::uint8_t niveau,
                                     std::uint16_t codeConstruction, std::string& nomNouvelObjet) {
  auto requete = std::make_unique<TCreationRequest>();
  TCreationRequest& r = *requete;
  r.niveauAcces = niveau;
  r.donnees.affecte(donnees);
  r.resultat = 0;
  r.uniteRequise = 0;
  r.depuisTexte = 1;
  r.codeConstruction = codeConstruction;
  // The entry has one byte for the construction, while codeConstruction keeps the full code for
  // choosing the route.
  r.entree.construction = static_cast<std::uint8_t>(codeConstruction & 0xFF);

  Retour retour(f);
  // The earlier value is put back after the call, so a request made inside another guarded one
  // does not clear the mark.
  const bool gardeeAvant = demandeGardee;
  demandeGardee = true;
  ExecuteDemandeCreation(f, r);
  demandeGardee = gardeeAvant;
  std::uint16_t resultat = r.resultat;
  // The objects of a list made before its failing one stay; each undid itself.
  if (resultat != 0 && !FaitPlusieursObjets(codeConstruction)) retour.Restaure();
  if (resultat == 0) {
    resultat = VerifieNomsFigure(f);
    // A figure whose names clash is refused whole, not kept with the clash.
    if (resultat != 0) retour.Restaure();
  }
  if (resultat == 0) {
    // A figure that now holds a display but has no height for displays gets 50; a height already
    // set is kept.
    if (f.hauteurAffichages == 0 && ContientAffichage(f)) f.hauteurAffichages = 50;
    if (f.objetPilote != 0) MarqueObjetsLiesAuPilote(f);
  }
  nomNouvelObjet = std::string(r.nomNouvelObjet.texte());
  return resultat;
}

std::uint16_t ModifieParametresPilotageDepuisLigne(TFigure& f, TNumeroObjet n, std::string_view donnees,
                                                   std::uint8_t niveau) {
  // Built-in objects and numbers beyond the figure are refused before the entry is read or a
  // backup taken.
  if (n < kPremierObjetUtilisateur || n > f.nbObjets) {
    ParametreMessage1.affecte(donnees);
    AfficheMessageErreur(lecture::kDonneeIncorrecte);
    return lecture::kDonneeIncorrecte;
  }
  auto requete = std::make_unique<TCreationRequest>();
  TCreationRequest& r = *requete;
  r.niveauAcces = niveau;
  r.donnees.affecte(donnees);
  r.depuisTexte = 1;
  r.codeConstruction = kParametresPilotage;
  r.numeroObjet = n;
  // The object's own construction decides where its step is stored and how the loop digit is read,
  // so it must be in the entry before the call.
  r.entree.construction = f.EntreesObjets[n].construction;
  // This backup is the only one on this route: ModifieParametresPilotage does not pass through
  // CreeObjetGeneral and takes none itself.
  Retour retour(f);
  ExecuteDemandeCreation(f, r);
  if (r.resultat != 0) retour.Restaure();
  return r.resultat;
}

}  // namespace trigonel
