#pragma once

// What the engine's painting of a figure of 250 objects records, for the program's benchmarks
// that need report pictures of a realistic size.

#include <random>
#include <string>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace bench_pictures {

inline constexpr int kObjets = 250;
inline constexpr int kLargeur = 505;
inline constexpr int kHauteur = 300;

// What the engine's painting of a figure of 250 objects records: the image clipped to its
// frame, then per object its own pen and its lines, faces, circles or point with its name.
inline platform::Hmetafile ImageDeFigure(unsigned graine) {
  std::mt19937 hasard(graine);
  auto x = [&] { return static_cast<int>(hasard() % (kLargeur - 20)) + 10; };
  auto y = [&] { return static_cast<int>(hasard() % (kHauteur - 20)) + 10; };
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::IntersectClipRect(dc, 0, 0, kLargeur, kHauteur);
  platform::OffsetClipRgn(dc, 0, 0);
  platform::SetBkMode(dc, platform::TRANSPARENT);
  for (int i = 0; i < kObjets; ++i) {
    const platform::Hpen plume =
        platform::CreatePen(i % 3 == 0 ? platform::PS_DOT : platform::PS_SOLID, 1 + i % 2,
                            platform::Rgb(static_cast<std::uint8_t>(i * 7), 0, 128));
    const platform::Hgdiobj avant = platform::SelectObject(dc, plume);
    switch (i % 4) {
      case 0: {  // a point: a cross and its name
        const int px = x(), py = y();
        platform::MoveTo(dc, px - 2, py);
        platform::LineTo(dc, px + 3, py);
        platform::MoveTo(dc, px, py - 2);
        platform::LineTo(dc, px, py + 3);
        scribano::EMESSG(dc, "P" + std::to_string(i), px + 4, py - 14);
        break;
      }
      case 1:  // a line or segment
        platform::MoveTo(dc, x(), y());
        platform::LineTo(dc, x(), y());
        break;
      case 2: {  // a face
        const platform::Point face[4] = {{x(), y()}, {x(), y()}, {x(), y()}, {x(), y()}};
        platform::Polygon(dc, face, 4);
        break;
      }
      default: {  // a circle seen in perspective
        const int cx = x(), cy = y();
        platform::Ellipse(dc, cx - 30, cy - 12, cx + 30, cy + 12);
        break;
      }
    }
    platform::SelectObject(dc, avant);
    platform::DeleteObject(plume);
  }
  return platform::CloseMetaFile(dc);
}

}  // namespace bench_pictures
