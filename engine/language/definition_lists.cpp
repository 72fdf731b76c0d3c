/*
 * Turns the list-like parts of an object definition into object numbers, compiled expressions or
 * plain values. Most readers first reduce the text to items that each end in one blank, then cut
 * items off its front and look them up or compile them. The stricter readers run a general one and
 * afterwards check what it collected, so the first error found is the one that stays. A refusal
 * leaves its code in the caller's result, often with the offending text in ParametreMessage1. The
 * mark-up functions at the end build their output apart and replace the caller's text after the
 * last item has passed.
 */
#include "language/definition_lists.h"

#include <bitset>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/text_editing.h"
#include "compute/construction_geometry.h"
#include "compute/display_values.h"
#include "record/message_parameters.h"
#include "compute/vector_algebra.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "language/geometric_data.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_names.h"

namespace trigonel {

namespace {

using namespace lecture;
using TCodes = std::bitset<256>;

// Both ends belong to the range: {60, 60} is code 60 alone and {1, 24} is twenty-four codes.
struct Plage {
  unsigned de;
  unsigned a;
};

// Sets one bit for each code in the ranges. Codes must stay below 256, because bitset::set throws
// std::out_of_range beyond its size; overlapping ranges do no harm.
TCodes Codes(std::initializer_list<Plage> plages) {
  TCodes codes;
  for (const Plage& p : plages)
    for (unsigned c = p.de; c <= p.a; ++c) codes.set(c);
  return codes;
}

// Construction codes that LitListeTracables accepts, built at the first call and shared
// afterwards. The gaps count as much as the ranges: 25, 41, 45 and 53, for instance, are refused.
const TCodes& CodesTracables() {
  static const TCodes codes =
      Codes({{1, 24}, {26, 40}, {42, 44}, {46, 52}, {54, 55}, {57, 58}, {60, 60}, {72, 73}, {111, 112}, {118, 118},
             {120, 120}, {122, 122}, {153, 153}, {173, 173}, {176, 176}, {182, 182}, {185, 186}, {196, 197},
             {200, 200}, {203, 209}});
  return codes;
}

// Codes admitted in a hull list when polygone is set. Codes 12, 25 and 26 fall between the ranges
// and are refused.
const TCodes& CodesPointsPolygones() {
  static const TCodes codes = Codes({{1, 11}, {13, 24}, {27, 37}, {52, 52}, {60, 60}, {72, 72}, {112, 112}, {153, 153},
                                     {182, 182}, {186, 186}, {196, 197}, {200, 200}, {203, 203}, {208, 209}});
  return codes;
}

// Built on top of the narrower set, so a code added to CodesPointsPolygones is admitted here as
// well.
const TCodes& CodesPointsPolygonesPolyedres() {
  static const TCodes codes = CodesPointsPolygones() | Codes({{54, 54}, {120, 120}, {122, 122}, {173, 173}, {205, 207}});
  return codes;
}

// Records the refused text and its code, replacing any earlier result. It does not stop the
// reader: the caller has to return by itself.
void Refuse(std::string_view datum, std::uint16_t code, std::uint16_t& resultat) {
  ParametreMessage1.affecte(datum);
  resultat = code;
}

// Blanks and commas in front of the text removed.
void OteSeparateursEnTete(std::string& texte) {
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == ',')) ++i;
  texte.erase(0, i);
}

// Keeps a blank only after a character that is not one, which drops leading blanks and shrinks
// runs. The blank added at the end lets the last item finish like the others. "  A  B" becomes "A
// B ", and a text of blanks becomes empty, which is what the reading loops test for.
std::string RetrecitBlancs(std::string_view texte) {
  std::string sortie;
  for (char c : texte)
    if (c != ' ' || (!sortie.empty() && sortie.back() != ' ')) sortie += c;
  if (!sortie.empty() && sortie.back() != ' ') sortie += ' ';
  return sortie;
}

