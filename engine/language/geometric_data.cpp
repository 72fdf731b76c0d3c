/*
 * Reads the geometric data of figure lines, such as point lists, segments, lines, planes and key
 * names, into object numbers or key codes. The readers are layered: ExtraitNomPoint cuts off one
 * name, LitPoints takes a fixed number of them, and the others add brackets, distinctness and
 * position tests. The readers that take a resultat return at once when it already holds an error,
 * so calls can be chained and the first error survives. A code that is not an error may also stand
 * there; position tests then do not run, as they require exactly 0.
 */
#include "language/geometric_data.h"

#include "common/text_editing.h"
#include "compute/construction_geometry.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_names.h"

namespace trigonel {

namespace {

using namespace lecture;

// Built-in objects read by their plain names.
constexpr TNumeroObjet kAxeOx = 8;
constexpr TNumeroObjet kAxeOy = 9;
constexpr TNumeroObjet kAxeOz = 10;
constexpr TNumeroObjet kPlanOxy = 11;
constexpr TNumeroObjet kPlanOyz = 12;
constexpr TNumeroObjet kPlanOzx = 13;

// Two names of 4 characters fit in this with two separators. It is also the cut applied to key
// names.
constexpr std::size_t kTexteCourt = 10;
constexpr std::size_t kTexteLong = 80;
constexpr std::size_t kNomPointMax = 4;

constexpr bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Coupe(std::string_view t, std::size_t n) { return std::string(t.substr(0, n)); }

void OteCaracteres(std::string& texte, std::string_view caracteres) {
  std::string reste;
  for (char c : texte)
    if (caracteres.find(c) == std::string_view::npos) reste += c;
  texte = reste;
}

// Puts the refused text in the message parameter along with the code, so the message can quote it.
void Refuse(std::string_view datum, std::uint16_t code, std::uint16_t& resultat) {
  ParametreMessage1.affecte(datum);
  resultat = code;
}

// Takes one point token off the text into a number; false when the token cannot be taken
// (the caller then refuses the datum), true otherwise, the name's own error standing.
bool LitUnPoint(const TFigure& figure, std::string& reste, std::uint8_t niveau, TNumeroObjet& numero,
                std::uint16_t& resultat) {
  std::string nom;
  // A separate error word, so that a badly formed token is told apart from a well-formed name that
  // LitNomPoint rejects.
  std::uint16_t erreur = 0;
  ExtraitNomPoint(reste, nom, erreur);
  if (erreur != 0 || nom.empty()) return false;
  LitNomPoint(figure, nom, niveau, numero, resultat);
  return true;
}

// Reads the given point tokens from the whole text; a token that cannot be taken or text
// left over gives 533 with the datum.
void LitPoints(const TFigure& figure, std::string reste, std::string_view datum, std::uint8_t niveau,
               TNumeroObjet* const* numeros, int nombre, std::uint16_t& resultat) {
  for (int i = 0; i < nombre; ++i) {
    if (EstErreur(resultat)) return;
    if (!LitUnPoint(figure, reste, niveau, *numeros[i], resultat)) {
      Refuse(datum, kDonneeIncorrecte, resultat);
      return;
    }
  }
  // Exactly the expected number of names must be present: "ABC" read as two points leaves "C" and
  // is refused.
  if (!EstErreur(resultat) && !reste.empty()) Refuse(datum, kDonneeIncorrecte, resultat);
}

}  // namespace

// Moves one name from the front of texte into nom. A name is a letter followed by at most three
// digits or quotes, so "A1'B" gives "A1'" and leaves "B". When only separators are left, nom is
// empty and no error is set; the caller has to test for that.
void ExtraitNomPoint(std::string& texte, std::string& nom, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  nom.clear();
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == ',')) ++i;
  texte.erase(0, i);
  if (texte.empty()) return;
  if (!EstLettre(texte[0])) {
    resultat = kNomSansLettre;
    return;
  }
  std::size_t n = 1;
  while (n < texte.size() && n < kNomPointMax &&
         (texte[n] == '"' || texte[n] == '\'' || (texte[n] >= '0' && texte[n] <= '9')))
    ++n;
  nom = texte.substr(0, n);
  texte.erase(0, n);
}

void LitDeuxPoints(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                   TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  const std::string datum = Coupe(texte, kTexteCourt);
  TNumeroObjet* numeros[] = {&a, &b};
  LitPoints(figure, common::OteBlancs(datum), datum, niveau, numeros, 2, resultat);
}

