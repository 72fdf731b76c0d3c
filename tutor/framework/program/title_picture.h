#pragma once

#include <cstdint>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

namespace velmaris {

// The title picture of the opening: a bordered window centred on the screen that shows one of
// the program's bitmaps and posts WM_ETAPEDEMARRAGE 2 to its parent each time it has painted.
class TTitleBitmapWindow : public TutorWindow {
 public:
  // InitFenetreImageTitre; the caller makes it a window at once.
  TTitleBitmapWindow(TutorWindow* parent, std::uint16_t idBitmap);
  ~TTitleBitmapWindow() override;

  platform::Hbitmap Bitmap;
  int LargeurBitmap = 0;
  int HauteurBitmap = 0;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void Paint();
  TutorWindow* parent_;
};

}  // namespace velmaris
