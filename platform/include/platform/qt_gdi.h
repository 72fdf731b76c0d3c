#pragma once

// The Qt painter backend of device contexts.

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "platform/device.h"
#include "platform/export.h"
#include "platform/types.h"

namespace platform::qt {

// A context that draws with a painter the caller keeps active until DeleteDC.
PLATFORM_API Hdc CreatePainterDC(QPainter* painter);
PLATFORM_API Hdc CreatePainterDC(QPainter* painter, const DeviceCaps& caps);
// A memory context that draws into bitmaps selected into it (as CreateCompatibleDC on a
// Qt context gives).
PLATFORM_API Hdc CreateMemoryDC();

// A copy of a bitmap's pixels.
PLATFORM_API QImage BitmapToImage(Hbitmap bitmap);

// The metafile played with the window extent mapped onto width x height device pixels, the
// way a metafile picture is shown: anisotropic mapping, viewport = the image.
PLATFORM_API QImage RenderMetaFile(Hmetafile metafile, int width, int height,
                                   QColor background = Qt::white);
PLATFORM_API QByteArray RenderMetaFileSvg(Hmetafile metafile, int width, int height);
// Plays into a painter, mapped onto target (device pixels of the painter).
PLATFORM_API bool PlayMetaFileInto(QPainter* painter, Hmetafile metafile, const QRect& target);

}  // namespace platform::qt
