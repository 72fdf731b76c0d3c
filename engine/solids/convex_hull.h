#pragma once

// The faces and edges of the convex polyhedron or polygon that the vertex list of a convex
// record spans, by gift wrapping over vertex sets. Points that are not vertices are dropped
// and the vertices renumbered, unless every given point must be a vertex
// (`sommetsImposes`): then the build fails and `sommetsMessage` names the points.

#include <cstdint>

#include "record/reel.h"
#include "compute/solid_services.h"
#include "record/solid_records.h"

namespace trigonel {

// On failure echec is true and motif holds the reason; the record is then half built.
void EnveloppeConvexe(bool& echec, std::uint16_t& motif, TConvexSolid& solide);
void EnveloppePolygone(bool& echec, std::uint16_t& motif, TConvexSolid& solide);

// Areas and volume of a built record, in figure units (the perimeter is among the solid
// services).
Reel6 AireFace(unsigned face, const TConvexSolid& solide);
// A polygon's face 1, or the whole surface of a polyhedron.
Reel6 AireConvexe(const TConvexSolid& solide);
Reel6 VolumeConvexe(const TConvexSolid& solide);

}  // namespace trigonel