// The item up to the next blank (outside parentheses when asked), taken off the text.
std::string ProchainItem(std::string& texte, bool horsParentheses) {
  // Depth counts open parentheses, and a stray ")" never takes it below zero. From "(a b) c " the
  // item is "(a b)" when parentheses protect blanks, and "(a" when they do not.
  int profondeur = 0;
  std::size_t i = 0;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '(') ++profondeur;
    if (c == ')' && profondeur > 0) --profondeur;
    if (c == ' ' && (!horsParentheses || profondeur == 0)) break;
  }
  std::string item = texte.substr(0, i);
  // The blank goes with the item, so the next call starts on the next item. Without a blank the
  // whole text is consumed, which ends the caller's loop.
  texte.erase(0, i < texte.size() ? i + 1 : i);
  return item;
}

void OteCaracteres(std::string& texte, std::string_view caracteres) {
  std::string reste;
  for (char c : texte)
    if (caracteres.find(c) == std::string_view::npos) reste += c;
  texte = reste;
}

// How the items of an object list are read.
enum class Items { Nommes, Modifiables };

// Common loop of the object-list readers. It restarts the list at zero, reads at most
// kLongueurTexte characters and stops at the first bad item, leaving the earlier ones in the list.
// Duplicates are kept and an empty text gives an empty list without error; stricter rules are the
// callers' work.
void LitItems(const TFigure& figure, std::string_view texte, std::uint8_t niveau, Items items, TListeNumeros& liste,
              std::uint16_t& resultat) {
  liste.nombre = 0;
  std::string reste = NormaliseSeparateurs(texte.substr(0, common::kLongueurTexte));
  while (!reste.empty() && !EstErreur(resultat)) {
    const std::string item = ProchainItem(reste, false);
    TNumeroObjet n = 0;
    TrouveObjetNomme(figure, item, niveau, n, resultat);
    if (EstErreur(resultat)) return;
    // Before "::" the language looks only for namespaces and types, so the parameter niveau does
    // not hide niveau::kFichier.
    if (items == Items::Modifiables && niveau > niveau::kFichier && EstProtege(figure.EntreesObjets[n])) {
      Refuse(item, kPasModifiable, resultat);
      return;
    }
    // Tested before the count is raised: numbers are stored from index 1, so the last index used
    // is kObjetsMax.
    if (liste.nombre >= kObjetsMax) {
      Refuse(item, kDonneeIncorrecte, resultat);
      return;
    }
    liste[++liste.nombre] = n;
  }
}

// Compares each number with those before it and reports the first position that repeats one: for A
// B B A the refused object is B. An earlier error is left as it is.
void VerifieDistincts(const TFigure& figure, const TListeNumeros& liste, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  for (unsigned i = 2; i <= liste.nombre; ++i)
    for (unsigned j = 1; j < i; ++j)
      if (liste[i] == liste[j]) {
        Refuse(LitNomEcrit(liste[i], figure), kPresentDeuxFois, resultat);
        return;
      }
}

// The first object of the list that fails the test is refused with its written name.
template <typename Test>
void VerifieChacun(const TFigure& figure, const TListeNumeros& liste, std::uint16_t code, Test bon,
                   std::uint16_t& resultat) {
  // Leaves an error from the reading step in place, so its code and message text are not replaced
  // by a later check.
  if (EstErreur(resultat)) return;
  for (unsigned i = 1; i <= liste.nombre; ++i)
    if (!bon(figure.EntreesObjets[liste[i]])) {
      Refuse(LitNomEcrit(liste[i], figure), code, resultat);
      return;
    }
}

