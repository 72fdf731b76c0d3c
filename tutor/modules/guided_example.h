#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "framework/program/exercise_window.h"
#include "framework/base/page_sets.h"
#include "trigonel/trigonel.h"

// The guided example: one fixed situation (the planes (IJK) and (ABC) of a pyramid SABCD)
// walked through step by step, with the points M and N and the line X = (MN) checked in turn
// and a model write-up at the end. Nothing of it goes into the report.
namespace velmaris {

namespace exemple_guide {
struct TObjetAttendu;

// The figure of the situation, built from its script; the caller owns it.
trigonel::TFigure* CreeFigureSituation();
// The check of one expected object on the figure: 0 right, 1 no object of that name, 2 not
// of the kind asked, 3 not built as asked, 4 not where it should be, 8 only the name in
// lower case exists. Every search and test record is freed before it returns.
int Verdict(trigonel::TFigure* figure, const TObjetAttendu& attendu);
}  // namespace exemple_guide

class TGuidedExampleWindow;

class TGuidedExample : public TExercise {
 public:
  TGuidedExample(TGuidedExampleWindow* fenetre, std::string* texteFenetre);

  void ConstruitPanneau(int n) override;
  void AvanceEtape() override;
  void VerifieReponse() override;
  void TermineSituation() override;

  trigonel::TFigure* Figure = nullptr;
  std::array<common::Reel6, 3> RotationsDepart{};
  std::array<std::string, 3> Enonce;

 private:
  void OuvreFigureSituation();
  void OuvreRedaction();
  TGuidedExampleWindow* fenetreExemple_;
};

class TGuidedExampleWindow : public TExerciseWindow {
 public:
  TGuidedExampleWindow(TutorWindow* principale, std::string_view titreModule);
  ~TGuidedExampleWindow() override;

  void DemarreModule();
  void FermeExempleRedaction();

  QPointer<TPagedWindow> FenetreRedaction;
  std::unique_ptr<TPageSet> PagesRedaction;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void FermeRedactionAvecModule();
};

}  // namespace velmaris
