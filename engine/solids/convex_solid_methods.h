#pragma once

// The questions asked of a convex polyhedron or polygon by the drawing and the computation:
// its occluding planes for the view, whether a point or a part of a segment is hidden
// behind it (model units), and whether a point is inside it and which part of a segment is
// (figure units).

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

// The point (figure units) lies on the inner side of every plane, within 1e-6: the faces,
// and for a polygon its side planes too, so that the point must lie in the polygon's plane.
bool InterieurConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& solide);
// P1P2 becomes its part inside the solid; vide, and the points unchanged, when none is.
void IntersectionConvexe(Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2, bool& vide,
                         const TConvexSolid& solide);

}  // namespace trigonel
