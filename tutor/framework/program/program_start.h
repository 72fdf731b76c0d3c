#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmaris {

// The program's own version text; both libraries must answer exactly the same.
std::string VersionProgramme();

// The version agreement of the start: SCRIBANO is asked first, TRIGONEL only when
// SCRIBANO agrees. Returns the text of the fatal box on a difference, nothing otherwise.
std::optional<std::string> DesaccordDeVersion(const std::string& own,
                                              const std::function<std::string()>& scribanoVersion,
                                              const std::function<std::string()>& trigonelVersion);

inline constexpr const char* kTitreErreurFatale = "ERREUR FATALE";

// The progress of the user's work, 65 bytes as the saved-work file keeps them: the list page
// the modules show, then the sets of solved situations, number n being bit n mod 8 of byte
// n div 8.
struct TProgress {
  std::uint8_t PageListe = 1;
  std::array<std::uint8_t, 32> FaitesAutres{};         // other constructions, 1-18
  std::array<std::uint8_t, 32> FaitesIntersections{};  // intersections, 1-36
};
static_assert(sizeof(TProgress) == 65);

bool EstDansEnsemble(const std::array<std::uint8_t, 32>& ensemble, int n);
void AjouteAEnsemble(std::array<std::uint8_t, 32>& ensemble, int n);

// Makes the program's one progress record: list page 1, nothing solved. It lives until
// LibereProgression; loading a work overwrites its bytes in place.
void CreeProgression();
void LibereProgression();
// The program's progress record, nullptr outside CreeProgression ... LibereProgression.
TProgress* Progression();

}  // namespace velmaris