// Takes the next weighted point "(P, w)" off the front of the text: 0 with the point and
// the weight, 563 when malformed, 539 when the parentheses hold nothing.
std::uint16_t ProchainPointPondere(std::string& reste, std::string& point, std::string& poids) {
  // The closing parenthesis is found by depth, so a weight may contain parentheses: "(A, f(2)) (B,
  // 1)" yields the point A, the weight "f(2)" and leaves " (B, 1)".
  const std::size_t ouvre = reste.find('(');
  std::size_t ferme = std::string::npos;
  int profondeur = 0;
  for (std::size_t i = ouvre; ouvre != std::string::npos && i < reste.size(); ++i) {
    if (reste[i] == '(') ++profondeur;
    if (reste[i] == ')' && --profondeur == 0) {
      ferme = i;
      break;
    }
  }
  // The opening parenthesis must be the very first character, which is why callers strip
  // separators before each call. The text is still untouched on this return.
  if (ferme == std::string::npos || ouvre != 0) return kSyntaxe;
  std::string interieur = reste.substr(1, ferme - 1);
  // From here on the point has been taken off the text, even if its inside is then refused.
  reste.erase(0, ferme + 1);
  common::OteBlancsAuxBouts(interieur);
  if (interieur.empty()) return kDonneeManquante;
  std::size_t virgule = std::string::npos;
  profondeur = 0;
  // Splits at the first comma outside inner parentheses: "A, max(1,2)" gives "A" and "max(1,2)".
  // Any later comma stays in the weight.
  for (std::size_t i = 0; i < interieur.size() && virgule == std::string::npos; ++i) {
    if (interieur[i] == '(') ++profondeur;
    if (interieur[i] == ')') --profondeur;
    if (interieur[i] == ',' && profondeur == 0) virgule = i;
  }
  if (virgule == std::string::npos) return kSyntaxe;
  point = interieur.substr(0, virgule);
  poids = interieur.substr(virgule + 1);
  common::OteBlancsAuxBouts(point);
  common::OteBlancsAuxBouts(poids);
  return 0;
}

std::string BalisePoint(std::string_view nom) { return "\\" + std::string(nom) + ";s:" + std::string(nom) + "\\"; }

// When the list is full the object is left out and no result is set.
void Ajoute(TListeNumeros& liste, TNumeroObjet n) {
  if (liste.nombre < kObjetsMax) liste[++liste.nombre] = n;
}

// Appends the text as the request's next expression and compiles it; 0 when the request
// already holds kExpressionsRequete of them, the result then being kTropDExpressions.
unsigned CompileExpressionSuivante(TLectureDonnees& l, std::string_view texte) {
  TCreationRequest& r = l.requete;
  const unsigned k = r.nbExpressions + 1u;
  if (k > kExpressionsRequete) {
    r.resultat = kTropDExpressions;
    return 0;
  }
  // Counted before compiling, so an expression that fails to compile still occupies its number.
  // The function then returns k all the same; callers must test the result as well as the zero
  // return.
  r.nbExpressions = static_cast<std::uint8_t>(k);
  r.expressions[k].texte.affecte(texte);
  CompileDonneeExpression(l.figure, r, '?', k);
  return k;
}

}  // namespace

// "A,B,, C" becomes "A B C ", and a text holding nothing but separators becomes empty.
std::string NormaliseSeparateurs(std::string_view texte) {
  std::string t(texte);
  for (char& c : t)
    if (c == ',') c = ' ';
  return RetrecitBlancs(t);
}

// "f(1,2), 3" becomes "f(1,2) 3 ". The depth is kept from going negative, as otherwise a stray ")"
// would stop later commas from separating. Blanks inside parentheses are shrunk but not removed,
// so an item such as "f(1, 2)" stays whole only if ProchainItem is told to respect parentheses.
std::string NormaliseSeparateursExpressions(std::string_view texte) {
  std::string t(texte);
  int profondeur = 0;
  for (char& c : t) {
    if (c == '(') ++profondeur;
    if (c == ')' && profondeur > 0) --profondeur;
    if (c == ',' && profondeur == 0) c = ' ';
  }
  return RetrecitBlancs(t);
}

void LitListeObjets(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                    std::uint16_t& resultat) {
  // Returning here, before LitItems, keeps the caller's list as it was; LitItems would empty it.
  if (EstErreur(resultat)) return;
  LitItems(figure, texte, niveau, Items::Nommes, liste, resultat);
}

// The comparison runs on the complete list, after every name has been found, and does nothing if
// the reading failed.
void LitListeObjetsDistincts(const TFigure& figure, std::string_view texte, std::uint8_t niveau,
                             TListeNumeros& liste, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitItems(figure, texte, niveau, Items::Nommes, liste, resultat);
  VerifieDistincts(figure, liste, resultat);
}

// Names are checked first, then duplicates, then freedom: a list "A A" is refused as a duplicate
// even if A is not free.
void LitListeObjetsLibres(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                          std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitListeObjetsDistincts(figure, texte, niveau, liste, resultat);
  VerifieChacun(figure, liste, kPasLibre, [](const TObjectEntry& e) { return EstObjetLibre(e); }, resultat);
}

