/*
 * Rewrites a typed formula, pass after pass, into the bytes that the parser reads. The passes that
 * replace text build a new string from left to right and swap it in, while the names found on the
 * way go to the variable and function tables of the context. PrepareExpression fixes the order:
 * words, quoted names, declarations, functions, variables, then unwritten products. Later passes
 * rely on the codes of earlier ones: a letter counts as a variable once the function names are
 * gone, and a product is inserted between codes, not letters.
 */
#include "expression_source.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace scribano {

// Position carries meaning: source word k becomes entry k + 14, and the function at 28 + j gets
// function index j. The first match wins, so a word must stand before its own prefixes: "infini"
// before "inf", "integrale" before "int", "arcor" before "arc".
const std::array<std::string_view, kTailleVocabulaire> kVocabulaire = {
    // Source words...
    ">=", "<=", "<>", "et", "ou", "non", "infini", "inf", "pi", "vecteur", "vec", "rac",
    platform::Ansi<"²">(), platform::Ansi<"§">(),
    // ...and what each becomes.
    "\xF2", "\xF3", "\xF7", "\xF4", "\xF5", "\xF6", platform::Ansi<"~¥">(),
    platform::Ansi<"~¥">(), "~p", "\xF8", "\xF8", "sqrt", "^2", "\xFB",
    // Built-in functions, index 0-28.
    "arccos", "arcsin", "arctan", "min", "max", "abs", "cos", "sin", "tan", "exp", "integrale",
    "int", "ln", "anp", "cnp", "sqrt", platform::Ansi<"µ">(), "norm", "angle", "root", "dist",
    "sigma", "prod", "lim", "bar", "fleche", "hat", "arcor", "arc"};

