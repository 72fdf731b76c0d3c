// A figure in a Qt window that forwards its mouse messages to the engine, dragged by the
// mouse events Qt delivers. The window draws the figure's points and segments from their
// values (the figure's own painting is not asked for here), so that the pictures before and
// after the drag show where the engine put them.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <string>

#include "../qt_test_application.h"
#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "draw/view_computation.h"
#include "language/engine_startup.h"
#include "platform/backend.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/paint.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/qt_window_widget.h"
#include "platform/window.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {
namespace {

using namespace platform;

// Drives a figure with the mouse events of a Qt widget whose window procedure is Hote, which sends
// mouse messages to TRAITEMESSAGEVU. When the engine answers a drag with WM_MOUVEMENTFIGURE, Hote
// invalidates the window and the next WM_PAINT reaches Peint. SetUp fills the points' drawables
// with the same projection as Peint, 48 pixels a unit around (320, 240), so a press on a painted
// point also lands on its drawable. Each step that posts messages is followed by Vide, so that
// checks see their effect.
class SourisQt : public ::testing::Test {
 protected:
  void SetUp() override {
    qt::Install(qt_test::Application());
    qt::InstallDrawing();
    headless::Reset();
    InitialiseMoteur();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    w = new qt::WindowWidget([this](Hwnd h, unsigned m, Wparam wp, Lparam l) -> Lresult { return Hote(h, m, wp, l); });
    w->resize(640, 480);
    w->show();
    f->fenetre = w->hwnd();
    Vide();
    // With the three rotations at zero, y runs to the right and z upwards on screen, and x does
    // not show. The projection below and the values expected after the drag rely on this.
    f->vue.rotationVerticale = f->vue.rotationHorizontale = f->vue.rotationFrontale = 0;
    // Hote forwards only mouse messages, so the engine gets its size message directly here.
    TMessageFenetre taille{f->fenetre, WM_SIZE, 0, 0, 0};
    TRAITEMESSAGEVU(f, taille);
    CalculeVue(*f);
    for (const char* l : {"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 2", "B point libre dans l'espace",
                          "Objet libre B, paramètres: 0, -3, -2", "C point libre dans l'espace",
                          "Objet libre C, paramètres: 0, 3, -2", "I milieu du segment [AB]", "J milieu du segment [AC]"})
      ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252(l), 1), 0) << l;
    // The points are drawn where the view puts them: (320 + 48 y, 240 - 48 z).
    for (const char* nom : {"A", "B", "C", "I", "J"}) {
      const TNumeroObjet n = Numero(nom);
      TPointeurDessin& slot = *f->tableDessins->emplacement(n);
      AlloueDessinObjet(genres::kPoint, slot);
      auto* p = CorpsDessin<TDessinPoint>(slot.get());
      // A at (0, 0, 2) lands on (320, 144), B at (0, -3, -2) on (176, 336), and I, their midpoint,
      // on (248, 240).
      p->x = static_cast<std::int16_t>(std::lround(320 + 48 * LitReelObjet2(n, *f)));
      p->y = static_cast<std::int16_t>(std::lround(240 - 48 * LitReelObjet3(n, *f)));
    }
    Vide();
  }
  void TearDown() override {
    // The figure lets go of the window before the widget dies, and the widget goes before the
    // figure, because its procedure reads f for any message it still gets.
    f->fenetre = Hwnd();
    delete w;
    DETRUITFIGUREVU(f);
    headless::Reset();
    // Deferred deletions wait for an event loop, and none runs after the test, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static void Vide() { qt_test::RunUntil([] { return QueuedMessageCount() == 0; }); }
  TNumeroObjet Numero(const char* nom) const { return DonneNumeroObjetNomme(nom, *f); }
  // k counts a point's coordinates from 1: 2 is y, 3 is z.
  Reel6 Valeur(const char* nom, unsigned k) const { return LitReelObjet(k, Numero(nom), *f); }
  // Pending moves and repaints are handled before the grab. RGB32 pixels are opaque, so they
  // compare exactly with qRgb values.
  QImage Image() {
    Vide();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  Lresult Hote(Hwnd h, unsigned m, Wparam wp, Lparam l) {
    if (f != nullptr && m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) {
      TMessageFenetre message{h, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(wp), l, 0};
      TRAITEMESSAGEVU(f, message);
      return 0;
    }
    // Invalidating only marks the window; the picture changes when the event loop next delivers
    // WM_PAINT.
    if (m == WM_MOUVEMENTFIGURE) {
      ++mouvements;
      InvalidateRect(h, nullptr, true);
      return 0;
    }
    if (m == WM_PAINT) {
      PaintStruct ps;
      const Hdc dc = BeginPaint(h, &ps);
      // BeginPaint and EndPaint stay paired even without a figure, otherwise the window would go
      // on asking to be painted.
      if (f != nullptr) Peint(dc);
      EndPaint(h, &ps);
      return 0;
    }
    return DefWindowProc(h, m, wp, l);
  }

  void Peint(Hdc dc) {
    FillRect(dc, Rect{0, 0, 640, 480}, Hbrush(GetStockObject(WHITE_BRUSH)));
    auto ecran = [&](const char* nom) {
      return Point{static_cast<int>(std::lround(320 + 48 * Valeur(nom, 2))),
                   static_cast<int>(std::lround(240 - 48 * Valeur(nom, 3)))};
    };
    const Hpen trait = CreatePen(0, 2, Rgb(0, 0, 160));
    const Hgdiobj ancien = SelectObject(dc, trait);
    for (auto [a, b] : {std::pair{"A", "B"}, std::pair{"A", "C"}, std::pair{"B", "C"}, std::pair{"I", "J"}}) {
      const Point p = ecran(a), q = ecran(b);
      MoveTo(dc, p.x, p.y);
      LineTo(dc, q.x, q.y);
    }
    const Hbrush rouge = CreateSolidBrush(Rgb(200, 0, 0));
    const Hgdiobj ancienneBrosse = SelectObject(dc, rouge);
    SetBkMode(dc, TRANSPARENT);
    // Drawn after the segments, so the pixel at a point's centre is the brush's red, which the
    // test reads. Right and bottom bounds are excluded, hence -4 and +5 for a disc of 9 pixels
    // centred on the point.
    for (const char* nom : {"A", "B", "C", "I", "J"}) {
      const Point p = ecran(nom);
      Ellipse(dc, p.x - 4, p.y - 4, p.x + 5, p.y + 5);
      TextOut(dc, p.x + 6, p.y - 18, nom);
    }
    // Pen and brush are taken out of the device context before they are deleted, since a selected
    // object must not be.
    SelectObject(dc, ancienneBrosse);
    SelectObject(dc, ancien);
    DeleteObject(rouge);
    DeleteObject(trait);
  }

  TFigure* f = nullptr;
  qt::WindowWidget* w = nullptr;
  int mouvements = 0;
};

TEST_F(SourisQt, AFreePointDraggedByQtMouseEventsMovesAndIsRepainted) {
  const QImage avant = Image();
  avant.save("/tmp/mouse_drag_before.png");
  // A is drawn at (320, 144).
  ASSERT_EQ(avant.pixel(320, 144), qRgb(200, 0, 0));

  // The press is 3 pixels right of A and 2 below it, to show that an inexact grab still takes the
  // point and that this offset does not end up in its final value.
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(323, 146));
  Vide();
  EXPECT_EQ(GetCapture(), f->fenetre);
  EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor) << "the pinching hand";
  for (int k = 1; k <= 8; ++k) {
    // The last step, k = 8, is (416, 192), where the button is then released.
    QTest::mouseMove(w, QPoint(320 + 12 * k, 144 + 6 * k));
    Vide();
  }
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(416, 192));
  Vide();
  EXPECT_EQ(GetCapture(), Hwnd());
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

  // 96 px right and 48 px down: two units along y, one down along z.
  EXPECT_NEAR(Valeur("A", 2), 2, 1e-9);
  EXPECT_NEAR(Valeur("A", 3), 1, 1e-9);
  EXPECT_NEAR(Valeur("I", 2), -0.5, 1e-9) << "what depends on A follows";
  EXPECT_GE(mouvements, 8);

  const QImage apres = Image();
  apres.save("/tmp/mouse_drag_after.png");
  EXPECT_EQ(apres.pixel(416, 192), qRgb(200, 0, 0)) << "A is painted at its new place";
  EXPECT_EQ(apres.pixel(320, 144), qRgb(255, 255, 255)) << "and no longer at the old one";
}

}  // namespace
}  // namespace trigonel::test
