#include "framework/pupil_work/report_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDir>
#include <QTimer>
#include <QPointer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <cstdlib>

#include "../textlib/recorded_calls.h"
#include "framework/base/file_chooser.h"
#include "framework/base/program_strings.h"
#include "framework/editors/search_edit_window.h"
#include "platform/clipboard.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/headless.h"
#include "platform/metafile.h"
#include "platform/printer.h"
#include "scribano/scribano.h"
#include "main_window_harness.h"
#include "print_checks.h"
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

// A text of words "mot0 mot1 ..." of at least n characters, in lines of 12 words and, between
// them, lines of 80 words that are longer than 255 characters.
std::string TexteDeMots(std::size_t n) {
  std::string t;
  int mot = 0;
  for (int ligne = 0; t.size() < n; ++ligne) {
    const int mots = ligne % 2 == 0 ? 12 : 80;
    for (int k = 0; k < mots; ++k) t += (k ? " mot" : "mot") + std::to_string(mot++);
    t += "\r\n";
  }
  return t;
}

// The words "mot<n>" pdftotext finds in the file, in reading order; anything else is left out.
std::vector<std::string> MotsDuPdf(const QString& pdf) {
  std::vector<std::string> mots;
  for (const QString& m : TexteDuPdf(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    if (QRegularExpression(QStringLiteral("^mot[0-9]+$")).match(m).hasMatch())
      mots.push_back(m.toStdString());
  return mots;
}

// A comment of 60000 characters, with lines longer than 255, printed to PDF: every word comes
// out whole and in order, over as many pages as it takes.
TEST_F(ReportWindow, ALongTextPrintsWholeToPdf) {
  if (!PdftotextPresent())
    GTEST_SKIP() << "pdftotext is not installed (tools/install-deps.sh installs it)";
  const std::string texte = TexteDeMots(60000);
  ASSERT_LE(texte.size(), kLongueurTexteEntreeMax);
  EcritEntree(Rapport(), {1, 100, "Justifiez votre construction", 6, texte});
  EcritEntree(Rapport(), {2, 100, "Suite", 2, "mot999999"});
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString pdf = dossier.filePath("long.pdf");
  setenv(platform::kPrintToPdfVariable, pdf.toLocal8Bit().constData(), 1);
  Choisit(f, texte::kImprimerCompteRendu);
  unsetenv(platform::kPrintToPdfVariable);
  std::vector<std::string> attendu;
  for (const QString& m : QString::fromStdString(texte).split(QRegularExpression(QStringLiteral("\\s+")),
                                                           Qt::SkipEmptyParts))
    attendu.push_back(m.toStdString());
  attendu.push_back("mot999999");
  const std::vector<std::string> lus = MotsDuPdf(pdf);
  ASSERT_EQ(lus.size(), attendu.size());
  for (std::size_t i = 0; i < lus.size(); ++i) ASSERT_EQ(lus[i], attendu[i]) << "word " << i;
  EXPECT_EQ(Rapport().Entrees[0].Texte, texte);
}

// The edit of an entry takes no more than the saved-work file keeps, whatever brings the text:
// keys, the line break, a paste. What is refused is told; what was typed before stays.
TEST_F(ReportWindow, AnEntryTextStopsAtTheLongestTheFileKeeps) {
  const std::size_t n = kLongueurTexteEntreeMax - 3;
  FixeTexteEntree(Rapport(), 1, "Titre", 4, std::string(n, 'x'));
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f && f->Edition[1]);
  QPlainTextEdit* edition = f->Edition[1];
  QTest::mouseClick(edition->viewport(), Qt::LeftButton);
  QTest::keyClick(edition, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(edition, "abcd");
  Settle();
  ASSERT_EQ(horloge->boites.size(), 1u);
  EXPECT_EQ(horloge->boites[0].texte,
            platform::Ansi<"Ce texte a atteint sa longueur maximale\r(65534 caractères) : le "
                           "compte-rendu n'en garde pas plus.">());
  // A line break takes two characters in the file; a paste as many as it holds.
  QTest::keyClick(edition, Qt::Key_Return);
  QGuiApplication::clipboard()->setText(QStringLiteral("123"));
  QTest::keyClick(edition, Qt::Key_V, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(horloge->boites.size(), 3u);
  // In the place of a selection, as much as it held goes in.
  QTest::keyClick(edition, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(edition, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClicks(edition, "yz");
  Settle();
  EXPECT_EQ(horloge->boites.size(), 3u);
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, std::string(n, 'x') + "ayz");
  EXPECT_EQ(Rapport().Entrees[0].Texte.size(), kLongueurTexteEntreeMax);
  // Shorter again, it takes a key.
  QTest::keyClick(edition, Qt::Key_Backspace);
  QTest::keyClick(edition, 'w');
  Settle();
  EXPECT_EQ(horloge->boites.size(), 3u);
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, std::string(n, 'x') + "ayw");
}

// A long line is shown as paragraphs of at most 1000 characters, so that a key costs the
// layout of one of them; the text the pupil edits is the line all the same: keys that erase
// take the pupil's characters, a copy holds the line, and the report gets it back whole.
TEST_F(ReportWindow, ALongLineIsEditedAsOneLine) {
  std::string ligne;
  for (int mot = 0; ligne.size() < 3000; ++mot) ligne += "mot" + std::to_string(mot) + " ";
  const std::string texte = "Premier\r\n" + ligne + "\r\nFin";
  FixeTexteEntree(Rapport(), 1, "Titre", 6, texte);
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f && f->Edition[1]);
  QPlainTextEdit* edition = f->Edition[1];
  ASSERT_GE(edition->document()->blockCount(), 5);
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, texte);

  // The second paragraph of the line starts after a blank: Backspace at its start erases
  // that blank, Delete at the first paragraph's end the character after it.
  const QTextBlock suite = edition->document()->findBlockByNumber(2);
  // "Premier" and its break are 8 positions, the first paragraph ends with the mark and a
  // break: in the report's text, with CR LF, the cut is one before the paragraph's position.
  const auto coupe = static_cast<std::size_t>(suite.position()) - 1;
  ASSERT_EQ(texte[coupe - 1], ' ');
  QTextCursor c = edition->textCursor();
  c.setPosition(suite.position());
  edition->setTextCursor(c);
  QTest::keyClick(edition, Qt::Key_Backspace);
  std::string attendu = texte;
  attendu.erase(coupe - 1, 1);
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, attendu);
  c = edition->textCursor();
  c.movePosition(QTextCursor::EndOfBlock);
  edition->setTextCursor(c);
  QTest::keyClick(edition, Qt::Key_Delete);
  attendu.erase(coupe - 1, 1);
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, attendu);
  // A line break typed there is the pupil's.
  QTest::keyClick(edition, Qt::Key_Return);
  attendu.insert(coupe - 1, "\r\n");
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, attendu);

  // The whole copied holds the text without the marks; pasted back, it is the same text.
  QTest::keyClick(edition, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edition, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), VersEditeur(attendu));
  QTest::keyClick(edition, Qt::Key_V, Qt::ControlModifier);
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, attendu);
  EXPECT_TRUE(horloge->boites.empty());
}

