/*
 * Compiles the text of an expression into byte code that works on numbered slots. Successive
 * passes rewrite one string: function names become one-byte tokens, names become capital letters,
 * point pairs become distances, and implied products are written out. A recursive descent then
 * splits the string at its loosest operator and appends operations, operands before the operations
 * that read them. Identical operations are merged, constant ones folded, and the rest written as
 * bytes. Each pass relies on the form left by the one before, and the first failure sets the error
 * code and ends the compilation. Options come from one state shared by all callers.
 */
#include "compute/expression_compiler.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "record/expression_messages.h"
#include "compute/function_library.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"

namespace trigonel {

namespace {

using Octet = std::uint8_t;
namespace tv = type_valeur;
namespace op = operation;

// Holds options, not results, and outlives each compilation. A caller that changes a flag for one
// expression has to restore it, or the next expression is compiled under it.
TEtatCompilateur etatCompilateur;

// The two strings nom and jeton differ in length, so a replacement shortens the text by the length
// of the name less one.
struct NomJeton {
  std::string_view nom;
  Octet jeton;
  bool suivi;  // replaced only where a character follows it
};

// Replaced in this order, each everywhere before the next.
constexpr std::array<NomJeton, 28> kNomsJetons = {{
    {"arccos", jeton::kArcCos, true}, {"arcsin", jeton::kArcSin, true},
    {"arctan", jeton::kArcTan, true}, {"min", jeton::kMin, true},
    {"max", jeton::kMax, true},       {"norm", jeton::kNorm, true},
    {"dist", jeton::kDist, true},     {"anp", jeton::kAnp, true},
    {"cnp", jeton::kCnp, true},       {"abs", jeton::kAbs, true},
    {"cos", jeton::kCos, true},       {"sin", jeton::kSin, true},
    {"tan", jeton::kTan, true},       {"exp", jeton::kExp, true},
    {"int", jeton::kInt, true},       {"ln", jeton::kLn, true},
    {"pi", jeton::kPi, false},        {"sqrt", jeton::kSqrt, true},
    {"vec", jeton::kVec, true},       {"et", jeton::kEt, false},
    {"ou", jeton::kOu, false},        {"non", jeton::kNon, false},
    {"<=", jeton::kInferieurOuEgal, false}, {">=", jeton::kSuperieurOuEgal, false},
    {"<>", jeton::kDifferent, false}, {"rac", jeton::kRac, false},
    {"[", '(', false},                {"]", ')', false},
}};

constexpr bool EstLettre(Octet c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool EstMajuscule(Octet c) { return c >= 'A' && c <= 'Z'; }
constexpr bool EstChiffre(Octet c) { return c >= '0' && c <= '9'; }
constexpr bool EstJetonFonction(Octet c) { return c >= 1 && c <= 31; }
// The tokens whose content must be split at a comma. The form of vec with two points has its own
// token, set by VerifieParentheses.
constexpr bool EstFonctionDeuxArguments(Octet c) {
  return c == jeton::kMin || c == jeton::kMax || c == jeton::kAnp || c == jeton::kCnp ||
         c == jeton::kDist || c == jeton::kVecDeuxPoints;
}

// A point or a vector takes one slot for each coordinate. Functions and sequences take none,
// because they are called by index and their value is not read from a slot.
int CreneauxDuType(Octet type) {
  switch (type) {
    case tv::kPoint:
    case tv::kVecteur:
      return 3;
    case tv::kFonction:
    case tv::kSuite:
      return 0;
    default:
      return 1;
  }
}

int LargeurResultat(Octet type) { return type == tv::kVecteur ? 3 : 1; }

// Cut to the size of the message parameter, so a long text can be passed as it is.
void FixeParametre1(std::string_view texte) { ParametreMessage1.affecte(texte.substr(0, kParametreMessageMax)); }

// Names of the token table become their tokens, found without regard to case.
void CodeFonctions(std::string& texte) {
  // The search runs in a lower-case copy, and each replacement is made in both strings. They keep
  // the same length, so a position found in one is valid in the other and names keep their case.
  std::string copie = texte;
  // A name is looked for only when its first character is in the text, or was put there by
  // an earlier replacement: most expressions hold one or two names of the table.
  std::bitset<256> presents;
  for (char& c : copie) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    presents.set(static_cast<Octet>(c));
  }
  // The order of the table matters: arccos is replaced before cos, which would otherwise leave
  // "arc" followed by a token.
  for (const NomJeton& n : kNomsJetons) {
    if (!presents.test(static_cast<Octet>(n.nom.front()))) continue;
    presents.set(n.jeton);
    std::size_t pos = 0;
    while ((pos = copie.find(n.nom, pos)) != std::string::npos) {
      // A function name at the very end has no argument and stays as letters, so it can still be
      // read as an object's name. Nothing can follow it, hence the break.
      if (n.suivi && pos + n.nom.size() >= copie.size()) break;
      copie.replace(pos, n.nom.size(), 1, static_cast<char>(n.jeton));
      texte.replace(pos, n.nom.size(), 1, static_cast<char>(n.jeton));
      pos += 1;
    }
  }
}

// The name written back for each token: the last entry of the table with that token,
// brackets left as they are.
constexpr std::array<std::string_view, 256> kNomsDesJetons = [] {
  std::array<std::string_view, 256> t{};
  for (const NomJeton& n : kNomsJetons)
    if (n.jeton != '(' && n.jeton != ')') t[n.jeton] = n.nom;
  return t;
}();

std::string DecodeFonctions(std::string_view texte) {
  std::string resultat;
  for (const char ch : texte) {
    const auto c = static_cast<Octet>(ch);
    // This token is not in the table, since it is made from vec later on, and is written back
    // under the same name.
    if (c == jeton::kVecDeuxPoints) {
      resultat += "vec";
      continue;
    }
    if (const std::string_view nom = kNomsDesJetons[c]; !nom.empty())
      resultat += nom;
    else
      resultat += ch;
  }
  return resultat;
}

// Without initializers, so that the compiler's table of 160 is not cleared for every
// expression: each operation is cleared when it is added.
struct Operation {
  Octet code;
  int resultat;
  Octet type;
  Octet nbOperandes;
  std::array<int, 10> operandes;
};

// What a subexpression reports to its parent.
struct Noeud {
  int creneau = 0;
  Octet type = 0;
  Octet operateur = 0;
  // For a comparison: its right operand, which a chained comparison compares again.
  int creneauDroit = 0;
  Octet typeDroit = 0;
};

constexpr std::size_t kOperationsMax = 160;

// Holds the work of one compilation. The public steps are called in the order of their
// declaration: names must be letters before point pairs or implied products can be recognised, and
// the string must be complete before it is parsed. Operations sit in a fixed table, in the order
// in which they will be evaluated.
class Compilation {
 public:
  Compilation(const TFigure& figure, TCompiledExpression& r, std::uint16_t& erreur)
      : figure_(figure), r_(r), erreur_(erreur) {}

  bool ResoutNoms(std::string& t);
  void RemplaceCouplesDePoints(std::string& t) const;
  bool VerifieParentheses(std::string& t);
  bool AssembleCode(std::string_view t);

