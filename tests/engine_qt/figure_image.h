#pragma once

// A figure painted through the Qt backend into a white image of its client size.

#include <QImage>
#include <QPainter>

#include "platform/gdi.h"
#include "platform/qt_gdi.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {

inline QImage ImageDeFigure(TFigure* figure) {
  QImage image(figure->largeurLogique, figure->hauteurLogique, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
  REPEINTFIGUREVU(figure, dc);
  platform::DeleteDC(dc);
  peintre.end();
  return image;
}

// Dark blue, the colour of the scripts' solids and points.
inline bool EstBleuFonce(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) > 90; }

}  // namespace trigonel::test
