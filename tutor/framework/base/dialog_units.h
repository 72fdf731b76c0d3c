#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace velmaris {

// Dialog units of a dialog's font: a quarter of its average character width across, an
// eighth of its height down.
class Unites {
 public:
  explicit Unites(const QFont& police) {
    const QFontMetrics mesure(police);
    largeur_ = (mesure.horizontalAdvance(
                    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                    26 +
                1) /
               2;
    hauteur_ = mesure.height();
  }
  int X(int x) const { return x * largeur_ / 4; }
  int Y(int y) const { return y * hauteur_ / 8; }
  QRect Rect(int x, int y, int l, int h) const { return {X(x), Y(y), X(l), Y(h)}; }

 private:
  int largeur_ = 6;
  int hauteur_ = 13;
};

}  // namespace velmaris
