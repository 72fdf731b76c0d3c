// Every kind of window of the program opened from the menu bar and closed again, in the Qt
// backend, without a single warning from Qt on the console. The offscreen platform's own
// notes on what it cannot do (raise, grab the mouse...) are not the program's faults.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/private_messages.h"
#include "framework/tutor_main_window.h"
#include "module_harness.h"
#include "platform/cp1252.h"
#include "platform/qt_text.h"

namespace {

using platform::Ansi;

std::vector<std::string>* avertissements = nullptr;

void NoteAvertissement(QtMsgType type, const QMessageLogContext&, const QString& texte) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (texte.startsWith("This plugin does not support")) return;
  if (avertissements) avertissements->push_back(texte.toStdString());
}

using tutor_test::ArticleDuChemin;

class WindowSmoke : public tutor_test::ModuleHarness {
 protected:
  void SetUp() override {
    ModuleHarness::SetUp();
    avertissements = &vus_;
    precedent_ = qInstallMessageHandler(NoteAvertissement);
  }
  void TearDown() override {
    ModuleHarness::TearDown();
    qInstallMessageHandler(precedent_);
    avertissements = nullptr;
    EXPECT_TRUE(vus_.empty()) << vus_.front();
  }
  void Choisit(std::initializer_list<std::string_view> chemin) {
    QAction* a = ArticleDuChemin(Barre()->actions(), chemin);
    ASSERT_NE(a, nullptr) << std::string(*(chemin.end() - 1));
    ASSERT_TRUE(a->isEnabled()) << std::string(*(chemin.end() - 1));
    a->trigger();
    Settle();
  }
  std::vector<std::string> vus_;
  QtMessageHandler precedent_ = nullptr;
};

TEST_F(WindowSmoke, EachWindowOpensAndClosesWithoutAWarning) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  // Each module opened from the menu closes the one before, the guided example's figure window
  // still open when it goes.
  for (const char* module : {"exemple guidé", "exercices classiques d'intersection", "autres constructions"}) {
    const std::string nom = platform::Utf8ToCp1252(module);
    Choisit({"Exercices", nom});
    ASSERT_TRUE(p->FenetreModule) << module;
  }
  platform::SendMessage(p->hwnd(), velmaris::WM_FERMEMODULE, 0, 0);
  Settle();
  EXPECT_FALSE(p->FenetreModule);
  Choisit({"Aide", Ansi<"Aide générale">()});
  ASSERT_TRUE(p->FenetreAide);
  p->FenetreAide->close();
  Settle();
  Choisit({"?", "A propos..."});
  ASSERT_TRUE(p->FenetreAPropos);
  p->FenetreAPropos->close();
  Settle();
}

}  // namespace
