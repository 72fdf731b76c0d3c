#pragma once

#include <string_view>

#include "modules/situation_module.h"

// The intersections module: 36 classic situations of intersection in solids.
namespace velmaris {

class TModuleWindow;

// The module's values: 36 situations on 6 list pages, 6 panes, report entries 1..36.
const TValeursModule& ValeursIntersections();

// Replaces the module's answer check (tests); nullptr puts the module's own back.
void FixeVerificationIntersections(VerificationReponse verification);

class TIntersectionExercise : public TSituationExercise {
 public:
  TIntersectionExercise(TExerciseWindow* fenetre, std::string* texteFenetre);

 protected:
  platform::Rect DessinePanneau(platform::Hdc dc, int n) override;
  bool DessineZone(platform::Hdc dc, int n, platform::Rect& sensible, platform::Rect& surgissante) override;
};

class TIntersectionWindow : public TSituationModuleWindow {
 public:
  TIntersectionWindow(TutorWindow* principale, std::string_view titre);

 protected:
  TSituationExercise* NouvelExercice() override;
  void EcritLignesCompteRendu(platform::Hdc dc, int situation, double x, double y) override;
};

}  // namespace velmaris