 private:
  // Returning false lets a failure be recorded and passed up in one return statement.
  bool Erreur(std::uint16_t code) {
    erreur_ = code;
    return false;
  }
  int IndiceLettre(Octet c) const { return EstMajuscule(c) ? c - 'A' : -1; }
  // Letters are given out without gaps, dummies first, so comparing with the total number is
  // enough.
  bool LettreAttribuee(Octet c) const {
    const int i = IndiceLettre(c);
    return i >= 0 && i < r_.nbLettresMuettes + r_.nbObjets;
  }
  // An unassigned letter has type 0, which matches no wanted type in the tests on letters.
  Octet TypeLettre(Octet c) const { return LettreAttribuee(c) ? r_.typeLettre[c - 'A'] : 0; }
  TNumeroObjet TrouveNom(std::string_view nom) const;
  // Gives 0 for a dummy letter as well as for an unassigned one.
  TNumeroObjet ObjetDeLettre(Octet c) const {
    const int j = IndiceLettre(c) - r_.nbLettresMuettes;
    return j >= 0 && j < r_.nbObjets ? r_.objets[static_cast<std::size_t>(j)] : 0;
  }

  bool Construit(std::string_view s, Noeud& n);
  bool ConstruitInfixe(std::string_view s, std::size_t p, Noeud& n);
  bool ConstruitAppel(std::string_view s, Noeud& n);
  bool ConstruitAtome(std::string_view s, Noeud& n);
  // Chooses the message for a form that cannot be parsed: something that starts like a call is
  // told that its parentheses are missing, the rest is a syntax error.
  bool Defaut(std::string_view s) {
    const Octet c = s.empty() ? 0 : static_cast<Octet>(s[0]);
    const bool formeAppel = EstJetonFonction(c) || c == jeton::kMu ||
                            (LettreAttribuee(c) &&
                             (TypeLettre(c) == tv::kFonction || TypeLettre(c) == tv::kSuite));
    return Erreur(formeAppel ? message::kArgumentSansParentheses : message::kSyntaxe);
  }
  bool Constante(Reel6 valeur, int& creneau);
  bool AjouteOperation(Octet code, Octet type, std::initializer_list<int> operandes, int& resultat);

  // Merging, folding and the final code.
  void Substitue(int ancien, int nouveau, std::size_t depuis);
  void DecaleAuDessus(int creneau, int largeur);
  void RetireOperation(std::size_t i);
  void CompacteConstantes();
  bool FusionneIdentiques();
  bool PlieConstantes();
  bool EcritCode();

  const TFigure& figure_;
  TCompiledExpression& r_;
  std::uint16_t& erreur_;
  std::array<Operation, kOperationsMax> ops_;
  std::size_t nbOps_ = 0;
  // The last slot given to a result. It starts at the end of the variables, so intermediate
  // results begin just after them.
  int dernierCreneau_ = creneau::kDerniereVariable;
  int racine_ = 0;
  // Used for plane equations: the slots whose value depends on X, Y or Z.
  std::array<bool, kCreneauxBloc> dependants_{};
};

// The genres are tried in a fixed order, so a name borne by both a number and a point gives the
// number.
TNumeroObjet Compilation::TrouveNom(std::string_view nom) const {
  for (const Octet genre : {tv::kNombre, tv::kVecteur, tv::kFonction, tv::kPoint, tv::kSuite}) {
    const TNumeroObjet n = TrouveObjetDeGenre(nom, genre, figure_);
    if (n != 0) return n;
  }
  return 0;
}

// Replaces each name by one capital letter, in the order of first appearance after the dummies.
// With a dummy x and a number a, "a*x+a" becomes "B*A+B".
bool Compilation::ResoutNoms(std::string& t) {
  // The dummies take their slots first and according to their types, so three numbers occupy three
  // consecutive slots.
  int creneauMuette = creneau::kPremiereMuette;
  for (int k = 0; k < r_.nbLettresMuettes; ++k) {
    r_.premierCreneau[static_cast<std::size_t>(k)] = static_cast<Octet>(creneauMuette);
    r_.typeLettre[static_cast<std::size_t>(k)] = r_.typesMuettes[static_cast<std::size_t>(k)];
    creneauMuette += CreneauxDuType(r_.typesMuettes[static_cast<std::size_t>(k)]);
  }
  r_.prochainCreneau = creneau::kAvantVariables;
  r_.nbObjets = 0;
  const bool recurrence =
      etatCompilateur.suiteConstruction == constructions::kSuiteRecurrenteOrdre1 || etatCompilateur.suiteConstruction == constructions::kSuiteRecurrenteOrdre2;
  const std::uint16_t erreurTerme =
      etatCompilateur.suiteConstruction == constructions::kSuiteRecurrenteOrdre2 ? message::kTermeSuiteOrdre2 : message::kTermeSuiteOrdre1;

  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<Octet>(t[i]);
    // Besides letters, the two tokens for earlier terms of a sequence can begin a name.
    if (!EstLettre(c) && c != jeton::kTermePrecedent && c != jeton::kTermeAvantPrecedent) {
      ++i;
      continue;
    }
    TNumeroObjet objet = 0;
    std::size_t longueur = 1;
    // Longer names are tried first, from four characters down to two, so that a name is not cut
    // short by a one-letter name that begins it.
    for (std::size_t l = 4; l >= 2 && objet == 0; --l) {
      if (i + l <= t.size()) {
        objet = TrouveNom(std::string_view(t).substr(i, l));
        if (objet != 0) longueur = l;
      }
    }
    int muette = -1;
    // A dummy is tried before objects of one letter and hides them, but an object with a longer
    // name has already won over the dummy.
    if (objet == 0) {
      for (int k = 0; k < r_.nbLettresMuettes && muette < 0; ++k)
        if (static_cast<Octet>(r_.lettresMuettes[static_cast<std::size_t>(k)]) == c) muette = k;
    }
    if (objet == 0 && muette < 0) objet = TrouveNom(std::string_view(t).substr(i, 1));

    if (objet == 0 && muette < 0) {
      // The whole run of letters, digits and quotes is collected, so that the message shows the
      // name as the user sees it.
      std::size_t fin = i + 1;
      while (fin < t.size()) {
        const auto d = static_cast<Octet>(t[fin]);
        if (!EstLettre(d) && !EstChiffre(d) && d != '\'' && d != '"') break;
        ++fin;
      }
      const std::string nom = t.substr(i, fin - i);
      FixeParametre1(nom);
      auto muetteEst = [&](int k, char lettre) {
        return r_.nbLettresMuettes > k && r_.lettresMuettes[static_cast<std::size_t>(k)] == lettre;
      };
      // A small x typed where the dummy is X gets a message about the capital instead of an
      // unknown name.
      if (nom == "x" && muetteEst(0, 'X')) return Erreur(message::kMajusculeX);
      if (nom == "y" && muetteEst(1, 'Y')) return Erreur(message::kMajusculeY);
      if (nom == "z" && muetteEst(2, 'Z')) return Erreur(message::kMajusculeZ);
      if (recurrence && nom.size() == 1 && nom[0] == etatCompilateur.suiteNom) return Erreur(erreurTerme);
      return Erreur(message::kNomInconnu);
    }

    if (muette >= 0) {
      t[i] = static_cast<char>('A' + muette);
      ++i;
      continue;
    }

    const std::string nom = t.substr(i, longueur);
    const TObjectEntry& entree = figure_.EntreesObjets[objet];
    // In contexts above 1 an object whose access is forbidden cannot be used; in the others the
    // test is skipped.
    if (r_.contexte > 1 && EstAccesInterdit(entree)) {
      FixeParametre1(nom);
      return Erreur(message::kAccesInterdit);
    }
    // Any other term of the sequence being defined, whatever the genre its name finds.
    if (recurrence && nom.size() == 1 && nom[0] == etatCompilateur.suiteNom) {
      FixeParametre1(nom);
      return Erreur(erreurTerme);
    }
    // An invalid object does not stop the compilation. The code stays in erreur_ unless a later
    // failure replaces it.
    if (r_.contexte > 1 && entree.nonvalide) erreur_ = message::kAntecedentNonValide;

    // An object named again reuses its letter and its slots, so it counts once toward the limits.
    int j = -1;
    for (int k = 0; k < r_.nbObjets; ++k)
      if (r_.objets[static_cast<std::size_t>(k)] == objet) j = k;
    if (j < 0) {
      const int creneaux = CreneauxDuType(entree.genre);
      // Two limits are checked before anything is added: the number of letters, and the last slot
      // open to variables, where a vector counts for three.
      if (r_.nbLettresMuettes + r_.nbObjets + 1 > static_cast<int>(kLettres) ||
          r_.prochainCreneau + creneaux > creneau::kDerniereVariable)
        return Erreur(message::kTropDeVariables);
      j = r_.nbObjets;
      r_.objets[static_cast<std::size_t>(j)] = objet;
      ++r_.nbObjets;
      const auto lettre = static_cast<std::size_t>(r_.nbLettresMuettes + j);
      // prochainCreneau holds the last slot given out, so the first one of this object is the
      // next.
      r_.premierCreneau[lettre] = static_cast<Octet>(r_.prochainCreneau + 1);
      r_.typeLettre[lettre] = entree.genre;
      r_.prochainCreneau = static_cast<Octet>(r_.prochainCreneau + creneaux);
    }
    t.replace(i, longueur, 1, static_cast<char>('A' + r_.nbLettresMuettes + j));
    ++i;
  }
  return true;
}

// Two point letters side by side mean their distance: with points A and B, "AB" becomes the dist
// token followed by "(A,B)". The position then jumps past the new text, so its letters are not
// paired again.
void Compilation::RemplaceCouplesDePoints(std::string& t) const {
  std::size_t i = 0;
  while (i + 1 < t.size()) {
    const auto a = static_cast<Octet>(t[i]);
    const auto b = static_cast<Octet>(t[i + 1]);
    if (TypeLettre(a) == tv::kPoint && TypeLettre(b) == tv::kPoint) {
      const std::string distance = {static_cast<char>(jeton::kDist), '(', t[i], ',', t[i + 1], ')'};
      t.replace(i, 2, distance);
      i += distance.size();
    } else {
      ++i;
    }
  }
}

// Checks the balance of parentheses, writes the implied products, then checks how vectors are
// written. The products come before the parsing because the descent splits only at explicit
// operators.
bool Compilation::VerifieParentheses(std::string& t) {
  int profondeur = 0;
  for (const char c : t) {
    if (c == '(') ++profondeur;
    // A negative depth catches ")(", whose final count would be 0.
    if (c == ')' && --profondeur < 0) return Erreur(message::kParenthesage);
  }
  if (profondeur != 0) return Erreur(message::kParenthesage);

  // What can end a left factor. A letter must be a number: a function letter before a parenthesis
  // is a call and must not receive a '*'.
  auto avantProduit = [&](Octet c) {
    if (EstLettre(c)) return TypeLettre(c) == tv::kNombre;
    return c == '!' || c == ')' || EstChiffre(c) || c == jeton::kCarre || c == jeton::kPi;
  };
  auto apresProduit = [](Octet c) {
    return EstJetonFonction(c) || c == '(' || EstLettre(c) || c == jeton::kMu || c == jeton::kPi;
  };
  // With numbers A and B, "2A(B+1)" becomes "2*A*(B+1)". Two digits in a row stay one number, but
  // a digit after '!' starts a new factor.
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const auto a = static_cast<Octet>(t[i]);
    const auto b = static_cast<Octet>(t[i + 1]);
    if ((avantProduit(a) && apresProduit(b)) || ((a == '!' || a == jeton::kCarre) && EstChiffre(b)))
      t.insert(i + 1, 1, '*');
  }