// A character the report's texts cannot hold is refused with a message, typed or pasted.
TEST_F(ReportWindow, ACharacterTheReportCannotHoldIsRefused) {
  FixeTexteEntree(Rapport(), 1, "Titre", 4, "angle ");
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f && f->Edition[1]);
  QPlainTextEdit* edition = f->Edition[1];
  QTest::mouseClick(edition->viewport(), Qt::LeftButton);
  QTest::keyClick(edition, Qt::Key_End, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, edition, Qt::Key_unknown, QString::fromUtf8("α"), {});
  QGuiApplication::clipboard()->setText(QString::fromUtf8("égal à π"));
  QTest::keyClick(edition, Qt::Key_V, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, edition, Qt::Key_Eacute, QString::fromUtf8("é"), {});
  Settle();
  ASSERT_EQ(horloge->boites.size(), 2u);
  EXPECT_EQ(horloge->boites[0].texte,
            platform::Ansi<"Ce texte contient un caractère que le programme\rne peut pas garder : "
                           "il n'est pas inséré.">());
  f->RangeTextes();
  EXPECT_EQ(Rapport().Entrees[0].Texte, platform::Ansi<"angle é">());
}

// In the place of the system's printers, the ones a test names; each print is written to a
// PDF file whatever was chosen, and the choice is kept.
class PiloteDeTest : public PiloteSysteme {
 public:
  PiloteDeTest(std::vector<std::string> imprimantes, std::string pdfImprimante)
      : imprimantes_(std::move(imprimantes)), pdfImprimante_(std::move(pdfImprimante)) {}
  std::vector<std::string> Imprimantes() override { return imprimantes_; }
  platform::Hdc CreeContexteImprimante(std::string_view nom) override {
    choisies.emplace_back(nom);
    return CreeContextePdf(pdfImprimante_);
  }
  std::vector<std::string> choisies;

 private:
  std::vector<std::string> imprimantes_;
  std::string pdfImprimante_;
};

// Runs pas on each modal widget that comes up, once, while the command runs.
void PendantLaCommande(const std::function<void(QWidget*)>& pas, const std::function<void()>& commande) {
  QPointer<QWidget> dernier;
  QTimer minuterie;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == dernier || !w->isActiveWindow()) return;
    dernier = w;
    pas(w);
  });
  minuterie.start(10);
  commande();
}

