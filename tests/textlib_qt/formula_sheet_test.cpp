// A sheet of formulas and mixed texts drawn through the Qt backend, kept as formula_sheet.png
// (and its quarters twice as large) in the test's working folder to be looked at.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/cp1252.h"
#include "scribano/scribano.h"
#include "sheet_image.h"

namespace scribano {
namespace {

using platform::Ansi;

constexpr int kWidth = 1000;
constexpr int kHeight = 1540;

// Each entry shows its source and then the formula drawn from it.
constexpr const char* kFormules[] = {
    "a/b",
    "x^2+y^2=r^2",
    "2*3+2x",
    "(a+b)*c",
    "cos(x)*2+cos(x+1)",
    "sqrt(x^2+1)",
    "root(3,x+1)",
    "1/(1+1/x)",
    "sqrt(a/b)+sqrt(sqrt(x))",
    "sigma(k=1,n,k^2)",
    "prod(i=1,n,i)",
    "integrale(0,1,x^2,x)",
    "integrale(0,pi,sin(x),x)",
    "integrale(,,,)",
    "lim(x,0,sin(x)/x)",
    "vecteur(A,B)+vecteur(B,C)=vecteur(AC)",
    "abs(x-1)+norm(vecteur(u))",
    "cnp(n,p)=n!/(p!(n-p)!)",
    "anp(n,2)",
    "angle(A,B)+hat(x)",
    "bar(z)+arc(AB)",
    "x_1+x_2",
    "exp(-x^2/2)/sqrt(2pi)",
    "x>=0 et x<=1",
    "(x^2)'=2x",
    "\xab" "aire" "\xbb" "=pi*r^2",
    "2vecteur(u)-vecteur(v)/2",
    "(a/b)^2",
    "min(a,b)<>max(a,b)",
    "sigma(k,,1/k)+dist(A,B)",
};

// The longest run of ink along one pixel row of the area.
int LongestRow(const QImage& image, const QRect& area) {
  int best = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    int run = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
      run = (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? run + 1 : 0;
      best = std::max(best, run);
    }
  }
  return best;
}

void DrawSheet(platform::Hdc dc) {
  platform::SetBkMode(dc, platform::TRANSPARENT);
  SETFONTTAILLEETTYPE(0, 0);
  SETTEXTECOUL(dc, 0);
  int i = 0;
  for (const char* f : kFormules) {
    const double colonne = 2 + (i % 2) * 62;
    const double ligne = 2 + (i / 2) * 4.6;
    // The source in grey, then the formula in blue.
    SETTEXTECOUL(dc, 7);
    EXPFORM(dc, f, colonne, ligne);
    SETTEXTECOUL(dc, 0);
    EXPFORMTAILLETYPCOL(dc, std::string("\\") + f + "\\", colonne + 36, ligne, 0, 0, 1);
    SETFONTTAILLEETTYPE(0, 0);
    ++i;
  }
  // Mixed texts: lines, frames, panes, bad formulas, larger sizes.
  const double bas = 2 + 15 * 4.6 + 1;
  EXPFORM(dc, Ansi<"Aire : \\x^2\\ cm, rayon \\r\\ et périmètre \\2pi*r\\.">(), 2, bas);
  EXPFORM(dc, "Soit \\a/b\\ une fraction\rsa racine \\sqrt(a/b)\\\rpuis une ligne simple", 2,
          bas + 2.5);
  EXPFORMCADRE(dc, "\\sigma(k=1,n,k)=n(n+1)/2\\", 64, bas + 1, 4);
  EXPFORMPAVE(dc, Ansi<"Pavé : \\1/(x^2+1)\\">(), 64, bas + 6, 14);
  EXPFORMROUNDCADREPAVE(dc, Ansi<"\\vecteur(O,M)=x*vecteur(i)+y*vecteur(j)\\ arrondi">(), 64,
                        bas + 10, 1, 6);
  EXPFORMTYPCOL(dc, "Mauvaises : \\(a+b\\ puis \\a^b^c\\ puis \\f(x;f:g\\ fin", 2, bas + 10, 2, 4);
  EXPFORM(dc, "Impair \\x^2\\ et \\reste", 2, bas + 12);
  EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, "Gras : \\x_1+x_2\\ texte", 2, bas + 14, 2, 0, 2, 0);
  SETFONTTAILLEETTYPE(0, 0);
  // Size 4 on a figure: the column and row are in size-4 cells.
  SETFONTTAILLEETTYPE(4, 2);
  EXPFORMTAILLETYPCOL(dc, "I = \\integrale(0,1,x^2,x)\\ = \\1/3\\", 1, 31, 4, 2, 4);
  SETFONTTAILLEETTYPE(0, 0);
  SETTEXTECOUL(dc, 0);
}

TEST(FormulaSheet, FormulasAndMixedTextsThroughQt) {
  const QImage image = DrawnSheet(kWidth, kHeight, DrawSheet);
  ASSERT_TRUE(image.save("formula_sheet.png"));
  // Quarters twice as large, to look at the strokes.
  for (int k = 0; k < 4; ++k) {
    const QRect quart((k % 2) * kWidth / 2, (k / 2) * kHeight / 2, kWidth / 2, kHeight / 2);
    ASSERT_TRUE(image.copy(quart).scaled(kWidth, kHeight).save(
        QString("formula_sheet_%1.png").arg(k + 1)));
  }

  // a/b at column 38, row 2: its bar spans one cell at 0.6 line under the row's top.
  EXPECT_GE(LongestRow(image, QRect(38 * 8, 2 * 15 + 9, 2 * 8, 1)), 8);
  // The numerator above the bar, the denominator below it.
  EXPECT_GT(CountInk(image, QRect(38 * 8, 2 * 15 - 9, 2 * 8, 14)), 5);
  EXPECT_GT(CountInk(image, QRect(38 * 8, 2 * 15 + 10, 2 * 8, 15)), 5);
  EXPECT_EQ(LARG(), 8);
  EXPECT_EQ(GETFONTTAILLE(), 0);
}

}  // namespace
}  // namespace scribano
