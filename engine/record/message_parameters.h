#pragma once

#include <cstddef>
#include <string_view>

#include "record/short_string.h"

// The engine's two message parameters, which replace "#1" and "#2" in an engine message.
// Whoever returns a message code fills them first.
namespace trigonel {

inline constexpr std::size_t kParametreMessageMax = 80;

extern TChaine<kParametreMessageMax> ParametreMessage1;
extern TChaine<kParametreMessageMax> ParametreMessage2;

}  // namespace trigonel