  // A vector letter is accepted only as the sole content of vec( ); elsewhere the message names
  // the object.
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<Octet>(t[i]);
    if (!EstMajuscule(c) || TypeLettre(c) != tv::kVecteur) continue;
    if (i < 2 || static_cast<Octet>(t[i - 2]) != jeton::kVec || t[i - 1] != '(' || i + 1 >= t.size() ||
        t[i + 1] != ')') {
      FixeParametre1(LitNomObjet(ObjetDeLettre(c), figure_));
      return Erreur(message::kEcrireVec);
    }
  }
  // The shortest two-point form, token, parenthesis, letter, comma, letter, parenthesis, has six
  // characters. The comma three places after the token tells it from the form with one vector.
  if (t.size() >= 6) {
    for (std::size_t i = 0; i + 3 < t.size(); ++i)
      if (static_cast<Octet>(t[i]) == jeton::kVec && t[i + 3] == ',') t[i] = static_cast<char>(jeton::kVecDeuxPoints);
  }
  return true;
}

// Rightmost operator of a priority class outside all parentheses.
constexpr bool DansClasse(int classe, Octet c) {
  // Classes run from the loosest binding to the tightest: a comma is split first and a power last.
  // Operators of one class have equal rank.
  switch (classe) {
    case 0:
      return c == ',';
    case 1:
      return c == jeton::kEt || c == jeton::kOu;
    case 2:
      return c == jeton::kNon;
    case 3:
      return c == '<' || c == '=' || c == '>' || c == jeton::kDifferent || c == jeton::kSuperieurOuEgal ||
             c == jeton::kInferieurOuEgal;
    case 4:
      return c == '+' || c == '-';
    case 5:
      return c == jeton::kVectoriel;
    case 6:
      return c == '*' || c == '/';
    case 7:
      return c == '&';
    case 8:
      return c == '^';
    default:
      return false;
  }
}

// Reading from the right makes operators of one class group to the left: "a-b-c" is split at its
// second minus, giving (a-b)-c. The depth therefore rises at ')' and falls at '('.
std::ptrdiff_t TrouveOperateur(std::string_view s, int classe) {
  int profondeur = 0;
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(s.size()) - 1; i >= 0; --i) {
    const auto c = static_cast<Octet>(s[static_cast<std::size_t>(i)]);
    if (c == ')')
      ++profondeur;
    else if (c == '(')
      --profondeur;
    else if (profondeur == 0 && DansClasse(classe, c))
      return i;
  }
  return -1;
}

constexpr int kNbClasses = 9;

// The class of each operator character (the classes share none), -1 for the others.
constexpr std::array<std::int8_t, 256> kClasses = [] {
  std::array<std::int8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    t[static_cast<std::size_t>(c)] = -1;
    for (int classe = 0; classe < kNbClasses; ++classe)
      if (DansClasse(classe, static_cast<Octet>(c))) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(classe);
  }
  return t;
}();

