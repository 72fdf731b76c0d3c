#pragma once

// The questions asked of a convex polyhedron or polygon by the drawing and the computation:
// its occluding planes for the view, whether a point or a part of a segment is hidden
// behind it (model units), and whether a point is inside it and which part of a segment is
// (figure units).

#include <span>

#include "record/figure_record.h"
#include "record/reel.h"
#include "solids/hidden_parts.h"

namespace trigonel {

// The front faces and the silhouette edges of the view, each as a plane whose constant is
// in model units plus one: the hidden points are those a margin behind every plane.
void PrepareConvexe(const TFigure& figure, TConvexSolid& solide);
// At least five model units behind every plane of a polyhedron; five behind the plane of a
// polygon and within its side planes.
bool CacheParConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& solide);
void DecoupeParConvexe(THiddenIntervals& intervalles, const TConvexSolid& solide);

// The plane through the edge p1p2 and the depth direction v, its normal turned away from the
// centre (figure units); false for an edge along v, which has none.
bool PlanSilhouette(const TPointSolide& p1, const TPointSolide& p2, const TPointSolide& v, const TPointSolide& centre,
                    TViewPlane& plan);
// [t0, t1] := the part of the segment (model units) on the inner side of view planes
// premier..dernier. A plane along which the segment's value changes by less than ten units
// restricts nothing when its value at the start is below marge, and rules out the whole
// segment otherwise. False when nothing is left.
bool CoupeSegmentParPlans(const THiddenIntervals& intervalles, std::span<const TViewPlane> plans, unsigned premier,
                          unsigned dernier, Reel6 marge, Reel6& t0, Reel6& t1);

// The point (figure units) lies on the inner side of every plane, within 1e-6: the faces,
// and for a polygon its side planes too, so that the point must lie in the polygon's plane.
bool InterieurConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& solide);
// P1P2 becomes its part inside the solid; vide, and the points unchanged, when none is.
void IntersectionConvexe(Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2, bool& vide,
                         const TConvexSolid& solide);

}  // namespace trigonel
