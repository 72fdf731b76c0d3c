#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/export.h"
#include "platform/types.h"

// The testing side of the headless backend, the default backend of the platform: a queue the
// test pumps, a manual clock the test advances (timers fire from it, in order), message boxes
// answered from a script and recorded, key states and the desktop size set by the test.
namespace platform::headless {

// Destroys every window, menu and cursor, empties the queue, stops the timers, sets the clock
// back (tick 0, time of day 10:00:00.00), clears scripts, records and key states, and the
// desktop back to 1024 x 768. Call it at the start of each test.
PLATFORM_API void Reset();

// Dispatches queued messages (and, when the queue is empty, WM_PAINT of invalid windows)
// until none is left; returns how many were dispatched. Stops after limit messages, so that a
// handler that posts to itself cannot hang a test.
PLATFORM_API int Pump(int limit = 100000);

// Advances the manual clock by ms. Each timer tick falls due at its own time: the clock stops
// there, WM_TIMER is queued and the queue pumped, so handlers see the clock at their tick.
PLATFORM_API void AdvanceClock(std::uint32_t ms);
PLATFORM_API void SetTimeOfDay(std::uint32_t hundredths);

// Answers for the next message boxes, first first; an empty script answers the default button.
PLATFORM_API void ScriptMessageBoxAnswers(std::vector<int> answers);

struct RecordedBox {
  Hwnd owner;
  std::string title;  // Windows-1252, as passed
  std::string text;
  unsigned style = 0;
  unsigned buttons = 0;        // style & MB_TYPEMASK
  unsigned icon = 0;           // style & MB_ICONMASK
  int defaultButton = 0;       // the id of the default button
  std::vector<int> buttonIds;  // left to right
  int answer = 0;
  Hwnd focusBefore;            // the focus window when the box was shown
};
PLATFORM_API const std::vector<RecordedBox>& MessageBoxes();
PLATFORM_API void ClearMessageBoxes();

// Choices for the next popup menus (command ids, 0 for dismissing), and what was shown.
PLATFORM_API void ScriptPopupChoices(std::vector<unsigned> ids);
struct RecordedPopup {
  Hmenu menu;
  Point screen;
  Hwnd owner;
  unsigned choice = 0;
};
PLATFORM_API const std::vector<RecordedPopup>& PopupMenus();

// The MessageBeep types sounded, first first.
PLATFORM_API const std::vector<unsigned>& Beeps();

PLATFORM_API void SetKeyDown(int virtualKey, bool down);
PLATFORM_API void SetDesktopSize(int width, int height);
PLATFORM_API std::uint32_t Now();  // the manual clock, milliseconds

// GDI objects of the type (OBJ_PEN, OBJ_BRUSH, ...) alive now, stock objects left out: a test
// counts them before and after to find the ones left behind.
PLATFORM_API std::size_t LiveGdiObjectCount(int type);

}  // namespace platform::headless
