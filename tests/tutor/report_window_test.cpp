#include "framework/work/report_window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>

#include "../textlib/recorded_calls.h"
#include "framework/base/program_strings.h"
#include "platform/clipboard.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/headless.h"
#include "platform/metafile.h"
#include "platform/printer.h"
#include "scribano/scribano.h"
#include "main_window_harness.h"
#include "stand_in_module.h"

namespace {

using namespace tutor_test;
using namespace velmaris;

constexpr int L = 15;  // the text library's line height in size 0

// The records a replay made, as (function, parameter words).
std::vector<std::pair<std::uint16_t, std::vector<std::int16_t>>> Enregistrements(
    const std::function<void(platform::Hdc)>& dessin) {
  const platform::Hdc dc = platform::CreateMetaFile();
  dessin(dc);
  const platform::Hmetafile mf = platform::CloseMetaFile(dc);
  std::vector<std::pair<std::uint16_t, std::vector<std::int16_t>>> r;
  const platform::Hdc nul = platform::CreateNullDC();
  platform::EnumMetaFile(nul, mf, [&](platform::Hdc, platform::HandleTable&, platform::MetaRecord& m, int) {
    r.push_back({m.function, std::vector<std::int16_t>(m.params.begin(), m.params.end())});
    return 1;
  });
  platform::DeleteDC(nul);
  platform::DeleteMetaFile(mf);
  return r;
}

TEST(ReportPictures, AtAScrolledPlaceTheClipOffsetsMoveByTheShift) {
  platform::headless::Reset();
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::IntersectClipRect(dc, 0, 0, 200, 100);
  platform::OffsetClipRgn(dc, 10, 20);
  platform::MoveTo(dc, 0, 0);
  platform::LineTo(dc, 50, 50);
  const platform::Hmetafile image = platform::CloseMetaFile(dc);
  const std::vector<std::uint8_t> avant = platform::CopyMetaFileBits(image);
  using platform::META_INTERSECTCLIPRECT;
  using platform::META_LINETO;
  using platform::META_MOVETO;
  using platform::META_OFFSETCLIPRGN;
  using platform::META_OFFSETVIEWPORTORG;
  using platform::META_RESTOREDC;
  using platform::META_SAVEDC;
  using Liste = std::vector<std::pair<std::uint16_t, std::vector<std::int16_t>>>;

  // The picture's origin at document row 300, the document scrolled by 90: the picture lies
  // 210 pixels down the client area, and its clip offset (words y, x) moves by 210 as well.
  EXPECT_EQ(Enregistrements([&](platform::Hdc d) { DessineImageDecalee(d, image, {0, 90}, 0, 300); }),
            (Liste{{META_SAVEDC, {}},
                   {META_OFFSETVIEWPORTORG, {210, 0}},
                   {META_INTERSECTCLIPRECT, {100, 200, 0, 0}},
                   {META_OFFSETCLIPRGN, {230, 10}},
                   {META_MOVETO, {0, 0}},
                   {META_LINETO, {50, 50}},
                   {META_RESTOREDC, {-1}}}));
  // Across too.
  EXPECT_EQ(Enregistrements([&](platform::Hdc d) { DessineImageDecalee(d, image, {30, 0}, 8, 0); })[3],
            (std::pair<std::uint16_t, std::vector<std::int16_t>>{META_OFFSETCLIPRGN, {20, -12}}));
  // Where the scroll offsets meet the origin, the picture plays as it is.
  EXPECT_EQ(Enregistrements([&](platform::Hdc d) { DessineImageDecalee(d, image, {0, 300}, 0, 300); })[3],
            (std::pair<std::uint16_t, std::vector<std::int16_t>>{META_OFFSETCLIPRGN, {20, 10}}));
  EXPECT_EQ(platform::CopyMetaFileBits(image), avant);
  platform::DeleteMetaFile(image);
}

// The report window of the tutor's main window.
class ReportWindow : public MainWindows {
 protected:
  void SetUp() override {
    MainWindows::SetUp();
    ASSERT_EQ(scribano::HAUT(), L);
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Principale()->Cadre()));
  }

  TReport& Rapport() { return *Principale()->CompteRendu; }

  // The layout's cases: a picture without text; a text under an empty title without picture;
  // a picture with a one-line title and a text; a two-line title and a text without picture;
  // a tall picture.
  void EcritCas() {
    FixeImageEntree(Rapport(), 1, ImageDeFigure(505, 200, "image 1"), 200, 505);
    FixeTexteEntree(Rapport(), 2, "", 4, "texte 2");
    EcritEntree(Rapport(), {3, 100, "Titre", 4, "texte 3"});
    FixeTexteEntree(Rapport(), 4, "Ligne 1\r\nLigne 2", 2, "texte 4");
    FixeImageEntree(Rapport(), 5, ImageDeFigure(505, 300, "image 5"), 300, 505);
  }

  TReportWindow* Ouvre(unsigned code) {
    Commande(kCommandeCompteRendu, static_cast<std::uint16_t>(code));
    TReportWindow* f = Principale()->FenetreCompteRendu;
    EXPECT_TRUE(f);
    if (!f) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowActive(f->QWidget::window()));
    Settle();
    return f;
  }

  // Chooses the item of the report window's menu bar, as the user does.
  static void Choisit(TReportWindow* f, unsigned id) {
    auto* cadre = qobject_cast<QMainWindow*>(f->QWidget::window());
    ASSERT_TRUE(cadre);
    for (QAction* popup : cadre->menuBar()->actions())
      for (QAction* a : popup->menu()->actions())
        if (a->data().toUInt() == id) {
          a->trigger();
          Settle();
          return;
        }
    FAIL() << "no item " << id;
  }

  static void Clique(TReportWindow* f, int x, int y) {
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(x, y));
    Settle();
  }

  static QImage Vue(TReportWindow* f) { return f->grab().toImage(); }
};

