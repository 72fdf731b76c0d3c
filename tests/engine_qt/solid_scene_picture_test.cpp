// The drawables of the scene of filled solids stroked into a picture: visible pieces in
// black, hidden ones in red, dashed or dotted. With TRIGONEL_IMAGES set to a folder, the picture is written
// there as scene.png (and scene_wire.png in wire frame) to be looked at.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <cstdlib>
#include <string>

#include "../engine/solid_scene_fixture.h"
#include "../qt_test_application.h"

namespace trigonel::test {
namespace {

// Strokes the engine's drawables with a QPainter so that hidden and visible pieces can be told
// apart by colour. Dessin finds which body a drawable holds and breaks it down into calls to
// Trait, Polyligne and Points. Antialiasing is off, so strokes keep their pure colours and
// PixelsDeCouleur can count them by exact comparison. The test calls Redessine before each
// picture, because Peint only reads drawables already computed.
class Peintre {
 public:
  explicit Peintre(QImage& image) : p_(&image) { p_.setRenderHint(QPainter::Antialiasing, false); }

  void Trait(const THiddenParts& t) {
    for (unsigned k = 0; k < t.nbMorceaux; ++k) {
      // Pieces alternate between hidden and visible, and premierCache says how the first one is.
      // If it is 1, pieces 0, 2, 4 are hidden; if it is 0, pieces 1, 3, 5 are. Piece k joins ends
      // k and k + 1, so n pieces use n + 1 ends.
      Plume((t.premierCache != 0) == (k % 2 == 0));
      p_.drawLine(t.x[k], t.y[k], t.x[k + 1], t.y[k + 1]);
    }
  }
  template <typename Liste>
  // A hidden point is a stroke of its own, drawn as a dot.
  void Polyligne(const Liste& points) {
    for (std::size_t i = 0; i < points.nombre(); ++i) {
      if (EstPointCache(points[i])) {
        p_.setPen(QColor(230, 90, 90));
        p_.drawPoint(QPointF(LitXPointCompacte(points[i]), LitYPointCompacte(points[i])));
      }
      // The first point and each point that starts a stroke have no segment leading to them. For
      // the others, the segment takes the hidden state of the point where it ends.
      if (i == 0 || EstDebutTrait(points[i])) continue;
      Plume(EstPointCache(points[i]));
      p_.drawLine(QPointF(LitXPointCompacte(points[i - 1]), LitYPointCompacte(points[i - 1])),
                  QPointF(LitXPointCompacte(points[i]), LitYPointCompacte(points[i])));
    }
  }
  template <typename Liste>
  void Points(const Liste& points) {
    for (const TPackedPoint& q : points) {
      // These colours differ from those of Plume, so hatching dots are not included in the counts
      // of black and red pixels.
      p_.setPen(EstPointCache(q) ? QColor(230, 120, 120) : QColor(60, 60, 160));
      p_.drawPoint(QPointF(LitXPointCompacte(q), LitYPointCompacte(q)));
    }
  }
  void Hachures(const THatchStrokes& h) {
    for (const THiddenParts& t : h.traits) Trait(t);
  }
  void Dessin(const TDrawable* d) {
    // CorpsDessin is used as a type test here: it yields null when the drawable holds another
    // body.
    if (const auto* t = CorpsDessin<TDessinTrait>(d)) Trait(t->parties);
    if (const auto* c = CorpsDessin<TDessinPolyligne>(d)) Polyligne(c->points);
    if (const auto* fa = CorpsDessin<TDessinFacettes>(d)) {
      for (const TAreteDessinee& a : fa->aretes)
        if (a.omise == 0) Trait(a.parties);
      for (const auto& h : fa->hachures)
        if (h) Hachures(*h);
    }
    if (const auto* s = CorpsDessin<TDessinSphere>(d)) {
      Polyligne(s->points);
      if (s->pointsHachures) Points(s->pointsHachures->points);
    }
    if (const auto* r = CorpsDessin<TDessinRevolution>(d)) {
      Polyligne(r->pointsBase1);
      Polyligne(r->pointsBase2);
      // Either generatrix can be left out independently of the other.
      for (std::size_t i = 0; i < 2; ++i)
        if (r->generatriceOmise[i] == 0) Trait(r->generatrices[i]);
      for (const auto& h : r->hachures)
        if (h) Hachures(*h);
    }
  }

 private:
  void Plume(bool cache) {
    // Only the gaps between dashes stay unpainted; the dashes themselves keep the exact red that
    // the test counts.
    QPen plume(cache ? QColor(230, 90, 90) : QColor(0, 0, 0));
    plume.setStyle(cache ? Qt::DashLine : Qt::SolidLine);
    p_.setPen(plume);
  }
  QPainter p_;
};

using ImageDeScene = SceneDeSolides;

QImage Peint(const TFigure& f) {
  QImage image(f.largeurLogique, f.hauteurLogique, QImage::Format_RGB32);
  image.fill(Qt::white);
  Peintre peintre(image);
  // Object numbers run up to and including nbObjets. Objects are painted in that order, so a later
  // one covers an earlier one where they cross.
  for (unsigned n = kPremierObjetDessine; n <= f.nbObjets; ++n) peintre.Dessin(DessinObjet(f, static_cast<TNumeroObjet>(n)));
  return image;
}

int PixelsDeCouleur(const QImage& image, QRgb couleur) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == couleur ? 1 : 0;
  return n;
}

TEST_F(ImageDeScene, HiddenPiecesAreDrawnApartFromVisibleOnesAndNoneInWireFrame) {
  qt_test::Application();
  const char* dossier = std::getenv("TRIGONEL_IMAGES");
  Redessine();
  const QImage image = Peint(*f);
  if (dossier != nullptr) {
    image.save(QString::fromUtf8(dossier) + "/scene.png");
    // The detail is a region of 340 by 240 pixels enlarged three times.
    image.copy(QRect(240, 170, 340, 240)).scaled(1020, 720).save(QString::fromUtf8(dossier) + "/scene_detail.png");
  }
  EXPECT_GT(PixelsDeCouleur(image, qRgb(0, 0, 0)), 1000);
  EXPECT_GT(PixelsDeCouleur(image, qRgb(230, 90, 90)), 200);

  f->filDeFer = 1;
  // The new mode shows only once the drawables are computed again; without this call Peint would
  // stroke the old hidden pieces.
  Redessine();
  const QImage fil = Peint(*f);
  if (dossier != nullptr) fil.save(QString::fromUtf8(dossier) + "/scene_wire.png");
  EXPECT_EQ(PixelsDeCouleur(fil, qRgb(230, 90, 90)), 0);
}

}  // namespace
}  // namespace trigonel::test
