// Expression texts of the text library: parsing, the syntax checks, evaluation and the
// derivatives of the tree. Rules: the syntax checks
// agree with the parser; a text that does not parse leaves the results alone; a computed
// value is finite; the derivative of a tree evaluates.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "calc_tree.h"
#include "derivative.h"
#include "evaluation.h"
#include "fuzz_support.h"
#include "platform/headless.h"
#include "scribano/scribano.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace scribano;
  const std::string texte(reinterpret_cast<const char*>(data), size);

  double valeur = -12345;
  std::uint8_t syntaxeOk = 9, calculOk = 9;
  EVALUATE(texte, valeur, syntaxeOk, calculOk);
  if (syntaxeOk == 0) {
    fuzz::Verifie(valeur == -12345 && calculOk == 9, "a text that does not parse leaves the results alone",
                  [&] { return fuzz::Lisible(texte); });
  } else {
    fuzz::Verifie(calculOk == (ErreurCalcul() == 0 ? 1 : 0), "calculOk tells the evaluation error");
    fuzz::Verifie(calculOk == 0 || std::isfinite(valeur), "a computed value is finite",
                  [&] { return std::to_string(valeur) + ": " + fuzz::Lisible(texte); });
  }

  std::uint8_t ok = 9, affichable = 9;
  CHECKSYNTAX(texte, ok, affichable);
  fuzz::Verifie(ok == syntaxeOk && SYNTAX(texte) == (ok != 0), "the syntax checks agree with the parser",
                [&] { return fuzz::Lisible(texte); });

  auto contexte = std::make_unique<TCalcContext>();
  contexte->texte = texte;
  ARBREDECALCULEXT(*contexte);
  fuzz::Verifie((contexte->erreur == 0) == (syntaxeOk != 0) && (contexte->erreur != 0 || contexte->racine),
                "a text parses to a tree exactly when its syntax is right", [&] { return fuzz::Lisible(texte); });
  // The derivatives of the whole tree with respect to variable 0 (the one of the primes) and
  // to the first variable the text names. A text with primes has had its derivatives in the
  // evaluation already: deriving it again would only multiply the work.
  if (contexte->racine && texte.find('\'') == std::string::npos) {
    for (int x = 0; x < kNombreVariables; ++x) contexte->valeursVariables[static_cast<std::size_t>(x)] = 0.5 + x;
    int autre = 1;
    while (autre < kNombreVariables && contexte->nomsVariables[static_cast<std::size_t>(autre)].empty()) ++autre;
    for (int x : {0, autre}) {
      if (x >= kNombreVariables) continue;
      const TCalcNodePtr derivee = DeriveArbre(*contexte->racine, static_cast<std::uint8_t>(x));
      if (!derivee) continue;
      ErreurCalcul() = 0;
      const double d = ValeurArbre(derivee.get(), *contexte);
      fuzz::Verifie(ErreurCalcul() != 0 || std::isfinite(d), "a derivative's value is finite",
                    [&] { return fuzz::Lisible(texte); });
    }
  }
  LIBEREEXT(std::move(contexte));
  return 0;
}