// Without a printer, the print command asks for a PDF file in the program's chooser, under
// the name of the work; the file is written where the pupil said.
TEST_F(ReportWindow, WithoutAPrinterThePrintGoesToThePdfFileChosen) {
  const GardeDossierCourant garde;
  EcritTroisEntrees(Rapport());
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const std::string travail = dossier.filePath("devoir.TRV").toStdString();
  Principale()->Travail.NomTravail = travail;
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->NomDocument, travail);
  auto pilote = std::make_unique<PiloteDeTest>(std::vector<std::string>{}, std::string());
  PiloteDeTest* p = pilote.get();
  f->Imprimante = TImprimante(std::move(pilote));

  std::vector<std::string> legendes, noms;
  PendantLaCommande(
      [&](QWidget* w) {
        auto* choix = dynamic_cast<TFileChooser*>(w);
        if (!choix) return;
        legendes.push_back(choix->windowTitle().toStdString());
        noms.push_back(choix->Nom->text().toStdString());
        // The first time cancelled: nothing prints and nothing is told.
        if (legendes.size() == 1) {
          QTest::mouseClick(choix->BoutonAnnuler, Qt::LeftButton);
          return;
        }
        QTest::keyClick(choix->Nom, Qt::Key_End);
        for (int k = 0; k < 10; ++k) QTest::keyClick(choix->Nom, Qt::Key_Backspace);
        QTest::keyClicks(choix->Nom, "rendu.pdf");
        QTest::keyClick(choix->Nom, Qt::Key_Return);
      },
      [&] {
        Choisit(f, texte::kImprimerCompteRendu);
        EXPECT_FALSE(QFile::exists(dossier.filePath("devoir.PDF")));
        Choisit(f, texte::kImprimerCompteRendu);
      });
  ASSERT_EQ(legendes.size(), 2u);
  EXPECT_EQ(legendes[0], "Imprimer dans le fichier : ");
  EXPECT_EQ(noms[0], "devoir.PDF");
  EXPECT_TRUE(horloge->boites.empty());
  EXPECT_GT(QFile(dossier.filePath("rendu.pdf")).size(), 1000);
  EXPECT_EQ(p->DerniereSortie, dossier.filePath("rendu.pdf").toStdString());
  EXPECT_TRUE(p->choisies.empty());
}

// With printers, the print dialog offers them, the default first and chosen, and a PDF file.
TEST_F(ReportWindow, WithPrintersThePrintDialogOffersThemAndAPdfFile) {
  const GardeDossierCourant garde;
  EcritTroisEntrees(Rapport());
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  TReportWindow* f = Ouvre(0);
  ASSERT_TRUE(f);
  auto pilote = std::make_unique<PiloteDeTest>(std::vector<std::string>{"Salle 12", "Bureau"},
                                               dossier.filePath("imprimante.pdf").toStdString());
  PiloteDeTest* p = pilote.get();
  f->Imprimante = TImprimante(std::move(pilote));
  // Without a work's name, the PDF is proposed in the current folder.
  QDir::setCurrent(dossier.path());

  std::vector<std::string> vus;
  int tour = 0;
  PendantLaCommande(
      [&](QWidget* w) {
        if (auto* choix = dynamic_cast<TFileChooser*>(w)) {
          vus.push_back("chooser " + choix->Nom->text().toStdString());
          QTest::keyClick(choix->Nom, Qt::Key_Return);
          return;
        }
        if (w->objectName() != "printDialog") return;
        auto* premiere = w->findChild<QRadioButton*>("printer0");
        auto* seconde = w->findChild<QRadioButton*>("printer1");
        auto* pdf = w->findChild<QRadioButton*>("pdf");
        if (!premiere || !seconde || !pdf) {
          ADD_FAILURE() << "missing choices";
          return;
        }
        vus.push_back("dialog " + premiere->text().toStdString() + (premiere->isChecked() ? "*" : "") +
                      " " + seconde->text().toStdString() + " " + pdf->text().toStdString());
        auto boutons = w->findChild<QDialogButtonBox*>()->buttons();
        QAbstractButton* imprimer = nullptr;
        QAbstractButton* annuler = nullptr;
        for (QAbstractButton* b : boutons) (b->text() == "Imprimer" ? imprimer : annuler) = b;
        ++tour;
        // On the button's circle: its label may be narrower than the widget.
        const QPoint rond(8, seconde->height() / 2);
        if (tour == 1) QTest::mouseClick(seconde, Qt::LeftButton, {}, rond);
        if (tour == 2) QTest::mouseClick(pdf, Qt::LeftButton, {}, rond);
        QTest::mouseClick(tour == 3 ? annuler : imprimer, Qt::LeftButton);
      },
      [&] {
        for (int k = 0; k < 3; ++k) Choisit(f, texte::kImprimerCompteRendu);
      });
  const std::string dialogue = "dialog Salle 12* Bureau Un fichier PDF";
  EXPECT_EQ(vus, (std::vector<std::string>{dialogue, dialogue, "chooser Compte-rendu.PDF", dialogue}));
  EXPECT_EQ(p->choisies, std::vector<std::string>{"Bureau"});
  EXPECT_GT(QFile(dossier.filePath("imprimante.pdf")).size(), 1000);
  EXPECT_GT(QFile(dossier.filePath("Compte-rendu.PDF")).size(), 1000);
  EXPECT_TRUE(horloge->boites.empty());
}

}  // namespace
