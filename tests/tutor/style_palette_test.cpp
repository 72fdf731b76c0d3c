// The style palette driven by real mouse and key events, against a figure window that logs
// what reaches it: the style code of every cell, the arrow keys' moves, the preview, the
// object list, the buttons and the keys of the buttons. Its picture is kept as
// /tmp/velmaris_style_palette.png.
#include <QImage>
#include <QPointer>
#include <QTest>
#include <vector>

#include "framework/base/private_messages.h"
#include "framework/figure_host/style_palette.h"
#include "platform/desktop.h"
#include "stand_in_main_window.h"

namespace {

using platform::Lparam;
using platform::Wparam;
using velmaris::TStyleWindow;

// What the figure window got: a style command's high word, or kListe for WM_STYLESELECTION.
constexpr int kListe = -1;

// The style code of each cell, in cell order.
constexpr int kCodes[39] = {15, 0,  6,  7,  5,  13, 4,  10, 3,  12, 1,  11, 14, 8,  2,  9,  16, 17, 18, 19,
                            20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 33, 34, 36, 37, 38};

class FigureTemoin : public velmaris::TutorWindow {
 public:
  FigureTemoin() : TutorWindow(nullptr, velmaris::GenreFenetre::Popup) {}
  std::vector<int> recus;

 protected:
  platform::Lresult WindowProc(unsigned message, Wparam wParam, Lparam lParam) override {
    if (message == velmaris::WM_STYLESELECTION) {
      EXPECT_EQ(wParam, 0u);
      EXPECT_EQ(lParam, 0);
      recus.push_back(kListe);
      return 0;
    }
    return DefaultProc(message, wParam, lParam);
  }
  std::optional<platform::Lresult> Commande(unsigned id, Lparam lParam) override {
    EXPECT_EQ(id, 136u);
    EXPECT_EQ(platform::LoWord(lParam), 0u);
    recus.push_back(platform::HiWord(lParam));
    return 0;
  }
};

class StylePalette : public tutor_test::QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    figure_ = new FigureTemoin();
    figure_->resize(300, 200);
    figure_->MakeWindow();
    palette_ = TStyleWindow::Ouvre(figure_, 4);
    RunUntil([&] { return palette_->isActiveWindow(); }, 500);
    Settle();
  }
  void TearDown() override {
    delete figure_.data();
    QtFramework::TearDown();
  }

  std::vector<int> Recus() {
    Settle();
    std::vector<int> r = figure_->recus;
    figure_->recus.clear();
    return r;
  }
  void Clic(int x, int y) { QTest::mouseClick(palette_, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
  void Touche(Qt::Key k) {
    QTest::keyClick(palette_, k);
    Settle();
  }

  QPointer<FigureTemoin> figure_;
  TStyleWindow* palette_ = nullptr;
};

// Every cell clicked in its middle sends its style code + 1; 38 "dessiné" also asks for the
// list. Cells 29 and 30 have no place.
TEST_F(StylePalette, EachCellSendsItsStyleCode) {
  struct Cas {
    int x, y, code;
  };
  std::vector<Cas> cas;
  // Colours: 4 x 4 squares of 23 x 18 from (2, 2).
  for (int c = 0; c < 16; ++c) cas.push_back({2 + 23 * (c % 4) + 11, 2 + 18 * (c / 4) + 9, kCodes[c]});
  for (int k = 0; k < 3; ++k) {
    cas.push_back({1 + 24 * k + 11, 92 + 9, 16 + k});   // marks with the name
    cas.push_back({1 + 24 * k + 11, 111 + 9, 19 + k});  // marks, name hidden
  }
  cas.push_back({73 + 11, 92 + 30, 22});  // the tall name-position cell, low down
  for (int k = 0; k < 4; ++k) cas.push_back({1 + 24 * k + 11, 146 + 9, 23 + k});
  cas.push_back({1 + 22, 182 + 11, 27});
  cas.push_back({46 + 22, 182 + 11, 28});
  // Fills: none, opaque, diagonal; horizontal, vertical, inverse diagonal.
  for (int k = 0; k < 3; ++k) {
    cas.push_back({1 + 31 * k + 15, 223 + 9, kCodes[31 + k]});
    cas.push_back({1 + 31 * k + 15, 242 + 9, kCodes[34 + k]});
  }
  cas.push_back({1 + 22, 265 + 11, 37});
  for (const Cas& c : cas) {
    Clic(c.x, c.y);
    EXPECT_EQ(Recus(), std::vector<int>{c.code + 1}) << "at " << c.x << "," << c.y;
  }
  Clic(47 + 22, 265 + 11);
  EXPECT_EQ(Recus(), (std::vector<int>{39, kListe}));
  // The headings, the gaps between cells and the button row choose nothing.
  for (const QPoint p : {QPoint(50, 80), QPoint(24, 100), QPoint(97, 150), QPoint(95, 230), QPoint(50, 300)}) {
    Clic(p.x(), p.y());
    EXPECT_EQ(Recus(), std::vector<int>{}) << p.x() << "," << p.y();
  }
}

// The arrows move on a grid of 11 rows: walks worked out on it.
TEST_F(StylePalette, ArrowKeysWalkTheGrid) {
  struct Marche {
    int depart;
    Qt::Key touche;
    std::vector<int> cellules;
  };
  const std::vector<Marche> marches = {
      // Down the first column through every section and back to the colours.
      {0, Qt::Key_Down, {4, 8, 12, 16, 19, 23, 27, 31, 34, 37, 0}},
      // Up from the top row reaches the hidden/shown row; from 37 on to the fills.
      {2, Qt::Key_Up, {38, 35, 32, 28, 24, 20, 17, 13, 9, 5, 1, 37}},
      // Round the first row, and round the marks row through the tall cell 22.
      {0, Qt::Key_Right, {1, 2, 3, 0}},
      {16, Qt::Key_Left, {22, 18, 17, 16}},
      {19, Qt::Key_Right, {20, 21, 22, 16}},
      // The frames row holds the two cells without a place.
      {27, Qt::Key_Right, {28, 29, 30, 27}},
      {33, Qt::Key_Right, {31, 32, 33}},
      {38, Qt::Key_Right, {37, 38}},
      {15, Qt::Key_Down, {22, 26, 30, 33, 36, 38, 1}},
  };
  for (const Marche& m : marches) {
    palette_->celluleCourante = m.depart;
    palette_->Send(velmaris::WM_LISTEFERMEE, 1, 0);
    // Once "dessiné" opened the list, every later choice refills it.
    bool liste = false;
    std::vector<int> attendus;
    for (int c : m.cellules) {
      Touche(m.touche);
      EXPECT_EQ(palette_->celluleCourante, c);
      attendus.push_back(kCodes[c] + 1);
      liste = liste || c == 38;
      if (liste) attendus.push_back(kListe);
    }
    EXPECT_EQ(Recus(), attendus) << "from " << m.depart;
  }
}

TEST_F(StylePalette, ThePreviewMakesTheCurrentColourTheDefault) {
  const int b = palette_->LigneBas();
  EXPECT_EQ(b, 368 - 27);
  // Opened on the thin line: a click on the preview does nothing.
  EXPECT_EQ(palette_->celluleCourante, 23);
  Clic(50, b - 10);
  EXPECT_EQ(Recus(), std::vector<int>{});
  // Red (cell 6, code 4), then the preview.
  Clic(2 + 23 * 2 + 11, 2 + 18 + 9);
  Clic(50, b - 10);
  EXPECT_EQ(Recus(), (std::vector<int>{5, 102}));
  EXPECT_EQ(palette_->codeDefaut, 4);
  // The preview area reaches 3 pixels above the buttons.
  Clic(3, b - 4);
  EXPECT_EQ(Recus(), std::vector<int>{102});
  Clic(3, b - 2);
  EXPECT_EQ(Recus(), std::vector<int>{});
}

TEST_F(StylePalette, TheObjectListFollowsEveryChoiceOnceAsked) {
  // Not asked: a colour goes alone.
  Clic(13, 11);
  EXPECT_EQ(Recus(), std::vector<int>{16});
  // "R" asks for it; from then on each choice refills it.
  QTest::mouseClick(palette_->Bouton(velmaris::kIdStyleR), Qt::LeftButton);
  EXPECT_EQ(Recus(), std::vector<int>{kListe});
  EXPECT_EQ(palette_->etatClavier, velmaris::kIdStyleR);
  EXPECT_TRUE(palette_->Bouton(velmaris::kIdStyleR)->isDefault());
  EXPECT_FALSE(palette_->Bouton(velmaris::kIdStyleFermer)->isDefault());
  Clic(13, 11);
  EXPECT_EQ(Recus(), (std::vector<int>{16, kListe}));
  // Once the list is closed, it is not asked again.
  palette_->Send(velmaris::WM_LISTEFERMEE, 1, 0);
  Clic(13, 11);
  EXPECT_EQ(Recus(), std::vector<int>{16});
}

TEST_F(StylePalette, ButtonsAndTheirKeys) {
  using velmaris::kCelluleApercu;
  auto defauts = [&] {
    std::vector<bool> d;
    for (unsigned id : {1u, 2u, 3u}) d.push_back(palette_->Bouton(id)->isDefault());
    return d;
  };
  EXPECT_EQ(palette_->etatClavier, velmaris::kIdStyleFermer);
  EXPECT_EQ(defauts(), (std::vector<bool>{true, false, false}));
  // Tab: "Fermer", the preview, "R", "?", "Fermer"; the palette keeps the keyboard.
  struct Pas {
    unsigned etat;
    std::vector<bool> defauts;
  };
  for (const Pas& p : {Pas{kCelluleApercu, {false, false, false}}, Pas{2, {false, true, false}},
                       Pas{3, {false, false, true}}, Pas{1, {true, false, false}}}) {
    Touche(Qt::Key_Tab);
    EXPECT_EQ(palette_->etatClavier, p.etat);
    EXPECT_EQ(defauts(), p.defauts);
    EXPECT_TRUE(palette_->hasFocus());
  }
  EXPECT_EQ(Recus(), std::vector<int>{});
  // Enter acts on the element that looks default.
  struct Entree {
    int tabs;
    std::vector<int> recus;
  };
  palette_->celluleCourante = 10;  // blue, code 1
  for (const Entree& e : {Entree{1, {102}}, Entree{1, {kListe}}, Entree{1, {101}}, Entree{1, {100}}}) {
    for (int i = 0; i < e.tabs; ++i) Touche(Qt::Key_Tab);
    Touche(Qt::Key_Return);
    EXPECT_EQ(Recus(), e.recus) << palette_->etatClavier;
  }
  EXPECT_EQ(palette_->codeDefaut, 1);
  // Esc, the "?" and "Fermer" buttons, the title bar's close.
  Touche(Qt::Key_Escape);
  EXPECT_EQ(Recus(), std::vector<int>{100});
  QTest::mouseClick(palette_->Bouton(velmaris::kIdStyleAide), Qt::LeftButton);
  EXPECT_EQ(Recus(), std::vector<int>{101});
  EXPECT_EQ(palette_->etatClavier, velmaris::kIdStyleAide);
  QTest::mouseClick(palette_->Bouton(velmaris::kIdStyleFermer), Qt::LeftButton);
  EXPECT_EQ(Recus(), std::vector<int>{100});
  palette_->close();
  EXPECT_EQ(Recus(), std::vector<int>{100});
  // The palette stays until its figure window destroys it.
  EXPECT_TRUE(platform::IsWindow(palette_->hwnd()));
}

TEST_F(StylePalette, PlaceAndPicture) {
  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  const int ecran = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  EXPECT_EQ(palette_->size(), QSize(98, 368));
  EXPECT_EQ(palette_->pos(), QPoint(3, std::max(0, ecran - (legende + 368) - 50)));
  EXPECT_EQ(platform::GetWindowText(palette_->hwnd()), "Styles");
  EXPECT_EQ(palette_->Bouton(1)->geometry(), QRect(38, 341, 55, 25));
  EXPECT_EQ(palette_->Bouton(2)->geometry(), QRect(2, 341, 16, 25));
  EXPECT_EQ(palette_->Bouton(3)->geometry(), QRect(20, 341, 16, 25));
  EXPECT_EQ(palette_->Bouton(1)->text(), "Fermer");

  // Choose an arrow-only cell (30, the grid) to see it in the preview.
  palette_->celluleCourante = 28;
  Touche(Qt::Key_Right);
  Touche(Qt::Key_Right);
  EXPECT_EQ(Recus(), (std::vector<int>{30, 31}));
  palette_->repaint();
  const QImage image = palette_->grab().toImage();
  image.save("/tmp/velmaris_style_palette.png");
  auto couleur = [&](int x, int y) { return image.pixelColor(x, y).rgb() & 0xFFFFFF; };
  // Colour cells: white, black, light grey, grey, then red in the second row.
  EXPECT_EQ(couleur(13, 11), 0xFFFFFFu);
  EXPECT_EQ(couleur(36, 11), 0x000000u);
  EXPECT_EQ(couleur(59, 11), 0xC0C0C0u);
  EXPECT_EQ(couleur(82, 11), 0x808080u);
  EXPECT_EQ(couleur(59, 29), 0xFF0000u);
  // Heading rules in dark red across the window, 2 pixels above each heading.
  for (int y : {76, 131, 167, 208, 264, 291, 338}) EXPECT_EQ(couleur(48, y), 0x800000u) << y;
  // The cell without a place is drawn only in the preview, which is not the window's grey.
  EXPECT_NE(couleur(49, 320), 0xC0C0C0u);
  // Beside it, the default colour the palette was opened with: red.
  EXPECT_EQ(couleur(10, 321), 0xFF0000u);
}

}  // namespace
