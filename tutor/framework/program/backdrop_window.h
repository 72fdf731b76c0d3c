#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/tutor_window.h"

namespace velmaris {

// A dark grey window over the whole screen behind the main window for the whole run; it gives
// the activation back to the main window whenever it gets it.
class TBackdropWindow : public TutorWindow {
 public:
  // InitFenetreFond; the caller makes it a window at once.
  explicit TBackdropWindow(std::string_view titre);
  ~TBackdropWindow() override;

  // 1: an activation of the backdrop is handed back to the main window.
  std::uint8_t RenvoieActivation = 1;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void MontreDerriere();
};

// The program's backdrop, nullptr when none is made.
TBackdropWindow* FenetreFond();
void FixeFenetreFond(TBackdropWindow* fond);

// The backdrop goes to the back, the main window in front of it and the windows of the task in
// front of the main window; activer: the one in front takes the activation.
void RangeDevantFond(bool activer);

}  // namespace velmaris
