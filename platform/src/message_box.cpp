/*
 * Works out a box's buttons from its style bits and has the current backend show it, putting the
 * focus back afterwards.
 */
#include "platform/message_box.h"

#include "platform/backend.h"
#include "platform/window.h"

namespace platform {

std::vector<int> MessageBoxButtons(unsigned style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int MessageBoxDefaultButton(unsigned style) {
  std::vector<int> buttons = MessageBoxButtons(style);
  // The button index sits from bit 8 up: 0x100 with MB_YESNO gives IDNO, while with a lone OK it
  // is out of range and the first button is used.
  std::size_t index = (style & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

int MessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style) {
  Hwnd focus = GetFocus();
  int answer = CurrentBackend().ShowMessageBox(owner, text, title, style);
  // The focused window may have gone while the box was up.
  if (focus && IsWindow(focus) && GetFocus() != focus) SetFocus(focus);
  return answer;
}

void MessageBeep(unsigned type) { CurrentBackend().Beep(type); }

}  // namespace platform