namespace {

constexpr unsigned char kGuillemetOuvrantSource = 0xAB;  // «
constexpr unsigned char kGuillemetFermantSource = 0xBB;  // »
constexpr unsigned char kCodeDist = kCodePremiereFonction + kDist;
constexpr unsigned char kCodePremiereFonctionUtilisateur =
    kCodePremiereFonction + kPremiereFonctionUtilisateur;

// Codes above 0x7F would compare as negative numbers where char is signed, so comparisons go
// through this conversion.
unsigned char Octet(char c) { return static_cast<unsigned char>(c); }
char Caractere(unsigned int c) { return static_cast<char>(static_cast<unsigned char>(c)); }

unsigned char Minuscule(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool EstLettre(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(unsigned char c) { return c >= '0' && c <= '9'; }
// Variable codes start at 0 and are the index in the variable table, hence the single bound.
bool EstCodeVariable(unsigned char c) { return c <= kDerniereVariable; }
bool EstCodeFonction(unsigned char c) {
  return c >= kCodePremiereFonction && c <= kCodeDerniereFonction;
}

// The word at position i of the text, with A-Z lowered.
bool CorrespondSansCasse(std::string_view texte, std::size_t i, std::string_view mot) {
  // An empty word would match everywhere and advance by nothing, which would hang the callers'
  // loops. The subtraction needs i to be at most the text's size, or it wraps.
  if (mot.empty() || texte.size() - i < mot.size()) return false;
  for (std::size_t j = 0; j < mot.size(); ++j)
    if (Minuscule(Octet(texte[i + j])) != Octet(mot[j])) return false;
  return true;
}

// Case counts here, unlike for the built-in words: "A" and "a" are two variables. Unused table
// slots are empty strings and are refused.
bool CorrespondExactement(std::string_view texte, std::size_t i, std::string_view mot) {
  return !mot.empty() && texte.substr(i, mot.size()) == mot;
}

// Copies from position i up to and including the next ')' (to the end without one): the
// characters that name a vector or the points of a distance stay as written.
std::size_t CopieNomEntreParentheses(std::string_view texte, std::size_t i, std::string& sortie) {
  std::size_t fin = texte.find(')', i);
  fin = fin == std::string_view::npos ? texte.size() : fin + 1;
  sortie.append(texte.substr(i, fin - i));
  return fin;
}

// Index just past the 0xFA that closes the guillemet opened at i (the end without one).
std::size_t FinGuillemets(std::string_view texte, std::size_t i, bool* ferme = nullptr) {
  // Nested guillemets are counted, so the end is the closing code that brings the depth back to 0.
  // The callers pass the position of an opening code; without it the count would not start at 1.
  int profondeur = 0;
  for (std::size_t k = i; k < texte.size(); ++k) {
    if (Octet(texte[k]) == kCodeGuillemetOuvrant) ++profondeur;
    if (Octet(texte[k]) == kCodeGuillemetFermant && --profondeur == 0) {
      if (ferme) *ferme = true;
      return k + 1;
    }
  }
  if (ferme) *ferme = false;
  return texte.size();
}

// Outside guillemets, spaces go and source words are replaced: "2 pi" becomes "2~p". Inside, the
// text is kept as typed, so a quoted name may hold spaces or a word such as "et".
void RemplaceMotsCles(std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size() + 16);
  int profondeur = 0;
  std::size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = Octet(texte[i]);
    if (c == kGuillemetOuvrantSource) {
      sortie += Caractere(kCodeGuillemetOuvrant);
      ++profondeur;
      ++i;
      continue;
    }
    if (c == kGuillemetFermantSource) {
      sortie += Caractere(kCodeGuillemetFermant);
      // A closing guillemet without an opening one still gives its code, but the depth stays at 0
      // so that word replacement goes on after it.
      if (profondeur > 0) --profondeur;
      ++i;
      continue;
    }
    if (profondeur == 0) {
      if (c == ' ') {
        ++i;
        continue;
      }
      bool remplace = false;
      for (std::size_t k = 0; k < kNombreMotsSource && !remplace; ++k) {
        if (CorrespondSansCasse(texte, i, kVocabulaire[k])) {
          sortie += kVocabulaire[k + kNombreMotsSource];
          i += kVocabulaire[k].size();
          remplace = true;
        }
      }
      if (remplace) continue;
    }
    sortie += texte[i];
    ++i;
  }
  texte = std::move(sortie);
}

// Starts both tables afresh, then adds each closed name with its two guillemet codes included, as
// CodeVariables will meet it in the text. "~p" is put in first because RemplaceMotsCles writes it
// for "pi".
void ReleveNomsEntreGuillemets(TCalcContext& contexte, std::string_view texte) {
  for (auto& nom : contexte.nomsVariables) nom.clear();
  for (auto& nom : contexte.nomsFonctions) nom.clear();
  contexte.nomsVariables[0] = "~p";
  std::size_t i = 0;
  while (i < texte.size()) {
    if (Octet(texte[i]) == kCodeGuillemetOuvrant) {
      bool ferme = false;
      const std::size_t fin = FinGuillemets(texte, i, &ferme);
      if (ferme) AjouteVariable(contexte, texte.substr(i, fin - i));
      i = fin;
    } else {
      ++i;
    }
  }
}

// Splits one declaration list at its commas.
template <typename Ajout>
void LitListe(std::string_view liste, Ajout ajoute) {
  std::size_t debut = 0;
  // A list without a further comma ends with debut at size + 1, which stops the loop. Empty names
  // are skipped: "a,,b" adds "a" and "b".
  while (debut <= liste.size()) {
    std::size_t fin = liste.find(',', debut);
    if (fin == std::string_view::npos) fin = liste.size();
    if (fin > debut) ajoute(liste.substr(debut, fin - debut));
    debut = fin + 1;
  }
}

// Cuts the declaration part off the text; true when there was one.
bool LitDeclarations(TCalcContext& contexte, std::string& texte) {
  // The search starts after the last closing guillemet, so a ';' inside a quoted name does not
  // begin the declarations.
  const std::size_t dernierGuillemet = texte.rfind(Caractere(kCodeGuillemetFermant));
  const std::size_t depart = dernierGuillemet == std::string::npos ? 0 : dernierGuillemet + 1;
  const std::size_t pointVirgule = texte.find(';', depart);
  if (pointVirgule == std::string::npos) return false;
  // A copy, because the views taken below must outlive the erasure from texte.
  const std::string declarations = texte.substr(pointVirgule);
  texte.erase(pointVirgule);

  // Each list runs to the next marker or to the end.
  std::string_view d = declarations;
  auto prochainMarqueur = [&](std::size_t depuis) {
    const std::size_t f = d.find(";f:", depuis);
    const std::size_t s = d.find(";s:", depuis);
    // npos is the largest value, so min gives the nearer marker, or npos when neither is left.
    return std::min(f, s);
  };
  std::size_t m = prochainMarqueur(0);
  while (m != std::string_view::npos) {
    const bool fonctions = d[m + 1] == 'f';
    // In ";f:f;s:x" the first list starts at 3 and stops at the marker found at 4, giving the
    // function "f"; the second starts at 7 and gives the variable "x".
    const std::size_t debut = m + 3;
    const std::size_t suivant = prochainMarqueur(debut);
    const std::string_view liste =
        d.substr(debut, (suivant == std::string_view::npos ? d.size() : suivant) - debut);
    if (fonctions)
      LitListe(liste, [&](std::string_view nom) { AjouteFonction(contexte, nom); });
    else
      LitListe(liste, [&](std::string_view nom) { AjouteVariable(contexte, nom); });
    m = suivant;
  }
  // A bare ';' also counts as a declaration, with no names; the caller then declares no letter by
  // itself.
  return true;
}

// Replaces each function name by one byte. Quoted names and vector names are copied whole, or
// letters inside them could be read as functions. Built-in names are tried before the user's.
void CodeNomsDeFonctions(const TCalcContext& contexte, std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = Octet(texte[i]);
    if (c == kCodeGuillemetOuvrant) {
      const std::size_t fin = FinGuillemets(texte, i);
      sortie.append(texte, i, fin - i);
      i = fin;
      continue;
    }
    if (c == kCodeVecteur) {
      i = CopieNomEntreParentheses(texte, i, sortie);
      continue;
    }
    bool code = false;
    for (std::size_t j = 0; j < kNombreFonctionsPredefinies && !code; ++j) {
      const std::string_view nom = kVocabulaire[2 * kNombreMotsSource + j];
      if (CorrespondSansCasse(texte, i, nom)) {
        sortie += Caractere(kCodePremiereFonction + j);
        i += nom.size();
        code = true;
        // The point names after dist are copied as written, up to the ')'.
        if (j == kDist) i = CopieNomEntreParentheses(texte, i, sortie);
      }
    }
    for (std::size_t f = 0; f < contexte.nomsFonctions.size() && !code; ++f) {
      const std::string& nom = contexte.nomsFonctions[f];
      if (CorrespondExactement(texte, i, nom)) {
        // The slot in the sorted table gives the code, so nomsFonctions must not change after this
        // pass.
        sortie += Caractere(kCodePremiereFonctionUtilisateur + f);
        i += nom.size();
        code = true;
      }
    }
    if (!code) {
      sortie += texte[i];
      ++i;
    }
  }
  texte = std::move(sortie);
}

