// Single lines a host sends to a built figure, the value of a datum text and a renaming.
// Input: one byte choosing the figure, the level and the redraw, then the line, the datum and
// the renaming list, separated by the byte 0x1E. Rules: a refused line or renaming shows a
// box; a refused renaming leaves the figure as it was; a datum's value is finite, or 0 with a
// message id; the text W the writer then gives reads back whole and writes W again.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/random.h"
#include "fuzz_support.h"
#include "language/engine_startup.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

// Free and constructed points, lines, a plane, numbers, a sequence, a function, displays,
// commands, a label, protections: most kinds a line can name.
constexpr const char* kFigureMain =
    "A point libre dans l'espace\r\nObjet libre A, param\xE8tres: 1, 0, 0\r\n"
    "B point libre dans l'espace\r\nObjet libre B, param\xE8tres: 0, 2, 0\r\n"
    "C point libre dans l'espace\r\nObjet libre C, param\xE8tres: 0, 0, 3\r\n"
    "d droite (AB)\r\nP plan (ABC)\r\nI milieu du segment [AB]\r\n"
    "M point libre sur le segment [BC]\r\nObjet libre M, param\xE8tre: 0.25\r\n"
    "a r\xE9" "el libre\r\nObjet libre a, valeur: 2.5\r\nn entier libre de [-3;7]\r\n"
    "s = 3*a+1\r\nc cercle circonscrit au triangle ABC\r\n"
    "t1 affichage du texte: aire val(a*2,2) cm\r\nc1 (touche V) vue m\xE9moris\xE9" "e\r\n"
    "c2 (touche W) r\xE9p\xE9ter 3 fois: c1 (d\xE9lai 100 ms)\r\n"
    "A la place de A, afficher: A1\r\nObjets prot\xE9g\xE9s: I\r\nObjets d'acc\xE8s interdit: n\r\n"
    "Fin de la figure";

// The base figures, built once; each run works on a copy.
std::vector<TFigure*>& Figures() {
  static std::vector<TFigure*> figures;
  return figures;
}

std::string LitScript(const char* nom) {
  std::ifstream in(std::string(FUZZ_SCRIPTS_DIR) + "/" + nom, std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  fuzz::Verifie(!contenu.str().empty(), "the situation scripts are there", [&] { return std::string(nom); });
  return contenu.str();
}

std::size_t Boites() { return platform::headless::MessageBoxes().size(); }

std::string Ecrit(TFigure* f, TTexteFigure& tampon) {
  if (!REMPLITTEXTEFIGURE(f, tampon)) return {};
  return std::string(tampon.data(), strnlen(tampon.data(), tampon.size()));
}

std::vector<std::string> Parts(const std::string& entree) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  for (std::size_t fin; (fin = entree.find('\x1E', i)) != std::string::npos; i = fin + 1)
    parts.push_back(entree.substr(i, fin - i));
  parts.push_back(entree.substr(i));
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  InitialiseMoteur();
  for (const std::string& texte : {std::string(kFigureMain), LitScript("intersection_14.txt"), LitScript("construction_05.txt")}) {
    std::string vide;
    TFigure* f = CREEFIGUREVUSANSFENETRE(vide);
    fuzz::Verifie(EXECUTETEXTEFIGURE(f, texte.c_str(), 1) == 0, "the base figure builds");
    Figures().push_back(f);
  }
  platform::headless::ClearMessageBoxes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const auto tampon = std::make_unique<TTexteFigure>();
  const std::uint8_t choix = data[0];
  TFigure* base = Figures()[choix % Figures().size()];
  const std::uint8_t niveau = static_cast<std::uint8_t>(1 + (choix / 3) % 2);
  const bool redessine = (choix / 6) % 2 == 1;
  const std::vector<std::string> parts = Parts(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

  common::FixeGraineAleatoire(1);
  std::string vide;
  PREVIENTFIGUREADUPLIQUER(base);
  TFigure* f = CREEFIGUREVUSANSFENETRE(vide);

  const std::string& ligne = parts[0];
  const auto entree = [&] {
    std::string t = "figure " + std::to_string(choix % Figures().size()) + ", level " + std::to_string(niveau) +
                    "\nline: " + fuzz::Lisible(ligne);
    if (parts.size() > 1) t += "\ndatum: " + fuzz::Lisible(parts[1]);
    if (parts.size() > 2) t += "\nrenaming: " + fuzz::Lisible(parts[2]);
    return t;
  };
  const std::uint16_t r = redessine ? EXECUTELIGNEFIGUREETREDESSINE(f, ligne, niveau) : EXECUTELIGNEFIGURE(f, ligne, niveau);
  fuzz::Verifie(r == 0 || r == 99 || Boites() > 0, "a refused line shows a box",
                [&] { return std::to_string(r) + "\n" + entree(); });

  if (parts.size() > 1) {
    double valeur = -1;
    std::uint16_t erreur = 0;
    CALCULVALEURDONNEE(f, parts[1], niveau, valeur, erreur);
    fuzz::Verifie(erreur == 0 ? std::isfinite(valeur) : valeur == 0 && erreur > 532,
                  "a datum's value is finite, or 0 with a message id",
                  [&] { return std::to_string(erreur) + " " + std::to_string(valeur) + "\n" + entree(); });
  }

  if (parts.size() > 2) {
    const std::string avant = Ecrit(f, *tampon);
    const std::size_t boites = Boites();
    if (RENOMMEVU(f, niveau, parts[2]) != 0) {
      fuzz::Verifie(Boites() > boites, "a refused renaming shows a box", entree);
      fuzz::Verifie(Ecrit(f, *tampon) == avant, "a refused renaming leaves the figure as it was", entree);
    }
  }

  const std::string ecrit = Ecrit(f, *tampon);
  DETRUITFIGUREVU(f);
  if (!ecrit.empty()) {
    TFigure* g = CREEFIGUREVUSANSFENETRE(vide);
    const std::uint16_t relue = EXECUTETEXTEFIGURE(g, ecrit.c_str(), 1);
    fuzz::Verifie(relue == 0, "the written text reads back whole", [&] {
      return "line " + std::to_string(relue) + " after\n" + entree() + "\nwritten:\n" + fuzz::Lisible(ecrit);
    });
    const std::string second = Ecrit(g, *tampon);
    fuzz::Verifie(second == ecrit, "the text read back writes the same text", [&] {
      return "after\n" + entree() + "\nwritten:\n" + fuzz::Lisible(ecrit) + "\nthen:\n" + fuzz::Lisible(second);
    });
    DETRUITFIGUREVU(g);
  }
  platform::headless::ClearMessageBoxes();
  return 0;
}
