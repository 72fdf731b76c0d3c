/*
 * Turns an object's stored record into readable text in two steps: a builder lists the texts of
 * the phrase's slots, then a template has its "#1", "#2" markers replaced by them. The slots come
 * from a table indexed by construction code, from special code for four constructions, or from the
 * two points of an object named by its points. One flag adds backslash mark-up for the formula
 * library, another drops delimiters for analysis. A ';' inside a slot text travels as character
 * 255 and becomes ';' again once the template is filled; reminders are folded only after that.
 */
#include "language/object_phrases.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "compute/display_values.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "language/parameter_text.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr char kPointVirguleMasque = static_cast<char>(255);

constexpr unsigned kChaineDegre = 2342;
constexpr unsigned kChaineRadian = 2343;
constexpr unsigned kChaineEnBoucle = 2352;
// This limit and the next are byte counts that include the mark-up; a longer list is written again
// with plain names.
constexpr std::size_t kListeBalisageMax = 150;
constexpr std::size_t kSommetsBalisageMax = 200;
constexpr std::size_t kRappelSansPliage = 100;
constexpr int kColonnePliage = 77;

// The slots before the object's own name, by construction code; each token is one slot
// kind, digits its parent or parameter numbers. "B" is B(1..nbParents).
struct LigneCreneaux {
  // Both lists are views on arrays that live as long as the row itself, which is why rows belong
  // in a static table and not in temporaries.
  std::initializer_list<unsigned> codes;
  std::initializer_list<std::string_view> creneaux;
};

// Slot order is template order: the first token fills #1, and the object's own name follows the
// last token. For code 10, parents A and B with parameter 3 give "(AB)" and "3", and the own name
// becomes #3. A code belongs in one row, because the index built below keeps the last row that
// lists it.
const LigneCreneaux kCreneauxParCode[] = {
    {{1, 115, 116}, {}},
    {{2, 7, 8, 23, 66, 182, 200}, {"N1"}},
    {{3, 92, 95}, {"N1", "P1", "P2", "P3"}},
    {{44, 69, 87, 88, 96, 121, 178}, {"N1", "P1"}},
    {{91}, {"N1", "P1", "P2"}},
    {{111}, {"N1", "P1", "P2", "I3"}},
    {{74, 75}, {"I1"}},
    {{54, 71, 85, 86, 122, 152, 177, 203, 204}, {"N1", "N2"}},
    {{17, 70}, {"N1", "N2", "N3"}},
    {{97}, {"N1", "N2", "P1"}},
    {{29, 35}, {"N2", "N1"}},
    {{58}, {"N2", "N1", "P1"}},
    {{30}, {"N2", "P1", "N1"}},
    {{153}, {"N2", "N3", "N1"}},
    {{31}, {"N2", "N3", "N4", "N1"}},
    {{39, 40}, {"N3", "L12"}},
    {{73}, {"N4", "Q1"}},
    {{34, 62, 118}, {"N1", "Q2"}},
    {{98}, {"N1", "Q2", "P1"}},
    {{63, 82, 198}, {"N1", "L23"}},
    {{183}, {"N1", "L23", "L45"}},
    {{61}, {"N1", "E"}},
    {{114}, {"N1", "K"}},
    {{64, 89, 93, 94}, {"P1"}},
    {{27}, {"P1", "N1"}},
    {{149}, {"P1", "G"}},
    {{150}, {"P1", "P3", "G"}},
    {{151}, {"P1", "P3", "P4", "G"}},
    {{190}, {"P1", "P2", "K"}},
    {{4, 18, 41}, {"S12"}},
    {{5}, {"H12"}},
    {{6, 65, 112}, {"L12"}},
    {{10}, {"L12", "P1"}},
    {{43, 55}, {"L12", "N3"}},
    {{15, 57, 68, 197}, {"L12", "N3", "N4"}},
    {{208}, {"L12", "N3", "P1"}},
    {{13, 199}, {"L12", "L34"}},
    {{72}, {"L12", "Q3"}},
    {{28, 32}, {"L23", "N1"}},
    {{185}, {"T12"}},
    {{19, 20, 21, 22, 42, 50, 51, 184}, {"T123"}},
    {{52, 179}, {"Q1"}},
    {{9}, {"Q1", "P1", "P2"}},
    {{59}, {"Q1", "P1", "K"}},
    {{49, 120, 201}, {"Q1", "N4", "N5"}},
    {{12}, {"Q1", "F4", "I1", "P3"}},
    {{176}, {"Q1", "Q4"}},
    {{36, 37}, {"Q2", "N1"}},
    {{186}, {"Q2", "L56", "N1"}},
    {{14, 196}, {"Z", "L12", "N3"}},
    {{16}, {"Z", "N1", "N2"}},
    {{67}, {"W", "L12", "P1"}},
    {{33}, {"W", "L23", "P1", "N1"}},
    {{83}, {"W", "T123"}},
    {{99}, {"W", "P1", "P2", "K"}},
    {{45}, {"W", "P1", "P2", "P3", "P4", "K"}},
    {{77, 81, 84, 202}, {"U", "N1"}},
    {{117}, {"U", "N1", "P1"}},
    {{191}, {"U", "N1", "N2", "P1"}},
    {{195}, {"U", "N1", "P1", "N2", "P2"}},
    {{79}, {"U", "N1", "Q2"}},
    {{80}, {"U", "N1", "L23"}},
    {{11}, {"U", "H12", "P1"}},
    {{76, 181}, {"U", "S12", "P1"}},
    {{78}, {"U", "T123"}},
    {{48}, {"U", "Q1", "N4", "P1"}},
    {{205, 206}, {"U", "L12", "P1", "N3", "P2"}},
    {{90}, {"X1", "F1"}},
    {{26}, {"N1", "X4", "F4", "F5", "F6", "I1", "P3"}},
    {{53, 119}, {"K"}},
    {{101, 102, 103, 105, 106, 113}, {"B", "K"}},
    {{25}, {"B", "P1", "P2", "K"}},
    {{60, 173}, {"V"}},
    {{207, 209}, {"O"}},
};

