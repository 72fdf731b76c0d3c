// The printer set-up dialog answered through its own controls: the orientation chosen there is
// the one of the next printer contexts; a cancel changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "../qt_test_application.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/printer.h"

using namespace platform;

namespace {

// Runs the dialog, and once it shows, does what the user does in it.
bool Configure(const std::function<void(QDialog&)>& geste) {
  bool vu = false;
  QTimer minuterie;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || vu || d->objectName() != "printerSetup") return;
    vu = true;
    geste(*d);
  });
  minuterie.start(10);
  const bool ok = PrinterSetupDialog(Hwnd());
  EXPECT_TRUE(vu) << "no set-up dialog came up";
  return ok;
}

void Choisit(QDialog& d, const char* orientation) {
  auto* bouton = d.findChild<QRadioButton*>(orientation);
  ASSERT_NE(bouton, nullptr) << orientation;
  QTest::mouseClick(bouton, Qt::LeftButton);
  auto* boutons = d.findChild<QDialogButtonBox*>();
  ASSERT_NE(boutons, nullptr);
  QTest::mouseClick(boutons->buttons().front(), Qt::LeftButton);
}

// Whether the next printer context (to a PDF file) is wider than high.
bool PaysageEnsuite() {
  QTemporaryDir dossier;
  setenv(kPrintToPdfVariable, dossier.filePath("page.pdf").toLocal8Bit().constData(), 1);
  const Hdc dc = CreatePrinterDC();
  unsetenv(kPrintToPdfVariable);
  EXPECT_TRUE(dc);
  const bool paysage = GetDeviceCaps(dc, HORZRES) > GetDeviceCaps(dc, VERTRES);
  DeleteDC(dc);
  return paysage;
}

TEST(PrinterSetup, TheOrientationChosenIsTheNextPrintsAndACancelKeepsIt) {
  qt_test::Application();
  EXPECT_FALSE(PaysageEnsuite()) << "A4 portrait before any set-up";
  EXPECT_TRUE(Configure([](QDialog& d) { Choisit(d, "landscape"); }));
  EXPECT_TRUE(PaysageEnsuite());
  EXPECT_FALSE(Configure([](QDialog& d) {
    if (auto* b = d.findChild<QRadioButton*>("portrait")) QTest::mouseClick(b, Qt::LeftButton);
    QTest::keyClick(&d, Qt::Key_Escape);
  }));
  EXPECT_TRUE(PaysageEnsuite()) << "cancelled";
  EXPECT_TRUE(Configure([](QDialog& d) { Choisit(d, "portrait"); }));
  EXPECT_FALSE(PaysageEnsuite());
}

}  // namespace
