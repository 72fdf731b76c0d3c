// The engine's timed wait: whole hundredths of the time of day, through the platform
// clock, so that the processor sleeps and no message is handled meanwhile.

#include <cstdint>

#include "platform/clock.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr std::int64_t kCentiemesParHeure = 60 * 60 * 100;

}  // namespace

void TEMPORISATION(std::uint8_t centiemes) {
  const std::uint32_t debut = platform::TimeOfDayHundredths();
  const std::uint32_t heureDebut = debut / kCentiemesParHeure;
  const std::int64_t depart = debut % kCentiemesParHeure;
  const std::int64_t attente = centiemes;
  for (;;) {
    const std::uint32_t maintenant = platform::TimeOfDayHundredths();
    const std::int64_t t = maintenant % kCentiemesParHeure;
    // A reading in another hour is a later one, also across midnight.
    const std::int64_t ecoule = maintenant / kCentiemesParHeure == heureDebut ? t - depart : t + kCentiemesParHeure - depart;
    if (ecoule > attente) return;
    std::int64_t reste = attente - ecoule + 1;
    if (reste > attente + 1) reste = attente + 1;
    platform::Sleep(static_cast<std::uint32_t>(reste * 10));
  }
}

}  // namespace trigonel