// Accepts the same command twice. Unlike the other checks, the refusal text carries the object's
// kind after its name, which is why the loop is written out here instead of using VerifieChacun.
void LitListeCommandes(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                       std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitItems(figure, texte, niveau, Items::Nommes, liste, resultat);
  if (EstErreur(resultat)) return;
  for (unsigned i = 1; i <= liste.nombre; ++i) {
    const TObjectEntry& e = figure.EntreesObjets[liste[i]];
    if (e.genre == genres::kCommande) continue;
    std::string nom = LitNomObjet(liste[i], figure);
    AjouteNomDeGenre(nom, e.genre);
    Refuse(nom, kNeConvientPas, resultat);
    return;
  }
}

void LitListeTracables(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                       std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitListeObjetsDistincts(figure, texte, niveau, liste, resultat);
  // The test goes by construction code, not by kind, so two objects of one kind can be judged
  // differently.
  VerifieChacun(figure, liste, kPasDeTraces, [](const TObjectEntry& e) { return CodesTracables().test(e.construction); },
                resultat);
}

// Applies the protection test item by item while reading, so an object refused there ends the list
// at that point. Duplicates are accepted.
void LitListeObjetsModifiables(const TFigure& figure, std::string_view texte, std::uint8_t niveau,
                               TListeNumeros& liste, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitItems(figure, texte, niveau, Items::Modifiables, liste, resultat);
}

void LitListeDessinables(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                         std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitItems(figure, texte, niveau, Items::Modifiables, liste, resultat);
  // Runs after the whole list has been read, so a protected or unknown item is reported before one
  // that cannot be drawn.
  VerifieChacun(figure, liste, kPasDessinable, [](const TObjectEntry& e) { return EstDessinable(e); }, resultat);
}

void LitListeRenommables(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& liste,
                         std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitItems(figure, texte, niveau, Items::Modifiables, liste, resultat);
  VerifieChacun(figure, liste, kPasRenommable,
                [](const TObjectEntry& e) {
                  return e.construction != constructions::kDemiDroite && e.construction != constructions::kSegment;
                },
                resultat);
}

// Sorts by passing the numbers through a set: 9, 4, 7 come back as 4, 7, 9. The duplicate check
// beforehand means the set loses nothing and the count is unchanged. Lists of fewer than two
// objects need no sorting.
void LitListeObjetsOrdonnee(const TFigure& figure, std::string_view texte, std::uint8_t niveau,
                            TListeNumeros& liste, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitListeObjetsDistincts(figure, texte, niveau, liste, resultat);
  if (EstErreur(resultat) || liste.nombre < 2) return;
  TEnsemble membres;
  for (unsigned i = 1; i <= liste.nombre; ++i) membres.set(liste[i]);
  liste.nombre = 0;
  // Starts at 1 because 0 stands for no object.
  for (unsigned n = 1; n < membres.size(); ++n)
    if (membres.test(n)) liste[++liste.nombre] = static_cast<TNumeroObjet>(n);
}

void LitEnsembleObjets(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TEnsemble& ensemble,
                       std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  ensemble.reset();
  TListeNumeros liste;
  LitItems(figure, texte, niveau, Items::Nommes, liste, resultat);
  // Also runs after a failed reading, so the objects read before the bad item are in the set. A
  // repeated object simply sets its bit again.
  for (unsigned i = 1; i <= liste.nombre; ++i) ensemble.set(liste[i]);
}