// Compares object numbers only, so two different points at the same place pass here.
void LitDeuxPointsDistincts(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                            TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitDeuxPoints(figure, texte, niveau, a, b, resultat);
  if (!EstErreur(resultat) && a == b) Refuse(Coupe(texte, kTexteCourt), kPointsDifferentsExiges, resultat);
}

void LitSegment(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string t(texte);
  // The brackets go before LitDeuxPoints cuts the text, so they do not use up its ten characters.
  OteCaracteres(t, "[]");
  LitDeuxPoints(figure, t, niveau, a, b, resultat);
}

// Adds the position test to the number test. It is skipped at the file level and below, so a text
// read at that level may name points that coincide.
void LitDeuxPointsSepares(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                          TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitDeuxPointsDistincts(figure, texte, niveau, a, b, resultat);
  if (resultat == 0 && niveau > niveau::kFichier && SontConfondus(figure, a, b))
    Refuse(Coupe(texte, kTexteCourt), kPointsConfondus, resultat);
}

void LitSegmentSepare(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                      TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string t(texte);
  OteCaracteres(t, "[]");
  LitDeuxPointsSepares(figure, t, niveau, a, b, resultat);
}

void LitTroisPoints(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                    TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  const std::string datum = Coupe(texte, kTexteLong);
  std::string reste = common::OteBlancs(datum);
  // Brackets and separators are dropped wherever they stand, so "(A, B, C)" is read as "ABC"; the
  // datum keeps its first form for the message.
  OteCaracteres(reste, " (),[]");
  TNumeroObjet* numeros[] = {&a, &b, &c};
  LitPoints(figure, reste, datum, niveau, numeros, 3, resultat);
}

void LitAngle(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
              TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitTroisPoints(figure, texte, niveau, a, b, c, resultat);
  if (EstErreur(resultat)) return;
  // Only the vertex b has to differ from the others: a == c is allowed, and "ABA" passes this
  // test.
  if (a == b || b == c) {
    resultat = kAngleNonDefini;
    return;
  }
  // Unlike the segment and triangle readers, this test runs at every access level.
  if (resultat == 0 && (SontConfondus(figure, a, b) || SontConfondus(figure, b, c))) resultat = kAngleConfondus;
}

void LitTroisPointsDistincts(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                             TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitTroisPoints(figure, texte, niveau, a, b, c, resultat);
  if (!EstErreur(resultat) && (a == b || a == c || b == c))
    Refuse(Coupe(texte, kTexteLong), kPointsDifferentsExiges, resultat);
}

// Three distinct points that are aligned are refused only above the file level and when no other
// code stands.
void LitTriangle(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                 TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  LitTroisPointsDistincts(figure, texte, niveau, a, b, c, resultat);
  if (resultat == 0 && niveau > niveau::kFichier && AlignesTroisPoints(figure, a, b, c)) resultat = kPointsAlignes;
}

// The closing parenthesis is removed only after an opening bracket, so "[AB)" and "AB" are both
// read, while "AB)" keeps its last character and is refused as left-over text.
void LitDemiDroite(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                   TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  std::string t = Coupe(texte, kTexteLong);
  if (!t.empty() && t.front() == '[') {
    t.erase(0, 1);
    if (!t.empty() && t.back() == ')') t.pop_back();
  }
  // Axis names are matched in lower case. An axis is returned alone in a, with b = 0 to show that
  // no second point exists.
  const TNumeroObjet axe = t == "ox" ? kAxeOx : t == "oy" ? kAxeOy : t == "oz" ? kAxeOz : 0;
  if (axe != 0) {
    a = axe;
    b = 0;
    return;
  }
  LitDeuxPointsSepares(figure, t, niveau, a, b, resultat);
}

