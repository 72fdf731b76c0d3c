/*
 * Checks which colours and pens the drawing code gives a figure. The pen tests point the figure's
 * dcPeinture at a recording or metafile context, call one or more pen choosers, then
 * RestaurePlume, and compare the recorded pen calls or the number of live pens. The choosers share
 * plumeCreee in the figure and the drawing state behind EtatDessin(), so the order of calls
 * matters: a pen belongs to the context current when it was chosen and must be restored before
 * that context is taken away.
 */
#include <gtest/gtest.h>

#include <string>

#include "../textlib/recorded_calls.h"
#include "common/colours.h"
#include "draw/drawing_state.h"
#include "draw/pens_and_colours.h"
#include "figure_fixture.h"
#include "platform/gdi.h"
#include "platform/headless.h"

namespace trigonel {
namespace {

using platform::headless::LiveGdiObjectCount;
using scribano::testing::Recording;

constexpr platform::ColorRef kRouge = platform::Rgb(255, 0, 0);
// The stock black pen, selected back at the end, as the recording writes it.
constexpr const char* kPlumeNoire = "pen 0 0 000000";

// Colour 4 is the control: it must come straight from the table on both backgrounds, while 0 and
// 15 swap.
TEST(Couleurs, BlackAndWhiteChangePlacesOnABlackBackground) {
  test::FigureDeTest f;
  const platform::ColorRef noir = platform::Rgb(0, 0, 0), blanc = platform::Rgb(255, 255, 255);
  f->fondBlanc = 1;
  EXPECT_EQ(CouleurObjet(*f, 0), noir);
  EXPECT_EQ(CouleurObjet(*f, 15), blanc);
  EXPECT_EQ(CouleurObjet(*f, 4), common::CouleurRVB(4));
  f->fondBlanc = 0;
  EXPECT_EQ(CouleurObjet(*f, 0), blanc);
  EXPECT_EQ(CouleurObjet(*f, 15), noir);
  EXPECT_EQ(CouleurObjet(*f, 4), common::CouleurRVB(4));
}

// The pens chosen while recording; the figure paints into the recording context.
class Plumes : public ::testing::Test {
 protected:
  // The printing flag lives in EtatDessin(), outside the figure, so it would outlast a test that
  // sets it; the unit is initialised again after each one.
  ~Plumes() override { InitialiseUniteDessin(); }
  Recording Enregistre(const std::function<void()>& peint) {
    return scribano::testing::Record([&](platform::Hdc dc) {
      f->dcPeinture = dc;
      peint();
      // Must run while dcPeinture is still the recording context. It is also why each expected
      // list ends with kPlumeNoire.
      RestaurePlume(*f);
      f->dcPeinture = platform::Hdc{};
    });
  }
  static std::vector<std::string> Plumes_(const Recording& r) {
    std::vector<std::string> p;
    for (const std::string& c : r.calls)
      if (c.rfind("pen ", 0) == 0) p.push_back(c);
    return p;
  }