void LitSuitePoints(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& points,
                    std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string reste(texte.substr(0, common::kLongueurTexte));
  // Separators carry no meaning here: "(A, B') [C]" is read as "AB'C", and ExtraitNomPoint decides
  // where each name ends.
  OteCaracteres(reste, " (),[]");
  points.nombre = 0;
  if (reste.empty()) {
    resultat = kDonneeManquante;
    return;
  }
  while (resultat < kLimiteMotifs && !reste.empty() && points.nombre < kPointsSuiteMax) {
    std::string nom;
    std::uint16_t erreur = 0;
    // Kept because the extraction takes characters off reste; the refusal then shows the text from
    // the faulty name onwards.
    const std::string avant = reste;
    ExtraitNomPoint(reste, nom, erreur);
    if (erreur != 0 || nom.empty()) {
      Refuse(avant, kDonneeIncorrecte, resultat);
      return;
    }
    TNumeroObjet n = 0;
    LitNomPoint(figure, nom, niveau, n, resultat);
    if (EstErreur(resultat)) return;
    points[++points.nombre] = n;
  }
  // Text left over means that kPointsSuiteMax points were read and more follow. Those already read
  // stay in the list.
  if (!EstErreur(resultat) && !reste.empty()) Refuse(reste, kDonneeIncorrecte, resultat);
}

void LitSommetsPolygone(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& points,
                        std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitSuitePoints(figure, texte, niveau, points, resultat);
  if (resultat >= kLimiteMotifs) return;
  if (points.nombre < 3 || points.nombre > kPointsSuiteMax) {
    resultat = kNombreSommets;
    return;
  }
  TNumeroObjet repete = 0;
  // The search goes on after a match, so the last repeated pair gives the name: for A B A B the
  // message names B.
  for (unsigned i = 1; i <= points.nombre; ++i)
    for (unsigned j = i + 1; j <= points.nombre; ++j)
      if (points[i] == points[j]) repete = points[i];
  if (repete != 0) Refuse(LitNomObjet(repete, figure), kSommetDeuxFois, resultat);
}

// Adds the lower limit of four to the polygon's checks: three distinct points pass the first call
// and are refused here.
void LitSommetsPolyedre(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TListeNumeros& points,
                        std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitSommetsPolygone(figure, texte, niveau, points, resultat);
  if (resultat < kLimiteMotifs && points.nombre < 4) resultat = kNombreSommets;
}

// Each item is tried as an object's name first and as a run of points second, so an object called
// AB takes precedence over the points A and B.
void LitListePointsEtObjets(const TFigure& figure, std::string_view texte, bool polygone, std::uint8_t niveau,
                            TListeNumeros& liste, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  liste.nombre = 0;
  std::string reste = NormaliseSeparateurs(texte.substr(0, common::kLongueurTexte));
  while (!reste.empty() && !EstErreur(resultat)) {
    const std::string item = ProchainItem(reste, false);
    // Held apart from resultat, because a failed name lookup must not end the list while the item
    // may still be a run of points.
    std::uint16_t erreurNom = 0;
    TNumeroObjet n = 0;
    TrouveObjetNomme(figure, item, niveau, n, erreurNom);
    if (!EstErreur(erreurNom)) {
      Ajoute(liste, n);
      continue;
    }
    std::uint16_t erreurPoints = 0;
    TListeNumeros points;
    LitSuitePoints(figure, item, niveau, points, erreurPoints);
    if (EstErreur(erreurPoints)) {
      // When both readings fail, the error of the name lookup is the one reported.
      Refuse(item, erreurNom, resultat);
      return;
    }
    // Carries over a non-zero code that is not an error, without replacing one already there.
    if (resultat == 0) resultat = erreurPoints;
    for (unsigned i = 1; i <= points.nombre; ++i) Ajoute(liste, points[i]);
  }
  // Done once names and runs are merged, so a point given alone and again inside a run is caught:
  // "ABC A" is refused when ABC is read as three points.
  VerifieDistincts(figure, liste, resultat);
  const TCodes& admis = polygone ? CodesPointsPolygones() : CodesPointsPolygonesPolyedres();
  VerifieChacun(figure, liste, polygone ? kNiPointNiPolygone : kNiPointNiPolygoneNiPolyedre,
                [&admis](const TObjectEntry& e) { return admis.test(e.construction); }, resultat);
}

