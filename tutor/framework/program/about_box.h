#pragma once

#include "framework/base/tutor_window.h"
#include "platform/types.h"

namespace velmaris {

inline constexpr std::uint16_t kCommandeAPropos = 662;
inline constexpr std::uint16_t kCodeOuvreAPropos = 0;
inline constexpr std::uint16_t kCodeFermeAPropos = 1;
inline constexpr int kLargeurAPropos = 400;
inline constexpr int kHauteurAPropos = 374;

// The program's name, version and credits, drawn once into a picture that every paint
// replays. Closing it, or clicking elsewhere, posts command 662 with code 1 to the main
// window, which disposes it.
class TAboutWindow : public TutorWindow {
 public:
  explicit TAboutWindow(TutorWindow* principale);
  ~TAboutWindow() override;

  platform::Hmetafile ImageCredits;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void DemandeFermeture();
  TutorWindow* principale_;
};

// The credits' picture, as the box records it.
platform::Hmetafile EnregistreCredits();

}  // namespace velmaris
