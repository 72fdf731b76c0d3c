/*
 * Draws icons from numeric ids in two forms: a QIcon for Qt windows, and a pair of bitmaps for
 * painting on a device context. Both start from the same rendering step, which asks the style for
 * system ids and reads an SVG resource for lower ones. The bitmap pair belongs to the caller, who
 * must release it with DetruitIcone because the structure does not free its handles itself.
 */
#include "framework/base/icons.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QSvgRenderer>
#include <vector>

#include "platform/desktop.h"
#include "platform/gdi.h"

namespace velmaris {
namespace {

QString Ressource(unsigned id) { return QStringLiteral(":/velmaris/icons/icone_%1.svg").arg(id); }

QIcon IconeSysteme(unsigned id) {
  QStyle* style = QApplication::style();
  switch (id) {
    case IDI_HAND:
      return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case IDI_QUESTION:
      return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case IDI_EXCLAMATION:
      return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case IDI_ASTERISK:
      return style->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
      return {};
  }
}

// Pixels at least this opaque belong to the icon; their colour is laid over white, the
// background of the windows that show icons, so that the edges stay smooth there.
constexpr int kOpaciteMin = 32;

// The picture of an icon at that size; a null image for an unknown id.
QImage Image(unsigned id, int l, int h) {
  QImage image(l, h, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, and the painter blends over what is there, so the image is
  // cleared first.
  image.fill(Qt::transparent);
  if (id >= kPremiereIconeSysteme) {
    const QIcon systeme = IconeSysteme(id);
    if (systeme.isNull()) return {};
    QPainter p(&image);
    systeme.paint(&p, QRect(0, 0, l, h));
    return image;
  }
  if (!QFile::exists(Ressource(id))) return {};
  QSvgRenderer dessin(Ressource(id));
  if (!dessin.isValid()) return {};
  QPainter p(&image);
  dessin.render(&p, QRectF(0, 0, l, h));
  return image;
}

}  // namespace

QIcon IconeQt(unsigned id) {
  QIcon icone;
  // Three sizes let Qt pick a close match instead of scaling a single picture. An unknown id fails
  // at the first one and gives a null icon.
  for (int taille : {16, 32, 48}) {
    const QImage image = Image(id, taille, taille);
    if (image.isNull()) return {};
    icone.addPixmap(QPixmap::fromImage(image));
  }
  return icone;
}

DessinIcone ChargeIcone(unsigned id) {
  const int l = platform::GetSystemMetrics(platform::SM_CXICON);
  const int h = platform::GetSystemMetrics(platform::SM_CYICON);
  const QImage image = Image(id, l, h);
  if (image.isNull()) return {};
  std::vector<std::uint32_t> masque(static_cast<std::size_t>(l) * h);
  std::vector<std::uint32_t> couleurs(masque.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < l; ++x) {
      const QRgb c = image.pixel(x, y);
      const std::size_t i = static_cast<std::size_t>(y) * l + x;
      const int a = qAlpha(c);
      // A pixel outside the icon gets a white mask and a black colour, which leave the destination
      // unchanged under AND and then XOR.
      if (a < kOpaciteMin) {
        masque[i] = 0xFFFFFFFFu;
        couleurs[i] = 0xFF000000u;
        continue;
      }
      // Blends one channel with white by its opacity: black at alpha 128 gives 255 * 127 / 255 =
      // 127, while 255 stays 255 at any alpha.
      auto surBlanc = [a](int v) {
        return static_cast<std::uint32_t>((v * a + 255 * (255 - a)) / 255);
      };
      masque[i] = 0xFF000000u;
      couleurs[i] =
          0xFF000000u | (surBlanc(qRed(c)) << 16) | (surBlanc(qGreen(c)) << 8) | surBlanc(qBlue(c));
    }
  }
  DessinIcone icone;
  icone.masque = platform::CreateBitmapFromPixels(l, h, masque.data());
  icone.couleurs = platform::CreateBitmapFromPixels(l, h, couleurs.data());
  icone.largeur = l;
  icone.hauteur = h;
  // The icon's bool test looks at couleurs alone, so a pair with either half missing is emptied
  // here and the bitmap that was made is freed.
  if (!icone.masque || !icone.couleurs) DetruitIcone(icone);
  return icone;
}

void DessineIcone(platform::Hdc dc, int x, int y, const DessinIcone& icone) {
  if (!icone) return;
  const platform::Hdc memoire = platform::CreateCompatibleDC(dc);
  if (!memoire) return;
  const platform::Hgdiobj avant = platform::SelectObject(memoire, icone.masque);
  // The AND must come first: it blackens the icon's shape and keeps the surroundings. The XOR then
  // writes the colours onto black, where they come out exact.
  platform::BitBlt(dc, x, y, icone.largeur, icone.hauteur, memoire, 0, 0, platform::SRCAND);
  platform::SelectObject(memoire, icone.couleurs);
  platform::BitBlt(dc, x, y, icone.largeur, icone.hauteur, memoire, 0, 0, platform::SRCINVERT);
  // The earlier bitmap goes back before the DC is deleted, so the icon's own bitmap is no longer
  // selected and can be deleted later.
  platform::SelectObject(memoire, avant);
  platform::DeleteDC(memoire);
}

// Resetting the handles makes a second call harmless and makes DessineIcone skip the icon.
void DetruitIcone(DessinIcone& icone) {
  if (icone.masque) platform::DeleteObject(icone.masque);
  if (icone.couleurs) platform::DeleteObject(icone.couleurs);
  icone = DessinIcone{};
}

}  // namespace velmaris