void LitListeCouples(const TFigure& figure, std::uint8_t construction, std::string_view texte, std::uint8_t niveau,
                     TListeNumeros& points, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string t(texte);
  // LitSuitePoints strips the same characters but cuts the text to kLongueurTexte first; stripping
  // here keeps separators from using up that length.
  OteCaracteres(t, " (),[]");
  LitSuitePoints(figure, t, niveau, points, resultat);
  if (EstErreur(resultat)) return;
  if (points.nombre % 2 != 0) {
    resultat = kNombreImpairPoints;
    return;
  }
  // The count becomes the number of pairs while the points stay where they are: for ABCD it is 2,
  // with the pairs at indices 1, 2 and 3, 4. Callers therefore read up to index 2 * nombre.
  const unsigned paires = points.nombre / 2;
  points.nombre = static_cast<std::uint8_t>(paires);
  // A half-line from A to B differs from one from B to A; for the other constructions both orders
  // mean the same object.
  const bool dansLesDeuxSens = construction != constructions::kDemiDroite;
  for (unsigned p = 1; p <= paires; ++p) {
    const TNumeroObjet a = points[2 * p - 1];
    const TNumeroObjet b = points[2 * p];
    // Looks in the figure for an object of the same construction with the same two parents, and
    // reports that object's name.
    for (unsigned i = 1; i <= figure.nbObjets; ++i) {
      const auto n = static_cast<TNumeroObjet>(i);
      if (figure.EntreesObjets[n].construction != construction) continue;
      const TNumeroObjet p1 = LitParentObjet1(n, figure);
      const TNumeroObjet p2 = LitParentObjet2(n, figure);
      if ((p1 == a && p2 == b) || (dansLesDeuxSens && p1 == b && p2 == a)) {
        Refuse(LitNomEcrit(n, figure), kCreeDeuxFois, resultat);
        return;
      }
    }
  }
  // Each pair will take one object number, so room for all of them is checked together.
  if (figure.nbObjets + paires > kObjetsMax) {
    resultat = kTropDeCreations;
    return;
  }
  for (unsigned p = 1; p <= paires; ++p)
    if (points[2 * p - 1] == points[2 * p]) {
      resultat = kPointsDifferentsExiges;
      return;
    }
  // Segments stop here: their ends must be two different points, but those may lie at the same
  // place.
  if (construction == constructions::kSegment) return;
  for (unsigned p = 1; p <= paires && resultat == 0; ++p) {
    const TNumeroObjet a = points[2 * p - 1];
    const TNumeroObjet b = points[2 * p];
    // Positions are compared when both points are valid; a pair with a non-valid point passes this
    // test.
    if (figure.EntreesObjets[a].nonvalide == 0 && figure.EntreesObjets[b].nonvalide == 0 &&
        SontConfondus(figure, a, b))
      resultat = kPointsConfondus;
  }
}

void LitListeBarycentre(TLectureDonnees& l) {
  TCreationRequest& r = l.requete;
  if (EstErreur(r.resultat)) return;
  r.liste.nombre = 0;
  r.nbExpressions = 0;
  std::string donnees(r.donnees.texte());
  std::string reste;
  common::ExtraitElementListe(reste, donnees);
  // The rest of the data is put back before the points are parsed, so the request has moved past
  // this element whatever happens below.
  r.donnees.affecte(donnees);
  bool toutesConstantes = true;
  Reel6 somme = 0;
  while (!reste.empty() && r.resultat < kLimiteMotifs) {
    OteSeparateursEnTete(reste);
    if (reste.empty()) break;
    std::string point, poids;
    if (const std::uint16_t forme = ProchainPointPondere(reste, point, poids); forme != 0) {
      r.resultat = forme;
      break;
    }
    if (r.liste.nombre >= kObjetsMax) {
      r.resultat = kDonneeIncorrecte;
      break;
    }
    // The index is raised in the call itself, so list and expressions advance together: point k
    // has its weight in expression k.
    LitNomPoint(l.figure, point, r.niveauAcces, r.liste[++r.liste.nombre], r.resultat);
    if (EstErreur(r.resultat)) break;
    const unsigned k = CompileExpressionSuivante(l, poids);
    if (k == 0) break;
    if (EstErreur(r.resultat)) break;
    if (r.expressions[k].constante) {
      // The first weight goes to reels[4], the second to reels[5]; indices 1 to 3 are not written
      // here. A weight that is not constant leaves its place as it was. nbReels below follows the
      // same shift: three points give 6.
      r.reels[k + 3] = r.expressions[k].constantes[0];
      somme += r.reels[k + 3];
    } else {
      toutesConstantes = false;
    }
  }
  if (!EstErreur(r.resultat) && r.liste.nombre == 0) r.resultat = kDonneeManquante;
  r.entree.nbParametres = r.nbExpressions;
  r.entree.nbReels = static_cast<std::uint8_t>(r.nbExpressions + 3);
  r.entree.nbParents = r.liste.nombre;
  // The sum is known here only if every weight is constant: (A, 1) (B, -1) is refused at once,
  // while a variable weight puts the list beyond this test. The threshold absorbs rounding.
  if (toutesConstantes && r.resultat < kLimiteMotifs && std::fabs(somme) < SeuilNul) r.resultat = kSommeCoefficientsNulle;
  AvanceLigneDialogue(l);
}

