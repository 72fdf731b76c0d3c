#include "modules/module_windows.h"

#include "framework/tutor_main_window.h"
#include "modules/guided_example.h"
#include "modules/module_stand_ins.h"

namespace velmaris {

TModuleWindow* CreeFenetreModule(std::uint8_t module, TutorWindow* parent, std::string_view titre) {
  switch (module) {
    case kModuleExempleGuide: return new TGuidedExampleWindow(parent, titre);
    default: return CreeFenetreModuleProvisoire(module, parent, titre);
  }
}

}  // namespace velmaris
