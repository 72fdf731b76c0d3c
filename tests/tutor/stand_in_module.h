#pragma once

// What an exercise module writes into the report, standing in for the modules until they
// exist: entries made of a picture of a figure and a text area under a title.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/pupil_work/report.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace tutor_test {

// A picture largeur x hauteur: a frame, a tetrahedron with its vertex names and the
// situation's line. The mark is drawn by one TextOut at (0, 0), where a test finds it again.
inline platform::Hmetafile ImageDeFigure(int largeur, int hauteur, std::string_view marque) {
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  platform::TextOut(dc, 0, 0, marque);
  scribano::DESSINERECTANGLE(dc, 0, 0, largeur - 1, hauteur - 1, 1, 1);
  const int bas = hauteur - 40;
  const platform::Point s{largeur / 2, 20}, a{60, bas}, b{largeur - 80, bas - 20},
      c{largeur / 2 + 30, bas + 15};
  for (auto [p, q] : {std::pair{s, a}, {s, b}, {s, c}, {a, c}, {c, b}})
    scribano::DESSINESEGMENT(dc, p.x, p.y, q.x, q.y, 2, 9);
  scribano::DESSINESEGMENT(dc, a.x, a.y, b.x, b.y, 1, 7);
  scribano::SETTEXTECOUL(dc, 4);
  scribano::EMESSG(dc, "S", s.x + 6, s.y - 14);
  scribano::EMESSG(dc, "A", a.x - 14, a.y);
  scribano::EMESSG(dc, "B", b.x + 6, b.y);
  scribano::EMESSG(dc, "C", c.x, c.y + 2);
  scribano::SETTEXTECOUL(dc, 0);
  scribano::EMESSG(dc, platform::Ansi<"Pour créer l'intersection : plan (SAB) et droite (IJ)">(),
                   10, hauteur - 18);
  return platform::CloseMetaFile(dc);
}

struct EntreeTemoin {
  int n;
  std::int16_t hauteur;
  std::string titre;
  std::uint8_t lignes;
  std::string texte;
};

inline constexpr std::int16_t kLargeurImage = 505;

// Entry n gets its picture (marked "image n") and its title and text, as a module writes it.
inline void EcritEntree(velmaris::TReport& rapport, const EntreeTemoin& e) {
  velmaris::FixeImageEntree(rapport, e.n,
                            ImageDeFigure(kLargeurImage, e.hauteur, "image " + std::to_string(e.n)),
                            e.hauteur, kLargeurImage);
  velmaris::FixeTexteEntree(rapport, e.n, e.titre, e.lignes, e.texte);
}

// The three entries of a module that solved situations 1, 2 and 3: pictures 180, 200 and
// 220 high, each with a four-line text area under the modules' title.
inline void EcritTroisEntrees(velmaris::TReport& rapport) {
  const std::string titre(platform::Ansi<"Justifiez et rédigez votre construction">());
  for (int n = 1; n <= 3; ++n)
    EcritEntree(rapport, {n, static_cast<std::int16_t>(160 + 20 * n), titre, 4,
                          "texte " + std::to_string(n)});
}

}  // namespace tutor_test