// Maps a construction code to its row number plus one, leaving 0 for codes without a row. Code 1
// gets 1 and code 2 gets 2. The plus one keeps the first row apart from "no row", and the byte
// type limits the table to 255 rows.
constexpr std::array<std::uint8_t, 256> IndexCreneaux() {
  std::array<std::uint8_t, 256> index{};
  std::uint8_t ligne = 0;
  for (const LigneCreneaux& l : kCreneauxParCode) {
    ++ligne;
    for (unsigned code : l.codes) index[code] = ligne;
  }
  return index;
}

// Must stay below the table, since namespace-level objects of one source file are initialised in
// the order of their definitions.
const std::array<std::uint8_t, 256> kIndexCreneaux = IndexCreneaux();

// A digit past the end of the token reads as 0, so "N1" gives a = 1 and b = 0 without a separate
// length check.
unsigned Chiffre(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<unsigned>(s[i] - '0') : 0; }

class Constructeur {
 public:
  // The entry is bound by reference at once, so n has to be a valid object number before
  // construction; CreneauxPhraseObjet checks it.
  Constructeur(TFigure& f, TNumeroObjet n, bool balisage, bool analyse)
      : f_(f), n_(n), e_(f.EntreesObjets[n]), balisage_(balisage), analyse_(analyse) {}

  std::vector<std::string> Construit();

 private:
  TNumeroObjet Parent(unsigned k) const { return LitParentObjet(k, n_, f_); }
  std::string Nom(TNumeroObjet x) const { return LitNomAffiche(x, f_); }
  std::string NomBalise(TNumeroObjet x) const;
  std::string NomParent(unsigned k) const { return NomBalise(Parent(k)); }
  std::string Ensemble(std::initializer_list<unsigned> parents) const;
  std::string Droite(unsigned k, unsigned l, std::string_view ouvre, std::string_view ferme) const;
  std::string Parametre(unsigned k) const {
    return FormeTexteParametre(f_, LitIndiceParametre(k, n_, f_), balisage_);
  }
  // The bounds are parameters k and k + 1: with 0 and 5 the text is "0,5", or the two numbers
  // parted by two blanks in analysis mode.
  std::string Intervalle(unsigned k) const {
    return Parametre(k) + (analyse_ ? "  " : ",") + Parametre(k + 1);
  }
  std::string Touche() const {
    const std::string t = DonneTexteTouche(e_);
    return balisage_ ? "\\" + t + "\\" : t;
  }
  std::string Liste(unsigned a, unsigned b, bool balise) const;
  std::string ListeBornee(unsigned a, unsigned b) const;
  std::string Sommets(bool balise) const;
  std::string NomsEnsemble() const;

