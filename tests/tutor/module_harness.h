#pragma once

// What the exercise modules' tests share: a situation's figure built from its script as the
// module builds it, the pupil's lines run as typed, and the real program driven through a
// module: SUITE pressed, every styled dialog answered and logged with its verdict text, the
// report's entries read back; and the pupil's gestures of the walks through the program.

#include <gtest/gtest.h>

#include <QAction>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/program/exercise_window.h"
#include "framework/pupil_work/report.h"
#include "framework/base/styled_dialogs.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "main_window_harness.h"
#include "modules/situation_scripts.h"
#include "trigonel/trigonel.h"

namespace tutor_test {

// The menu item at the end of the path of captions (Windows-1252, without their '&').
QAction* ArticleDuChemin(QList<QAction*> niveau, std::initializer_list<std::string_view> chemin);

// A line of a script or of the pupil that the engine did not take, with its result code.
struct LigneRefusee {
  std::string ligne;
  std::uint16_t code = 0;
};

// A styled dialog as it came up: its caption and its text (Windows-1252).
struct DialogueVu {
  std::string titre;
  std::string texte;
};

// Answers each styled dialog that comes up, once it is active and the queue is dry, with the
// next key of the list, or with its end (WM_FINDIALOGUE) when the list is used up; logs each.
class JournalDialogues {
 public:
  JournalDialogues();
  std::vector<DialogueVu> vus;
  std::string touches;  // the keys still to press, first first
  bool actif = true;    // off while the program's opening question is answered
  // The path typed in the next file chooser that comes up, then Enter; a chooser that comes
  // up when it is empty is cancelled with Escape. The choosers' captions, as they came.
  std::string fichier;
  std::vector<std::string> choix;

 private:
  void Tick();
  void RepondChoix();
  QTimer minuterie_;
  // Held as a plain object: a comparison through the dialog's own type would cast a dialog
  // that is being destroyed.
  QPointer<QObject> dernier_;
};

class ModuleHarness : public MainWindows {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program and passes its opening; the journal answers only what comes after.
  bool Demarre();

  // A figure built from the situation's script at access level 1, as the module builds it,
  // with every line the engine refused and every box that came up meanwhile; the figure is
  // kept for LignesEleve and freed at the end of the test.
  struct ScriptConstruit {
    trigonel::TFigure* figure = nullptr;
    std::vector<LigneRefusee> refusees;
    std::vector<HorlogeDeTest::Boite> boites;
  };
  ScriptConstruit ConstruitScript(velmaris::TModuleExercices module, int situation);
  // Expects the script to build with no line refused and no box.
  void AttendScriptSansFaute(velmaris::TModuleExercices module, int situation);

  // The pupil's lines, at the pupil's access level (2), each redrawn as it is entered; the
  // refused ones.
  std::vector<LigneRefusee> LignesEleve(trigonel::TFigure* figure, const std::vector<std::string>& lignes);

  // The open module window as an exercise window, its figure (nullptr when none).
  velmaris::TExerciseWindow* Exercice() const;
  trigonel::TFigure* FigureDuModule() const;

  // Opens a module by its menu command; the program must have started.
  void OuvreModule(unsigned commande);
  // SUITE (600) as the toolbar sends it, or another command of the main window; the styled
  // dialogs that came up during it, answered by the journal.
  std::vector<DialogueVu> Suite(unsigned commande = 600);
  // Boxes (task-modal message boxes) shown since the test started.
  const std::vector<HorlogeDeTest::Boite>& Boites() const { return horloge->boites; }

  // The report's entry n, nullptr outside the report.
  const velmaris::TReportEntry* EntreeRapport(int n) const;

  JournalDialogues& Journal() { return *journal_; }

 private:
  std::vector<trigonel::TFigure*> figures_;
  std::optional<JournalDialogues> journal_;
};

// The pupil's gestures in the real program, through Qt's mouse and key events.
class PupilWalk : public ModuleHarness {
 protected:
  // The open module's figure window (nullptr when none).
  velmaris::TTutorFigureWindow* FenetreFigure() const;
  // The menu bar's item at the end of the path, which must be there and enabled, chosen.
  void Menu(std::initializer_list<std::string_view> chemin);
  // A click on the toolbar's button of the command, and what it does.
  void Bouton(unsigned commande);
  // SUITE clicked on the toolbar, the styled dialogs answered with the keys; the dialogs seen.
  std::vector<DialogueVu> Suite(const char* touches = "\r");
  // The figure menu's item chosen, then the input box filled field by field and ended by Enter.
  void Cree(std::initializer_list<std::string_view> chemin, std::initializer_list<const char*> champs);
  // A click in the middle of cell k of the list page shown.
  void CliqueCellule(int k);
  // A right-button drag across the figure window, which turns the view.
  void Tourne();
  // The window's picture written where VELMARIS_WALK_PICTURES names a folder (the main frame
  // without a window).
  void Photo(const char* nom, QWidget* fenetre = nullptr);
};

}  // namespace tutor_test