void LitValeursAffectees(TLectureDonnees& l) {
  TCreationRequest& r = l.requete;
  if (EstErreur(r.resultat)) return;
  // Fixed before the loop, because target points are appended to the same list. For the objects P
  // and k with the values "Q 3", the list becomes P, k, Q and 3 goes to reels[1]: reals follow the
  // count of expressions, not the position of the object.
  const unsigned n = r.liste.nombre;
  r.nbExpressions = 0;
  std::string donnees(r.donnees.texte());
  std::string datum;
  common::ExtraitElementListe(datum, donnees);
  r.donnees.affecte(donnees);
  std::string reste = NormaliseSeparateursExpressions(datum);
  OteSeparateursEnTete(reste);
  if (reste.empty()) r.resultat = kDonneeManquante;
  for (unsigned i = 1; i <= n && r.resultat < kLimiteMotifs; ++i) {
    if (reste.empty()) {
      r.resultat = kDonneeManquante;
      break;
    }
    // Parentheses are respected, so a value such as "max(1, 2)" stays one item despite its blank.
    const std::string item = ProchainItem(reste, true);
    if (l.figure.EntreesObjets[r.liste[i]].genre == genres::kPoint) {
      TNumeroObjet cible = 0;
      LitNomPoint(l.figure, item, r.niveauAcces, cible, r.resultat);
      if (!EstErreur(r.resultat)) Ajoute(r.liste, cible);
      continue;
    }
    const unsigned k = CompileExpressionSuivante(l, item);
    if (k == 0) break;
    if (!EstErreur(r.resultat) && r.expressions[k].constante) r.reels[k] = r.expressions[k].constantes[0];
  }
  AvanceLigneDialogue(l);
}

void LitIntervalle(TLectureDonnees& l, std::string_view texte, unsigned b, unsigned c) {
  TCreationRequest& r = l.requete;
  if (EstErreur(r.resultat)) return;
  // Both indices need a neighbour above them within the arrays. Outside that range nothing is read
  // and the result is left unchanged.
  if (b < 1 || b + 1 > kExpressionsRequete || c < 1 || c + 1 > kReelsRequete) return;
  std::string reste = NormaliseSeparateursExpressions(texte);
  OteSeparateursEnTete(reste);
  if (reste.empty()) {
    r.resultat = kDonneeManquante;
    return;
  }
  for (unsigned i = 0; i < 2; ++i) {
    // Blanks inside parentheses also separate here, so a bound has to be written without them.
    // With a single bound the second item comes out empty and gives kBorneManquante.
    const std::string borne = ProchainItem(reste, false);
    if (borne.empty()) {
      r.resultat = kBorneManquante;
      return;
    }
    r.expressions[b + i].texte.affecte(borne);
    CompileDonneeExpression(l.figure, r, '?', b + i);
    if (EstErreur(r.resultat)) return;
    if (r.expressions[b + i].constante) r.reels[c + i] = r.expressions[b + i].constantes[0];
  }
  // Expression and value are exchanged together so that they still match: "5 2" ends with 2 in
  // reels[c] and 5 in reels[c + 1]. If either bound is not constant, the written order is kept.
  if (r.expressions[b].constante && r.expressions[b + 1].constante && r.reels[c] > r.reels[c + 1]) {
    std::swap(r.expressions[b], r.expressions[b + 1]);
    std::swap(r.reels[c], r.reels[c + 1]);
  }
}