  // The single way into the slot list: masking here means that no slot builder has to care about
  // ';' in names, formulas or free text.
  void Ajoute(std::string t) {
    std::replace(t.begin(), t.end(), ';', kPointVirguleMasque);
    creneaux_.push_back(std::move(t));
  }
  void AjouteCreneau(std::string_view genre);
  void AjouteSpeciaux();
  std::string NomPropre() const;

  TFigure& f_;
  TNumeroObjet n_;
  const TObjectEntry& e_;
  bool balisage_;
  bool analyse_;
  std::vector<std::string> creneaux_;
};

std::string Constructeur::NomBalise(TNumeroObjet x) const {
  const std::string nom = Nom(x);
  if (!balisage_) return nom;
  // A line, half-line or segment named by its points: each point is a name of its own, or
  // the text library would draw the second one as an index of the first.
  if (x != 0 && x <= f_.nbObjets && EstNommeParSesPoints(f_.EntreesObjets[x].construction)) {
    // The recursion goes on only towards lower numbers, so it must end even if a record refers to
    // itself or to a later object; such a record falls through to its plain name.
    const TNumeroObjet a = LitParentObjet1(x, f_);
    const TNumeroObjet b = LitParentObjet2(x, f_);
    if (a < x && b < x) return NomBalise(a) + NomBalise(b);
  }
  // Vectors and objects 8 to 13, the axes and coordinate planes of the reminder table below, are
  // written without the "s:" declaration.
  const bool simple = (x <= f_.nbObjets && f_.EntreesObjets[x].genre == genres::kVecteur) || (x >= 8 && x <= 13);
  if (simple) return "\\" + nom + "\\";
  return "\\" + nom + kPointVirguleMasque + "s:" + nom + "\\";
}

// Names written together stay names side by side: with mark-up each is its own span.
std::string Constructeur::Ensemble(std::initializer_list<unsigned> parents) const {
  std::string t;
  for (unsigned k : parents) t += NomParent(k);
  return t;
}

std::string Constructeur::Droite(unsigned k, unsigned l, std::string_view ouvre, std::string_view ferme) const {
  // A null second parent means that the line is a single object, whose name stands without
  // delimiters. With two points A and B the result is "(AB)" for '(' and ')', or "AB" in analysis
  // mode.
  if (Parent(l) == 0) return NomParent(k);
  if (analyse_) return Ensemble({k, l});
  return std::string(ouvre) + Ensemble({k, l}) + std::string(ferme);
}

// Joins parents a to b with ", " and gives an empty text when a > b, which the iterative creation
// relies on for empty groups. Objects named by their points get their brackets here, because their
// marked-up name is just the two points side by side.
std::string Constructeur::Liste(unsigned a, unsigned b, bool balise) const {
  std::string t;
  for (unsigned k = a; k <= b; ++k) {
    const TNumeroObjet p = Parent(k);
    if (!t.empty()) t += ", ";
    // A number beyond the last object must not index the entries; code 0 sends it to the plain
    // branch.
    const std::uint8_t code = p <= f_.nbObjets ? f_.EntreesObjets[p].construction : 0;
    if (EstNommeParSesPoints(code)) {
      const std::string interieur = balise ? NomBalise(p) : LitNomObjet(p, f_);
      if (code == constructions::kDroiteDeuxPoints) t += "(" + interieur + ")";
      else if (code == constructions::kDemiDroite) t += "[" + interieur + ")";
      else t += "[" + interieur + "]";
    } else {
      t += balise ? NomBalise(p) : Nom(p);
    }
  }
  return t;
}