// TrouveOperateur of every class in one pass from the right.
std::array<std::ptrdiff_t, kNbClasses> TrouveOperateurs(std::string_view s) {
  std::array<std::ptrdiff_t, kNbClasses> positions;
  positions.fill(-1);
  int profondeur = 0;
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(s.size()) - 1; i >= 0; --i) {
    const auto c = static_cast<Octet>(s[static_cast<std::size_t>(i)]);
    if (c == ')') {
      ++profondeur;
    } else if (c == '(') {
      --profondeur;
    } else if (profondeur == 0) {
      const int classe = kClasses[c];
      // Only the first operator met for a class is kept, which is its rightmost one.
      if (classe >= 0 && positions[static_cast<std::size_t>(classe)] < 0) positions[static_cast<std::size_t>(classe)] = i;
    }
  }
  return positions;
}

// nbConstantes is the slot number of the last constant, not a count, and starts one below the
// first constant slot. A value already present gives its slot again, so "2*a+2" holds a single 2.
bool Compilation::Constante(Reel6 valeur, int& creneau) {
  for (int s = creneau::kPremiereConstante; s <= r_.nbConstantes; ++s) {
    if (r_.constantes[static_cast<std::size_t>(s - creneau::kPremiereConstante)] == valeur) {
      creneau = s;
      return true;
    }
  }
  if (r_.nbConstantes + 1 > creneau::kDerniereConstante) return Erreur(message::kTropDeConstantes);
  ++r_.nbConstantes;
  r_.constantes[static_cast<std::size_t>(r_.nbConstantes - creneau::kPremiereConstante)] = valeur;
  creneau = r_.nbConstantes;
  return true;
}

// Appends one operation and gives its result the next free slots. Since operands are built before
// this call, each operation stands after those it reads.
bool Compilation::AjouteOperation(Octet code, Octet type, std::initializer_list<int> operandes, int& resultat) {
  if (nbOps_ >= kOperationsMax) return Erreur(message::kSyntaxe);
  bool dependant = false;
  // In plane mode a result that depends on X, Y or Z must stay linear. Sums, differences and
  // opposites pass, a product passes with one dependent factor, and a quotient with an independent
  // divisor: 2*X is accepted, X*Y and 1/X are refused.
  if (etatCompilateur.modeEquationPlan) {
    int nbDependants = 0;
    for (const int s : operandes) nbDependants += dependants_[static_cast<std::size_t>(s)] ? 1 : 0;
    if (nbDependants > 0) {
      const bool accepte = code == op::kSomme || code == op::kDifference || code == op::kOppose ||
                           (code == op::kProduit && nbDependants <= 1) ||
                           (code == op::kQuotient && !dependants_[static_cast<std::size_t>(*(operandes.begin() + 1))]);
      if (!accepte) return Erreur(message::kEquationPlan);
      dependant = true;
    }
  }
  Operation& o = ops_[nbOps_++];
  o = Operation{};
  o.code = code;
  o.type = type;
  o.resultat = dernierCreneau_ + 1;
  o.nbOperandes = static_cast<Octet>(operandes.size());
  std::size_t k = 0;
  for (const int s : operandes) o.operandes[k++] = s;
  // A vector result takes three slots, of which resultat is the first.
  dernierCreneau_ += LargeurResultat(type);
  // Slots past the block are refused at the end; keep the dependency marks in range meanwhile.
  if (dernierCreneau_ >= static_cast<int>(kCreneauxBloc)) return Erreur(message::kTropDeVariables);
  if (dependant) dependants_[static_cast<std::size_t>(o.resultat)] = true;
  resultat = o.resultat;
  return true;
}

// Splits at the loosest operator outside parentheses and builds both sides by recursion. In
// "2+3*4" the sum is found first, so the product becomes its right operand and is evaluated before
// it.
bool Compilation::Construit(std::string_view s, Noeud& n) {
  n = Noeud{};
  if (s.empty()) return Erreur(message::kSyntaxe);
  const std::array<std::ptrdiff_t, kNbClasses> positions = TrouveOperateurs(s);
  for (int classe = 0; classe < kNbClasses; ++classe) {
    const std::ptrdiff_t trouve = positions[static_cast<std::size_t>(classe)];
    if (trouve < 0) continue;
    const auto p = static_cast<std::size_t>(trouve);
    // An operator in last place has no right operand.
    if (p == s.size() - 1) return Defaut(s);
    // Calls with two arguments split their content before building each part, so a comma met here
    // belongs to no such call.
    if (classe == 0) return Erreur(message::kVirguleNonValable);
    if (classe == 2) {
      // A non that does not open its subexpression would lose what stands before it.
      if (p != 0 && static_cast<Octet>(s[0]) != jeton::kNon) return Erreur(message::kSyntaxe);
      Noeud operande;
      if (!Construit(s.substr(1), operande)) return false;
      if (operande.type != tv::kNombre && operande.type != tv::kRelation) return Erreur(message::kSyntaxe);
      // A negation keeps the type of its operand, whether a number or a relation.
      n.type = operande.type;
      n.operateur = jeton::kNon;
      return AjouteOperation(op::kNon, n.type, {operande.creneau}, n.creneau);
    }
    // The rightmost sign is in first place, so it applies to all that follows: "-2^2" is -(2^2),
    // that is -4. In "2*-3" the sign is not first and leaves "2*" on its left, which is refused.
    if (classe == 4 && p == 0) {
      Noeud operande;
      if (!Construit(s.substr(1), operande)) return false;
      if (operande.type != tv::kNombre && operande.type != tv::kVecteur) return Erreur(message::kSyntaxe);
      n.operateur = static_cast<Octet>(s[0]);
      n.type = operande.type;
      // A leading plus adds no operation and reuses the slot of its operand.
      if (s[0] == '+') {
        n.creneau = operande.creneau;
        return true;
      }
      return AjouteOperation(operande.type == tv::kVecteur ? op::kVecteurOppose : op::kOppose, n.type,
                             {operande.creneau}, n.creneau);
    }
    return ConstruitInfixe(s, p, n);
  }
  // No operator stands outside parentheses: what remains is a number, a name, a call, a group or a
  // postfix form.
  return ConstruitAtome(s, n);
}

