#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

// The program's help: French pages kept with the program, shown in a window of their own at
// the index or at the page of a help context (the command or dialog id of the window that
// asks).
namespace velmaris {

inline constexpr std::string_view kFichierAide = "ORBIVALW.HLP";

// WinHelp commands.
inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_CONTENTS = 0x0003;
inline constexpr unsigned HELP_INDEX = 0x0003;

// The page shown for a context: its resource name ("index" for the index, which also stands
// for a context without a page of its own).
std::string PageDeContexte(std::uint32_t contexte);

// Opens the help window (or brings it forward) on the index (HELP_INDEX, HELP_CONTENTS) or on
// the page of the context (HELP_CONTEXT); HELP_QUIT closes it. False for another command or
// another help file.
bool WinHelp(platform::Hwnd fenetre, std::string_view fichier, unsigned commande,
             std::uint32_t donnee);

// The help window while it is open, nullptr otherwise.
class THelpViewer;
THelpViewer* VisionneuseAide();

class THelpViewer : public QTextBrowser {
 public:
  THelpViewer();
  void Montre(const std::string& page);
  std::string PageCourante() const { return page_; }

 private:
  std::string page_;
};

}  // namespace velmaris
