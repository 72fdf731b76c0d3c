/*
 * Checks the situation scripts from two sides: the embedded bytes against the script files on
 * disk, then the lines that ScriptSituation returns for a module and a situation number. The first
 * test reads TEST_SCRIPTS_DIR as it runs; the others open no file themselves.
 */
#include "modules/situation_scripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using velmaris::ScriptSituation;
using velmaris::TModuleExercices;

// Binary mode keeps line ends untranslated, which the byte comparison needs; a file that can't be
// opened reads as empty.
std::string Fichier(const std::filesystem::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  return contenu.str();
}

// The program carries every script of its resources, byte for byte.
TEST(ScriptsSituations, TheProgramHoldsEveryScriptFileAsItIs) {
  int fichiers = 0;
  for (const auto& entree : std::filesystem::directory_iterator(TEST_SCRIPTS_DIR)) {
    if (entree.path().extension() != ".txt") continue;
    ++fichiers;
    const std::string nom = entree.path().stem().string();
    bool trouve = false;
    for (const velmaris::EmbeddedFile& f : velmaris::SituationScriptFiles()) {
      if (f.name != nom) continue;
      trouve = true;
      EXPECT_EQ(f.bytes, Fichier(entree.path())) << nom;
    }
    EXPECT_TRUE(trouve) << nom;
  }
  // 36 Intersections, 18 AutresConstructions and the guided example; without this count an empty
  // directory would pass.
  EXPECT_EQ(fichiers, 36 + 18 + 1);
  // The loop only goes from file to embedded entry, so the size catches an entry that has no file.
  EXPECT_EQ(velmaris::SituationScriptFiles().size(), 55u);
}

TEST(ScriptsSituations, LinesComeWithoutTheirLineEnds) {
  const auto guide = ScriptSituation(TModuleExercices::ExempleGuide, 0);
  ASSERT_EQ(guide.size(), 38u);
  // Accented letters are single Windows-1252 bytes, not UTF-8.
  EXPECT_EQ(guide[0], "Uxyz par rapport \xe0 la petite dimension de la fen\xeatre: 0.1");
  EXPECT_EQ(guide[37], "Options interdites: 5-11,5-12,6-4");
  const auto s6 = ScriptSituation(TModuleExercices::Intersections, 6);
  ASSERT_GT(s6.size(), 2u);
  EXPECT_EQ(s6[1], "Rotations de Rxyz: verticale: -35.14 horizontale: 8.4 frontale: 5.8");
  EXPECT_EQ(ScriptSituation(TModuleExercices::AutresConstructions, 18).back(),
            "Options interdites: 5-9,5-10,5-11,5-12,6-4");
  for (const auto& ligne : ScriptSituation(TModuleExercices::Intersections, 36))
    EXPECT_EQ(ligne.find_first_of("\r\n"), std::string::npos);
}

// Situations count from 1 in these two modules, so 0 and last + 1 (37, 19) give an empty list.
TEST(ScriptsSituations, ASituationTheModuleLacksHasNoScript) {
  EXPECT_TRUE(ScriptSituation(TModuleExercices::Intersections, 0).empty());
  EXPECT_TRUE(ScriptSituation(TModuleExercices::Intersections, 37).empty());
  EXPECT_TRUE(ScriptSituation(TModuleExercices::AutresConstructions, 19).empty());
  EXPECT_FALSE(ScriptSituation(TModuleExercices::AutresConstructions, 1).empty());
}

}  // namespace
