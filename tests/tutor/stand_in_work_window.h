#pragma once

// A main window that records the closing codes of the page windows it owns and disposes
// them, for the page windows' own tests.

#include <QPointer>
#include <vector>

#include "framework/base/page_sets.h"
#include "framework/base/private_messages.h"
#include "framework/base/tutor_window.h"
#include "stand_in_main_window.h"

namespace tutor_test {

class FenetreTravail : public velmaris::TutorWindow {
 public:
  explicit FenetreTravail(QWidget* parent) : TutorWindow(parent, velmaris::GenreFenetre::Enfant) {}
  ~FenetreTravail() override {
    delete FenetrePages.data();
    if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  }

  QPointer<velmaris::TPagedWindow> FenetrePages;
  std::vector<unsigned> codesFermeture;  // WM_PAGESFERMEES received

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override {
    if (message == velmaris::WM_PAGESFERMEES) {
      codesFermeture.push_back(wParam);
      delete FenetrePages.data();
      return 0;
    }
    return DefaultProc(message, wParam, lParam);
  }
};

// The witness in its frame.
class PrincipaleTravail {
 public:
  PrincipaleTravail() : frame(new velmaris::TutorFrame()), client(new FenetreTravail(frame)) {
    MonteFenetrePrincipale(frame, client, "Velmaris : intersections");
  }
  ~PrincipaleTravail() {
    velmaris::FixeFenetrePrincipale(nullptr);
    delete frame.data();
  }

  QPointer<velmaris::TutorFrame> frame;
  FenetreTravail* client;
};

}  // namespace tutor_test
