#pragma once

#include <cstdint>

namespace platform {

// Handles are small integers into the platform's tables; 0 is the null handle.
// Distinct types keep a pen from being passed where a window is expected.
template <typename Tag>
struct Handle {
  std::uint32_t value = 0;
  constexpr Handle() = default;
  constexpr explicit Handle(std::uint32_t v) : value(v) {}
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(Handle, Handle) = default;
};

using Hwnd = Handle<struct HwndTag>;
using Hdc = Handle<struct HdcTag>;
using Hmenu = Handle<struct HmenuTag>;
using Hcursor = Handle<struct HcursorTag>;
// GDI objects share one table so that SelectObject can return any of them.
using Hgdiobj = Handle<struct HgdiobjTag>;
using Hpen = Hgdiobj;
using Hbrush = Hgdiobj;
using Hfont = Hgdiobj;
using Hbitmap = Hgdiobj;
using Hmetafile = Handle<struct HmetafileTag>;

using Wparam = std::uint16_t;   // 16-bit word parameter, as in Win16
using Lparam = std::int32_t;    // 32-bit long parameter
using Lresult = std::int32_t;

constexpr std::uint16_t LoWord(Lparam l) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(l) & 0xFFFF); }
constexpr std::uint16_t HiWord(Lparam l) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(l) >> 16); }
constexpr Lparam MakeLong(std::uint16_t lo, std::uint16_t hi) {
  return static_cast<Lparam>(static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16));
}

// 0x00BBGGRR, as a Windows COLORREF.
using ColorRef = std::uint32_t;
constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr std::uint8_t GetRValue(ColorRef c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GetGValue(ColorRef c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(ColorRef c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend constexpr bool operator==(Rect, Rect) = default;
};

// The common part of two rectangles; false, with an empty result, when they do not overlap
// (rectangles that only touch do not).
constexpr bool IntersectRect(Rect* out, const Rect* a, const Rect* b) {
  const Rect r{a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
               a->right < b->right ? a->right : b->right, a->bottom < b->bottom ? a->bottom : b->bottom};
  const bool recouvre = r.left < r.right && r.top < r.bottom;
  *out = recouvre ? r : Rect{};
  return recouvre;
}

}  // namespace platform
