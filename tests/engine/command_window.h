#pragma once

// A headless window that records the commands posted to it, for the tests of what the
// engine posts to a figure's window.

#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/window.h"

namespace trigonel::test {

class FenetreCommandes {
 public:
  FenetreCommandes() = default;
  FenetreCommandes(const FenetreCommandes&) = delete;
  FenetreCommandes& operator=(const FenetreCommandes&) = delete;

  // Creates the window; call after platform::headless::Reset().
  platform::Hwnd Cree() {
    commandes_.clear();
    return platform::CreateWindow([this](platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) {
      if (m == platform::WM_COMMAND) commandes_.push_back({static_cast<unsigned>(w), platform::HiWord(l)});
      return platform::DefWindowProc(h, m, w, l);
    });
  }
  // The WM_COMMANDs received once the queue is pumped: the id and the long parameter's high word.
  std::vector<std::pair<unsigned, unsigned>> Commandes() {
    platform::headless::Pump();
    return commandes_;
  }

 private:
  std::vector<std::pair<unsigned, unsigned>> commandes_;
};

}  // namespace trigonel::test