TEST_F(ReportWindow, EntriesAreLaidOutOneBelowTheOther) {
  EcritCas();
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  // The main window's title, "VELMARIS", holds no ':' to cut it at.
  EXPECT_EQ(platform::GetWindowText(f->hwnd()), "VELMARIS : Compte-rendu");
  EXPECT_EQ(f->QWidget::window()->windowTitle(), "VELMARIS : Compte-rendu");

  // 1: picture 200, then a line: 215. 2: text area of 4 x 24 at its top, a line, a line: 341.
  // 3: picture 100, 1.5 lines (23) to the title, 1.5 lines (23) to the text area, 96, a
  // line, a line: 613. 4: 23, the title's second line 15 further, 23, 48, a line, a line: 752.
  const std::vector<int> hautImage = {0, 215, 341, 613, 752};
  const std::vector<int> hautTexte = {-1, 215, 341 + 100 + 46, 613 + 23 + 15 + 23, -1};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f->HautImage[i], hautImage[i - 1]);
    EXPECT_EQ(f->HautTexte[i], hautTexte[i - 1]);
  }
  EXPECT_EQ(f->HauteurDocument(), 752 + 300 + L);
  EXPECT_EQ(f->CadreEntree[1], (platform::Rect{0, 0, 620, 215}));
  EXPECT_EQ(f->CadreEntree[2], (platform::Rect{0, 215, 0, 215}));
  EXPECT_EQ(f->CadreEntree[3], (platform::Rect{0, 341, 620, 341 + 100 + L}));
  EXPECT_EQ(f->CadreEntree[6], platform::Rect{});

  // Titles are drawn one character width in, at their document rows.
  EXPECT_FALSE(f->ImageTitre[2]);
  auto premiers = [](platform::Hmetafile image) {
    std::vector<std::pair<int, int>> debuts;
    for (const auto& c : scribano::testing::detail::Decode(image).chars)
      if (c.c == 'T' || c.c == 'L') debuts.emplace_back(c.x, c.y);
    return debuts;
  };
  EXPECT_EQ(premiers(f->ImageTitre[3]), (std::vector<std::pair<int, int>>{{8, 441 + 23}}));
  EXPECT_EQ(premiers(f->ImageTitre[4]),
            (std::vector<std::pair<int, int>>{{8, 613 + 23}, {8, 613 + 23 + 15}}));

  // Scrolled by two lines a unit, over what the client area cannot show.
  using platform::GetSystemMetrics;
  const int cadre = GetSystemMetrics(platform::SM_CYFRAME) + GetSystemMetrics(platform::SM_CYCAPTION) +
                    GetSystemMetrics(platform::SM_CYMENU);
  EXPECT_EQ(f->Defileur().YUnit, 2 * L);
  EXPECT_EQ(f->Defileur().YRange, (f->HauteurDocument() + 2 * L - 440 + cadre) / (2 * L));

  // Only the text area inside the window's 440 pixels has its edit.
  ASSERT_TRUE(f->Edition[2]);
  EXPECT_FALSE(f->Edition[3]);
  EXPECT_FALSE(f->Edition[4]);
  const int barre = GetSystemMetrics(platform::SM_CXVSCROLL);
  EXPECT_EQ(f->Edition[2]->geometry(), QRect(5, 215, 620 - 2 * barre - 50, 96));
  EXPECT_EQ(f->Edition[2]->property("id").toInt(), 31);
  EXPECT_EQ(f->Edition[2]->toPlainText(), "texte 2");
}

