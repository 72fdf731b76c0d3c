#pragma once

#include <string_view>

#include "modules/situation_module.h"

// The other-constructions module: 18 construction exercises in space.
namespace velmaris {

// The module's values: 18 situations on 3 list pages, 7 panes, report entries 37..54.
const TValeursModule& ValeursAutresConstructions();

// Replaces the module's answer check (tests); nullptr puts the module's own back.
void FixeVerificationAutresConstructions(VerificationReponse verification);

class TOtherConstructionExercise : public TSituationExercise {
 public:
  TOtherConstructionExercise(TExerciseWindow* fenetre, std::string* texteFenetre);

 protected:
  platform::Rect DessinePanneau(platform::Hdc dc, int n) override;
  bool DessineZone(platform::Hdc dc, int n, platform::Rect& sensible, platform::Rect& surgissante) override;
  int ZoneSituation() const override;
};

class TOtherConstructionWindow : public TSituationModuleWindow {
 public:
  TOtherConstructionWindow(TutorWindow* principale, std::string_view titre);

 protected:
  TSituationExercise* NouvelExercice() override;
  void EcritLignesCompteRendu(platform::Hdc dc, int situation, double x, double y) override;
};

}  // namespace velmaris
