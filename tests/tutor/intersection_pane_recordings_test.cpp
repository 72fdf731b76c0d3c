// Panes of the intersections module as the module records them, and pages of the other
// constructions, against recordings kept in
// tests/tutor/recordings (looked at once, line by line, against the statement texts): each
// run of text with its place and colour, and every call that is not a character. Setting
// VELMARIS_WRITE_RECORDINGS writes the recordings anew instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "module_pictures.h"
#include "framework/base/page_sets.h"
#include "modules/construction_panes.h"
#include "modules/intersection_module.h"
#include "platform/cp1252.h"

namespace {

using namespace velmaris;

// The texts and the other calls of the picture, one a line, texts in UTF-8.
std::string Enregistrement(platform::Hmetafile image) {
  tutor_test::EtatInitialTextes();
  const scribano::testing::Recording r = scribano::testing::Record([&](platform::Hdc dc) { platform::PlayMetaFile(dc, image); });
  std::ostringstream out;
  for (const std::string& appel : r.calls)
    if (!appel.starts_with("text ") && !appel.starts_with("font ") && !appel.starts_with("delete font"))
      out << appel << "\n";
  for (const tutor_test::TexteDessine& t : tutor_test::Textes(r))
    out << "texte " << t.x << "," << t.y << " " << scribano::testing::Hex(t.couleur) << " \""
        << platform::Cp1252ToUtf8(t.texte) << "\"\n";
  return out.str();
}

// Compares with the recording of that name, or writes it.
void Compare(const std::string& texte, const std::string& nom) {
  const std::string chemin = std::string(TEST_SOURCE_DIR) + "/tests/tutor/recordings/" + nom + ".txt";
  if (std::getenv("VELMARIS_WRITE_RECORDINGS")) {
    std::ofstream(chemin, std::ios::binary) << texte;
    return;
  }
  std::ifstream in(chemin, std::ios::binary);
  ASSERT_TRUE(in) << chemin;
  std::stringstream attendu;
  attendu << in.rdbuf();
  EXPECT_EQ(texte, attendu.str()) << nom;
}

class Exercice : public TIntersectionExercise {
 public:
  Exercice() : TIntersectionExercise(nullptr, nullptr) {}
};

TEST(EnregistrementsIntersections, StatementDescriptionAndAfterSuccessPanes) {
  struct Cas {
    int situation;
    int panneau;
    bool variante;
    const char* nom;
  };
  const Cas cas[] = {
      {1, 2, false, "intersection_01_enonce"},       {4, 2, false, "intersection_04_enonce"},
      {13, 2, false, "intersection_13_enonce"},      {1, 5, false, "intersection_description"},
      {1, 6, false, "intersection_01_apres_succes"}, {4, 6, false, "intersection_04_apres_succes"},
      {13, 6, false, "intersection_13_apres_succes"}, {13, 6, true, "intersection_13_variante"},
  };
  for (const Cas& c : cas) {
    Exercice e;
    e.Situation = static_cast<std::uint8_t>(c.situation);
    e.VarianteAcceptee = c.variante ? 1 : 0;
    e.ConstruitPanneau(c.panneau);
    const TPane* p = e.Panneau(c.panneau);
    ASSERT_TRUE(p->Image) << c.nom;
    std::ostringstream texte;
    texte << "cadre " << p->Cadre.left << "," << p->Cadre.top << "," << p->Cadre.right << "," << p->Cadre.bottom
          << "\n"
          << Enregistrement(p->Image);
    Compare(texte.str(), c.nom);
  }
}

// The rules and help pages of two other-construction situations, as their windows record them.
TEST(EnregistrementsAutresConstructions, RulesAndHelpPages) {
  for (int s : {1, 16}) {
    TPageSet regle, aide;
    autres_constructions::RemplitJeuPagesRegle(regle, s);
    autres_constructions::RemplitJeuPagesAide(aide, s);
    const std::string n = (s < 10 ? "0" : "") + std::to_string(s);
    Compare(Enregistrement(regle.Images[0]), "construction_" + n + "_regle");
    Compare(Enregistrement(aide.Images[0]), "construction_" + n + "_aide");
    VideJeuPages(regle);
    VideJeuPages(aide);
  }
}

}  // namespace
