#pragma once

// The situation scripts of the exercise modules (tutor/resources/scripts), read as the tutor
// sends them: Windows-1252 lines, each ended by CR LF.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace trigonel::test {

inline std::string LitFichierScript(const std::string& nom) {
  std::ifstream in(std::string(TEST_SCRIPTS_DIR) + "/" + nom + ".txt", std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  return contenu.str();
}

// The lines of a script file, each ended by CR LF.
inline std::vector<std::string> LignesScript(const std::string& nom) {
  const std::string texte = LitFichierScript(nom);
  std::vector<std::string> lignes;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t fin = texte.find("\r\n", i);
    if (fin == std::string::npos) {
      ADD_FAILURE() << nom << ": the last line has no CR LF";
      break;
    }
    lignes.push_back(texte.substr(i, fin - i));
    i = fin + 2;
  }
  return lignes;
}

}  // namespace trigonel::test
