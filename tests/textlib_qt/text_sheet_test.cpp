// A sheet of styled texts and shapes drawn through the Qt backend, kept as text_sheet.png
// in the test's working folder so that it can be looked at.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/cp1252.h"
#include "scribano/scribano.h"
#include "sheet_image.h"

namespace scribano {
namespace {

using platform::Ansi;

constexpr int kWidth = 800;
constexpr int kHeight = 640;

void DrawSheet(platform::Hdc dc) {
  platform::SetBkMode(dc, platform::TRANSPARENT);
  // Sizes 0 to 4, one line each, accents included.
  int y = 8;
  for (std::uint8_t size = 0; size <= 4; ++size) {
    SETFONTTAILLEETTYPE(size, 0);
    EMESSGSTYLE(dc, std::string(Ansi<"Taille ">()) + char('0' + size) +
                        std::string(Ansi<" : $kéèàçù ÉÀ$n ~p~¥">()),
                10, y, 0, 0);
    y += HAUT() + 4;
  }
  SETFONTTAILLEETTYPE(0, 0);
  // Types 1 to 7 by their codes, and two lines in size 1.
  EMESSSTYLE(dc, Ansi<"$iitalique$N $ggras$N $Jgras italique$N $Ssouligné$N $Iit. soul.$N">(), 1, 12, 0, 0);
  EMESSSTYLE(dc, Ansi<"$Ggras souligné$N $Bbarré">(), 1, 13.4, 0, 0);
  EMESSSTYLE(dc, Ansi<"$<petite taille, première ligne$$deuxième ligne">(), 30, 13.4, 0, 0);
  // The sixteen colours; yellow and white on a navy pane.
  EMESSSTYLE(dc, Ansi<"$nn$kk$vv$cc$rr$pp$qq$QQ$YY$VV$RR$KK$CC$PP $Rrouge foncé">(), 1, 16, 0, 2);
  EMESSSTYLEPAVE(dc, "$yy$bb", 240, 236, 280, 258, 0, 11, 2);
  // Symbol letters and signs as the tutor writes them.
  EMESSSTYLE(dc, "~a~b~g~d~e~p~q~l~m~s~w  ~\xa5 ~\xc7 ~\xce ~\xcc ~\xde ~\xb3 ~\xa3", 1, 18, 13, 0);
  EMESSSTYLE(dc, "(BAI)~\xc7(BCD)   I~\xce(ACD)   (d)~\xcc(P)", 1, 19.5, 4, 0);
  // Buttons: a pane with a centred caption and a rounded frame.
  const char* captions[] = {"$SO$Nk", "$SO$Nui", "$SN$Non", "$SA$Nnnuler", "$SR$Necommencer"};
  double x = 10;
  for (const char* caption : captions) {
    EMESSSTYLEPAVE(dc, caption, x, 330, x + 120, 360, 0, 6, 0);
    DESSINEROUNDRECTANGLE(dc, x, 330, x + 120, 360, 1, 0);
    x += 135;
  }
  // Shapes.
  DESSINERECTANGLE(dc, 10, 380, 110, 450, 1, 4);
  DESSINERECTANGLE(dc, 130, 380, 230, 450, 3, 1);
  DESSINEROUNDRECTANGLE(dc, 250, 380, 350, 450, 2, 9);
  DESSINEPAVE(dc, 370, 380, 470, 450, 14);
  DESSINEROUNDPAVE(dc, 490, 380, 590, 450, 12);
  DESSINESEGMENT(dc, 610, 380, 790, 450, 1, 5);
  DESSINESEGMENT(dc, 610, 450, 790, 380, 4, 10);
  // A framed text and braces.
  ENCADRECHAINE(dc, Ansi<"Analyse de votre figure : I~Î(ACD)">(), 2, 32, 4);
  ACCOLADE(dc, 60, 30, 4, 1);
  EMESSSTYLE(dc, Ansi<"$pune accolade$$de quatre lignes">(), 62, 31.5, 0, 0);
  ACCOLADE(dc, 85, 30, 8, 13);
  EMESSSTYLEPAVE(dc, Ansi<"$gDeux lignes$$$rcentrées">(), 10, 560, 300, 630, 15, 11, 0);
}

// Pixels of one colour within a rectangle.
int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

TEST(TextSheet, StyledTextsAndShapesThroughQt) {
  const QImage image = DrawnSheet(kWidth, kHeight, DrawSheet);
  ASSERT_TRUE(image.save("text_sheet.png"));

  // The yellow pane is filled, inside its rectangle only.
  EXPECT_EQ(image.pixel(420, 415) & 0xFFFFFF, qRgb(255, 255, 0) & 0xFFFFFF);
  EXPECT_EQ(image.pixel(420, 455) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
  // The red rectangle's left side, and white inside it.
  EXPECT_GT(CountColour(image, QRect(8, 400, 5, 10), qRgb(255, 0, 0)), 0);
  EXPECT_EQ(CountInk(image, QRect(30, 400, 60, 30)), 0);
  // The thick blue frame is wider than the thin red one.
  EXPECT_GT(CountColour(image, QRect(126, 400, 10, 10), qRgb(0, 0, 255)),
            CountColour(image, QRect(6, 400, 10, 10), qRgb(255, 0, 0)));
  // Accented letters of size 0 are blue, after the 9 cells of "Taille 0 ".
  EXPECT_GT(CountColour(image, QRect(10 + 10 * 8, 8, 6 * 8, 15), qRgb(0, 0, 255)), 10);
  // The Symbol line draws something in each of its first cells, in purple.
  for (int cell = 0; cell < 11; ++cell)
    EXPECT_GT(CountColour(image, QRect(8 + cell * 8, 18 * 15 - 4, 8, 19), qRgb(128, 0, 128)), 0)
        << "cell " << cell;
  // Size 4 letters are much taller than size 0 ones.
  EXPECT_GT(CountInk(image, QRect(10, 8 + 4 * 4 + 15 + 10 + 18 + 18, 26 * 8, 45)), 400);
  // The library state is back where the sheet left it.
  EXPECT_EQ(GETFONTTAILLE(), 0);
  EXPECT_EQ(COULEURTEXTE(), 0);
}

}  // namespace
}  // namespace scribano
