/*
 * Holds the state behind the headless functions: the backend methods read or record into public
 * fields that headless_backend.cpp also sets directly, with no lock around them.
 */
#pragma once

#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"

namespace platform::detail {

// The default backend: a manual clock, scripted boxes and popups, settable desktop.
class HeadlessBackend final : public Backend {
 public:
  std::uint32_t TickCount() override { return tick; }
  std::uint32_t TimeOfDayHundredths() override;
  void Wait(std::uint32_t ms) override;
  // Returns at once rather than blocking, as the clock here moves only when code moves it.
  bool WaitForMessage() override { return false; }
  bool PaintsFromQueue() const override { return true; }
  int ShowMessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style) override;
  unsigned ShowPopupMenu(Hmenu menu, unsigned flags, Point screen, Hwnd owner) override;
  int ScreenWidth() override { return width; }
  int ScreenHeight() override { return height; }
  void Beep(unsigned type) override { beeps.push_back(type); }
  Point CursorPosition() override { return cursor; }
  void MoveCursor(Point screen) override { cursor = screen; }

  void Reset();

  std::uint32_t tick = 0;
  std::uint32_t dayBase = 10u * 60u * 60u * 100u;  // time of day at tick 0, hundredths
  // Used from the front, one per box; when empty, the box's default button is the answer.
  std::deque<int> answers;
  std::vector<headless::RecordedBox> boxes;
  // Used the same way; when empty, the choice is 0.
  std::deque<unsigned> popupChoices;
  std::vector<headless::RecordedPopup> popups;
  std::vector<unsigned> beeps;
  int width = 1024;
  int height = 768;
  Point cursor;
};

}  // namespace platform::detail
