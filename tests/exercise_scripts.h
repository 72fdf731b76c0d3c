#pragma once

// The 55 situation scripts of the exercise modules (tutor/resources/scripts): their names in
// the modules' order and their lines, as the tutor sends them to the engine.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace exercise_scripts {

inline std::vector<std::string> Noms() {
  std::vector<std::string> noms;
  char nom[32];
  for (int i = 1; i <= 36; ++i) {
    std::snprintf(nom, sizeof nom, "intersection_%02d", i);
    noms.push_back(nom);
  }
  for (int i = 1; i <= 18; ++i) {
    std::snprintf(nom, sizeof nom, "construction_%02d", i);
    noms.push_back(nom);
  }
  noms.push_back("guided_example");
  return noms;
}

// The lines of dossier/nom.txt, each ended by CR LF in the file.
inline std::vector<std::string> Lignes(const std::string& dossier, const std::string& nom) {
  std::ifstream in(dossier + "/" + nom + ".txt", std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  const std::string texte = contenu.str();
  std::vector<std::string> lignes;
  for (std::size_t i = 0; i < texte.size();) {
    std::size_t fin = texte.find("\r\n", i);
    if (fin == std::string::npos) fin = texte.size();
    lignes.push_back(texte.substr(i, fin - i));
    i = fin + 2;
  }
  return lignes;
}

}  // namespace exercise_scripts
