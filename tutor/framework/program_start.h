#pragma once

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

}  // namespace velmaris