TEST_F(ReportWindow, OpeningOnAnEntryScrollsItsTopToTheTop) {
  EcritCas();
  TReportWindow* f = Ouvre(3);
  ASSERT_TRUE(f);
  // 341 div 30: offset 330.
  EXPECT_EQ(f->Defileur().YPos, 11);
  EXPECT_FALSE(f->Edition[2]) << "text area 2 lies above the window";
  ASSERT_TRUE(f->Edition[3]);
  EXPECT_EQ(f->Edition[3]->y(), 487 - 330);
  ASSERT_TRUE(f->Edition[4]);
  EXPECT_EQ(f->Edition[4]->y(), 674 - 330);

  // Picture 3's frame (its top row) at its place in the client area; picture 1 scrolled out.
  const QImage vue = Vue(f);
  EXPECT_EQ(vue.pixel(200, 341 - 330), qRgb(0, 0, 255));
  EXPECT_EQ(vue.pixel(200, 0), qRgb(255, 255, 255));
  vue.save("/tmp/velmaris_report_window_entry3.png");
}

TEST_F(ReportWindow, TextTypedIsKeptWhenItsEditScrollsOutAndThroughCloseAndReopen) {
  EcritCas();
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f && f->Edition[2]);
  QPlainTextEdit* edition = f->Edition[2];
  QTest::mouseClick(edition->viewport(), Qt::LeftButton);
  QTest::keyClick(edition, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(edition, Qt::Key_Return);
  QTest::keyClicks(edition, "Parce que (AB) coupe (SCD) en ");
  QTest::sendKeyEvent(QTest::Click, edition, Qt::Key_Eacute, QString::fromUtf8("é"), {});
  QTest::keyClick(edition, '.');
  Settle();
  EXPECT_EQ(Principale()->Travail.Modifie, 1);
  const std::string attendu =
      "texte 2\r\n" + std::string(platform::Ansi<"Parce que (AB) coupe (SCD) en é.">());

  // A page down through the scroll bar takes text area 2 out of the window.
  QScrollBar* barre = f->Defileur().Barre();
  ASSERT_TRUE(barre->isVisible());
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, barre->height() - 30));
  Settle();
  const int s = f->Defileur().Decalage().y;
  ASSERT_GT(s, 215 + 96);
  EXPECT_FALSE(f->Edition[2]);
  EXPECT_EQ(Rapport().Entrees[1].Texte, attendu);
  // Those now inside are made at their place.
  ASSERT_TRUE(f->Edition[3]);
  EXPECT_EQ(f->Edition[3]->y(), 487 - s);

  // Closing, by the menu, stores the texts too; the main window disposes the window.
  Rapport().Entrees[1].Texte = "texte 2";
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, 30));
  Settle();
  ASSERT_EQ(f->Defileur().YPos, 0);
  ASSERT_TRUE(f->Edition[2]);
  QTest::mouseClick(f->Edition[2]->viewport(), Qt::LeftButton);
  QTest::keyClick(f->Edition[2], Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(f->Edition[2], " (bis)");
  Choisit(f, texte::kFermerCompteRendu);
  EXPECT_FALSE(Principale()->FenetreCompteRendu);
  EXPECT_EQ(Rapport().Entrees[1].Texte, "texte 2 (bis)");

  // Reopened, the edit shows it; the window destroyed with its main window keeps it as well.
  f = Ouvre(0);
  ASSERT_TRUE(f && f->Edition[2]);
  EXPECT_EQ(f->Edition[2]->toPlainText(), "texte 2 (bis)");
  QTest::mouseClick(f->Edition[2]->viewport(), Qt::LeftButton);
  QTest::keyClick(f->Edition[2], Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(f->Edition[2], "!");
  delete f;
  EXPECT_EQ(Rapport().Entrees[1].Texte, "texte 2 (bis)!");
}

TEST_F(ReportWindow, AClickSelectsAPictureBandAndASecondOneDeselectsIt) {
  EcritCas();
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  // The band of picture 1 is 215 high: its white shows black once selected.
  EXPECT_EQ(Vue(f).pixel(580, 207), qRgb(255, 255, 255));
  Clique(f, 580, 207);
  EXPECT_EQ(f->EntreeChoisie, 1);
  EXPECT_EQ(Vue(f).pixel(580, 207), qRgb(0, 0, 0));
  Clique(f, 580, 207);
  EXPECT_EQ(f->EntreeChoisie, 0);
  EXPECT_EQ(Vue(f).pixel(580, 207), qRgb(255, 255, 255));

  // Another band takes the selection over; a place without a picture band changes nothing.
  Clique(f, 300, 50);
  Clique(f, 300, 400);
  EXPECT_EQ(f->EntreeChoisie, 3);
  EXPECT_EQ(Vue(f).pixel(580, 50), qRgb(255, 255, 255));
  Clique(f, 500, 330);
  EXPECT_EQ(f->EntreeChoisie, 3);
}

TEST_F(ReportWindow, TheClickThatBringsTheWindowBackOnlyActivatesIt) {
  EcritCas();
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  Principale()->Cadre()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Principale()->Cadre()));
  Settle();
  EXPECT_EQ(f->ClicAttendu, 0);
  f->QWidget::window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f->QWidget::window()));
  Clique(f, 300, 50);
  EXPECT_EQ(f->EntreeChoisie, 0);
  EXPECT_EQ(f->ClicAttendu, 1);
  Clique(f, 300, 50);
  EXPECT_EQ(f->EntreeChoisie, 1);
}