std::string Constructeur::ListeBornee(unsigned a, unsigned b) const {
  // The marked-up list is measured before it is given up, so a list of exactly 150 bytes keeps its
  // mark-up and one of 151 loses it entirely, never in part.
  if (!balisage_) return Liste(a, b, false);
  std::string t = Liste(a, b, true);
  return t.size() > kListeBalisageMax ? Liste(a, b, false) : t;
}

// Consecutive points are written together and other objects stand apart: parents A, B, d, C with d
// not a point give "AB, d, C". The pending run is closed before a non-point and once more after
// the loop, or the last points would be lost.
std::string Constructeur::Sommets(bool balise) const {
  std::string t;
  std::string suite;
  auto fermeSuite = [&] {
    if (suite.empty()) return;
    if (!t.empty()) t += ", ";
    t += suite;
    suite.clear();
  };
  for (unsigned k = 1; k <= e_.nbParents; ++k) {
    const TNumeroObjet p = Parent(k);
    if (p <= f_.nbObjets && f_.EntreesObjets[p].genre == genres::kPoint) {
      suite += balise ? NomBalise(p) : Nom(p);
      continue;
    }
    fermeSuite();
    if (!t.empty()) t += ", ";
    t += balise ? NomBalise(p) : Nom(p);
  }
  fermeSuite();
  return t;
}

std::string Constructeur::NomsEnsemble() const {
  std::string ensemble;
  std::string virgules;
  for (unsigned k = 1; k <= e_.nbParents; ++k) {
    const std::string nom = Nom(Parent(k));
    ensemble += nom;
    if (!virgules.empty()) virgules += ',';
    virgules += nom;
  }
  if (!balisage_) return ensemble;
  return "\\" + ensemble + kPointVirguleMasque + "s:" + virgules + "\\";
}

// The letter picks the slot kind and the digits are parent or parameter numbers. Except for Z in
// analysis mode, a known token adds exactly one slot, even when its text is empty, since a missing
// slot would shift those after it.
void Constructeur::AjouteCreneau(std::string_view g) {
  const unsigned a = Chiffre(g, 1);
  const unsigned b = Chiffre(g, 2);
  switch (g[0]) {
    case 'N': Ajoute(NomParent(a)); break;
    case 'T':
      // The token's length tells the number of points: "T12" joins two parents, "T123" three.
      Ajoute(g.size() == 3 ? Ensemble({a, b}) : Ensemble({a, b, Chiffre(g, 3)}));
      break;
    case 'L': Ajoute(Droite(a, b, "(", ")")); break;
    case 'H': Ajoute(Droite(a, b, "[", ")")); break;
    case 'S': Ajoute(analyse_ ? Ensemble({a, b}) : "[" + Ensemble({a, b}) + "]"); break;
    // Either three points or one object: Q2 with a non-null parent 3 joins parents 2, 3 and 4,
    // otherwise it names parent 2 alone.
    case 'Q': Ajoute(Parent(a + 1) != 0 ? Ensemble({a, a + 1, a + 2}) : NomParent(a)); break;
    case 'P': Ajoute(Parametre(a)); break;
    case 'I': Ajoute(Intervalle(a)); break;
    case 'U': Ajoute(NomBalise(e_.unite)); break;
    case 'W': Ajoute(common::ChaineRessource(EstEnDegres(e_) ? kChaineDegre : kChaineRadian)); break;
    case 'Z':
      // No slot at all in analysis mode, so the following slots move down by one; NomPropre then
      // names both solutions where it finds the other one.
      if (analyse_) break;
      Ajoute(balisage_ ? (EstPremiereSolution(e_) ? "\\1\\" : "\\2\\") : (EstPremiereSolution(e_) ? "1" : "2"));
      break;
    case 'X': {
      const std::string lettre = LettreMuette(f_, n_, a);
      Ajoute(balisage_ ? "\\" + lettre + "\\" : lettre);
      break;
    }
    case 'F': Ajoute(DecodeDefinition(f_, n_, a, TGenreDefinition::kFonction, balisage_, analyse_)); break;
    case 'G': Ajoute(DecodeDefinition(f_, n_, 2, TGenreDefinition::kSuite, balisage_, analyse_)); break;
    case 'E': Ajoute(DecodeDefinition(f_, n_, 1, TGenreDefinition::kEquationPlan, balisage_, analyse_)); break;
    case 'K': Ajoute(Touche()); break;
    case 'V': Ajoute(NomsEnsemble()); break;
    case 'B': Ajoute(ListeBornee(1, e_.nbParents)); break;
    case 'O': {
      std::string t = Sommets(balisage_);
      // Measured on the marked-up text and rebuilt without mark-up when it passes the limit, as in
      // ListeBornee.
      if (balisage_ && t.size() > kSommetsBalisageMax) t = Sommets(false);
      Ajoute(t);
      break;
    }
    default: break;
  }
}