bool Compilation::ConstruitInfixe(std::string_view s, std::size_t p, Noeud& n) {
  const auto oper = static_cast<Octet>(s[p]);
  Noeud g;
  if (!Construit(s.substr(0, p), g)) return false;
  // A quotient followed by a product or another quotient, and a power of a power, must be written
  // with parentheses. A group reports '(' as its operator, so "(a/b)*c" passes where "a/b*c" does
  // not.
  if (oper == '*' && g.operateur == '/') return Erreur(message::kQuotientProduit);
  if (oper == '/' && g.operateur == '/') return Erreur(message::kQuotientQuotient);
  if (oper == '^' && g.operateur == '^') return Erreur(message::kPuissancePuissance);
  Noeud d;
  if (!Construit(s.substr(p + 1), d)) return false;
  n.operateur = oper;

  auto inferieur = [](Octet c) { return c == '<' || c == jeton::kInferieurOuEgal; };
  auto superieur = [](Octet c) { return c == '>' || c == jeton::kSuperieurOuEgal; };
  // Both comparisons must point the same way. For "1<x<5" the left side is 1<x and has kept the
  // slot of x. That slot is compared with 5 and the two relations are joined, so x is computed
  // once.
  if ((inferieur(oper) && inferieur(g.operateur)) || (superieur(oper) && superieur(g.operateur))) {
    // a<b<c is a<b et b<c.
    if (d.type != tv::kNombre || g.typeDroit != tv::kNombre) return Erreur(message::kTypesIncompatibles);
    int seconde = 0;
    if (!AjouteOperation(DonneCodeOperation(oper, tv::kNombre, tv::kRelation), tv::kRelation,
                         {g.creneauDroit, d.creneau}, seconde))
      return false;
    n.operateur = jeton::kEt;
    n.type = tv::kRelation;
    n.creneauDroit = d.creneau;
    n.typeDroit = d.type;
    return AjouteOperation(op::kEt, tv::kRelation, {g.creneau, seconde}, n.creneau);
  }

  // The switch leaves type at 0 for a combination that is not allowed. A vector can be multiplied
  // by a number only when the number is on the left.
  const Octet a = g.type;
  const Octet b = d.type;
  const bool nombres = a == tv::kNombre && b == tv::kNombre;
  const bool vecteurs = a == tv::kVecteur && b == tv::kVecteur;
  Octet type = 0;
  switch (oper) {
    case '+':
    case '-':
      if (nombres || vecteurs) type = a;
      break;
    case '*':
      if (a == tv::kNombre && (b == tv::kNombre || b == tv::kVecteur)) type = b;
      break;
    case '/':
      if ((a == tv::kNombre || a == tv::kVecteur) && b == tv::kNombre) type = a;
      break;
    case '^':
      if ((a == tv::kNombre || a == tv::kVecteur) && b == tv::kNombre) type = tv::kNombre;
      break;
    case '&':
      if (vecteurs) type = tv::kNombre;
      break;
    case jeton::kVectoriel:
      if (vecteurs) type = tv::kVecteur;
      break;
    case '=':
    case jeton::kDifferent:
      if (nombres || vecteurs) type = tv::kRelation;
      break;
    case '<':
    case '>':
    case jeton::kInferieurOuEgal:
    case jeton::kSuperieurOuEgal:
      if (nombres) type = tv::kRelation;
      break;
    case jeton::kEt:
    case jeton::kOu:
      if (a == tv::kRelation && b == tv::kRelation) type = tv::kRelation;
      break;
    default:
      break;
  }
  if (type == 0) return Erreur(message::kTypesIncompatibles);
  n.type = type;
  // The right operand is kept for a comparison that may follow in a chain.
  if (type == tv::kRelation) {
    n.creneauDroit = d.creneau;
    n.typeDroit = d.type;
  }
  if (oper == '&' || oper == jeton::kVectoriel) r_.metrique = true;

  if (oper == '^') {
    // A constant is recognised by its slot. Folding has not taken place yet, so an exponent
    // written (1+1) is not one here.
    const bool exposantConstant = d.creneau >= creneau::kPremiereConstante && d.creneau <= creneau::kDerniereConstante;
    const Reel6 k = exposantConstant
                        ? r_.constantes[static_cast<std::size_t>(d.creneau - creneau::kPremiereConstante)]
                        : 0;
    // The only power of a vector is its square, which gives the square of its norm.
    if (a == tv::kVecteur) {
      if (!exposantConstant || k != 2) return Erreur(message::kSyntaxe);
      r_.metrique = true;
      return AjouteOperation(op::kCarreNorme, tv::kNombre, {g.creneau}, n.creneau);
    }
    // Whole exponents below 10 avoid the general power: x^2 is a square, x^3 a cube and x^4 an
    // integer power, while x^0.5 and x^12 use the real power.
    if (exposantConstant && std::fabs(k) < 10 && std::fabs(k - Round(k)) < 1e-10) {
      if (Round(k) == 2) return AjouteOperation(op::kCarre, tv::kNombre, {g.creneau}, n.creneau);
      if (Round(k) == 3) return AjouteOperation(op::kCube, tv::kNombre, {g.creneau}, n.creneau);
      return AjouteOperation(op::kPuissanceEntiere, tv::kNombre, {g.creneau, d.creneau}, n.creneau);
    }
    return AjouteOperation(op::kPuissanceReelle, tv::kNombre, {g.creneau, d.creneau}, n.creneau);
  }
  return AjouteOperation(DonneCodeOperation(oper, a, type), type, {g.creneau, d.creneau}, n.creneau);
}

// The first character is a function token, mu, or the letter of a function or sequence. The
// shortest call has four characters, as in f(x).
bool Compilation::ConstruitAppel(std::string_view s, Noeud& n) {
  const auto f = static_cast<Octet>(s[0]);
  if (s.size() < 4 || s[1] != '(' || s.back() != ')') return Defaut(s);
  const std::string_view contenu = s.substr(2, s.size() - 3);
  n.operateur = f;

  if (EstJetonFonction(f) && EstFonctionDeuxArguments(f)) {
    // The comma is looked for at depth 0, so in "min(max(1,2),3)" the one inside max is skipped.
    const std::ptrdiff_t virgule = TrouveOperateur(contenu, 0);
    if (virgule < 0) return Erreur(message::kVirguleManquante);
    Noeud g;
    Noeud d;
    if (!Construit(contenu.substr(0, static_cast<std::size_t>(virgule)), g)) return false;
    if (!Construit(contenu.substr(static_cast<std::size_t>(virgule) + 1), d)) return false;
    const bool points = f == jeton::kDist || f == jeton::kVecDeuxPoints;
    // Distances and two-point vectors want points; the other two-argument functions want numbers.
    const Octet attendu = points ? tv::kPoint : tv::kNombre;
    if (g.type != attendu || d.type != attendu) return Erreur(message::kSyntaxe);
    if (f == jeton::kDist) r_.metrique = true;
    n.type = f == jeton::kVecDeuxPoints ? tv::kVecteur : tv::kNombre;
    return AjouteOperation(DonneCodeOperation(f, g.type, n.type), n.type, {g.creneau, d.creneau}, n.creneau);
  }

  Noeud argument;
  if (!Construit(contenu, argument)) return false;
  // mu turns a relation into a number without any operation: the slot of the relation is read as
  // it stands.
  if (f == jeton::kMu) {
    if (argument.type != tv::kRelation) return Erreur(message::kMuSansRelation);
    n.creneau = argument.creneau;
    n.type = tv::kNombre;
    return true;
  }
  // Past the case of mu, a relation is not accepted as an argument.
  if (argument.type == tv::kRelation) return Erreur(message::kRelationHorsMu);
  if (f == jeton::kVec) {
    // Around a vector's name, vec changes nothing in the slots; it is accepted only around that
    // single letter and not around an expression.
    if (contenu.size() != 1 || TypeLettre(static_cast<Octet>(contenu[0])) != tv::kVecteur)
      return Erreur(message::kArgumentVecteur);
    n.creneau = argument.creneau;
    n.type = tv::kVecteur;
    return true;
  }
  n.type = tv::kNombre;
  if (f == jeton::kNorm) {
    if (argument.type != tv::kVecteur) return Erreur(message::kSyntaxe);
    r_.metrique = true;
    return AjouteOperation(op::kNorme, tv::kNombre, {argument.creneau}, n.creneau);
  }
  if (argument.type != tv::kNombre) return Erreur(message::kSyntaxe);
  if (EstLettre(f)) {
    // The operation code of a call carries the rank of the object: with one dummy A and objects B
    // and C, calling C gives j = 2, the second call code. A dummy gives j below 1 and cannot be
    // called.
    const int j = IndiceLettre(f) - r_.nbLettresMuettes + 1;  // 1-based index among the variables
    if (j < 1) return Erreur(message::kSyntaxe);
    return AjouteOperation(static_cast<Octet>(op::kPremierAppel - 1 + j), tv::kNombre, {argument.creneau},
                           n.creneau);
  }
  const Octet code = DonneCodeOperation(f, argument.type, tv::kNombre);
  if (code == 0) return Erreur(message::kSyntaxe);
  return AjouteOperation(code, tv::kNombre, {argument.creneau}, n.creneau);
}