  test::FigureDeTest f;
};

TEST_F(Plumes, StyleWidthAndThickLines) {
  struct Cas {
    std::uint16_t mot;
    std::uint8_t courbe, grosCaracteres;
    const char* plume;
  };
  // A recorded pen reads style, width, colour, with style 0 solid, 1 dashed and 2 dotted. The
  // width starts at 1 and doubles for kEpais and again for grosCaracteres: a thick curve with both
  // gives 1 x 2 x 2 = 4.
  const Cas cas[] = {
      {0, 0, 0, "pen 0 1 FF0000"},
      {style::kTirete, 0, 0, "pen 1 1 FF0000"},
      {style::kEpais, 0, 0, "pen 0 2 FF0000"},
      // A thick dashed line with thick lines on: width 4, still dashed.
      {style::kTirete | style::kEpais, 0, 1, "pen 1 4 FF0000"},
      // A curve is never dashed, and a dashed curve is not thickened.
      {style::kTirete | style::kEpais, 1, 0, "pen 0 1 FF0000"},
      {style::kEpais, 1, 1, "pen 0 4 FF0000"},
  };
  for (const Cas& c : cas) {
    f->grosCaracteres = c.grosCaracteres;
    const TStyleWord s{c.mot, c.courbe};
    const Recording r = Enregistre([&] { ChoisitPlumeStyle(*f, s, kRouge); });
    EXPECT_EQ(Plumes_(r), (std::vector<std::string>{c.plume, kPlumeNoire})) << c.mot << " " << int{c.courbe};
    // The surface chooser must give the same pen as the style chooser for every row, curves
    // included.
    const Recording surface = Enregistre([&] { ChoisitPlumeSurface(*f, s, kRouge); });
    EXPECT_EQ(Plumes_(surface), (std::vector<std::string>{c.plume, kPlumeNoire}));
  }
  f->grosCaracteres = 1;
  const Recording r = Enregistre([&] {
    ChoisitPlumePleine(*f, 3, kRouge);
    ChoisitPlumePointillee(kRouge, *f);
  });
  // Thick lines double the plain width 3 to 6 but leave the dotted pen at 1. No stock pen appears
  // between the two, so the second choice replaces the first directly.
  EXPECT_EQ(Plumes_(r), (std::vector<std::string>{"pen 0 6 FF0000", "pen 2 1 FF0000", kPlumeNoire}));
}

TEST_F(Plumes, TheDottedPenIsNotUsedWhilePrinting) {
  EtatDessin().echelleImpressionActive = 1;
  const Recording r = Enregistre([&] {
    ChoisitPlumeStyle(*f, TStyleWord{style::kTirete, 0}, kRouge);
    ChoisitPlumePointillee(kRouge, *f);
  });
  // The dotted choice records nothing here, so the dashed pen stays selected until the restore.
  EXPECT_EQ(Plumes_(r), (std::vector<std::string>{"pen 1 1 FF0000", kPlumeNoire}));
}

TEST_F(Plumes, EveryPenMadeIsDeletedAndNoOtherOne) {
  const platform::Hdc dc = platform::CreateMetaFile();
  const platform::Hpen hote = platform::CreatePen(platform::PS_SOLID, 3, kRouge);
  platform::SelectObject(dc, hote);
  const std::size_t avant = LiveGdiObjectCount(platform::OBJ_PEN);
  f->dcPeinture = dc;
  RestaurePlume(*f);
  EXPECT_EQ(platform::GetCurrentObject(dc, platform::OBJ_PEN), hote) << "no pen made yet";

  ChoisitPlumeStyle(*f, TStyleWord{style::kEpais, 0}, kRouge);
  ChoisitPlumePleine(*f, 2, kRouge);
  ChoisitPlumePointillee(kRouge, *f);
  ChoisitPlumeSurface(*f, TStyleWord{style::kTirete, 0}, kRouge);
  // Four choices in a row leave one extra pen alive, so each choice deletes the pen made before
  // it.
  EXPECT_EQ(LiveGdiObjectCount(platform::OBJ_PEN), avant + 1);
  RestaurePlume(*f);
  EXPECT_EQ(LiveGdiObjectCount(platform::OBJ_PEN), avant);
  EXPECT_EQ(platform::GetCurrentObject(dc, platform::OBJ_PEN), platform::GetStockObject(platform::BLACK_PEN));
  EXPECT_EQ(f->plumeCreee, 0);
  EXPECT_EQ(platform::GetObjectType(hote), platform::OBJ_PEN) << "the host's pen is not ours to delete";

  // Without a context to take it, no pen is left behind.
  f->dcPeinture = platform::Hdc{};
  ChoisitPlumeStyle(*f, TStyleWord{}, kRouge);
  EXPECT_EQ(LiveGdiObjectCount(platform::OBJ_PEN), avant);
  EXPECT_EQ(f->plumeCreee, 0);

  platform::DeleteMetaFile(platform::CloseMetaFile(dc));
  platform::DeleteObject(hote);
}

}  // namespace
}  // namespace trigonel
