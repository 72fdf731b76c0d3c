// The searches of one construction code by antecedents, in every order the construction
// allows, and by expressions, which must equal the object's defining numbers however the
// free objects move.

#include "motion/search_refinements.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/random.h"
#include "language/rollback_stack.h"
#include "motion/free_object_motion.h"
#include "motion/moved_objects.h"
#include "motion/object_search.h"
#include "platform/clock.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

namespace c = constructions;
namespace e = erreur_recherche;

using TListe = std::vector<std::string>;

constexpr std::string_view kQuelconque = "?";
constexpr std::string_view kAucun = "0";

// Two numbers are equal below this difference.
constexpr Reel6 kEcartEgal = 0.1;
constexpr unsigned kConfigurations = 251;
// Expressions evaluated; a fourth one counts as "?".
constexpr std::size_t kExpressionsEvaluees = 3;
constexpr std::size_t kEmplacements = 4;
constexpr TNumeroObjet kEmplacementQuelconque = 255;
using TEmplacements = std::array<TNumeroObjet, kEmplacements>;

// The elements between the semicolons: none for an empty text.
TListe Elements(std::string_view texte) {
  TListe liste;
  if (texte.empty()) return liste;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = texte.find(';', debut);
    liste.emplace_back(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    if (fin == std::string_view::npos) return liste;
    debut = fin + 1;
  }
}

// Elements a and b (0-based) exchanged; a list too short stays as it is.
TListe Echange(TListe liste, std::size_t a, std::size_t b) {
  if (a < liste.size() && b < liste.size()) std::swap(liste[a], liste[b]);
  return liste;
}

TListe Permute12(const TListe& l) { return Echange(l, 0, 1); }
TListe Permute23(const TListe& l) { return Echange(l, 1, 2); }
TListe Inverse3(const TListe& l) { return Echange(l, 0, 2); }
TListe Inverse234(const TListe& l) { return Echange(l, 1, 3); }
// Elements k and k + 1 (1-based) exchanged, unless k + 1 stands for an empty place.
TListe PermuteVoisins(const TListe& l, std::size_t k) {
  if (k < l.size() && l[k] == kAucun) return l;
  return Echange(l, k - 1, k);
}

bool EstCodeParmi(unsigned code, std::initializer_list<unsigned> codes) {
  for (unsigned x : codes)
    if (x == code) return true;
  return false;
}

// An element that is neither "0" nor "?" names an object.
bool EstAntecedentAcceptable(std::string_view element) {
  return element == kAucun || element == kQuelconque || EstNomAcceptable(kGenreQuelconque, element);
}

// The parents of i, place by place: "?" fits any, "0" only an empty place, any other element
// the parent's shown name.
bool CompareAntecedents(const TFigure& figure, TNumeroObjet i, const TListe& ordre, std::uint8_t& erreur) {
  const unsigned parents = figure.EntreesObjets[i].nbParents;
  for (unsigned k = 1; k <= parents; ++k) {
    if (k > ordre.size()) return false;
    const std::string& element = ordre[k - 1];
    if (!RechercheSilencieuse() && !EstAntecedentAcceptable(element)) {
      erreur = e::kAntecedentsMalConstruits;
      return false;
    }
    if (element == kQuelconque) continue;
    const TNumeroObjet parent = LitParentObjet(k, i, figure);
    if (parent != 0 ? element != LitNomAffiche(parent, figure) : element != kAucun) return false;
  }
  return true;
}

// The order, and those where the construction's symmetric pairs are exchanged.
bool CompareAntecedentsSymetriques(const TFigure& figure, TNumeroObjet i, const TListe& ordre,
                                   std::uint8_t& erreur) {
  const unsigned code = figure.EntreesObjets[i].construction;
  std::vector<TListe> ordres{ordre};
  if (EstCodeParmi(code, {c::kPointLibreSurDroite, c::kIntersectionDroiteCercle, c::kIntersectionDroiteCercleAutre,
                          c::kDroiteParallele, c::kImageDroite, c::kSymetrieAxiale})) {
    ordres.push_back(PermuteVoisins(ordre, 1));
  } else if (code == c::kIntersectionDeuxDroites) {
    ordres.push_back(PermuteVoisins(ordre, 1));
    ordres.push_back(PermuteVoisins(ordre, 3));
    ordres.push_back(PermuteVoisins(PermuteVoisins(ordre, 1), 3));
  } else if (EstCodeParmi(code, {c::kImageSymetrieAxiale, c::kDistancePointDroite, c::kAbscisseSurDroite})) {
    ordres.push_back(PermuteVoisins(ordre, 2));
  }
  for (const TListe& o : ordres)
    if (CompareAntecedents(figure, i, o, erreur) || erreur != 0) return erreur == 0;
  return false;
}

