// Every string id that the engine's sources name as a message or reason constant, or pass
// literally to a string-table reader, has a text in the engine's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/module_strings.h"
#include "platform/string_table.h"

namespace {

// 534 is the "refused, the user was already told" result: a code, never shown.
const std::set<unsigned> kCodesWithoutText = {534};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(EngineStringIds, EveryIdTheSourcesUseHasAText) {
  const std::regex constant(R"(constexpr\s+(?:std::)?uint16_t\s+k\w+\s*=\s*(\d+)\s*;)");
  const std::regex literal(
      R"(\b(?:AfficheMessageErreur|AfficheMessage\w*|MessageParametre|LigneMessageParametre|ChaineRessource|ChaineRessourceMultiligne)\s*\(\s*(\d+))");
  const std::filesystem::path engine = std::filesystem::path(TEST_SOURCE_DIR) / "engine";
  ASSERT_TRUE(std::filesystem::is_directory(engine));

  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine)) {
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string text = ReadFile(entry.path());
    for (const std::regex* re : {&constant, &literal}) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), *re); it != std::sregex_iterator();
           ++it) {
        const unsigned id = static_cast<unsigned>(std::stoul((*it)[1].str()));
        // Only the ranges of reasons and messages: other constants are counts and bounds.
        const bool reason = id >= 432 && id <= 509;
        const bool message = id == 531 || (id >= 533 && id <= 669);
        if ((!reason && !message) || kCodesWithoutText.count(id)) continue;
        ++seen;
        EXPECT_FALSE(platform::FindString(common::ModuleStrings(), id).empty())
            << entry.path().filename() << " uses id " << id << ", which has no text";
      }
    }
  }
  EXPECT_GT(seen, 0) << "no message id found: the scan patterns no longer fit the sources";
}

}  // namespace