// Declares each remaining letter, and each '~' with the character after it, as a variable. For
// "a+b" the table becomes "~p", "b", "a", since a new name goes before older ones of its length.
void DeclareLettres(TCalcContext& contexte, std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = Octet(texte[i]);
    if (c == kCodeGuillemetOuvrant) {
      i = FinGuillemets(texte, i);
    } else if (c == kCodeVecteur || c == kCodeDist) {
      const std::size_t fin = texte.find(')', i);
      i = fin == std::string_view::npos ? texte.size() : fin + 1;
    } else if (EstLettre(c)) {
      AjouteVariable(contexte, texte.substr(i, 1));
      ++i;
    } else if (c == '~' && i + 1 < texte.size()) {
      AjouteVariable(contexte, texte.substr(i, 2));
      i += 2;
    } else {
      ++i;
    }
  }
}

// Writes the table index in place of each name; with "~p", "b", "a" in the table, "a+b" becomes
// the bytes 2, '+', 1. Longer names come first in the table, so a short one cannot cut into them.
// The table is tested before the guillemets because quoted names are entries too.
void CodeVariables(const TCalcContext& contexte, std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = Octet(texte[i]);
    bool code = false;
    for (std::size_t k = 0; k < contexte.nomsVariables.size() && !code; ++k) {
      const std::string& nom = contexte.nomsVariables[k];
      if (CorrespondExactement(texte, i, nom)) {
        sortie += Caractere(static_cast<unsigned int>(k));
        i += nom.size();
        code = true;
      }
    }
    if (code) continue;
    if (c == kCodeGuillemetOuvrant) {
      // A name that found no room in the table stays as written.
      const std::size_t fin = FinGuillemets(texte, i);
      sortie.append(texte, i, fin - i);
      i = fin;
    } else if (c == kCodeVecteur || c == kCodeDist) {
      sortie += texte[i];
      i = CopieNomEntreParentheses(texte, i + 1, sortie);
    } else {
      sortie += texte[i];
      ++i;
    }
  }
  texte = std::move(sortie);
}