// The constructions whose slots no table row gives.
void Constructeur::AjouteSpeciaux() {
  switch (e_.construction) {
    case constructions::kBarycentre: {
      // The weighted points share one slot: A with weight 2 and B with weight 3 give "(A,2)
      // (B,3)".
      std::string t;
      for (unsigned i = 1; i <= e_.nbParents; ++i) {
        if (i > 1) t += ' ';
        t += "(" + NomParent(i) + "," + Parametre(i) + ")";
      }
      Ajoute(t);
      break;
    }
    case constructions::kCreationIterative: {
      const unsigned w = e_.minuterie;
      // The field minuterie holds the size of the first group here, and the remaining parents are
      // split into two halves. With 8 parents and w = 2, k is 3 and the groups are 1 to 2, 3 to 5
      // and 6 to 8. The test keeps the unsigned subtraction from wrapping when w exceeds the
      // number of parents.
      const unsigned k = e_.nbParents >= w ? (e_.nbParents - w) / 2 : 0;
      Ajoute(ListeBornee(1, w));
      Ajoute(ListeBornee(w + 1, w + k));
      Ajoute(ListeBornee(w + k + 1, e_.nbParents));
      Ajoute(Touche());
      break;
    }
    case constructions::kAffectationsCalculees: {
      // Each of the d targets has one value, a further parent for a point and a parameter for
      // anything else, so parents and parameters add up to 2d. Two numbers and one point give 4
      // parents and 2 parameters, hence d = 3.
      const unsigned d = (e_.nbParametres + e_.nbParents) / 2;
      Ajoute(ListeBornee(1, d));
      std::string valeurs;
      unsigned parametre = 0;
      // Values of point targets are stored after the targets, so the first one is parent d + 1;
      // the two counters advance independently.
      unsigned point = d;
      for (unsigned i = 1; i <= d; ++i) {
        if (i > 1) valeurs += ", ";
        const TNumeroObjet p = Parent(i);
        if (p <= f_.nbObjets && f_.EntreesObjets[p].genre == genres::kPoint)
          valeurs += NomParent(++point);
        else
          valeurs += Parametre(++parametre);
      }
      Ajoute(valeurs);
      Ajoute(Touche());
      break;
    }
    case constructions::kTexte: {
      // The free text may hold ';' itself, which Ajoute masks. Its values are turned into formulas
      // only when mark-up is wanted.
      std::string texte = LitTexteApresNom(n_, f_);
      if (balisage_) ConvertitValEnFormules(f_, texte);
      Ajoute(texte);
      break;
    }
    default: break;
  }
}

// The object's own name; in analysis mode a two-solution point is named with both points.
std::string Constructeur::NomPropre() const {
  const std::uint8_t code = e_.construction;
  if (analyse_ && (code == constructions::kIntersectionDroiteCercle || code == constructions::kIntersectionDeuxCercles)) {
    // Looks for the other intersection of the same two parents: same kind and construction,
    // opposite solution, access not forbidden. Without such a partner the object is named alone.
    for (unsigned i = 1; i <= f_.nbObjets; ++i) {
      const auto autre = static_cast<TNumeroObjet>(i);
      const TObjectEntry& a = f_.EntreesObjets[autre];
      if (autre == n_ || a.genre != e_.genre || a.construction != code || EstAccesInterdit(a)) continue;
      if (LitParentObjet1(autre, f_) != Parent(1) || LitParentObjet2(autre, f_) != Parent(2)) continue;
      if (EstPremiereSolution(a) == EstPremiereSolution(e_)) continue;
      // The first solution's name comes first whichever of the two was asked for, so both objects
      // yield the same text.
      return EstPremiereSolution(e_) ? Nom(n_) + Nom(autre) : Nom(autre) + Nom(n_);
    }
  }
  return NomBalise(n_);
}

