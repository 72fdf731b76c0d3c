/*
 * Compares the program's version text with that of its two libraries and words the French error
 * for the first one that differs.
 */
#include "framework/program_start.h"

namespace velmaris {

std::string VersionProgramme() { return "3.00"; }

namespace {

std::string Message(const std::string& own, const std::string& lib, const char* library) {
  return "La version " + own + " de Velmaris.EXE ne peut fonctionner avec la version " + lib +
         " de " + library + ".";
}

}  // namespace

std::optional<std::string> DesaccordDeVersion(const std::string& own,
                                              const std::function<std::string()>& scribanoVersion,
                                              const std::function<std::string()>& trigonelVersion) {
  std::string lib = scribanoVersion();
  // The comparison is on text, not on numbers: "3.0" against "3.00" counts as a disagreement.
  if (lib != own) return Message(own, lib, "SCRIBANO.DLL");
  lib = trigonelVersion();
  if (lib != own) return Message(own, lib, "TRIGONEL.DLL");
  return std::nullopt;
}

}  // namespace velmaris
