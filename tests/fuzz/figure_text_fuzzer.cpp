// Figure texts as the engine reads them from files, undo snapshots and hosts (levels 1 and
// 2). Rules: a failing text shows a box; every value of a valid object is finite; the text W
// that the writer gives after a whole read reads back whole and writes W again.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "common/random.h"
#include "fuzz_support.h"
#include "language/engine_startup.h"
#include "platform/headless.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

std::size_t Boites() { return platform::headless::MessageBoxes().size(); }

void VerifieValeursFinies(const TFigure& f, const std::string& texte) {
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    const TObjectEntry& e = f.EntreesObjets[n];
    if (e.nonvalide != 0) continue;
    for (unsigned j = 0; j < e.nbReels; ++j)
      fuzz::Verifie(std::isfinite(f.ValeursObjets[e.indiceReels + j]), "a valid object has finite values", [&] {
        return "object " + LitNomObjet(static_cast<TNumeroObjet>(n), f) + " value " + std::to_string(j + 1) +
               "\ntext:\n" + fuzz::Lisible(texte);
      });
  }
}

// The written text of the figure, empty when the writer refuses it (after its box).
std::string Ecrit(TFigure* f, TTexteFigure& tampon) {
  const std::size_t avant = Boites();
  if (!REMPLITTEXTEFIGURE(f, tampon)) {
    fuzz::Verifie(Boites() > avant && tampon[0] == '\0', "a refused writing shows a box and leaves no text");
    return {};
  }
  const std::size_t longueur = strnlen(tampon.data(), tampon.size());
  fuzz::Verifie(longueur < tampon.size(), "the written text ends with its zero");
  return std::string(tampon.data(), longueur);
}

void LitEtRelit(const std::string& texte, std::uint8_t niveau, TTexteFigure& tampon) {
  common::FixeGraineAleatoire(1);
  std::string vide;
  TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
  std::size_t avant = Boites();
  const std::uint16_t ligne = EXECUTETEXTEFIGURE(f, texte.c_str(), niveau);
  fuzz::Verifie(ligne == 0 || Boites() > avant, "a failing text shows a box",
                [&] { return "line " + std::to_string(ligne) + " of\n" + fuzz::Lisible(texte); });
  VerifieValeursFinies(*f, texte);
  const std::string ecrit = ligne == 0 ? Ecrit(f, tampon) : std::string();
  DETRUITFIGUREVU(f);
  if (ecrit.empty()) return;

  TFigure* g = CREEFIGUREVUSANSFENETRE(vide);
  avant = Boites();
  const std::uint16_t relue = EXECUTETEXTEFIGURE(g, ecrit.c_str(), niveau);
  fuzz::Verifie(relue == 0, "the written text reads back whole", [&] {
    return "level " + std::to_string(niveau) + ", line " + std::to_string(relue) + "\nsource:\n" +
           fuzz::Lisible(texte) + "\nwritten:\n" + fuzz::Lisible(ecrit);
  });
  const std::string second = Ecrit(g, tampon);
  fuzz::Verifie(second == ecrit, "the text read back writes the same text", [&] {
    return "level " + std::to_string(niveau) + "\nsource:\n" + fuzz::Lisible(texte) + "\nwritten:\n" +
           fuzz::Lisible(ecrit) + "\nthen:\n" + fuzz::Lisible(second);
  });
  DETRUITFIGUREVU(g);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  InitialiseMoteur();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto tampon = std::make_unique<TTexteFigure>();
  // A figure text is zero-ended: what follows a zero byte is never read.
  const std::string texte(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  for (std::uint8_t niveau : {std::uint8_t{1}, std::uint8_t{2}}) LitEtRelit(texte, niveau, *tampon);
  platform::headless::ClearMessageBoxes();
  return 0;
}