TEST_F(ReportWindow, TheSelectedPictureGoesToTheClipboardInHundredthsOfAMillimetre) {
  EcritCas();
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  ASSERT_TRUE(platform::OpenClipboard(f->hwnd()));
  platform::EmptyClipboard();
  platform::SetClipboardText("avant");
  platform::CloseClipboard();
  // Without a selection the clipboard keeps what it had.
  Choisit(f, texte::kCopierCompteRendu);
  EXPECT_TRUE(platform::IsClipboardFormatAvailable(platform::CF_TEXT));
  EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_METAFILEPICT));

  Clique(f, 300, 400);
  ASSERT_EQ(f->EntreeChoisie, 3);
  Choisit(f, texte::kCopierCompteRendu);
  ASSERT_TRUE(platform::IsClipboardFormatAvailable(platform::CF_METAFILEPICT));
  EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_TEXT));
  const platform::MetaFilePict image = platform::GetClipboardMetaFilePict();
  EXPECT_EQ(image.mm, platform::MM_ANISOTROPIC);
  EXPECT_EQ(image.x_ext, 505 * 27);
  EXPECT_EQ(image.y_ext, 100 * 27);
  platform::Point origine, etendue;
  ASSERT_TRUE(platform::GetMetaFileWindow(image.metafile, &origine, &etendue));
  EXPECT_EQ(origine, (platform::Point{0, 0}));
  EXPECT_EQ(etendue, (platform::Point{505, 100}));
  // The entry's own picture follows; the title and text stay behind.
  const auto r = scribano::testing::detail::Decode(image.metafile);
  EXPECT_NE(std::find(r.calls.begin(), r.calls.end(), "text 0,0 image 3"), r.calls.end());
  EXPECT_EQ(std::count_if(r.calls.begin(), r.calls.end(),
                          [](const std::string& c) { return c.find("Titre") != std::string::npos; }),
            0);
}

