#pragma once

#include "framework/figure_host/figure_host_window.h"

namespace velmaris {

// wParam of a mouse message that the figure window passes on to its exercise window.
inline constexpr platform::Wparam kSourisRelayee = 40;

// The figure window of an exercise: a captioned child of the exercise window that owns its
// figure, marks its caption while it has the focus, stays inside its parent when maximised and
// passes its mouse messages on to the exercise window.
class TTutorFigureWindow : public TFigureHostWindow {
 public:
  TTutorFigureWindow(QWidget* parent, trigonel::TFigure* figure, std::string_view titre,
                     const platform::Rect& rectangle);
  ~TTutorFigureWindow() override;

  // Refused, with a message, while the figure-text editor is open.
  bool CanClose();
  // Closes every window opened around the figure.
  void FermeAnnexesFigure();

  bool legendeMarquee = false;
  bool possedeFigure = true;

 protected:
  void FermeAnnexes(bool demandeEnregistrement);
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
};

}  // namespace velmaris