// The list, then the orders of the antecedents that build the same object.
bool TesteAntecedents(const TFigure& figure, TNumeroObjet i, const TListe& liste, std::uint8_t& erreur) {
  const unsigned code = figure.EntreesObjets[i].construction;
  std::vector<TListe> ordres{liste};
  const bool deuxPremiers =
      code == c::kPointLibreSurSegment || (code >= c::kIntersectionDeuxCercles && code <= c::kOrthocentre) ||
      EstCodeParmi(code, {c::kDroiteDeuxPoints, c::kSegment, c::kCercleCirconscrit, c::kCercleInscrit,
                          c::kAireTriangle, c::kCylindre});
  if (deuxPremiers) ordres.push_back(Permute12(liste));
  const bool troisSommets = (code >= c::kCentreGravite && code <= c::kOrthocentre) ||
                            EstCodeParmi(code, {c::kCercleCirconscrit, c::kCercleInscrit, c::kAireTriangle});
  if (troisSommets) {
    ordres.push_back(Inverse3(liste));
    ordres.push_back(Permute23(liste));
    ordres.push_back(Permute23(Permute12(liste)));  // e2;e3;e1
    ordres.push_back(Permute12(Permute23(liste)));  // e3;e1;e2
  }
  if (code == c::kBissectrice || code == c::kAngleGeometrique) ordres.push_back(Inverse3(liste));
  if (code == c::kIntersectionDeuxDroites) ordres.push_back(Inverse234(Inverse3(liste)));
  for (const TListe& o : ordres)
    if (CompareAntecedentsSymetriques(figure, i, o, erreur) || erreur != 0) return erreur == 0;
  return false;
}

// One comparison of a code: a number (one value) or a vector (three values) of the object
// against the slot's.
struct TComparaison {
  std::uint8_t nombre = 0;
  std::array<std::uint8_t, 3> valeurs{};
  std::uint8_t emplacement = 0;
};
struct TComparaisonsCode {
  std::uint8_t nombre = 0;
  std::array<TComparaison, kEmplacements> comparaisons{};
};

constexpr TComparaison Nombre(std::uint8_t valeur, std::uint8_t emplacement) { return {1, {valeur}, emplacement}; }
constexpr TComparaison Vecteur(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t emplacement) {
  return {3, {a, b, c}, emplacement};
}

// What the expressions are compared with, by construction code; a code without a row
// matches any expressions.
TComparaisonsCode ComparaisonsDuCode(unsigned code) {
  switch (code) {
    case c::kPointLibreEspace:
    case c::kPointLibreSurSegment:
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite:
    case c::kPointLibreSurArc:
    case c::kPointAbscisseSurDroite:
    case c::kPointSurDemiDroiteADistance:
    case c::kImageHomothetieRapport: return {1, {Nombre(4, 1)}};
    case c::kPointCoordonnees:
    case c::kVecteurCoordonnees: return {3, {Nombre(4, 1), Nombre(5, 2), Nombre(6, 3)}};
    case c::kPointCoordonneesDansPlan: return {2, {Nombre(4, 1), Nombre(5, 2)}};
    case c::kEntierLibreIntervalle:
    case c::kReelLibreIntervalle: return {3, {Nombre(2, 1), Nombre(3, 2), Nombre(5, 3)}};
    case c::kLieuPoint:
    case c::kHomothetieRapport:
    case c::kCalculAlgebrique:
    case c::kCylindre:
    case c::kCone: return {1, {Nombre(1, 1)}};
    case c::kSuiteNonRecurrente:
    case c::kTroncDeCone: return {2, {Nombre(1, 1), Nombre(2, 2)}};
    case c::kSuiteRecurrenteOrdre1: return {3, {Nombre(1, 1), Nombre(2, 2), Nombre(6, 3)}};
    case c::kSuiteRecurrenteOrdre2: return {4, {Nombre(1, 1), Nombre(2, 2), Nombre(6, 3), Nombre(7, 4)}};
    case c::kRotationAxeAngle: return {1, {Nombre(14, 1)}};
    // The radius as given; value 7 is it scaled by the circle's unit.
    case c::kCerclePlanCentreRayon: return {1, {Nombre(11, 1)}};
    case c::kImageTranslationVecteur: return {1, {Vecteur(4, 5, 6, 1)}};
    case c::kTranslationVecteur: return {1, {Vecteur(1, 5, 9, 1)}};
    case c::kAbscisseVecteur:
    case c::kOrdonneeVecteur:
    case c::kUniteLongueur: return {1, {Vecteur(2, 3, 4, 1)}};
    case c::kExpressionVectorielle: return {1, {Vecteur(1, 2, 3, 1)}};
    case c::kRepere: return {3, {Vecteur(4, 5, 6, 1), Vecteur(7, 8, 9, 2), Vecteur(10, 11, 12, 3)}};
    default: return {};
  }
}

bool CompareParametres(const TFigure& figure, TNumeroObjet i, const TEmplacements& emplacements) {
  const TComparaisonsCode code = ComparaisonsDuCode(figure.EntreesObjets[i].construction);
  for (unsigned k = 0; k < code.nombre; ++k) {
    const TComparaison& comparaison = code.comparaisons[k];
    const TNumeroObjet s = emplacements[comparaison.emplacement - 1u];
    if (s == kEmplacementQuelconque) continue;
    if (figure.EntreesObjets[i].nonvalide != 0 && figure.EntreesObjets[s].nonvalide != 0) continue;
    for (unsigned v = 0; v < comparaison.nombre; ++v)
      if (!(std::fabs(LitReelObjet(comparaison.valeurs[v], i, figure) - LitReelObjet(v + 1, s, figure)) < kEcartEgal))
        return false;
  }
  return true;
}

