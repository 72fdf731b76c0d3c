// A figure text run at level 1, then drawn under a view taken from the input: models, hidden
// parts, clipping, drawables and painting. Input: the figure text, a zero byte, then the
// view: the three rotations, the zoom, the options (wire frame, dotted hidden parts, oblique
// projection, point names, thick lines), the oblique angles and the client size. Rules: the
// picture is recorded into a metafile and painted into a Qt image, directly and by playing
// the recording, leaving no GDI object behind; the figure's text then reads back whole and
// writes itself again. The figure has a headless window of the host, whose size the input sets.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/random.h"
#include "draw/view_changes.h"
#include "fuzz_figures.h"
#include "fuzz_support.h"
#include "language/engine_startup.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "platform/window.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

constexpr Reel6 kPi = 3.14159265359;

// A byte as an angle in (-pi, pi].
Reel6 Angle(std::uint8_t b) { return (b - 128) * kPi / 128; }

void ChoisitVue(TFigure& f, fuzz::Lecteur& l) {
  const Reel6 verticale = Angle(l.Octet()), horizontale = Angle(l.Octet()), frontale = Angle(l.Octet());
  const std::uint8_t zoom = l.Octet();
  const std::uint8_t options = l.Octet();
  const std::uint8_t a = l.Octet(), b = l.Octet();
  const std::uint8_t largeur = l.Octet(), hauteur = l.Octet();
  if (largeur != 0 || hauteur != 0)
    CHANGETAILLE(&f, {0, 0, 40 + largeur * 4, 30 + hauteur * 3});
  FixeRotations(f, verticale, horizontale, frontale);
  // From a quarter to four times the length unit.
  if (zoom != 0) ChangeEchelleVue(f, std::pow(2.0, (zoom - 128) / 64.0));
  f.filDeFer = options & 1;
  f.cacheEnPointille = (options >> 1) & 1;
  f.nomsPointsAffiches = (options >> 3) & 1;
  f.grosCaracteres = (options >> 4) & 1;
  if (options & 4) {
    f.vue.projectionOblique = 1;
    f.vue.parametresOblique = {(a - 128) / 64.0, (b - 128) / 64.0};
  } else {
    f.vue.projectionOblique = 0;
  }
}

void Peint(TFigure* f) {
  const std::size_t avant = fuzz::ObjetsGdiVivants();
  const platform::Hdc enregistrement = platform::CreateMetaFile();
  REPEINTFIGUREVU(f, enregistrement);
  const platform::Hmetafile image = platform::CloseMetaFile(enregistrement);
  fuzz::Verifie(static_cast<bool>(image), "the picture is recorded");

  QImage ecran(f->largeurLogique > 0 ? f->largeurLogique : 1, f->hauteurLogique > 0 ? f->hauteurLogique : 1,
               QImage::Format_RGB32);
  ecran.fill(Qt::white);
  {
    QPainter peintre(&ecran);
    const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
    REPEINTFIGUREVU(f, dc);
    platform::PlayMetaFile(dc, image);
    platform::DeleteDC(dc);
  }
  platform::DeleteMetaFile(image);
  // To look at what an input draws.
  if (const char* garde = std::getenv("FUZZ_KEEP_PICTURE")) ecran.save(QString::fromLocal8Bit(garde));
  fuzz::Verifie(fuzz::ObjetsGdiVivants() == avant, "painting leaves no GDI object", [&] {
    return std::to_string(fuzz::ObjetsGdiVivants()) + " live after, " + std::to_string(avant) + " before";
  });
}

}  // namespace

// Fontconfig keeps what Qt's fonts load until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char nom[] = "fuzz_figure_drawing";
  static char* argv[] = {nom, nullptr};
  static auto* application = new QGuiApplication(argc, argv);
  (void)application;
  platform::headless::Reset();
  InitialiseMoteur();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Entree entree = fuzz::Decoupe(data, size);
  // A window of the host, so that the size can change and a full redraw paints through the
  // memory bitmap.
  fuzz::FigureEnFenetre o = fuzz::OuvreFigure(entree.texte, nullptr, {0, 0, 800, 600});
  TFigure* f = o.figure;
  if (o.construite) {
    fuzz::Lecteur lecteur(entree.suite);
    // A text alone is drawn in its own view.
    if (!lecteur.Fini()) ChoisitVue(*f, lecteur);
    PREPAREDESSIN(f);
    Peint(f);
    // Drawn again from scratch, as a style command does.
    REDESSINEBRUTAL(f);
    Peint(f);
    fuzz::VerifieTexteRelu(f, entree.texte, entree.suite);
  }
  fuzz::FermeFigure(o);
  return 0;
}