// Returns either one line object in a with b = 0, or two points. The outer parentheses are
// removed, then a named line is looked for before the text is tried as two point names.
void LitDroite(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
               TNumeroObjet& b, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  a = 0;
  b = 0;
  std::string t = Coupe(texte, kTexteLong);
  if (!t.empty() && t.front() == '(') {
    t.erase(0, 1);
    if (!t.empty() && t.back() == ')') t.pop_back();
  }
  TNumeroObjet droite = 0;
  for (unsigned i = 1; i <= figure.nbObjets && droite == 0; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    if (!NomObjetEst(n, figure, t)) continue;
    const TObjectEntry& e = figure.EntreesObjets[n];
    // A point with this name ends the search with its own message, which is clearer than a failed
    // reading as two points.
    if (e.genre == genres::kPoint) {
      Refuse(t, kPointPasDroite, resultat);
      return;
    }
    // A line defined by two points is passed over, so the text "AB" still ends up as the points A
    // and B.
    if (e.genre == genres::kDroite && e.construction != constructions::kDroiteDeuxPoints) droite = n;
  }
  if (droite != 0) {
    a = droite;
    // The number is returned even for a line that is not valid; the code is set only if none
    // stands already.
    if (resultat == 0 && figure.EntreesObjets[droite].nonvalide != 0) resultat = kAntecedentNonValide;
    return;
  }
  LitDeuxPointsSepares(figure, t, niveau, a, b, resultat);
}

// Tries coordinate planes, then named planes, then three points. A single plane object is returned
// in a, with b and c at 0.
void LitPlan(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a, TNumeroObjet& b,
             TNumeroObjet& c, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  a = kPlanOzx;
  b = 0;
  c = 0;
  const std::string t = Coupe(texte, kTexteLong);
  // The letters may come in different orders as long as the text does not end in o: "oxy" and
  // "xoy" both give plane 11.
  if (t.size() == 3 && (t[2] == 'x' || t[2] == 'y' || t[2] == 'z') && t.find('o') != std::string::npos) {
    const bool x = t.find('x') != std::string::npos;
    const bool y = t.find('y') != std::string::npos;
    const bool z = t.find('z') != std::string::npos;
    if (x && y)
      a = kPlanOxy;
    else if (x && z)
      a = kPlanOzx;
    else if (!x && y && z)
      a = kPlanOyz;
    return;
  }
  // Starts after the built-in objects, whose planes were handled just above.
  for (unsigned i = kPremierObjetUtilisateur; i <= figure.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    if (figure.EntreesObjets[n].genre != genres::kPlan || !NomObjetEst(n, figure, t)) continue;
    a = n;
    if (resultat == 0 && figure.EntreesObjets[n].nonvalide != 0) resultat = kAntecedentNonValide;
    return;
  }
  LitTriangle(figure, t, niveau, a, b, c, resultat);
  // Whatever error the triangle reader reported is replaced, because the text could just as well
  // have been meant as the name of a plane.
  if (EstErreur(resultat)) Refuse(t, kPasUnPlan, resultat);
}

// Returns 0 for a text that names no key; capitals and small letters are equal. A single letter or
// digit gives its own character code. A control key gives the letter's code plus 64, so "CTRL-A"
// is 65 + 64 = 129, beyond the plain letters, which end at 90. The combinations with B and M are
// not accepted.
std::uint8_t CodeDeTouche(std::string_view nom) {
  const std::string t = common::MetEnMajuscules(nom.substr(0, kTexteCourt));
  if (t == "ESPACE") return kToucheEspace;
  if (t == "AUCUNE") return kToucheAucune;
  if (t == "MAIN") return kToucheMain;
  if (t.size() == 1 && ((t[0] >= '0' && t[0] <= '9') || (t[0] >= 'A' && t[0] <= 'Z')))
    return static_cast<std::uint8_t>(t[0]);
  if (t.size() == 6 && t.starts_with("CTRL-") && t[5] >= 'A' && t[5] <= 'Z' && t[5] != 'B' && t[5] != 'M')
    return static_cast<std::uint8_t>(t[5] + 64);
  return 0;
}

void LitNomTouche(std::string_view nom, std::uint8_t& touche, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  touche = CodeDeTouche(nom);
  // On a refusal touche is left at 0.
  if (touche == 0) Refuse(nom, kNomTouche, resultat);
}

// The command given as objet is skipped, so it may keep its own key. As numbering starts at 1,
// passing 0 skips none.
bool ToucheDejaUtilisee(const TFigure& figure, std::uint8_t touche, TNumeroObjet objet) {
  for (unsigned i = 1; i <= figure.nbObjets; ++i) {
    const TObjectEntry& e = figure.EntreesObjets[i];
    if (i != objet && e.genre == genres::kCommande && LitToucheCommande(e) == touche) return true;
  }
  return false;
}

}  // namespace trigonel
