#pragma once

// The former hull builder, the reference the faster one must match record for record.

#include <cstdint>

#include "record/solid_records.h"

namespace trigonel::reference {

void EnveloppeConvexeReference(bool& echec, std::uint16_t& motif, TConvexSolid& solide);
void EnveloppePolygoneReference(bool& echec, std::uint16_t& motif, TConvexSolid& solide);

}  // namespace trigonel::reference
