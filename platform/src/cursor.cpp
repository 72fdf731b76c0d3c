/*
 * Keeps the cursors and the one in use, handles the mouse capture and converts between client and
 * screen points. Stock cursors have small fixed handles, created ones count up from 0x100, and the
 * backend is told of the changes it has to show. The capture lives in the core state, and points
 * are converted by summing window positions up the chain of parents.
 */
#include "platform/cursor.h"

#include <map>
#include <utility>
#include <vector>

#include "core_state.h"
#include "platform/backend.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr unsigned kStockIds[] = {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZEWE, IDC_SIZENS};
// Stock cursors have handles 1..7 in the order above; created ones follow.
constexpr std::uint32_t kFirstCreated = 0x100;

struct CursorTable {
  std::map<std::uint32_t, std::vector<std::uint8_t>> created;  // both planes, kept for the backend
  std::uint32_t next = kFirstCreated;
  Hcursor current = Hcursor(1);
};

CursorTable& Table() {
  static CursorTable table;
  return table;
}

}  // namespace

namespace detail {
void ResetCursors() {
  Table().created.clear();
  Table().next = kFirstCreated;
  Table().current = Hcursor(1);
}
}  // namespace detail

Hcursor LoadCursor(unsigned id) {
  // The handle is the index plus one, which leaves 0 for "no cursor": IDC_WAIT at index 2 gets 3.
  for (std::uint32_t i = 0; i < std::size(kStockIds); ++i)
    if (kStockIds[i] == id) return Hcursor(i + 1);
  return Hcursor();
}

Hcursor CreateCursor(int xHotSpot, int yHotSpot, int width, int height, const std::uint8_t* andPlane,
                     const std::uint8_t* xorPlane) {
  if (width <= 0 || height <= 0 || width > 256 || height > 256 || !andPlane || !xorPlane) return Hcursor();
  // Rows are padded to 16 bits: a width of 20 takes 4 bytes, so 20 by 10 needs 40 bytes. Both
  // planes must hold that many, as the copies below read them in full.
  std::size_t plane = static_cast<std::size_t>((width + 15) / 16 * 2 * height);
  std::vector<std::uint8_t> bits(andPlane, andPlane + plane);
  bits.insert(bits.end(), xorPlane, xorPlane + plane);
  auto& t = Table();
  Hcursor h(t.next++);
  // The image passed on points into the stored copy, not into the caller's planes. Map entries do
  // not move when others are added, so the pointers hold until the cursor is destroyed or the
  // table reset.
  auto& stored = t.created[h.value] = std::move(bits);
  CurrentBackend().CursorCreated(
      h, CursorImage{xHotSpot, yHotSpot, width, height, stored.data(), stored.data() + plane});
  return h;
}

bool DestroyCursor(Hcursor cursor) {
  auto& t = Table();
  // Stock cursors are not in this map, so destroying one fails.
  if (t.created.erase(cursor.value) == 0) return false;
  CurrentBackend().CursorDestroyed(cursor);
  // Falls back to the arrow, so that the current handle does not name a destroyed cursor.
  if (t.current == cursor) t.current = Hcursor(1);
  return true;
}

Hcursor SetCursor(Hcursor cursor) {
  auto& t = Table();
  // An unknown handle changes nothing and gives the current cursor. An empty one is accepted and
  // means no cursor.
  if (cursor && cursor.value > std::size(kStockIds) && !t.created.contains(cursor.value)) return t.current;
  Hcursor old = std::exchange(t.current, cursor);
  // Handlers tend to set the same cursor at each mouse move; the backend hears only of real
  // changes.
  if (old != cursor) CurrentBackend().CursorChanged(cursor);
  return old;
}

Hcursor GetCursor() { return Table().current; }

Hwnd SetCapture(Hwnd window) {
  auto& core = detail::Core();
  // An unknown window leaves the capture where it is; an empty handle releases it.
  if (window && !detail::FindWindow(window)) return core.capture;
  Hwnd old = std::exchange(core.capture, window);
  if (old != window) CurrentBackend().CaptureChanged(window);
  return old;
}

bool ReleaseCapture() {
  SetCapture(Hwnd());
  return true;
}

Hwnd GetCapture() { return detail::Core().capture; }

bool GetCursorPos(Point* point) {
  if (!point) return false;
  *point = CurrentBackend().CursorPosition();
  return true;
}

bool SetCursorPos(int x, int y) {
  CurrentBackend().MoveCursor(Point{x, y});
  return true;
}

// A child at (10, 20) in a top-level window at (100, 50) gets (110, 70). The climb ends at the
// first handle without a record.
Point Backend::ClientOrigin(Hwnd window) {
  Point origin;
  for (Hwnd w = window; w; w = GetParent(w)) {
    const detail::WindowRecord* r = detail::FindWindow(w);
    if (!r) break;
    origin.x += r->bounds.left;
    origin.y += r->bounds.top;
  }
  return origin;
}

Rect Backend::WindowScreenRect(Hwnd window) {
  const detail::WindowRecord* r = detail::FindWindow(window);
  if (!r) return {};
  // Bounds are relative to the parent, so the parent's origin is added, not the window's own; a
  // top-level window keeps its bounds.
  const Point o = r->parent ? ClientOrigin(r->parent) : Point{};
  return {r->bounds.left + o.x, r->bounds.top + o.y, r->bounds.right + o.x, r->bounds.bottom + o.y};
}

bool ClientToScreen(Hwnd window, Point* point) {
  // On failure the point is left untouched.
  if (!point || !IsWindow(window)) return false;
  const Point o = CurrentBackend().ClientOrigin(window);
  point->x += o.x;
  point->y += o.y;
  return true;
}

bool ScreenToClient(Hwnd window, Point* point) {
  if (!point || !IsWindow(window)) return false;
  // Takes off the same origin that ClientToScreen adds, so a point sent there and back is
  // unchanged while the window stays put.
  const Point o = CurrentBackend().ClientOrigin(window);
  point->x -= o.x;
  point->y -= o.y;
  return true;
}

}  // namespace platform