// Postfix signs are tested first, so that in "f(x)!" the factorial applies to the whole call.
bool Compilation::ConstruitAtome(std::string_view s, Noeud& n) {
  const auto premier = static_cast<Octet>(s[0]);
  const auto dernier = static_cast<Octet>(s.back());
  if (dernier == '!' || dernier == jeton::kCarre) {
    Noeud operande;
    if (!Construit(s.substr(0, s.size() - 1), operande)) return false;
    n.operateur = dernier;
    n.type = tv::kNombre;
    if (dernier == '!') {
      if (operande.type != tv::kNombre) return Erreur(message::kSyntaxe);
      return AjouteOperation(op::kFactorielle, tv::kNombre, {operande.creneau}, n.creneau);
    }
    if (operande.type == tv::kVecteur) {
      r_.metrique = true;
      return AjouteOperation(op::kCarreNorme, tv::kNombre, {operande.creneau}, n.creneau);
    }
    if (operande.type != tv::kNombre) return Erreur(message::kSyntaxe);
    return AjouteOperation(op::kCarre, tv::kNombre, {operande.creneau}, n.creneau);
  }
  if (EstJetonFonction(premier) || premier == jeton::kMu) return ConstruitAppel(s, n);
  if (premier == '(') {
    if (s.size() < 3 || dernier != ')') return Defaut(s);
    if (!Construit(s.substr(1, s.size() - 2), n)) return false;
    // Set after the content is built, to hide its operator from the checks on quotients and
    // powers.
    n.operateur = '(';
    return true;
  }
  if (EstLettre(premier)) {
    const Octet type = TypeLettre(premier);
    if (type == tv::kFonction || type == tv::kSuite) return ConstruitAppel(s, n);
    // A letter of a plain value must stand alone; its slot was fixed when names were resolved.
    if (s.size() != 1 || !LettreAttribuee(premier)) return Defaut(s);
    n.creneau = r_.premierCreneau[static_cast<std::size_t>(premier - 'A')];
    n.type = type;
    return true;
  }
  n.type = tv::kNombre;
  if (premier == jeton::kPi) {
    if (s.size() != 1) return Defaut(s);
    // Pi is stored among the constants like a typed number, so operations on it can be folded.
    return Constante(kPi, n.creneau);
  }
  int points = 0;
  for (const char c : s) {
    if (c == '.')
      ++points;
    else if (!EstChiffre(static_cast<Octet>(c)))
      return Defaut(s);
  }
  // A decimal point needs digits on both sides: 0.5 is read, ".5" and "5." are refused.
  if (points > 1 || s.front() == '.' || s.back() == '.') return Defaut(s);
  Reel6 valeur = 0;
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  // The conversion must use the whole string, otherwise the rest would be silently lost.
  if (ec != std::errc() || fin != s.data() + s.size()) return Defaut(s);
  return Constante(valeur, n.creneau);
}

// Redirects the readers of a removed result. The search can start at depuis because no earlier
// operation reads a later result; the root is redirected too.
void Compilation::Substitue(int ancien, int nouveau, std::size_t depuis) {
  for (std::size_t i = depuis; i < nbOps_; ++i)
    for (std::size_t k = 0; k < ops_[i].nbOperandes; ++k)
      if (ops_[i].operandes[k] == ancien) ops_[i].operandes[k] = nouveau;
  if (racine_ == ancien) racine_ = nouveau;
}

// The intermediate slots above a removed result move down.
void Compilation::DecaleAuDessus(int creneauRetire, int largeur) {
  auto decale = [&](int& s) {
    // Slots of dummies, constants and variables are not moved. Closing the gap leaves room below
    // the limit that EcritCode checks.
    if (s > creneauRetire && s > creneau::kDerniereVariable) s -= largeur;
  };
  for (std::size_t i = 0; i < nbOps_; ++i) {
    decale(ops_[i].resultat);
    for (std::size_t k = 0; k < ops_[i].nbOperandes; ++k) decale(ops_[i].operandes[k]);
  }
  decale(racine_);
  dernierCreneau_ -= largeur;
}

void Compilation::RetireOperation(std::size_t i) {
  for (std::size_t k = i + 1; k < nbOps_; ++k) ops_[k - 1] = ops_[k];
  --nbOps_;
}

// Constants that nothing reads any more are removed and the others move down.
void Compilation::CompacteConstantes() {
  // Constants still in use move down in order, and a table from old to new slot then renumbers the
  // operands. If only the third of three constants is still read, it moves to the first place and
  // the other two places are cleared.
  std::array<int, creneau::kDerniereConstante + 1> nouveau{};
  int suivant = creneau::kPremiereConstante - 1;
  for (int s = creneau::kPremiereConstante; s <= r_.nbConstantes; ++s) {
    bool lue = racine_ == s;
    for (std::size_t i = 0; i < nbOps_ && !lue; ++i)
      for (std::size_t k = 0; k < ops_[i].nbOperandes; ++k) lue = lue || ops_[i].operandes[k] == s;
    if (!lue) continue;
    ++suivant;
    nouveau[static_cast<std::size_t>(s)] = suivant;
    r_.constantes[static_cast<std::size_t>(suivant - creneau::kPremiereConstante)] =
        r_.constantes[static_cast<std::size_t>(s - creneau::kPremiereConstante)];
  }
  auto renumerote = [&](int& s) {
    if (s >= creneau::kPremiereConstante && s <= r_.nbConstantes) s = nouveau[static_cast<std::size_t>(s)];
  };
  for (std::size_t i = 0; i < nbOps_; ++i)
    for (std::size_t k = 0; k < ops_[i].nbOperandes; ++k) renumerote(ops_[i].operandes[k]);
  renumerote(racine_);
  for (int s = suivant + 1; s <= r_.nbConstantes; ++s)
    r_.constantes[static_cast<std::size_t>(s - creneau::kPremiereConstante)] = 0;
  r_.nbConstantes = static_cast<Octet>(suivant);
}

