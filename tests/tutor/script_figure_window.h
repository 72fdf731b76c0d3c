#pragma once

// A situation's figure in its figure window, as a module shows it: an exercise window in the
// stand-in main window, the script run in the window (whose size gives the unit), drawn.

#include <gtest/gtest.h>

#include <string>

#include "framework/program/exercise_window.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "modules/situation_scripts.h"
#include "platform/window.h"
#include "stand_in_main_window.h"
#include "trigonel/trigonel.h"

namespace tutor_test {

struct FigureDeScript {
  velmaris::TExerciseWindow* exercice = nullptr;
  trigonel::TFigure* figure = nullptr;
  velmaris::TTutorFigureWindow* fenetre = nullptr;  // nullptr when it could not be opened
};

inline FigureDeScript OuvreFigureDeScript(velmaris::TutorWindow* principale, velmaris::TModuleExercices module,
                                          int situation) {
  FigureDeScript s;
  s.exercice = new velmaris::TExerciseWindow(principale, "Autres constructions");
  s.exercice->MakeWindow();
  std::string nom = "FIG";
  s.figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  s.exercice->OuvreFenetreFigure(s.figure, "Situation " + std::to_string(situation), 0,
                                 platform::Rect{10, 10, 510, 390});
  s.fenetre = s.exercice->FenetreFigure;
  if (!s.fenetre) return s;
  for (const std::string& ligne : velmaris::ScriptSituation(module, situation))
    EXPECT_EQ(trigonel::EXECUTELIGNEFIGURE(s.figure, ligne, 1), 0) << ligne;
  trigonel::PREPAREDESSIN(s.figure);
  platform::InvalidateRect(s.fenetre->hwnd(), nullptr, true);
  qt_test::RunUntil([] { return platform::QueuedMessageCount() == 0; }, 2000);
  return s;
}

}  // namespace tutor_test