std::vector<std::string> Constructeur::Construit() {
  const std::uint8_t code = e_.construction;
  // These objects have no name apart from their points, so the phrase has a single slot and no own
  // name after it. The brackets stay in analysis mode too, unlike those added by Droite.
  if (EstNommeParSesPoints(code)) {
    const std::string points = Ensemble({1, 2});
    if (code == constructions::kDroiteDeuxPoints) Ajoute("(" + points + ")");
    else if (code == constructions::kDemiDroite) Ajoute("[" + points + ")");
    else Ajoute("[" + points + "]");
    // A member is not moved implicitly on return. The move empties the builder, so it serves for
    // one call.
    return std::move(creneaux_);
  }
  // The index is the row number plus one, hence the subtraction. A row without tokens still counts
  // as a row and leaves just the own name.
  if (kIndexCreneaux[code] != 0) {
    for (std::string_view g : kCreneauxParCode[kIndexCreneaux[code] - 1].creneaux) AjouteCreneau(g);
  } else {
    AjouteSpeciaux();
  }
  // Comes after the table or special slots, because the templates number the own name behind the
  // parents and parameters.
  Ajoute(NomPropre());
  if (AProprieteConstruction(code, kVarianteUnite) && e_.unite != 0) {
    // Item k fills slot k: the order-1 sequence's variant has no slot 5, its unit is slot 6.
    if (code == constructions::kSuiteRecurrenteOrdre1) Ajoute("");
    Ajoute(NomBalise(e_.unite));
  }
  return std::move(creneaux_);
}

// Selects the unit wording of a template when the record names a unit object.
bool EstPhraseUnite(const TObjectEntry& e) { return e.unite != 0; }

// The built-in objects' reminders: template and slot texts.
struct RappelPredefini {
  unsigned modele;
  std::array<std::string_view, 4> creneaux;
};

// The escape stops after ff because 's' is not a hexadecimal digit, so the mask character is
// followed by "s:".
constexpr std::string_view kRxyz = "\\Rxyz\xffs:Rxyz\\";

// Indexed by object number minus one, so the order of the rows is fixed by the numbering. Slots
// left out are empty views.
const std::array<RappelPredefini, kObjetsPredefinis> kRappelsPredefinis = {{
    {2371, {"\\Rxyz\xffs:Rxyz\\"}},
    {2377, {"\\Uxyz\xffs:Uxyz\\", "\\Rxyz\xffs:Rxyz\\"}},
    {2374, {"\\time\xffs:time\\"}},
    {2372, {"\\vec(i)\\", kRxyz}},
    {2373, {"\\vec(j)\\", kRxyz}},
    {2376, {"\\vec(k)\\", kRxyz}},
    {2368, {"\\o\\", kRxyz}},
    {2369, {"\\ox\\", kRxyz}},
    {2370, {"\\oy\\", kRxyz}},
    {2375, {"\\oz\\", kRxyz}},
    {2091, {"\\o\\", "\\vec(i)\\", "\\vec(j)\\", "\\oxy\\"}},
    {2091, {"\\o\\", "\\vec(j)\\", "\\vec(k)\\", "\\oyz\\"}},
    {2091, {"\\o\\", "\\vec(k)\\", "\\vec(i)\\", "\\ozx\\"}},
}};

}  // namespace

std::vector<std::string> CreneauxPhraseObjet(TFigure& figure, TNumeroObjet n, bool balisage, bool analyse) {
  if (n == 0 || n > figure.nbObjets) return {};
  return Constructeur(figure, n, balisage, analyse).Construit();
}

