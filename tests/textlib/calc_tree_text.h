/*
 * Turns source text into a calculation tree and a tree back into one line of text, so that a test
 * can compare a whole tree with a string. Analyse fills a context, and Forme then walks a node and
 * its children with that context, which holds the names that the nodes refer to by number. Source
 * text enters as UTF-8 and is parsed as Windows-1252; variable names are converted back on the way
 * out.
 */
#pragma once

// A compact text of a calculation tree for tests: (op left right), (function args...),
// [parentheses], vec{name}, dist{name}; variables by name, "_" for an empty argument.
#include <string>

#include "calc_tree.h"
#include "platform/cp1252.h"

namespace scribano::test {

// The two quote codes become Windows-1252 guillemets first, because the conversion to UTF-8 reads
// its input in that code page.
inline std::string NomLisible(std::string_view nom) {
  std::string s;
  for (char c : nom) {
    const auto o = static_cast<unsigned char>(c);
    s += o == kCodeGuillemetOuvrant ? '\xAB' : o == kCodeGuillemetFermant ? '\xBB' : c;
  }
  return platform::Cp1252ToUtf8(s);
}

inline std::string NomFonction(const TCalcContext& c, std::uint8_t code) {
  // Indexed directly by code, so the order must follow the function codes and the table must hold
  // at least kNombreFonctionsPredefinies names.
  static const char* const kNoms[] = {
      "arccos", "arcsin", "arctan", "min", "max", "abs", "cos", "sin", "tan", "exp",
      "integrale", "int", "ln", "anp", "cnp", "sqrt", "mu", "norm", "angle", "root",
      "dist", "sigma", "prod", "lim", "bar", "fleche", "hat", "arcor", "arc"};
  if (code < kNombreFonctionsPredefinies) return kNoms[code];
  return c.nomsFonctions[code - kPremiereFonctionUtilisateur];
}

inline std::string NomOperateur(std::uint8_t op) {
  switch (op) {
    case kCodeSupEgal: return ">=";
    case kCodeInfEgal: return "<=";
    case kCodeDifferent: return "<>";
    case kCodeEt: return "et";
    case kCodeOu: return "ou";
    case kCodeNon: return "non";
    case kOperateurScalaire: return "scal";
    case kCodeProduitVectoriel: return "vx";
    // The remaining operator codes are printed as the character they hold, such as + or ^.
    default: return std::string(1, static_cast<char>(op));
  }
}

inline std::string Forme(const TCalcNode* n, const TCalcContext& c) {
  if (n == nullptr) return "null";
  auto f = [&](int k) { return Forme(n->fils[static_cast<std::size_t>(k)].get(), c); };
  // Puts a space before each child, so the caller adds none after the operator or function name.
  auto args = [&](int nombre) {
    std::string s;
    for (int k = 0; k < nombre; ++k) s += " " + f(k);
    return s;
  };
  switch (n->nature) {
    case kNatureOperateur: return "(" + NomOperateur(n->operateur) + args(2) + ")";
    case kNatureFonction1:
    case kNatureFonction2:
    case kNatureFonction3:
    case kNatureFonction4:
      return "(" + NomFonction(c, n->code) + args(NombreFils(n->nature)) + ")";
    case kNatureVariable:
      // Tested first, so that the empty-argument mark never reaches the name lookup.
      if (n->variable == kArgumentVide) return "_";
      return NomLisible(NomVariable(c, n->variable));
    case kNatureNombre: return n->texte;
    case kNatureUnaire: {
      // Words keep a sign apart from a two-operand operator: -(x) prints as (neg [x]), while a
      // subtraction starts with (-.
      const std::string op = n->operateur == '-' ? "neg" : n->operateur == '+' ? "pos"
                                                                                : NomOperateur(n->operateur);
      return "(" + op + args(1) + ")";
    }
    case kNatureParentheses: return "[" + f(0) + "]";
    case kNatureDistance: return "dist{" + n->texte + "}";
    case kNatureSigneVecteur: return std::string(n->operateur == '-' ? "(vneg" : "(vpos") + args(1) + ")";
    case kNatureOperationVecteurs: return "(v" + NomOperateur(n->operateur) + args(2) + ")";
    case kNatureVecteurNomme: return "vec{" + n->texte + "}";
    case kNatureNombreFoisVecteur: return "(n*v" + args(2) + ")";
    case kNatureVecteurParentheses: return "[v " + f(0) + "]";
    case kNatureVecteurSurNombre: return "(v/n" + args(2) + ")";
    default: return "?";
  }
}

// A context parsed from a UTF-8 source text.
inline std::unique_ptr<TCalcContext> Analyse(std::string_view utf8) {
  auto c = std::make_unique<TCalcContext>();
  c->texte = platform::Utf8ToCp1252(utf8);
  // A failed parse still returns the context, with erreur set; a test that needs the tree checks
  // that first.
  ARBREDECALCULEXT(*c);
  return c;
}

}  // namespace scribano::test
