// The program's string table: every id that the program's sources name has a text, and the
// texts that the program shares with the engine come in under the same ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "common/module_strings.h"
#include "common/resource_texts.h"
#include "platform/cp1252.h"
#include "platform/string_table.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The ranges of the program's table; other numbers in the sources are counts and bounds.
bool ProgramStringId(unsigned id) {
  const std::pair<unsigned, unsigned> ranges[] = {
      {1, 240},     {400, 416},   {501, 507},   {651, 663},   {801, 806},    {2000, 2377},
      {4001, 4258}, {4400, 4658}, {6064, 6088}, {6112, 6203}, {24340, 24340}};
  for (auto [first, last] : ranges)
    if (id >= first && id <= last) return true;
  return false;
}

TEST(ProgramStringIds, EveryIdTheSourcesUseHasAText) {
  const std::regex constant(R"(constexpr\s+(?:std::)?uint16_t\s+k\w+\s*=\s*(\d+)\s*;)");
  const std::regex literal(
      R"(\b(?:ChaineRessource|ChaineRessourceMultiligne|MessageParametre|AfficheBoiteRessources|GriseArticleMenu|CocheArticleMenu|DecocheArticleMenu|ActiveArticleMenu|AjouteSeparateurSousMenu)\s*\(\s*(?:[^,()]+,\s*)?(\d+))");
  const std::filesystem::path tutor = std::filesystem::path(TEST_SOURCE_DIR) / "tutor";
  ASSERT_TRUE(std::filesystem::is_directory(tutor));

  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tutor)) {
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string text = ReadFile(entry.path());
    for (const std::regex* re : {&constant, &literal}) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), *re);
           it != std::sregex_iterator(); ++it) {
        const unsigned id = static_cast<unsigned>(std::stoul((*it)[1].str()));
        if (!ProgramStringId(id)) continue;
        ++seen;
        EXPECT_FALSE(platform::FindString(common::ModuleStrings(), id).empty())
            << entry.path().filename() << " uses id " << id << ", which has no text";
      }
    }
  }
  EXPECT_GT(seen, 0) << "no string id found: the scan patterns no longer fit the sources";
}

TEST(ProgramStringIds, SharedRangesAreTheEnginesTextsAndTheRestIsTheProgramsOwn) {
  using platform::Ansi;
  EXPECT_EQ(common::ChaineRessource(1), "dans l'&espace");
  EXPECT_EQ(common::ChaineRessource(240), (Ansi<"Intersection droite-&sphère">()));
  EXPECT_EQ(common::ChaineRessource(2000), "#2 affichage du texte: #1");
  EXPECT_EQ(common::ChaineRessource(2377), (Ansi<"#1 unité de longueur liée au repère #2">()));
  // 501 is a reason in the engine's table and the file menu in the program's.
  EXPECT_EQ(common::ChaineRessource(501), "&Fichier");
  EXPECT_TRUE(common::ChaineRessource(432).empty());
  EXPECT_EQ(common::ChaineRessource(6135), (Ansi<"Le fichier #1\nexiste déjà, le remplacer ?">()));
}

}  // namespace
