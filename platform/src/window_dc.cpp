/*
 * Hands out drawing contexts for a window, or for the screen when the window is null, and takes
 * them back. Window contexts come from the installed backend if it supplies one, otherwise from a
 * null device sized to the client area. A context from BeginPaint goes back through EndPaint, one
 * from GetDC through ReleaseDC, which tell the backend which kind it gets.
 */
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/window.h"

namespace platform {

namespace {

WindowDcBackend backend;

Hdc MakeWindowDC(Hwnd window, bool painting) {
  if (backend.make)
    if (Hdc dc = backend.make(window, painting)) return dc;
  DeviceCaps caps = MakeScreenDevice()->Caps();
  Rect client;
  if (GetClientRect(window, &client)) {
    caps.width_px = client.right - client.left;
    caps.height_px = client.bottom - client.top;
  }
  return CreateDeviceDC(MakeNullDevice(caps));
}

void Release(Hwnd window, Hdc dc, bool painting) {
  if (backend.release)
    backend.release(window, dc, painting);
  else
    DeleteDC(dc);
}

}  // namespace

void SetWindowDcBackend(WindowDcBackend b) { backend = b; }

Hdc BeginPaint(Hwnd window, PaintStruct* ps) {
  if (!ps || !IsWindow(window)) return Hdc();
  Rect area{};
  // Read before ValidateRect, which clears the pending area this call reports.
  bool invalid = GetUpdateRect(window, &area);
  ValidateRect(window, nullptr);
  Hdc dc = MakeWindowDC(window, true);
  if (DeviceContext* c = LookupDC(dc)) {
    c->state.clipped = true;
    // With nothing invalid, clipping stays on with an empty rectangle.
    c->state.clip = invalid ? area : Rect{};
  }
  ps->hdc = dc;
  ps->erase = false;
  ps->paint = invalid ? area : Rect{};
  return dc;
}

bool EndPaint(Hwnd window, const PaintStruct* ps) {
  if (!ps || !LookupDC(ps->hdc)) return false;
  Release(window, ps->hdc, true);
  return true;
}

Hdc GetDC(Hwnd window) {
  if (!window) return CreateDeviceDC(MakeScreenDevice());
  if (!IsWindow(window)) return Hdc();
  return MakeWindowDC(window, false);
}

int ReleaseDC(Hwnd window, Hdc dc) {
  if (!LookupDC(dc)) return 0;
  if (!window)
    DeleteDC(dc);
  else
    Release(window, dc, false);
  return 1;
}

}  // namespace platform
