#pragma once

// A plain main window for the framework's tests, standing in for the tutor's own until that
// exists: a frame with a menu bar around a window that records what reaches it. Also the Qt
// set-up that the framework's GUI tests share.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../qt_test_application.h"
#include "framework/base/tutor_window.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/window.h"

namespace tutor_test {

// A command offered to a window on its route.
struct Offre {
  std::string fenetre;
  unsigned id;
  platform::Lparam lParam;
  friend bool operator==(const Offre&, const Offre&) = default;
};

// A window that names itself in the log of the commands offered to it, answers those of its
// own list, and logs the button presses it gets.
class FenetreTemoin : public velmaris::TutorWindow {
 public:
  FenetreTemoin(QWidget* parent, velmaris::GenreFenetre genre, std::string nom,
                std::vector<Offre>& offres)
      : TutorWindow(parent, genre), nom_(std::move(nom)), offres_(offres) {}

  std::vector<unsigned> traitees;  // the commands it answers
  int appuis = 0;                  // WM_LBUTTONDOWN received
  int ticks = 0;                   // WM_TIMER received
  bool garderOuverte = false;      // the system command Close is refused

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override {
    if (message == platform::WM_LBUTTONDOWN) ++appuis;
    if (message == platform::WM_TIMER) ++ticks;
    if (message == platform::WM_SYSCOMMAND && garderOuverte) return 0;
    return DefaultProc(message, wParam, lParam);
  }
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override {
    offres_.push_back({nom_, id, lParam});
    for (unsigned t : traitees)
      if (t == id) return static_cast<platform::Lresult>(id + 1);
    return std::nullopt;
  }

 private:
  std::string nom_;
  std::vector<Offre>& offres_;
};

// Sets a stand-in main window up in its frame: titled, "&Fichier" { 700 "&Essai" } in its
// bar, 640 x 480, the application's main window, shown.
inline void MonteFenetrePrincipale(velmaris::TutorFrame* frame, velmaris::TutorWindow* client,
                                   std::string_view titre) {
  frame->SetClient(client);
  platform::SetWindowText(client->hwnd(), titre);
  const platform::Hmenu bar = platform::CreateMenu();
  const platform::Hmenu fichier = platform::CreatePopupMenu();
  platform::AppendMenu(fichier, platform::MF_STRING, 700u, "&Essai");
  platform::AppendMenu(bar, platform::MF_POPUP, fichier, "&Fichier");
  platform::SetMenu(client->hwnd(), bar);
  frame->resize(640, 480);
  frame->move(100, 80);
  velmaris::FixeFenetrePrincipale(client);
  client->MakeWindow();
}

// The stand-in main window that records the commands offered to it.
class FenetrePrincipaleTemoin {
 public:
  explicit FenetrePrincipaleTemoin(std::vector<Offre>& offres)
      : frame(new velmaris::TutorFrame()),
        client(new FenetreTemoin(frame, velmaris::GenreFenetre::Enfant, "principale", offres)) {
    MonteFenetrePrincipale(frame, client, "VELMARIS");
  }
  ~FenetrePrincipaleTemoin() {
    velmaris::FixeFenetrePrincipale(nullptr);
    delete frame.data();
  }

  QPointer<velmaris::TutorFrame> frame;
  FenetreTemoin* client;
};

class QtFramework : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::qt::Install(qt_test::Application());
    platform::qt::InstallDrawing();
    platform::headless::Reset();
  }
  void TearDown() override {
    platform::headless::Reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static bool RunUntil(const std::function<bool()>& done, int ms = 2000) {
    return qt_test::RunUntil(done, ms);
  }
  // Lets the platform's queue run dry.
  static void Settle() {
    RunUntil([] { return platform::QueuedMessageCount() == 0; });
    QCoreApplication::processEvents();
  }
  // A drag with the button: pressed at appui, moved by pas six times, released at relache;
  // each event handled before the next comes.
  static void Glisse(QWidget* w, Qt::MouseButton bouton, QPoint appui, QPoint pas, QPoint relache) {
    QTest::mousePress(w, bouton, Qt::NoModifier, appui);
    Settle();
    for (int k = 1; k <= 6; ++k) {
      QTest::mouseMove(w, appui + k * pas);
      Settle();
    }
    QTest::mouseRelease(w, bouton, Qt::NoModifier, relache);
    Settle();
  }
};

}  // namespace tutor_test
