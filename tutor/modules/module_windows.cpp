/*
 * Picks the window class of an exercise module by its number and returns a newly allocated window,
 * or null for an unknown number, so the result must be tested before use.
 */
#include "modules/module_windows.h"

#include "framework/program/tutor_main_window.h"
#include "modules/construction_module.h"
#include "modules/guided_example.h"
#include "modules/intersection_module.h"

namespace velmaris {

TModuleWindow* CreeFenetreModule(std::uint8_t module, TutorWindow* parent, std::string_view titre) {
  switch (module) {
    case kModuleExempleGuide: return new TGuidedExampleWindow(parent, titre);
    case kModuleIntersections: return new TIntersectionWindow(parent, titre);
    case kModuleAutresConstructions: return new TOtherConstructionWindow(parent, titre);
    default: return nullptr;
  }
}

}  // namespace velmaris
