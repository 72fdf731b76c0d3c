// Every kind of pane and page of the modules, for three situations of each, recorded as the
// modules record them and played through the Qt backend, saved as PNG files (kept to be looked
// at under VELMARIS_KEEP_PICTURES/modules). Beyond the saving, the checks are few: some ink
// where a statement, a hot zone, a success text or a cell's figure goes, none outside the cells.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "module_pictures.h"
#include "modules/construction_panes.h"
#include "modules/construction_situations.h"
#include "modules/guided_example_texts.h"
#include "modules/intersection_panes.h"
#include "modules/list_page.h"
#include "scribano/scribano.h"

namespace {

using namespace velmaris;
using tutor_test::ImageDe;
using Dessin = std::function<void(platform::Hdc)>;

namespace inter = velmaris::intersections;
namespace autres = velmaris::autres_constructions;

// Pixels other than white within the area.
int Encre(const QImage& image, const QRect& zone) {
  int n = 0;
  const QRect r = zone.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
  return n;
}

QRect Zone(const platform::Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The module window with the panes given, and the frames of the hot rectangles, as the
// exercise window paints them.
QImage Fenetre(const std::vector<Dessin>& panneaux, const std::vector<platform::Rect>& zones = {}) {
  return ImageDe(80 * 8, 27 * 15, [&](platform::Hdc dc) {
    for (const Dessin& p : panneaux) p(dc);
    for (const platform::Rect& z : zones) scribano::DESSINERECTANGLE(dc, z.left, z.top, z.right, z.bottom, 1, 6);
  });
}

// A zone's popup: its frame, then its picture.
QImage Surgissante(const platform::Rect& r, const Dessin& image) {
  const int l = r.right - r.left, h = r.bottom - r.top;
  return ImageDe(l, h, [&](platform::Hdc dc) {
    scribano::DESSINERECTANGLE(dc, 0, 0, l - 3, h - 3, 3, 6);
    image(dc);
  });
}

QImage Page(int colonnes, int lignes, const std::function<void(platform::Hdc, double&)>& page) {
  return ImageDe(colonnes * 8, lignes * 15, [&](platform::Hdc dc) {
    double haut = 0;
    page(dc, haut);
  });
}

void Garde(const QImage& image, const std::string& nom) {
  static const QString dossier = tutor_test::DossierImages("modules");
  EXPECT_TRUE(image.save(dossier + "/" + QString::fromStdString(nom) + ".png")) << nom;
}

TEST(ImagesModules, Intersections) {
  for (int s : {1, 13, 26}) {
    const std::string nom = "intersection_" + std::to_string(s);
    const QImage ouverte = Fenetre({[s](platform::Hdc dc) { inter::DessineEnonce(dc, s); }, inter::DessineConsignes,
                                    inter::DessineRappelSuite},
                                   {inter::RectangleSensibleZone()});
    EXPECT_GT(Encre(ouverte, QRect(8, 15, 400, 45)), 500) << s;
    EXPECT_GT(Encre(ouverte, Zone(inter::RectangleSensibleZone())), 100) << s;
    Garde(ouverte, nom + "_situation_ouverte");
    const QImage succes = Fenetre({[s](platform::Hdc dc) { inter::DessineEnonce(dc, s); },
                                   [s](platform::Hdc dc) { inter::DessineApresSucces(dc, s, false); }});
    EXPECT_GT(Encre(succes, QRect(8, 120, 300, 30)), 200) << s;
    Garde(succes, nom + "_apres_succes");
    Garde(Page(70, 22, [s](platform::Hdc dc, double& h) { inter::DessineRegleSituation(s, dc, h); }), nom + "_regle");
    Garde(Page(80, 10, [s](platform::Hdc dc, double& h) { inter::DessinePageAide(s, dc, h); }), nom + "_aide");
  }
  Garde(Fenetre({[](platform::Hdc dc) { inter::DessineApresSucces(dc, 13, true); }}), "intersection_13_variante");
  Garde(Fenetre({inter::DessineDescription}), "intersection_description");
  Garde(Surgissante(inter::RectangleSurgissantZone(), inter::DessineZone), "intersection_zone");
  common::EnsembleOctets faites;
  for (int s : {1, 8, 33}) faites.set(static_cast<std::size_t>(s));
  for (int p = 1; p <= 6; ++p)
    Garde(Fenetre({[p, &faites](platform::Hdc dc) { DessinePageListe(dc, TModuleExercices::Intersections, p, faites); }}),
          "intersection_liste_" + std::to_string(p));
}

TEST(ImagesModules, OtherConstructions) {
  for (int s : {1, 9, 16}) {
    const std::string nom = "construction_" + std::to_string(s);
    const int z = autres::ZoneSituation(s);
    const QImage ouverte = Fenetre({[s](platform::Hdc dc) { autres::DessineEnonce(dc, s); }, autres::DessineConsignes,
                                    autres::DessineRappelSuite},
                                   {autres::RectangleSensibleZone(z)});
    EXPECT_GT(Encre(ouverte, Zone(autres::RectangleSensibleZone(z))), 100) << s;
    Garde(ouverte, nom + "_situation_ouverte");
    Garde(Fenetre({[s](platform::Hdc dc) { autres::DessineEnonce(dc, s); },
                   [s](platform::Hdc dc) { autres::DessineApresSucces(dc, s); }, autres::DessineRappelSuite}),
          nom + "_apres_succes");
    Garde(Page(70, 22, [s](platform::Hdc dc, double& h) { autres::DessineRegleSituation(s, dc, h); }), nom + "_regle");
    Garde(Page(80, 10, [s](platform::Hdc dc, double& h) { autres::DessinePageAide(s, dc, h); }), nom + "_aide");
    Garde(Surgissante(autres::RectangleSurgissantZone(z), [z](platform::Hdc dc) { autres::DessineZone(dc, z); }),
          nom + "_zone");
  }
  Garde(Fenetre({autres::DessineDescription}), "construction_description");
  common::EnsembleOctets faites;
  faites.set(2);
  for (int p = 1; p <= 3; ++p)
    Garde(Fenetre({[p, &faites](platform::Hdc dc) { DessinePageListe(dc, TModuleExercices::AutresConstructions, p, faites); }}),
          "construction_liste_" + std::to_string(p));
}

// The list pages as painted: no thumbnail ink beyond the cells, and every cell's figure drawn.
TEST(ImagesModules, ListPageThumbnailsStayInTheirCells) {
  // The cells' frames span x 1..601 and y 1..166 and 175..340: the pixels around them, between
  // their two rows, and down to the page bar.
  const std::vector<QRect> horsCellules = {QRect(0, 0, 640, 1),   QRect(0, 0, 1, 360),     QRect(602, 0, 38, 360),
                                           QRect(0, 167, 640, 8), QRect(0, 341, 640, 19)};
  for (const TModuleExercices module : {TModuleExercices::Intersections, TModuleExercices::AutresConstructions}) {
    for (int p = 1; p <= NombrePagesListe(module); ++p) {
      const QImage image = Fenetre({[module, p](platform::Hdc dc) { DessinePageListe(dc, module, p, {}); }});
      for (const QRect& zone : horsCellules) EXPECT_EQ(Encre(image, zone), 0) << p << " " << zone.x() << "," << zone.y();
      // Each cell's figure, between its title and its first line.
      for (int k = 1; k <= kCellulesParPage; ++k) {
        const auto [x, y] = CoinCellule(k);
        EXPECT_GT(Encre(image, QRect(x + 2, y + 25, kLargeurCellule - 4, 65)), 100) << p << " " << k;
      }
    }
  }
}

TEST(ImagesModules, GuidedExample) {
  const auto panneaux = [](std::vector<int> n) {
    std::vector<Dessin> d;
    for (int p : n) d.push_back([p](platform::Hdc dc) { exemple_guide::DessinePanneau(dc, p); });
    return d;
  };
  const QImage vue = Fenetre(panneaux({1, 7, 4}));
  EXPECT_GT(Encre(vue, QRect(8, 90, 300, 210)), 1000);
  Garde(vue, "guide_1_vue");
  Garde(Fenetre(panneaux({1, 2, 3, 8, 4})), "guide_2_point_m");
  Garde(Fenetre(panneaux({1, 2, 3, 5, 4})), "guide_3_point_n");
  Garde(Fenetre(panneaux({1, 2, 3, 5, 6, 4})), "guide_4_droite_x");
  Garde(Page(70, 22, exemple_guide::DessineRedaction), "guide_redaction");
}

}  // namespace
