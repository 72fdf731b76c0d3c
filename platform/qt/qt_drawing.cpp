/*
 * Connects the platform layer to Qt drawing: InstallDrawing registers a factory for screen
 * devices, a sink that publishes clipboard contents and the window painting. The sink turns one
 * metafile picture into several clipboard formats at a single pixel size, so a receiving program
 * can choose the richest one it understands.
 */
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/metafile.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "platform/qt_text.h"
#include "qt_painter_device.h"
#include "qt_window_paint.h"

namespace platform::qt {

namespace {

// Without an application or a primary screen the caps keep their DeviceCaps defaults. The device
// has no painter, so it can measure text but draws nothing until a bitmap is selected into it.
std::unique_ptr<Device> ScreenDevice() {
  DeviceCaps caps;
  if (QGuiApplication::instance()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      caps.width_px = screen->geometry().width();
      caps.height_px = screen->geometry().height();
      caps.dpi_x = static_cast<int>(screen->logicalDotsPerInchX());
      caps.dpi_y = static_cast<int>(screen->logicalDotsPerInchY());
      caps.width_mm = static_cast<int>(screen->physicalSize().width());
      caps.height_mm = static_cast<int>(screen->physicalSize().height());
    }
  }
  return std::make_unique<PainterDevice>(nullptr, caps);
}

constexpr int kScreenDpi = 96;
constexpr int kHundredthsPerInch = 2540;

class QtClipboardSink final : public ClipboardSink {
 public:
  void Publish(const MetaFilePict* picture, const std::string* text) override {
    if (!QGuiApplication::instance()) return;
    // The clipboard takes ownership of this object in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    if (text) data->setText(ToQString(*text));
    if (picture) AddPicture(*data, *picture);
    QGuiApplication::clipboard()->setMimeData(data);
  }

 private:
  static void AddPicture(QMimeData& data, const MetaFilePict& p) {
    Point origin{}, extent{};
    bool has_window = GetMetaFileWindow(p.metafile, &origin, &extent);
    int width = 400, height = 300;
    bool metric = (p.mm == 7 || p.mm == 8) && p.x_ext > 0 && p.y_ext > 0;
    if (metric) {
      // Metric extents are in hundredths of a millimetre: 5080 is two inches, and 5080 * 96 / 2540
      // gives 192 pixels.
      width = std::max(1, p.x_ext * kScreenDpi / kHundredthsPerInch);
      height = std::max(1, p.y_ext * kScreenDpi / kHundredthsPerInch);
    } else if (has_window && extent.x != 0 && extent.y != 0) {
      width = std::abs(extent.x);
      height = std::abs(extent.y);
    }
    if (!has_window) extent = {width, height};
    // Window units per inch, which lets the placeable header state the physical size: a window
    // 1000 units wide over 5080 hundredths gives 1000 * 2540 / 5080 = 500.
    int per_inch = metric ? std::max(1, std::abs(extent.x) * kHundredthsPerInch / p.x_ext)
                          : kScreenDpi;
    std::vector<std::uint8_t> wmf = MakePlaceableWmf(
        CopyMetaFileBits(p.metafile),
        Rect{origin.x, origin.y, origin.x + extent.x, origin.y + extent.y}, per_inch);
    data.setData(QStringLiteral("image/x-wmf"),
                 QByteArray(reinterpret_cast<const char*>(wmf.data()),
                            static_cast<qsizetype>(wmf.size())));
    QImage image = RenderMetaFile(p.metafile, width, height);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    data.setData(QStringLiteral("image/png"), png);
    data.setImageData(image);
    data.setData(QStringLiteral("image/svg+xml"), RenderMetaFileSvg(p.metafile, width, height));
  }
};

}  // namespace

void InstallDrawing() {
  SetScreenDeviceFactory(&ScreenDevice);
  SetClipboardSink(std::make_unique<QtClipboardSink>());
  InstallWindowPainting();
}

}  // namespace platform::qt