void LitListeValeurs(TFigure& figure, std::string_view texte, std::uint8_t contexte, TListeValeurs& valeurs,
                     std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  valeurs.nombre = 0;
  // Every comma becomes a separator here, including those inside parentheses.
  std::string reste = NormaliseSeparateurs(texte.substr(0, common::kLongueurTexte));
  OteSeparateursEnTete(reste);
  while (!reste.empty()) {
    const std::string item = ProchainItem(reste, false);
    // A forty-first item is refused, with the forty values before it kept.
    if (valeurs.nombre >= kValeursListeMax) {
      resultat = kTropDExpressions;
      return;
    }
    ++valeurs.nombre;
    // A separate code per item: only an error reaches resultat, and lesser codes are dropped.
    std::uint16_t erreur = 0;
    CalculeValeurDonnee(figure, item, contexte, valeurs.valeurs[valeurs.nombre], erreur);
    if (EstErreur(erreur)) {
      resultat = erreur;
      return;
    }
  }
}

void BaliseListeBarycentre(TFigure& figure, std::string& texte, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string reste = texte;
  OteSeparateursEnTete(reste);
  if (reste.empty()) {
    resultat = kDonneeManquante;
    return;
  }
  std::string balise;
  while (!reste.empty()) {
    std::string point, poids;
    if (const std::uint16_t forme = ProchainPointPondere(reste, point, poids); forme != 0) {
      resultat = forme;
      return;
    }
    TNumeroObjet n = 0;
    // The number found is not used; the lookup serves to refuse unknown points, and the mark-up
    // keeps the name as written.
    LitNomPoint(figure, point, niveau::kDialogue, n, resultat);
    if (EstErreur(resultat)) return;
    std::uint16_t erreur = 0;
    ConvertitExpressionEnFormule(figure, poids, erreur);
    if (EstErreur(erreur)) {
      resultat = erreur;
      return;
    }
    balise += " (" + BalisePoint(point) + "," + poids + ")";
    // Needed before the next turn: ProchainPointPondere expects "(" in front, and trailing blanks
    // alone would otherwise look like another point.
    OteSeparateursEnTete(reste);
  }
  texte = balise;
}

namespace {

// Shared by the two list functions below. With points set, an item that names a point becomes a
// point tag and anything else is converted as an expression; without it, every item is converted.
// On an error texte keeps its original content.
void BaliseItems(TFigure& figure, std::string& texte, bool points, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string reste = NormaliseSeparateursExpressions(texte);
  OteSeparateursEnTete(reste);
  if (reste.empty()) {
    resultat = kDonneeManquante;
    return;
  }
  std::string balise;
  while (!reste.empty()) {
    std::string item = ProchainItem(reste, false);
    if (points) {
      TNumeroObjet n = 0;
      // Not being a point is no error here, so this code is dropped and the item goes on as an
      // expression.
      std::uint16_t erreurPoint = 0;
      LitNomPoint(figure, item, niveau::kDialogue, n, erreurPoint);
      if (!EstErreur(erreurPoint)) {
        balise += " " + BalisePoint(item);
        continue;
      }
    }
    std::uint16_t erreur = 0;
    ConvertitExpressionEnFormule(figure, item, erreur);
    if (EstErreur(erreur)) {
      resultat = erreur;
      return;
    }
    balise += " " + item;
  }
  texte = balise;
}

}  // namespace

void BaliseListePointsExpressions(TFigure& figure, std::string& texte, std::uint16_t& resultat) {
  BaliseItems(figure, texte, true, resultat);
}

void NormaliseListeExpressions(TFigure& figure, std::string& texte, std::uint16_t& resultat) {
  BaliseItems(figure, texte, false, resultat);
}

void BaliseVecteur(std::string& texte, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string nom = texte;
  common::OteBlancsAuxBouts(nom);
  // Both calls take the running result, so it is tested once after them; texte is rewritten only
  // if neither reported an error.
  RetireVec(nom, resultat);
  ControleNomObjet(genres::kVecteur, nom, resultat);
  if (EstErreur(resultat)) return;
  texte = "\\vec(" + nom + ");s:" + nom + "\\";
}

}  // namespace trigonel