std::string ConstruitPhraseObjet(TFigure& figure, TNumeroObjet n, bool balisage, bool analyse) {
  std::string liste;
  // An empty slot still adds its ';', which keeps the later slots at their numbers: "A", "", "B"
  // become "A;;B;".
  for (const std::string& t : CreneauxPhraseObjet(figure, n, balisage, analyse)) liste += t + ';';
  return liste;
}

std::string RemplitModele(std::string_view modele, const std::vector<std::string>& valeurs) {
  // Counts every '#' in the template, even one without a digit after it, to decide between joined
  // and separate filling.
  const auto dieses = std::count(modele.begin(), modele.end(), '#');
  std::string tout;
  if (dieses == 1) {
    // Three values A, B, C become "A;B;C", without a ';' at the end.
    for (std::size_t k = 0; k < valeurs.size(); ++k) tout += (k > 0 ? ";" : "") + valeurs[k];
  }
  std::string resultat;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const char c = i + 1 < modele.size() ? modele[i + 1] : '\0';
    if (modele[i] == '#' && c >= '1' && c <= '9') {
      const auto k = static_cast<std::size_t>(c - '1');
      // Whatever its digit, the lone marker takes the whole list. Otherwise marker k takes value
      // k, and a marker beyond the last value is left as written. Filled-in text is not scanned
      // again, so a '#' inside a name is harmless, and "#12" means slot 1 followed by the
      // character 2.
      if (dieses == 1) resultat += tout;
      else if (k < valeurs.size()) resultat += valeurs[k];
      else resultat.append(modele.substr(i, 2));
      // Steps over the digit, which belongs to the marker.
      ++i;
      continue;
    }
    resultat += modele[i];
  }
  std::replace(resultat.begin(), resultat.end(), kPointVirguleMasque, ';');
  return resultat;
}

std::string RemplitModele(unsigned id, const std::vector<std::string>& valeurs) {
  return RemplitModele(common::ChaineRessource(id), valeurs);
}

// Plain names and no folding. The entry is read before any range check, so the caller must pass an
// existing object number.
std::string EcritPhraseObjet(TFigure& figure, TNumeroObjet n) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  return RemplitModele(LitPhraseConstruction(e.construction, EstPhraseUnite(e)),
                       CreneauxPhraseObjet(figure, n, false, false));
}

// Columns count visible characters: backslashes, declarations and blanks outside parentheses add
// nothing, while blanks inside parentheses do count and are not used for a fold.
void PlieRappel(std::string& phrase) {
  int colonne = 0;
  int profondeur = 0;
  std::size_t blanc = std::string::npos;
  int colonneBlanc = 0;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    const char c = phrase[i];
    if (c == '\\') continue;
    if (c == ';') {
      // Jumps to the backslash that closes the declaration; without one there is no further
      // visible text to measure reliably, and folding ends.
      const std::size_t fin = phrase.find('\\', i + 1);
      if (fin == std::string::npos) break;
      i = fin;
      continue;
    }
    if (c == ' ' && profondeur == 0) {
      blanc = i;
      colonneBlanc = colonne;
    } else {
      ++colonne;
      if (c == '(') ++profondeur;
      if (c == ')') --profondeur;
    }
    // A word longer than the limit is not cut. If no earlier blank was available, the first one
    // reached after it is used.
    if (colonne > kColonnePliage && blanc != std::string::npos) {
      phrase.replace(blanc, 1, "\r ");
      // The replacement is one character longer, so the current character has moved up by one and
      // would otherwise be counted twice.
      if (i >= blanc) ++i;
      // What followed the blank now starts the new line: at column 78 with the blank at 70, the
      // count restarts at 10.
      colonne = colonne - colonneBlanc + 2;
      blanc = std::string::npos;
    }
  }
}

