/*
 * Draws one reference scene twice, straight onto an image and through a metafile that is recorded,
 * turned into bytes, read back and played, then requires identical pixels. Both images start from
 * the same size, format and grey fill, so a difference can come only from the drawing.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "reference_scene.h"

using namespace platform;

namespace {

QImage DrawnStraight() {
  QImage image(scene::kWidth, scene::kHeight, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter painter(&image);
  Hdc dc = qt::CreatePainterDC(&painter);
  scene::Draw(dc);
  DeleteDC(dc);
  painter.end();
  return image;
}

std::vector<std::uint8_t> RecordedBytes() {
  Hdc meta = CreateMetaFile();
  scene::Draw(meta);
  return GetMetaFileBits(CloseMetaFile(meta));
}

QImage Played(Hmetafile metafile) {
  QImage image(scene::kWidth, scene::kHeight, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter painter(&image);
  Hdc dc = qt::CreatePainterDC(&painter);
  // A non-fatal check, since the fatal ASSERT macros cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(PlayMetaFile(dc, metafile));
  DeleteDC(dc);
  painter.end();
  return image;
}

}  // namespace

TEST(MetafileRoundTrip, ReplayedSceneHasTheSamePixelsAsTheSceneDrawnStraight) {
  qt_test::Application();
  QImage straight = DrawnStraight();
  straight.save(QStringLiteral("reference_scene.png"));
  std::vector<std::uint8_t> bytes = RecordedBytes();
  ASSERT_GT(bytes.size(), 1000u);
  Hmetafile back = SetMetaFileBits(bytes);
  ASSERT_TRUE(back);
  QImage replayed = Played(back);
  replayed.save(QStringLiteral("reference_scene_replayed.png"));
  EXPECT_EQ(scene::DifferentPixels(straight, replayed), 0);
  DeleteMetaFile(back);
}
