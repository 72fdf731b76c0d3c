#pragma once

// A main window that owns the report and the page windows, standing in for the tutor's own
// until that exists: it opens and disposes the report window on command 602 and disposes a
// page window when it tells its closing.

#include <QPointer>
#include <memory>
#include <vector>

#include "framework/page_sets.h"
#include "framework/private_messages.h"
#include "framework/report.h"
#include "framework/report_window.h"
#include "framework/tutor_window.h"
#include "platform/menu.h"
#include "stand_in_main_window.h"

namespace tutor_test {

class FenetreTravail : public velmaris::TutorWindow {
 public:
  explicit FenetreTravail(QWidget* parent) : TutorWindow(parent, velmaris::GenreFenetre::Enfant) {
    velmaris::CreeCompteRendu(CompteRendu);
  }
  ~FenetreTravail() override {
    delete FenetreCompteRendu.data();
    delete FenetrePages.data();
    if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
    velmaris::LibereCompteRendu(CompteRendu);
  }

  std::unique_ptr<velmaris::TReport> CompteRendu;
  QPointer<velmaris::TReportWindow> FenetreCompteRendu;
  QPointer<velmaris::TPagedWindow> FenetrePages;
  std::uint8_t Modifie = 0;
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
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override {
    if (id != velmaris::kCommandeCompteRendu) return std::nullopt;
    const unsigned code = platform::HiWord(lParam);
    if (code == velmaris::kCodeFermeCompteRendu) {
      delete FenetreCompteRendu.data();
    } else if ((code <= 60 || code == 102) && !FenetreCompteRendu) {
      const auto premiere = static_cast<std::uint8_t>(code == 60 || code == 102 ? 0 : code);
      FenetreCompteRendu = new velmaris::TReportWindow(this, CompteRendu.get(), premiere);
      FenetreCompteRendu->QuandTexteModifie = [this] { Modifie = 1; };
      FenetreCompteRendu->MakeWindow();
    }
    return 0;
  }
};

// The stand-in in its frame, titled as the tutor's main window is.
class PrincipaleTravail {
 public:
  PrincipaleTravail() : frame(new velmaris::TutorFrame()), client(new FenetreTravail(frame)) {
    MonteFenetrePrincipale(frame, client, "Velmaris : intersections");
  }
  ~PrincipaleTravail() {
    velmaris::FixeFenetrePrincipale(nullptr);
    delete frame.data();
  }

  void OuvreCompteRendu(unsigned code) {
    platform::SendMessage(client->hwnd(), platform::WM_COMMAND, velmaris::kCommandeCompteRendu,
                          platform::MakeLong(0, static_cast<std::uint16_t>(code)));
  }

  QPointer<velmaris::TutorFrame> frame;
  FenetreTravail* client;
};

}  // namespace tutor_test