// Keeps the first of several identical operations and redirects readers of the others to it. In
// "(a+b)*(a+b)" three operations become two, and the product reads one slot twice. Operands are
// compared in order, so a+b and b+a stay separate.
bool Compilation::FusionneIdentiques() {
  std::size_t j = 1;
  while (j < nbOps_) {
    bool fusionnee = false;
    for (std::size_t i = 0; i < j && !fusionnee; ++i) {
      const Operation& a = ops_[i];
      const Operation& b = ops_[j];
      if (a.code != b.code || a.type != b.type || a.nbOperandes != b.nbOperandes) continue;
      if (!std::equal(a.operandes.begin(), a.operandes.begin() + a.nbOperandes, b.operandes.begin())) continue;
      // Copied before the removal, which moves the following operations over the places that a and
      // b refer to.
      const int retire = b.resultat;
      const int largeur = LargeurResultat(b.type);
      const int garde = a.resultat;
      RetireOperation(j);
      Substitue(retire, garde, j);
      DecaleAuDessus(retire, largeur);
      fusionnee = true;
    }
    // After a merge, the next operation has moved into place j and must be examined in turn.
    if (!fusionnee) ++j;
  }
  return true;
}

// Goes forward through the operations, so a folded result can make a later one constant: in
// "2*3+1" the product becomes 6 and the sum then becomes 7.
bool Compilation::PlieConstantes() {
  auto estConstante = [&](int s) { return s >= creneau::kPremiereConstante && s <= r_.nbConstantes; };
  std::size_t i = 0;
  while (i < nbOps_) {
    // A copy, since the operation is removed before its result slot is last used.
    const Operation o = ops_[i];
    // Operations with codes above 50 are not folded, even with constant operands, and stay in the
    // code.
    bool toutesConstantes = o.code <= 50 && o.nbOperandes > 0;
    for (std::size_t k = 0; k < o.nbOperandes && toutesConstantes; ++k) toutesConstantes = estConstante(o.operandes[k]);
    if (!toutesConstantes) {
      ++i;
      continue;
    }
    auto valeur = [&](std::size_t k) {
      return r_.constantes[static_cast<std::size_t>(o.operandes[k] - creneau::kPremiereConstante)];
    };
    Reel6 resultat = 0;
    bool echec = false;
    if (o.nbOperandes == 1)
      AppliqueFonctionUnaire(o.code, valeur(0), resultat, echec);
    else
      AppliqueFonctionBinaire(o.code, valeur(0), valeur(1), resultat, echec);
    // A constant part that cannot be computed makes the whole expression an error at this stage.
    if (echec) return Erreur(message::kCalculImpossible);
    RetireOperation(i);
    // When the slots are full, constants that have no reader left are dropped before giving up.
    // The result is already computed, so its operands may be renumbered.
    if (r_.nbConstantes + 1 > creneau::kDerniereConstante) CompacteConstantes();
    if (r_.nbConstantes + 1 > creneau::kDerniereConstante) return Erreur(message::kTropDeConstantes);
    ++r_.nbConstantes;
    r_.constantes[static_cast<std::size_t>(r_.nbConstantes - creneau::kPremiereConstante)] = resultat;
    Substitue(o.resultat, r_.nbConstantes, i);
    DecaleAuDessus(o.resultat, LargeurResultat(o.type));
  }
  // The operands of folded operations are still stored; removing them lets a fully folded
  // expression end with one constant in the first slot.
  CompacteConstantes();
  return true;
}

// Writes the type, the number of objects and the number of dummies, then the objects, the types of
// the dummies, and for each operation its code, result slot and operands. Two short forms hold no
// operation: length 0 for a constant and length 4 for a lone name.
bool Compilation::EcritCode() {
  r_.constante = nbOps_ == 0 && r_.nbConstantes == creneau::kPremiereConstante &&
                 racine_ == creneau::kPremiereConstante;
  std::array<Octet, kOctetsCodeEnregistrement>& c = r_.code;
  c.fill(0);
  c[0] = r_.typeVoulu;
  c[1] = r_.nbObjets;
  c[2] = r_.nbLettresMuettes;
  if (r_.constante) {
    r_.longueurCode = 0;
    return true;
  }
  if (nbOps_ == 0) {
    // A lone variable names its object; a lone dummy its argument number.
    if (racine_ >= creneau::kPremiereMuette && racine_ < creneau::kPremiereConstante) {
      c[1] = 0;
      c[3] = static_cast<Octet>(racine_ - 3);
    } else {
      c[1] = 1;
      // The object is the one whose first slot is the root, since an expression made of a name
      // alone reads that slot directly.
      TNumeroObjet objet = 0;
      for (int k = r_.nbLettresMuettes; k < r_.nbLettresMuettes + r_.nbObjets; ++k)
        if (r_.premierCreneau[static_cast<std::size_t>(k)] == racine_) objet = ObjetDeLettre(static_cast<Octet>('A' + k));
      if (objet == 0) return Erreur(message::kSyntaxe);
      c[3] = objet;
    }
    r_.longueurCode = 4;
    return true;
  }
  // The last operation must produce the root. Nothing reads its slot afterwards, so it can be sent
  // to the result slot without changing any operand.
  if (ops_[nbOps_ - 1].resultat != racine_) return Erreur(message::kSyntaxe);
  // Checked only now, because merging and folding may have brought the slots back within range.
  if (dernierCreneau_ > creneau::kDernierIntermediaire) return Erreur(message::kTropDeVariables);
  ops_[nbOps_ - 1].resultat = creneau::kResultat;

  std::size_t pos = 3;
  // Refuses to write past the size of a block, and place then stays false for the rest of the
  // writing.
  auto ecrit = [&](int octet) {
    if (pos >= kOctetsCodeBloc) return false;
    c[pos++] = static_cast<Octet>(octet);
    return true;
  };
  bool place = true;
  for (int k = 0; k < r_.nbObjets; ++k) place = place && ecrit(r_.objets[static_cast<std::size_t>(k)]);
  for (int k = 0; k < r_.nbLettresMuettes; ++k) place = place && ecrit(r_.typesMuettes[static_cast<std::size_t>(k)]);
  for (std::size_t i = 0; i < nbOps_ && place; ++i) {
    const Operation& o = ops_[i];
    place = ecrit(o.code) && ecrit(o.resultat);
    // Calls alone also store how many operands follow.
    if (o.code >= op::kPremierAppel) place = place && ecrit(o.nbOperandes);
    for (std::size_t k = 0; k < o.nbOperandes; ++k) place = place && ecrit(o.operandes[k]);
  }
  // The code must fit an evaluation block.
  if (!place) return Erreur(message::kStructureSaturee);
  r_.longueurCode = static_cast<Octet>(pos);
  return true;
}

// Resets what depends on one expression, parses the text, checks its type and runs the final
// passes. The names must already be letters with slots.
bool Compilation::AssembleCode(std::string_view t) {
  r_.metrique = false;
  r_.nbConstantes = creneau::kPremiereConstante - 1;
  dependants_.fill(false);
  // The first three dummy slots are taken to be X, Y and Z, so in this mode the caller has to
  // declare these three numbers first.
  if (etatCompilateur.modeEquationPlan)
    for (int s = creneau::kPremiereMuette; s < creneau::kPremiereMuette + 3; ++s) dependants_[static_cast<std::size_t>(s)] = true;
  Noeud tout;
  if (!Construit(t, tout)) return false;
  r_.operateurPrincipal = static_cast<char>(tout.operateur);
  racine_ = tout.creneau;
  // With the check off, an expression of another type is compiled all the same. In both cases
  // typeVoulu then takes the type found, which goes into byte 0 of the code.
  if (etatCompilateur.verificationType && tout.type != r_.typeVoulu) {
    if (r_.typeVoulu == tv::kNombre) return Erreur(message::kPasNumerique);
    if (r_.typeVoulu == tv::kVecteur) return Erreur(message::kPasVectorielle);
    if (r_.typeVoulu == tv::kRelation) return Erreur(message::kPasRelation);
  }
  r_.typeVoulu = tout.type;
  // The order matters: folding removes constants and operations that the writing must not see, and
  // its compaction is what lets a single constant be recognised.
  return FusionneIdentiques() && PlieConstantes() && EcritCode();
}

}  // namespace

