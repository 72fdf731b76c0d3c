#pragma once

// Figures that the benchmarks build by figure lines: single lines, free points at their
// places, and the exercise scripts as the tutor sends them.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace trigonel::bench {

inline void Ligne(TFigure* f, const std::string& utf8) { EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(utf8), 1); }

inline void Point(TFigure* f, const std::string& nom, Reel6 x, Reel6 y, Reel6 z) {
  Ligne(f, nom + " point libre dans l'espace");
  char valeurs[128];
  std::snprintf(valeurs, sizeof valeurs, ", paramètres: %g, %g, %g", x, y, z);
  Ligne(f, "Objet libre " + nom + valeurs);
}

// The lines of an exercise script, each ended by CR LF in the file.
inline std::vector<std::string> LignesScript(const std::string& nom) {
  std::ifstream in(std::string(BENCH_SOURCE_DIR) + "/tutor/resources/scripts/" + nom + ".txt", std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  const std::string texte = contenu.str();
  std::vector<std::string> lignes;
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t fin = texte.find("\r\n", i);
    lignes.push_back(texte.substr(i, fin - i));
    i = fin == std::string::npos ? texte.size() : fin + 2;
  }
  return lignes;
}

}  // namespace trigonel::bench