// The comparisons on configurations drawn at random for every free object of the figure.
bool TesteSurConfigurations(TFigure& figure, TNumeroObjet i, const TEmplacements& emplacements) {
  common::FixeGraineAleatoire(platform::TimeOfDayHundredths());
  auto plan = std::make_unique<TPlanMouvement>();
  TListeAMouvoir tous;
  tous.nombre = kSansListe;
  TPositionsFinales sansCibles;
  std::uint8_t pause = 0;
  DeplaceObjetsLibres(figure, tous, 0, *plan, sansCibles, pause);
  const TEnsemble deplaces = ObjetsDuPlan(*plan);
  for (unsigned k = 0; k < kConfigurations; ++k) {
    TireParametresAleatoires(figure, *plan);
    RecalculeApresDeplacement(figure, deplaces, false);
    if (!CompareParametres(figure, i, emplacements)) return false;
  }
  return true;
}

// The code compares slot k (1-based) with a vector.
bool EstEmplacementVecteur(const TComparaisonsCode& code, unsigned k) {
  for (unsigned i = 0; i < code.nombre; ++i)
    if (code.comparaisons[i].emplacement == k) return code.comparaisons[i].nombre == 3;
  return false;
}

// A temporary object for each expression but "?", named so that no user can name it. The
// figure language defines a vector as vec(name), and a vector's name takes only digits
// after its first two characters.
void PrepareExpressions(TFigure& figure, TNumeroObjet i, const TListe& expressions, TEmplacements& emplacements,
                        std::uint8_t& erreur) {
  const TComparaisonsCode code = ComparaisonsDuCode(figure.EntreesObjets[i].construction);
  emplacements.fill(kEmplacementQuelconque);
  for (std::size_t k = 0; k < expressions.size() && k < kExpressionsEvaluees; ++k) {
    if (expressions[k] == kQuelconque) continue;
    const std::string chiffre(1, static_cast<char>('1' + k));
    const bool vecteur = EstEmplacementVecteur(code, static_cast<unsigned>(k + 1));
    const std::string nom = vecteur ? "w\"" + chiffre : "w\"w" + chiffre;
    const std::string ligne = (vecteur ? "vec(" + nom + ")" : nom) + " = " + expressions[k];
    if (EXECUTELIGNEFIGURE(&figure, ligne, 1) != 0) {
      erreur = e::kExpressionAnormale;
      continue;
    }
    TNumeroObjet n = TrouveObjetDeGenre(nom, genres::kVecteur, figure);
    if (n == 0) n = TrouveObjetDeGenre(nom, genres::kReel, figure);
    // A line that made neither a number nor a vector gives nothing to compare with.
    if (n == 0) erreur = e::kExpressionAnormale;
    else emplacements[k] = n;
  }
}

bool TesteExpressions(TFigure& figure, TNumeroObjet i, const TListe& expressions, std::uint8_t& erreur) {
  EmpileFigure(figure);
  TEmplacements emplacements;
  PrepareExpressions(figure, i, expressions, emplacements, erreur);
  const bool egal = erreur == 0 && TesteSurConfigurations(figure, i, emplacements);
  RestaureFigure(figure);
  return egal;
}

}  // namespace

void ChercheParAntecedents(TFigure& figure, std::uint8_t code, std::string_view noms, std::string_view antecedents,
                           TEnsemble& trouves, std::uint8_t& erreur) {
  trouves.reset();
  const TListe liste = Elements(antecedents);
  if (code == kCodeQuelconque || liste.size() != LitNombreParents(code)) {
    erreur = e::kNombreAntecedents;
    return;
  }
  const TEnsemble candidats = ChercheListeNoms(figure, code, kGenreQuelconque, noms, true, erreur);
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets && erreur == 0; ++i)
    if (candidats.test(i) && TesteAntecedents(figure, static_cast<TNumeroObjet>(i), liste, erreur)) trouves.set(i);
}

void ChercheParExpressions(TFigure& figure, std::uint8_t code, std::string_view noms, std::string_view antecedents,
                           std::string_view expressions, TEnsemble& trouves, std::uint8_t& erreur) {
  trouves.reset();
  const TListe liste = Elements(expressions);
  if (liste.size() != LitNombreParametres(code)) {
    erreur = e::kNombreExpressions;
    return;
  }
  TEnsemble candidats;
  if (!antecedents.empty()) ChercheParAntecedents(figure, code, noms, antecedents, candidats, erreur);
  else candidats = ChercheListeNoms(figure, code, kGenreQuelconque, noms, true, erreur);
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets && erreur == 0; ++i)
    if (candidats.test(i) && TesteExpressions(figure, static_cast<TNumeroObjet>(i), liste, erreur)) trouves.set(i);
}

}  // namespace trigonel