TEtatCompilateur& EtatCompilateur() { return etatCompilateur; }

// Puts every option back to its default value.
void InitialiseCompilateur() { etatCompilateur = TEtatCompilateur{}; }

// The type on the left chooses between the number and vector forms. For a product it is a number
// in both cases, so the type of the result decides. A token without an operation gives 0, which
// ConstruitAppel treats as an error.
std::uint8_t DonneCodeOperation(std::uint8_t j, std::uint8_t typeGauche, std::uint8_t typeResultat) {
  const bool vecteur = typeGauche == tv::kVecteur;
  switch (j) {
    case '+':
      return vecteur ? op::kSommeVecteurs : op::kSomme;
    case '-':
      return vecteur ? op::kDifferenceVecteurs : op::kDifference;
    case '*':
      return typeResultat == tv::kVecteur ? op::kNombreFoisVecteur : op::kProduit;
    case '/':
      return vecteur ? op::kVecteurParNombre : op::kQuotient;
    case '^':
      return op::kPuissanceReelle;
    case '&':
      return op::kProduitScalaire;
    case jeton::kVectoriel:
      return op::kProduitVectoriel;
    case '=':
      return vecteur ? op::kVecteursEgaux : op::kEgal;
    case jeton::kDifferent:
      return vecteur ? op::kVecteursDifferents : op::kDifferent;
    case '<':
      return op::kInferieur;
    case '>':
      return op::kSuperieur;
    case jeton::kInferieurOuEgal:
      return op::kInferieurOuEgal;
    case jeton::kSuperieurOuEgal:
      return op::kSuperieurOuEgal;
    case jeton::kEt:
      return op::kEt;
    case jeton::kOu:
      return op::kOu;
    case '!':
      return op::kFactorielle;
    case jeton::kCarre:
      return vecteur ? op::kCarreNorme : op::kCarre;
    case jeton::kNon:
      return op::kNon;
    case jeton::kSqrt:
    case jeton::kRac:
      return op::kRacine;
    case jeton::kCos:
      return op::kCos;
    case jeton::kSin:
      return op::kSin;
    case jeton::kTan:
      return op::kTan;
    case jeton::kArcCos:
      return op::kArcCos;
    case jeton::kArcSin:
      return op::kArcSin;
    case jeton::kArcTan:
      return op::kArcTan;
    case jeton::kExp:
      return op::kExp;
    case jeton::kLn:
      return op::kLn;
    case jeton::kInt:
      return op::kEnt;
    case jeton::kAbs:
      return op::kAbs;
    case jeton::kMin:
      return op::kMin;
    case jeton::kMax:
      return op::kMax;
    case jeton::kAnp:
      return op::kAnp;
    case jeton::kCnp:
      return op::kCnp;
    case jeton::kNorm:
      return op::kNorme;
    case jeton::kDist:
      return op::kDistance;
    case jeton::kVecDeuxPoints:
      return op::kVecteurDeuxPoints;
    default:
      break;
  }
  return 0;
}

// The text grows by one character at each square sign, and the search resumes after the inserted
// "^2".
void RemplaceCarreParPuissance(std::string& texte) {
  std::size_t pos = 0;
  while ((pos = texte.find(static_cast<char>(jeton::kCarre), pos)) != std::string::npos) {
    texte.replace(pos, 1, "^2");
    pos += 2;
  }
}

// On success the stored text is replaced by the dummy letters followed by the expression with its
// names coded as letters. With garderReecrit it also shows distances and squares in rewritten
// form. On failure the text of the record is left as it was given.
void CompileExpression(const TFigure& figure, TCompiledExpression& record, bool garderReecrit,
                       std::uint16_t& erreur) {
  erreur = message::kAucune;
  std::string t(record.texte.texte());
  // The whole text is the default message parameter; a more precise failure replaces it with a
  // name.
  FixeParametre1(t);
  Compilation c(figure, record, erreur);
  // Functions are coded before names are resolved, so that the letters of cos are not taken for
  // objects.
  CodeFonctions(t);
  if (!c.ResoutNoms(t)) return;
  // Taken before squares and point pairs are rewritten, so by default these stay as they were
  // typed.
  std::string copie = t;
  RemplaceCarreParPuissance(t);
  c.RemplaceCouplesDePoints(t);
  if (garderReecrit) copie = t;
  // Spaces go only after the names are resolved: until then they separate two short names that
  // would otherwise read as one longer name.
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  if (t.size() > kTexteCompileMax) {
    erreur = message::kDonneeIncorrecte;
    return;
  }
  if (!c.VerifieParentheses(t)) return;
  // Checked a second time because the implied products have lengthened the text.
  if (t.size() > kTexteCompileMax) {
    erreur = message::kDonneeIncorrecte;
    return;
  }
  if (!c.AssembleCode(t)) return;
  const std::string decode = DecodeFonctions(copie);
  if (decode.size() > kTexteCompileMax) {
    erreur = message::kDonneeIncorrecte;
    return;
  }
  std::string texte(record.lettresMuettes.data(), record.nbLettresMuettes);
  texte += decode;
  record.texte.affecte(texte);
}

// The letters before a ';' are dummies of number type: "xy;x+y" declares x and y and compiles
// "x+y". Errors below the input threshold leave the record in place, those at or above it leave it
// null.
void CompileTexte(const TFigure& figure, std::string_view texte, std::uint8_t contexte,
                  std::uint8_t typeVoulu, std::unique_ptr<TCompiledExpression>& record,
                  std::uint16_t& erreur) {
  record = std::make_unique<TCompiledExpression>();
  const std::size_t pointVirgule = texte.find(';');
  if (pointVirgule != std::string_view::npos) {
    // The position of the ';' is also the number of dummies, so it is checked before the arrays
    // are filled.
    if (pointVirgule > kMuettesMax) {
      FixeParametre1(texte);
      erreur = message::kTropDeVariables;
      record.reset();
      return;
    }
    record->nbLettresMuettes = static_cast<std::uint8_t>(pointVirgule);
    for (std::size_t k = 0; k < pointVirgule; ++k) {
      record->lettresMuettes[k] = texte[k];
      record->typesMuettes[k] = type_valeur::kNombre;
    }
    texte.remove_prefix(pointVirgule + 1);
  }
  // Measured after the dummy prefix is removed, so the prefix does not count toward the limit.
  if (texte.size() > kTexteExpressionMax) {
    FixeParametre1(texte);
    erreur = message::kDonneeIncorrecte;
    record.reset();
    return;
  }
  record->contexte = contexte;
  record->typeVoulu = typeVoulu;
  record->texte.affecte(texte);
  CompileExpression(figure, *record, false, erreur);
  if (erreur >= message::kPremiereErreurSaisie) record.reset();
}

}  // namespace trigonel
