/*
 * Compares the program's version text with those of its two libraries, tests and fills 256-bit
 * sets, and owns the single progress record, which callers reach through a borrowed pointer.
 */
#include "framework/program/program_start.h"

#include <memory>

namespace velmaris {

std::string VersionProgramme() { return "3.00"; }

namespace {

std::unique_ptr<TProgress>& LaProgression() {
  static std::unique_ptr<TProgress> progression;
  return progression;
}

std::string Message(const std::string& own, const std::string& lib, const char* library) {
  return "La version " + own + " de Velmaris.EXE ne peut fonctionner avec la version " + lib +
         " de " + library + ".";
}

}  // namespace

std::optional<std::string> DesaccordDeVersion(const std::string& own,
                                              const std::function<std::string()>& scribanoVersion,
                                              const std::function<std::string()>& trigonelVersion) {
  std::string lib = scribanoVersion();
  if (lib != own) return Message(own, lib, "SCRIBANO.DLL");
  lib = trigonelVersion();
  if (lib != own) return Message(own, lib, "TRIGONEL.DLL");
  return std::nullopt;
}

// Numbers outside 0-255 count as absent here and are ignored by AjouteAEnsemble, so neither
// indexes past the 32 bytes. Number 10 is bit 2 of byte 1.
bool EstDansEnsemble(const std::array<std::uint8_t, 32>& ensemble, int n) {
  if (n < 0 || n > 255) return false;
  return (ensemble[static_cast<std::size_t>(n / 8)] >> (n % 8)) & 1;
}

void AjouteAEnsemble(std::array<std::uint8_t, 32>& ensemble, int n) {
  if (n < 0 || n > 255) return;
  ensemble[static_cast<std::size_t>(n / 8)] |= static_cast<std::uint8_t>(1u << (n % 8));
}

// A second call replaces the record: a pointer got from Progression must not be kept across it,
// nor across LibereProgression.
void CreeProgression() { LaProgression() = std::make_unique<TProgress>(); }
void LibereProgression() { LaProgression().reset(); }
TProgress* Progression() { return LaProgression().get(); }

}  // namespace velmaris
