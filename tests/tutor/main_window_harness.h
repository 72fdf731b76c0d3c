#pragma once

// The tutor started as the program starts it, in the test's process: the Qt backend with the
// clock of the time of day held by the test (a wait advances it at once) and message boxes
// recorded and answered OK, the application object, and a watcher that answers each styled
// dialog with the next key of its list.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "application.h"
#include "framework/base/private_messages.h"
#include "framework/base/styled_dialogs.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "stand_in_main_window.h"

namespace tutor_test {

// The Qt backend with a time of day that only waits move.
class HorlogeDeTest : public platform::Backend {
 public:
  explicit HorlogeDeTest(platform::Backend& qt) : qt_(qt) {}

  std::uint32_t centiemes = 10u * 3600u * 100u;  // 10:00:00.00
  struct Boite {
    std::string titre, texte;
  };
  std::vector<Boite> boites;

  std::uint32_t TickCount() override { return qt_.TickCount(); }
  std::uint32_t TimeOfDayHundredths() override { return centiemes; }
  void Wait(std::uint32_t ms) override {
    centiemes = (centiemes + ms / 10) % platform::kHundredthsPerDay;
  }
  bool WaitForMessage() override { return qt_.WaitForMessage(); }
  void CollectInput() override { qt_.CollectInput(); }
  void QueueChanged() override { qt_.QueueChanged(); }
  void TimersChanged() override { qt_.TimersChanged(); }
  bool PaintsFromQueue() const override { return qt_.PaintsFromQueue(); }
  int ShowMessageBox(platform::Hwnd, std::string_view text, std::string_view title,
                     unsigned) override {
    boites.push_back({std::string(title), std::string(text)});
    return platform::IDOK;
  }
  unsigned ShowPopupMenu(platform::Hmenu m, unsigned f, platform::Point p, platform::Hwnd o) override {
    return qt_.ShowPopupMenu(m, f, p, o);
  }
  std::int16_t KeyState(int k) override { return qt_.KeyState(k); }
  int ScreenWidth() override { return qt_.ScreenWidth(); }
  int ScreenHeight() override { return qt_.ScreenHeight(); }
  int SystemMetric(int i) override { return qt_.SystemMetric(i); }
  void Beep(unsigned t) override { qt_.Beep(t); }
  void WindowMoved(platform::Hwnd w, const platform::Rect& r) override { qt_.WindowMoved(w, r); }
  void WindowShown(platform::Hwnd w, bool s) override { qt_.WindowShown(w, s); }
  void WindowTextChanged(platform::Hwnd w) override { qt_.WindowTextChanged(w); }
  void WindowInvalidated(platform::Hwnd w, const platform::Rect& r) override {
    qt_.WindowInvalidated(w, r);
  }
  void WindowDestroyed(platform::Hwnd w) override { qt_.WindowDestroyed(w); }
  void FocusChanged(platform::Hwnd w) override { qt_.FocusChanged(w); }
  void CaptureChanged(platform::Hwnd w) override { qt_.CaptureChanged(w); }
  void CursorChanged(platform::Hcursor c) override { qt_.CursorChanged(c); }
  void CursorCreated(platform::Hcursor c, const platform::CursorImage& i) override {
    qt_.CursorCreated(c, i);
  }
  void CursorDestroyed(platform::Hcursor c) override { qt_.CursorDestroyed(c); }
  void MenuChanged(platform::Hmenu m) override { qt_.MenuChanged(m); }
  void MenuDestroyed(platform::Hmenu m) override { qt_.MenuDestroyed(m); }
  void WindowMenuChanged(platform::Hwnd w) override { qt_.WindowMenuChanged(w); }

 private:
  platform::Backend& qt_;
};

// Answers every styled dialog that comes up, once it is active and the queue is dry, with the
// next key of its list (Escape-free: a dialog beyond the list is ended with WM_FINDIALOGUE and
// noted as unexpected); records the title of each.
class Repondeur {
 public:
  explicit Repondeur(std::string touches = {}) : touches_(std::move(touches)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Tick(); });
    minuterie_.start(5);
  }
  std::vector<std::string> titres;
  std::vector<std::string> textes;
  int inattendus = 0;

 private:
  void Tick() {
    velmaris::TStyledMessageDialog* d = velmaris::DialogueStyleOuvert();
    if (!d || static_cast<QObject*>(d) == dernier_.data() || !d->isActiveWindow() || d->Fini() ||
        platform::QueuedMessageCount() != 0)
      return;
    dernier_ = d;
    titres.push_back(platform::GetWindowText(d->hwnd()));
    textes.push_back(d->Message);
    if (suivante_ < touches_.size()) {
      QTest::keyClick(d, touches_[suivante_++]);
    } else {
      ++inattendus;
      platform::PostMessage(d->hwnd(), velmaris::WM_FINDIALOGUE, 0, 0);
    }
  }

  std::string touches_;
  std::size_t suivante_ = 0;
  // Cleared when the dialog goes, so that a next one at the same address is answered too.
  // A QObject pointer: read while the dialog is being destroyed, it is never cast down.
  QPointer<QObject> dernier_;
  QTimer minuterie_;
};

// The item of the frame's menu bar under that popup, with that caption (Windows-1252 texts).
inline QAction* Article(QMenuBar* barre, std::string_view popup, std::string_view article) {
  for (QAction* a : barre->actions()) {
    if (a->text() != platform::ToQString(popup)) continue;
    if (article.empty()) return a;
    if (!a->menu()) return nullptr;
    for (QAction* b : a->menu()->actions())
      if (b->text() == platform::ToQString(article)) return b;
  }
  return nullptr;
}

class MainWindows : public QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    qt_ = &platform::CurrentBackend();
    horloge.emplace(*qt_);
    platform::InstallBackend(&*horloge);
  }
  void TearDown() override {
    Ferme();
    platform::InstallBackend(qt_);
    horloge.reset();
    QtFramework::TearDown();
  }

  // Starts the program and, when ouverture is set, passes the opening: the title, then the
  // question answered Non.
  bool Demarre(bool ouverture = true) {
    application.emplace();
    const bool ok = application->Demarre([] { return std::string("3.00"); },
                                         [] { return std::string("3.00"); });
    if (!ok || !ouverture) return ok;
    Repondeur r("n");
    EXPECT_TRUE(RunUntil([&] { return !r.titres.empty() && !velmaris::DialogueStyleOuvert(); }));
    Settle();
    return ok;
  }
  void Ferme() {
    if (!application) return;
    if (auto* p = Principale()) delete p->Cadre();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application->Done();
    application.reset();
  }
  velmaris::TTutorMainWindow* Principale() const {
    return application ? application->MainWindow.data() : nullptr;
  }
  QMenuBar* Barre() const { return Principale()->Cadre()->menuBar(); }
  void Commande(unsigned id, std::uint16_t code = 0) {
    platform::SendMessage(Principale()->hwnd(), platform::WM_COMMAND, id,
                          platform::MakeLong(0, code));
    Settle();
  }

  std::optional<HorlogeDeTest> horloge;
  std::optional<velmaris::TTutorApplication> application;

 private:
  platform::Backend* qt_ = nullptr;
};

}  // namespace tutor_test
