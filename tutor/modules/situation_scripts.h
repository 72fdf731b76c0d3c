#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The figure scripts of the exercise modules, compiled into the program from
// resources/scripts: the program reads no file of its own at run time.
namespace velmaris {

// The modules in the main window's numbering.
enum class TModuleExercices : std::uint8_t {
  Intersections = 1,
  AutresConstructions = 2,
  ExempleGuide = 3,
};

struct EmbeddedFile {
  std::string_view name;   // the file's name without folder and extension
  std::string_view bytes;  // as stored: Windows-1252, lines ended by CR LF
};

// Every script file, in the order of their names; generated at build time.
std::span<const EmbeddedFile> SituationScriptFiles();

// The lines of a situation's script in order, without their CR LF, as the module sends them
// to the engine; empty for a situation the module does not have. The guided example has one
// script, whatever the number.
std::vector<std::string> ScriptSituation(TModuleExercices module, int situation);

}  // namespace velmaris