TEST_F(ReportWindow, AReportOfThreeEntriesIsShownAndPrinted) {
  EcritTroisEntrees(Rapport());
  Rapport().Entrees[1].Texte =
      std::string(platform::Ansi<"Les droites (IJ) et (AB) sont coplanaires : elles se coupent en K, "
                                 "qui est sur (SAB) et sur le plan cherché.">());
  TReportWindow* f = Ouvre(2);
  ASSERT_TRUE(f);
  Clique(f, 300, f->HautImage[2] - f->Defileur().Decalage().y + 50);
  ASSERT_EQ(f->EntreeChoisie, 2);
  f->QWidget::window()->grab().save("/tmp/velmaris_report_window.png");

  // A folder of its own, so that test runs side by side do not share the printout.
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QByteArray chemin = dossier.filePath("velmaris_report.pdf").toLocal8Bit();
  const char* pdf = chemin.constData();
  setenv(platform::kPrintToPdfVariable, pdf, 1);
  Choisit(f, texte::kImprimerCompteRendu);
  unsetenv(platform::kPrintToPdfVariable);
  EXPECT_GT(QFile(pdf).size(), 1000);
  EXPECT_TRUE(IsWindowEnabled(f));
  EXPECT_EQ(Rapport().Entrees[1].Texte.substr(0, 11), "Les droites");
}

// The printer set-up, a command of the window that no menu holds, answered in its dialog:
// Paysage, then OK; the next printout is on landscape pages.
TEST_F(ReportWindow, ThePrinterSetUpTurnsTheNextPrintoutToLandscape) {
  EcritTroisEntrees(Rapport());
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  const auto configure = [&](const char* orientation) {
    bool vu = false;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (vu || !d || d->objectName() != "printerSetup") return;
      vu = true;
      QTest::mouseClick(d->findChild<QRadioButton*>(orientation), Qt::LeftButton);
      QTest::mouseClick(d->findChild<QDialogButtonBox*>()->buttons().front(), Qt::LeftButton);
    });
    minuterie.start(10);
    platform::SendMessage(f->hwnd(), platform::WM_COMMAND, texte::kConfigurerImprimante, 0);
    Settle();
    EXPECT_TRUE(vu) << "no set-up dialog";
  };
  configure("landscape");
  QTemporaryDir dossier;
  const QByteArray pdf = dossier.filePath("paysage.pdf").toLocal8Bit();
  setenv(platform::kPrintToPdfVariable, pdf.constData(), 1);
  Choisit(f, texte::kImprimerCompteRendu);
  unsetenv(platform::kPrintToPdfVariable);
  configure("portrait");
  QFile fichier(QString::fromLocal8Bit(pdf));
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  const QRegularExpressionMatch page =
      QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(fichier.readAll()));
  ASSERT_TRUE(page.hasMatch());
  EXPECT_GT(page.captured(1).toDouble(), page.captured(2).toDouble()) << "wider than high";
}

}  // namespace
