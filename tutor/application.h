#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "framework/program/tutor_main_window.h"

namespace velmaris {

// The program's application object: the progress record, the backdrop and the main window.
class TTutorApplication {
 public:
  using Version = std::function<std::string()>;

  // The start up to the main window on the screen: the modules' initialisations, the version
  // agreement of both libraries (false after the fatal box: the program ends with code 0), then
  // InitMainWindow and the main window made and shown (its opening sequence follows).
  bool Demarre(const Version& scribano, const Version& trigonel);
  // The message loop until the main window is gone, then Done; the exit code.
  int Execute();

  // The main window in its frame, then the backdrop on the screen at once.
  void InitMainWindow();
  void Done();

  QPointer<TTutorMainWindow> MainWindow;
  std::string Nom = "Velmaris";
};

}  // namespace velmaris
