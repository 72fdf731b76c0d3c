#pragma once

// The screen of an Xvfb server as it holds it in memory (its -fbdir file, an XWD image of
// 32-bit pixels). Under a window manager this shows the program's windows, which reading the
// screen through the server shows black.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

namespace xvfb {

// A null image when the file is missing or not of that form.
inline QImage EcranXvfb(const QString& fichier) {
  QFile f(fichier);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray d = f.readAll();
  if (d.size() < 100) return {};
  auto mot = [&](int i) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + 4 * i;
    return (static_cast<quint32>(p[0]) << 24) | (static_cast<quint32>(p[1]) << 16) |
           (static_cast<quint32>(p[2]) << 8) | p[3];
  };
  // Header words: 0 header size, 4 width, 5 height, 11 bits per pixel, 12 bytes per line,
  // 19 colour-map entries (12 bytes each, before the pixels).
  const quint32 entete = mot(0), largeur = mot(4), hauteur = mot(5), parLigne = mot(12), couleurs = mot(19);
  const qsizetype debut = static_cast<qsizetype>(entete) + 12 * static_cast<qsizetype>(couleurs);
  if (mot(11) != 32 || largeur == 0 || hauteur == 0 ||
      d.size() < debut + static_cast<qsizetype>(parLigne) * static_cast<qsizetype>(hauteur))
    return {};
  const QImage image(reinterpret_cast<const uchar*>(d.constData() + debut), static_cast<int>(largeur),
                     static_cast<int>(hauteur), static_cast<qsizetype>(parLigne), QImage::Format_RGB32);
  return image.copy();
}

}  // namespace xvfb
