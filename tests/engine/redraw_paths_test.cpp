/*
 * Checks the paint entry points and the edits of display zone, image frame and displays on a
 * figure record, without a real screen. The fixture installs a window context backend whose device
 * draws nothing and counts block copies, so a test paints and then reads the counter and the
 * number of live GDI objects. That counter is a global shared by all the contexts handed out,
 * which is why each fixture starts it at zero. The editing tests watch modifiee as well, which
 * must rise on a change and stay down otherwise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "draw/redraw_paths.h"
#include "painting_fixture.h"
#include "platform/cursor.h"
#include "platform/device.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

// The window contexts of the test draw nothing and count their copies from a memory bitmap.
int copiesFenetre = 0;

// Capabilities, compatible devices and bitmap selection come from a null device, so painting code
// can build its memory bitmap as usual. The compatible device is the null device's own, not
// another counter, so copies into a memory context are not counted.
class DispositifCompteur final : public platform::Device {
 public:
  DispositifCompteur() : nul_(platform::MakeNullDevice()) {}
  platform::DeviceCaps Caps() const override { return nul_->Caps(); }
  std::unique_ptr<platform::Device> CreateCompatible() const override { return nul_->CreateCompatible(); }
  bool SelectBitmap(platform::DeviceContext& dc, platform::Hbitmap b) override { return nul_->SelectBitmap(dc, b); }
  void Polyline(platform::DeviceContext&, const platform::Point*, int) override {}
  void Polygon(platform::DeviceContext&, const platform::Point*, int) override {}
  void Rectangle(platform::DeviceContext&, const platform::Rect&) override {}
  void RoundRect(platform::DeviceContext&, const platform::Rect&, int, int) override {}
  void Ellipse(platform::DeviceContext&, const platform::Rect&) override {}
  void Arc(platform::DeviceContext&, const platform::Rect&, platform::Point, platform::Point) override {}
  // Hands back the requested colour, as a device that set the pixel exactly would.
  platform::ColorRef SetPixel(platform::DeviceContext&, platform::Point, platform::ColorRef c) override { return c; }
  void Text(platform::DeviceContext&, platform::Point, std::string_view, int, int) override {}
  void PatBlt(platform::DeviceContext&, const platform::Rect&, std::uint32_t, platform::Hbrush) override {}
  void FocusRect(platform::DeviceContext&, const platform::Rect&) override {}
  void BitBlt(platform::DeviceContext&, const platform::Rect&, platform::DeviceContext&, platform::Point,
              std::uint32_t) override {
    ++copiesFenetre;
  }

 private:
  std::unique_ptr<platform::Device> nul_;
};

class CheminsDeDessin : public test::PeintureDeTest {
 protected:
  // Each request makes a new context with its own device, and the release function deletes it. The
  // painting code must therefore release what it acquires. The bool of both functions is ignored.
  CheminsDeDessin() {
    copiesFenetre = 0;
    platform::SetWindowDcBackend({[](platform::Hwnd, bool) {
                                    return platform::CreateDeviceDC(std::make_unique<DispositifCompteur>());
                                  },
                                  [](platform::Hwnd, platform::Hdc dc, bool) { platform::DeleteDC(dc); }});
  }
  // The backend is global to the process, so it is replaced by an empty one before other tests
  // run.
  ~CheminsDeDessin() override { platform::SetWindowDcBackend({}); }
  platform::Hwnd Fenetre() {
    platform::CreateParams p;
    p.bounds = {0, 0, 800, 600};
    return platform::CreateWindow(nullptr, p);
  }
};

TEST_F(CheminsDeDessin, SomethingToDrawOnlyWhenAUserOrFrameObjectHasADrawable) {
  EXPECT_FALSE(ILYAQUELQUECHOSEADESSINER(f.operator->()));
  Ajoute<TDessinTrait>(genres::kSegment, constructions::kSegment, "AB", genre_dessin::kTrait);
  EXPECT_TRUE(ILYAQUELQUECHOSEADESSINER(f.operator->()));
  // Only the object count changes. The segment and its drawable are still in the record, yet the
  // answer turns false, so the count bounds the search.
  f->nbObjets = 6;
  EXPECT_FALSE(ILYAQUELQUECHOSEADESSINER(f.operator->()));
}

TEST_F(CheminsDeDessin, ARepaintCopiesTheMemoryBitmapToTheWindowOnce) {
  f->fenetre = Fenetre();
  PeintFigureDoubleTampon(*f);
  EXPECT_EQ(copiesFenetre, 1);
  REDESSINEBRUTAL(*f);
  EXPECT_EQ(copiesFenetre, 2);
  EXPECT_FALSE(f->dcPeinture);
  // Without a window nothing is painted, and nothing is left selected or alive.
  f->fenetre = platform::Hwnd{};
  // Both repaint paths must return early here: the count stays at 2, and the bitmap left by the
  // earlier paints is freed too.
  PeintFigureDoubleTampon(*f);
  REDESSINEBRUTAL(*f);
  EXPECT_EQ(copiesFenetre, 2);
  EXPECT_EQ(platform::headless::LiveGdiObjectCount(platform::OBJ_BITMAP), 0u);
  EXPECT_EQ(platform::headless::LiveGdiObjectCount(platform::OBJ_PEN), 0u);
}

TEST_F(CheminsDeDessin, TheMemoryBitmapServesAgainUntilTheSizeChangesAndGoesWithTheWindow) {
  f->fenetre = Fenetre();
  PeintFigureDoubleTampon(*f);
  // Kept as a bare handle for comparison only; the figure still owns the bitmap.
  const platform::Hbitmap premier = f->tamponPeinture.get();
  PeintFigureDoubleTampon(*f);
  EXPECT_EQ(f->tamponPeinture.get(), premier);
  EXPECT_EQ(platform::headless::LiveGdiObjectCount(platform::OBJ_BITMAP), 1u);
  // The window stays 800 wide. The bitmap must follow the logical size in the record, not the
  // bounds of the window.
  f->largeurLogique = 400;
  PeintFigureDoubleTampon(*f);
  platform::BitmapInfo taille;
  ASSERT_TRUE(platform::GetObject(f->tamponPeinture.get(), &taille));
  EXPECT_EQ(taille.width, 400);
  EXPECT_EQ(taille.height, f->hauteurLogique);
  EXPECT_EQ(platform::headless::LiveGdiObjectCount(platform::OBJ_BITMAP), 1u) << "the old one freed";
  // Three paints, three copies: using the bitmap again saves its allocation, not the copy to the
  // window.
  EXPECT_EQ(copiesFenetre, 3);
  f->fenetre = platform::Hwnd{};
  // Clearing the window handle frees nothing by itself; the next paint call releases the bitmap.
  PeintFigureDoubleTampon(*f);
  EXPECT_EQ(platform::headless::LiveGdiObjectCount(platform::OBJ_BITMAP), 0u);
}

TEST_F(CheminsDeDessin, TheHourglassDoesNotNestAndDropsTheInputQueuedMeanwhile) {
  const platform::Hwnd fenetre = Fenetre();
  const platform::Hcursor fleche = platform::LoadCursor(platform::IDC_ARROW);
  const platform::Hcursor croix = platform::LoadCursor(platform::IDC_CROSS);
  // A cursor other than the arrow, so that restoring the kept cursor can be told from falling back
  // to the default. The last check of the test confirms that the two handles differ.
  platform::SetCursor(croix);
  platform::PostMessage(fenetre, platform::WM_CHAR, 'a', 0);
  FINSABLIER(fenetre);
  EXPECT_EQ(platform::GetCursor(), croix) << "no hourglass to end";
  platform::Msg m;
  // With flag 0 the message is looked at but stays queued, so the 'a' is still there when the
  // hourglass starts.
  EXPECT_TRUE(platform::PeekMessage(&m, fenetre, platform::WM_CHAR, platform::WM_CHAR, 0)) << "nothing dropped";

  SABLIER(fenetre);
  EXPECT_EQ(platform::GetCursor(), platform::LoadCursor(platform::IDC_WAIT));
  EXPECT_EQ(platform::GetCapture(), fenetre);
  // The cursor is already the hourglass. Keeping it again would make the end restore the hourglass
  // instead of the cross. One FINSABLIER closes both calls.
  SABLIER(fenetre);
  platform::PostMessage(fenetre, platform::WM_KEYDOWN, 'B', 0);
  FINSABLIER(fenetre);
  EXPECT_EQ(platform::GetCursor(), croix) << "the cursor kept by the first call";
  // The range covers WM_KEYDOWN and WM_CHAR, so both the 'B' posted during the hourglass and the
  // older 'a' must be gone.
  EXPECT_FALSE(platform::PeekMessage(&m, fenetre, platform::WM_KEYDOWN, platform::WM_CHAR, 0));
  EXPECT_FALSE(platform::GetCapture());
  EXPECT_NE(croix, fleche);
}

TEST_F(CheminsDeDessin, TheDisplayZoneHeightIsHeldBetween3AndTheClientHeightLess5) {
  struct Cas {
    std::int16_t client, demande, attendu;
  };
  // 700 in a client height of 600 is held to 600 - 5 = 595. In a height of 6 the upper bound would
  // be 1, below the lower one, and the minimum of 3 wins.
  const Cas cas[] = {{600, 0, 3}, {600, 700, 595}, {600, 120, 120}, {6, 50, 3}};
  for (const Cas& c : cas) {
    f->hauteurLogique = c.client;
    // 40 is none of the expected heights, so every case is a real change and must set modifiee.
    f->hauteurAffichages = 40;
    f->modifiee = 0;
    FixeHauteurZoneAffichages(*f, c.demande);
    EXPECT_EQ(f->hauteurAffichages, c.attendu) << c.demande;
    EXPECT_EQ(f->modifiee, 1);
  }
  f->modifiee = 0;
  // The last case left the height at 3, so this asks for the value already held.
  FixeHauteurZoneAffichages(*f, 3);
  EXPECT_EQ(f->modifiee, 0) << "no change";
}

TEST_F(CheminsDeDessin, AFrameSideDraggedPastTheOtherSideExchangesThemAndANarrowFrameIsRefused) {
  // The frame (0.1, 0.1, 0.9, 0.9) of 800 x 600: (80, 60) to (720, 540).
  f->doubleCadre = {0.1, 0.1, 0.9, 0.9};
  // 760 / 800 = 0.95 lies beyond the right side at 0.9, so the old right side becomes the left one
  // and the dragged position the right one. The y of the pointer plays no part for a vertical
  // side.
  DeplaceCoteCadreImage(*f, 760, 300, kCoteGauche);
  EXPECT_DOUBLE_EQ(f->doubleCadre[0], 0.9);
  EXPECT_DOUBLE_EQ(f->doubleCadre[2], 0.95);
  EXPECT_EQ(f->modifiee, 1);

  f->modifiee = 0;
  // The right side is now at 0.95 x 800 = 760, and 760 - 745 leaves 15 pixels. A refusal keeps the
  // frame and modifiee as they were.
  DeplaceCoteCadreImage(*f, 745, 300, kCoteGauche);
  EXPECT_DOUBLE_EQ(f->doubleCadre[0], 0.9) << "15 pixels are too narrow";
  EXPECT_EQ(f->modifiee, 0);
  // The bottom at 333 of 600: 0.555 rounds to 0.56.
  DeplaceCoteCadreImage(*f, 0, 333, kCoteBas);
  EXPECT_DOUBLE_EQ(f->doubleCadre[3], 0.56);
}

TEST_F(CheminsDeDessin, ADisplayMovedStaysInsideTheZone) {
  f->hauteurAffichages = 60;
  auto& d = Ajoute<TDessinAffichage>(genres::kAffichage, constructions::kAffichageScalaire, "v", genre_dessin::kAffichage);
  d.largeur = 100;
  d.hauteur = 15;
  struct Cas {
    std::int16_t x, y, xAttendu, yAttendu;
  };
  // The far limits are 800 - 100 = 700 and 60 - 15 = 45, the near ones 2 and 1. A position within
  // them is kept as given.
  const Cas cas[] = {{750, 50, 700, 45}, {-5, -5, 2, 1}, {300, 20, 300, 20}};
  for (const Cas& c : cas) {
    RedimensionneAffichage(*f, dernier, c.x, c.y);
    EXPECT_EQ(d.x, c.xAttendu);
    EXPECT_EQ(d.y, c.yAttendu);
  }
  f->modifiee = 0;
  // The last case already put the display at (300, 20).
  RedimensionneAffichage(*f, dernier, 300, 20);
  EXPECT_EQ(f->modifiee, 0) << "no change";
}

}  // namespace
}  // namespace trigonel