// Tells whether a '*' is understood between two neighbours. Two digits give none, so "23" stays
// one number, and a function code on the left gives none, so its argument follows directly.
bool ProduitImplicite(unsigned char a, unsigned char b) {
  const bool bOperande =
      EstCodeVariable(b) || b == '(' || EstCodeFonction(b) || b == kCodeVecteur;
  if ((a == ')' || EstChiffre(a)) && bOperande) return true;
  return (EstCodeVariable(a) || a == '!' || a == ')') && (bOperande || EstChiffre(b));
}

void InsereProduitsImplicites(std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size() * 2);
  std::size_t i = 0;
  while (i < texte.size()) {
    const unsigned char b = Octet(texte[i]);
    // The left neighbour is the last byte written, so the ')' of a copied vector name counts too.
    // With a and b coded, 2a(b+1) becomes 2*a*(b+1).
    if (!sortie.empty() && ProduitImplicite(Octet(sortie.back()), b)) sortie += '*';
    if (b == kCodeVecteur || b == kCodeDist) {
      sortie += texte[i];
      i = CopieNomEntreParentheses(texte, i + 1, sortie);
    } else {
      sortie += texte[i];
      ++i;
    }
  }
  texte = std::move(sortie);
}

// Keeps names unique and sorted by decreasing length. The name goes before the first entry that is
// not longer, an empty slot included, and the rest moves one place down. When every entry is
// longer, the name is dropped.
template <std::size_t N>
void AjouteTrie(std::array<std::string, N>& table, std::string_view nom) {
  if (std::find(table.begin(), table.end(), nom) != table.end()) return;
  const auto place = std::find_if(table.begin(), table.end(),
                                  [&](const std::string& e) { return e.size() <= nom.size(); });
  if (place == table.end()) return;
  std::move_backward(place, table.end() - 1, table.end());
  *place = nom;
}

}  // namespace

void AjouteVariable(TCalcContext& contexte, std::string_view nom) {
  AjouteTrie(contexte.nomsVariables, nom);
}

void AjouteFonction(TCalcContext& contexte, std::string_view nom) {
  if (!contexte.nomsFonctions.back().empty()) return;
  AjouteTrie(contexte.nomsFonctions, nom);
}

bool PrepareExpression(TCalcContext& contexte, std::string& texte) {
  contexte.erreur = 0;
  // Refused before any pass, so the text and the tables are left as they were.
  if (texte.size() > kLongueurTexteMax) {
    contexte.erreur = kErreurTexteTropLong;
    return false;
  }
  RemplaceMotsCles(texte);
  ReleveNomsEntreGuillemets(contexte, texte);
  // Declared names are in the tables before the functions are coded; without declarations
  // the letters left once the functions are coded are the variables.
  const bool declare = LitDeclarations(contexte, texte);
  CodeNomsDeFonctions(contexte, texte);
  if (!declare) DeclareLettres(contexte, texte);
  CodeVariables(contexte, texte);
  InsereProduitsImplicites(texte);

  int equilibre = 0;
  // Totals alone are compared: "((a)" gives 1 and is refused, while ")(" gives 0 and goes on.
  for (char c : texte) equilibre += c == '(' ? 1 : c == ')' ? -1 : 0;
  if (equilibre != 0) {
    contexte.erreur = kErreurParentheses;
    return false;
  }
  // Inserted products can lengthen the text, hence a second check: 200 letters "a" pass the first
  // limit but become 399 bytes.
  if (texte.size() > kLongueurCodeMax) {
    contexte.erreur = kErreurTexteTropLong;
    return false;
  }
  texte += Caractere(kCodeFin);
  // The end mark alone means that nothing was left to parse, as with a source made of spaces or of
  // declarations.
  if (texte.size() == 1) {
    contexte.erreur = kErreurExpressionVide;
    return false;
  }
  return true;
}

// "a~p$b" gives 2: the "a" and the "p". The count stops at 255 to fit the returned byte.
std::uint8_t LongueurAffichee(std::string_view texte) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '~') continue;
    if (texte[i] == '$') {
      ++i;
      continue;
    }
    ++n;
  }
  return static_cast<std::uint8_t>(std::min<std::size_t>(n, 255));
}

}  // namespace scribano
