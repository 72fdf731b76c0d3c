#pragma once

// Sheets that the text library draws through the Qt backend, and the pixels they hold.

#include <QImage>
#include <QPainter>

#include "../qt_test_application.h"
#include "platform/gdi.h"
#include "platform/qt_gdi.h"
#include "text_state.h"

namespace scribano {

// A white image of the size with draw's sheet on it, drawn from the library's first state.
inline QImage DrawnSheet(int width, int height, void (*draw)(platform::Hdc)) {
  qt_test::Application();
  InitialisePoliceEtCouleur();
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&painter);
  draw(dc);
  platform::DeleteDC(dc);
  painter.end();
  return image;
}

// Pixels other than white within the area.
inline int CountInk(const QImage& image, const QRect& area) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
  return n;
}

}  // namespace scribano