std::string PhraseObjetSansAttributs(TFigure& figure, TNumeroObjet n) {
  if (n == 0 || n > figure.nbObjets) return {};
  if (n <= kObjetsPredefinis) {
    const RappelPredefini& r = kRappelsPredefinis[n - 1];
    std::string phrase = common::ChaineRessource(r.modele);
    for (std::size_t k = 0; k < r.creneaux.size(); ++k) {
      const std::string marque = "#" + std::to_string(k + 1);
      const std::size_t pos = phrase.find(marque);
      // Each marker is replaced once, and a template without it is left alone. The inserted texts
      // hold no '#', so a later search cannot hit them.
      if (pos != std::string::npos) phrase.replace(pos, marque.size(), r.creneaux[k]);
    }
    std::replace(phrase.begin(), phrase.end(), kPointVirguleMasque, ';');
    return common::LimiteTexte(phrase);
  }
  const TObjectEntry& e = figure.EntreesObjets[n];
  std::string phrase;
  // Such an object shows just its name and kind, which keeps its construction out of the reminder.
  // Objects named by their points are excepted.
  if (EstProtegeRappelLimite(e) && !EstNommeParSesPoints(e.construction)) {
    const std::string nom = LitNomAffiche(n, figure);
    phrase = "\\" + nom;
    // The ';' is written directly because this text never passes through a slot list.
    if (e.genre != genres::kVecteur) phrase += ";s:" + nom;
    phrase += "\\ " + common::ChaineRessource(LitNomDeGenre(e.genre));
    return common::LimiteTexte(phrase);
  }
  phrase = RemplitModele(LitPhraseConstruction(e.construction, EstPhraseUnite(e)),
                         CreneauxPhraseObjet(figure, n, true, false));
  if ((e.construction == constructions::kEntierLibreIntervalle ||
       e.construction == constructions::kReelLibreIntervalle) &&
      EstPiloteEnBoucle(e))
    phrase += " (" + common::ChaineRessource(kChaineEnBoucle) + ")";
  std::replace(phrase.begin(), phrase.end(), kPointVirguleMasque, ';');
  // This threshold counts bytes with mark-up, while the fold counts visible columns, so a phrase
  // of more than 100 bytes may come back unfolded. Folding has to follow the unmasking, since it
  // recognises declarations by their ';'.
  if (phrase.size() > kRappelSansPliage) PlieRappel(phrase);
  return common::LimiteTexte(phrase);
}

std::string PhraseObjet(TFigure& figure, TNumeroObjet n) {
  std::string phrase = PhraseObjetSansAttributs(figure, n);
  if (n == 0 || n > figure.nbObjets) return phrase;
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (EstLibreBloque(e)) phrase += " (*)";
  if (e.nonvalide != 0) phrase = "xx " + phrase;
  // Limited a second time because the marks lengthen a text that was already limited. They are
  // added after folding and do not influence where the lines break.
  return common::LimiteTexte(phrase);
}

std::string PHRASEOBJETSANSATTRIBUTS(TFigure* figure, std::uint8_t objet) {
  return figure != nullptr ? PhraseObjetSansAttributs(*figure, objet) : std::string{};
}

std::string PHRASEOBJET(TFigure* figure, std::uint8_t objet) {
  return figure != nullptr ? PhraseObjet(*figure, objet) : std::string{};
}

// Replaces whatever the caller's string held; a null figure or an unknown number gives an empty
// string.
void ANALYSEOBJET(TFigure* figure, std::uint8_t objet, std::string& creneaux) {
  creneaux = figure != nullptr ? ConstruitPhraseObjet(*figure, objet, false, true) : std::string{};
}

// Adds the extents above and below the baseline of the very text DESSINERAPPEL draws, so the space
// reserved matches. The zeros are the result if the measuring call writes nothing.
double HAUTEURRAPPEL(TFigure* figure, std::uint8_t objet) {
  double haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXP(PHRASEOBJET(figure, objet), haut, bas, largeur, ok);
  return haut + bas;
}

void DESSINERAPPEL(platform::Hdc dc, TFigure* figure, std::uint8_t objet, double colonne, double ligne,
                   std::uint8_t couleurFormule, std::uint8_t couleurTexte, std::uint8_t typeFormule,
                   std::uint8_t typeTexte) {
  scribano::EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, PHRASEOBJET(figure, objet), colonne, ligne, couleurFormule,
                                            couleurTexte, typeFormule, typeTexte);
}

}  // namespace trigonel
