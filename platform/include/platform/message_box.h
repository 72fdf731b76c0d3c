#pragma once

#include <string_view>
#include <vector>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Style bits of MessageBox, with the standard Windows numbers.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_TYPEMASK = 0x000F;

constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0x00F0;

constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;
constexpr unsigned MB_DEFMASK = 0x0F00;

constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;
constexpr unsigned MB_MODEMASK = 0x3000;

// Answers (button ids).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a modal message box and returns the id of the button chosen. text and title are
// Windows-1252; a CR, LF or CR LF in text breaks the line. The window that had the focus
// before the box gets it back afterwards. Headless: the answer comes from the test's script
// (the default button when the script is empty) and the box is recorded (platform/headless.h).
PLATFORM_API int MessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style);

// Sounds the system's sound of an MB_ICON kind (0 the default beep). Headless: recorded
// (platform/headless.h).
PLATFORM_API void MessageBeep(unsigned type);

// The button ids of a style, left to right (MB_OK when the type bits are unknown).
PLATFORM_API std::vector<int> MessageBoxButtons(unsigned style);
// The id of the default button of a style (the first button when MB_DEFBUTTONn names none).
PLATFORM_API int MessageBoxDefaultButton(unsigned style);

}  // namespace platform
