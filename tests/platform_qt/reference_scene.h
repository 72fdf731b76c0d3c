#pragma once

// A scene that uses every drawing call of the platform, for round trips and renderings.

#include <QImage>
#include <memory>

#include "../qt_test_application.h"
#include "platform/gdi.h"

namespace scene {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The text library's font of a size (0-4) and type (0-8).
platform::LogFont TextFont(int size, int type);

// Draws the scene into dc (device pixels 800 x 600 in MM_TEXT).
void Draw(platform::Hdc dc);

// Pixels that differ between two images of the same size.
int DifferentPixels(const QImage& a, const QImage& b);

}  // namespace scene
