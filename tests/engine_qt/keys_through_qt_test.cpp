// A figure in a Qt window that forwards its key messages to the engine, as the tutor's figure
// window does, driven by the key events a French keyboard sends.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "../qt_test_application.h"
#include "language/engine_startup.h"
#include "platform/backend.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/qt_backend.h"
#include "platform/qt_window_widget.h"
#include "platform/window.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

// Fontconfig keeps caches that Qt never frees; they are not ours to chase.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace trigonel::test {
namespace {

using namespace platform;

class ClavierQt : public ::testing::Test {
 protected:
  void SetUp() override {
    qt::Install(qt_test::Application());
    headless::Reset();
    InitialiseMoteur();
    std::string nom;
    f = CREEFIGUREVUSANSFENETRE(nom);
    w = new qt::WindowWidget([this](Hwnd h, unsigned m, Wparam wp, Lparam l) -> Lresult {
      if (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR) {
        TMessageFenetre message{h, static_cast<std::uint16_t>(m), wp, l, 0};
        TRAITEMESSAGEVU(f, message);
        return 0;
      }
      if (m == WM_COMMAND) commandes.push_back(wp);
      return DefWindowProc(h, m, wp, l);
    });
    w->show();
    f->fenetre = w->hwnd();
    for (const char* l : {"x réel libre", "Objet libre x, paramètre: 0.5", "Objet libre actif au clavier: x"})
      ASSERT_EQ(EXECUTELIGNEFIGURE(f, Utf8ToCp1252(l), 1), 0) << l;
    Vide();
    commandes.clear();
  }
  void TearDown() override {
    f->fenetre = Hwnd();
    delete w;
    DETRUITFIGUREVU(f);
    headless::Reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static void Vide() { qt_test::RunUntil([] { return QueuedMessageCount() == 0; }); }

  // The modifiers go down first and are seen, then the key with the text it types; the key
  // is handled while the modifiers are still held.
  void Frappe(Qt::Key touche, const QString& texte, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    const bool maj = modificateurs.testFlag(Qt::ShiftModifier), ctrl = modificateurs.testFlag(Qt::ControlModifier);
    if (maj) QTest::keyPress(w, Qt::Key_Shift);
    if (ctrl) QTest::keyPress(w, Qt::Key_Control);
    Vide();
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
    QApplication::sendEvent(w, &appui);
    Vide();
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte);
    QApplication::sendEvent(w, &relache);
    if (ctrl) QTest::keyRelease(w, Qt::Key_Control);
    if (maj) QTest::keyRelease(w, Qt::Key_Shift);
    Vide();
  }
  Reel6 Pas() const {
    const TNumeroObjet x = DonneNumeroObjetNomme("x", *f);
    return LitReelObjet(f->EntreesObjets[x].nbReels, x, *f);
  }

  TFigure* f = nullptr;
  qt::WindowWidget* w = nullptr;
  std::vector<Wparam> commandes;
};

TEST_F(ClavierQt, EachPlusOrMinusPressChangesThePilotingStepOnce) {
  ASSERT_DOUBLE_EQ(Pas(), 0.1);
  Frappe(Qt::Key_Plus, "+", Qt::ShiftModifier);  // Shift and the '=' key
  EXPECT_DOUBLE_EQ(Pas(), 0.2);
  Frappe(Qt::Key_Minus, "-");  // the '6' key
  EXPECT_DOUBLE_EQ(Pas(), 0.1);
  Frappe(Qt::Key_Plus, "+", Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(Pas(), 0.2);
  Frappe(Qt::Key_Minus, "-", Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(Pas(), 0.1);
  Frappe(Qt::Key_Up, "");
  EXPECT_NEAR(LitReelObjet(1, DonneNumeroObjetNomme("x", *f), *f), 0.6, 1e-12);
  // With Ctrl, '+' climbs the rotation ladder and leaves the piloting step.
  Frappe(Qt::Key_Plus, "+", Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(f->vue.pasRotationClavier, 10);
  EXPECT_DOUBLE_EQ(Pas(), 0.1);
}

TEST_F(ClavierQt, EscEnterAndCtrlLettersActOncePerPress) {
  f->planIsoleActif = 1;
  f->modeTrace = 1;
  Frappe(Qt::Key_Escape, "\x1b");
  EXPECT_EQ(f->planIsoleActif, 0);
  EXPECT_EQ(f->modeTrace, 1);
  Frappe(Qt::Key_Escape, "\x1b");
  EXPECT_EQ(f->modeTrace, 0);
  EXPECT_EQ(commandes, (std::vector<Wparam>{193, 129}));
  // Enter is not Ctrl+M; Ctrl+M asks the host for command 139, Ctrl+B for 127.
  commandes.clear();
  Frappe(Qt::Key_Return, "\r");
  EXPECT_TRUE(commandes.empty());
  Frappe(Qt::Key_M, "m", Qt::ControlModifier);
  Frappe(Qt::Key_B, "\x02", Qt::ControlModifier);
  EXPECT_EQ(commandes, (std::vector<Wparam>{139, 127}));
}

}  // namespace
}  // namespace trigonel::test
