/*
 * Reads the program's pictures and data files from the Qt resources compiled into it. A picture is
 * drawn from SVG at its default size, then each pixel is replaced by the nearest of 16 fixed
 * colours before the bitmap is made. Data files are returned as raw bytes, from a folder chosen by
 * their type.
 */
#include "framework/base/program_resources.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <limits>

#include "platform/gdi.h"

namespace velmaris {
namespace {

// The system's 16 colours, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Compares squared distances in RGB: 0xC8C8C8 is 192 away from 0xC0C0C0 and 9075 from white, so it
// gives 0xFFC0C0C0. The sum stays below 200000, well within an int.
std::uint32_t PlusProche(QRgb c) {
  std::uint32_t meilleure = 0;
  int ecart = std::numeric_limits<int>::max();
  for (std::uint32_t p : kPalette) {
    const int dr = qRed(c) - static_cast<int>(p >> 16);
    const int dg = qGreen(c) - static_cast<int>((p >> 8) & 0xFF);
    const int db = qBlue(c) - static_cast<int>(p & 0xFF);
    const int e = dr * dr + dg * dg + db * db;
    // On a tie the earlier palette entry wins: 0x400000 is 4096 from both black and 0x800000, and
    // becomes black.
    if (e < ecart) {
      ecart = e;
      meilleure = p;
    }
  }
  return 0xFF000000u | meilleure;
}

}  // namespace

platform::Hbitmap ChargeBitmap(unsigned id) {
  QSvgRenderer dessin(QStringLiteral(":/velmaris/pictures/bitmap_%1.svg").arg(id));
  if (!dessin.isValid()) return {};
  const QSize taille = dessin.defaultSize();
  QImage image(taille, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and the drawing need not cover them all.
  image.fill(Qt::white);
  {
    // The painter's scope ends before the pixels are read, so the drawing is finished by then.
    QPainter p(&image);
    dessin.render(&p);
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(taille.width()) * taille.height());
  for (int y = 0; y < taille.height(); ++y)
    for (int x = 0; x < taille.width(); ++x)
      pixels[static_cast<std::size_t>(y) * taille.width() + x] = PlusProche(image.pixel(x, y));
  return platform::CreateBitmapFromPixels(taille.width(), taille.height(), pixels.data());
}

std::optional<std::vector<std::uint8_t>> ChargeRessource(std::string_view type,
                                                          std::string_view nom) {
  QString dossier;
  if (type == "ToolBarData") dossier = QStringLiteral("toolbars");
  // An unknown type leaves the folder empty and ends here, before any path is built.
  if (dossier.isEmpty() || nom.empty()) return std::nullopt;
  QFile f(QStringLiteral(":/velmaris/%1/%2")
              .arg(dossier, QString::fromLatin1(nom.data(), static_cast<qsizetype>(nom.size()))));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray octets = f.readAll();
  // An empty file gives an empty vector, which differs from the nullopt of a missing one.
  return std::vector<std::uint8_t>(octets.begin(), octets.end());
}

}  // namespace velmaris
