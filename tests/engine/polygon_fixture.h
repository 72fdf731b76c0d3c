#pragma once

// Convex polygons for the tests: a polygon object whose convex record is written from its
// vertices (counter-clockwise about the normal), with its two faces, the planes through its
// sides perpendicular to it and its centroid, as the solid computation leaves them.

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "computation_fixture.h"
#include "record/solid_records.h"

namespace trigonel::test {

inline TPointSolide Moins(const TPointSolide& a, const TPointSolide& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TPointSolide Vectoriel(const TPointSolide& a, const TPointSolide& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline TPointSolide Unitaire(const TPointSolide& a) {
  const Reel6 n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return {a.x / n, a.y / n, a.z / n};
}
inline Reel6 Scalaire(const TPointSolide& a, const TPointSolide& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline void EcritPlan(TConvexFace& face, const TPointSolide& normale, const TPointSolide& point) {
  face.a = normale.x;
  face.b = normale.y;
  face.c = normale.z;
  face.d = -Scalaire(normale, point);
}

// A polygon object of construction 60 with its record in the next free solid slot.
inline TNumeroObjet AjoutePolygone(FigureDeCalcul& f, std::string_view nom, std::initializer_list<TPointSolide> sommets) {
  const TNumeroObjet n = f.Ajoute(genres::kPolygone, constructions::kPolygoneSommets, nom);
  f.Nomme(nom, n);
  TSolidTable& table = *f->tableSolides;
  unsigned slot = 1;
  while (table.solides[slot]) ++slot;
  TSolid& solide = table.solides[slot].cree();
  f->EntreesObjets[n].solide = static_cast<std::uint8_t>(slot);
  solide.genre = genre_solide::kConvexe;
  TConvexSolid& s = solide.convexe;
  s.polygone = 1;
  const std::vector<TPointSolide> v(sommets);
  const auto m = static_cast<std::uint8_t>(v.size());
  s.nbSommets = m;
  s.nbAretes = m;
  s.nbFaces = 2;
  TPointSolide centre;
  for (std::size_t i = 0; i < v.size(); ++i) {
    s.sommets[i + 1] = v[i];
    centre = {centre.x + v[i].x / m, centre.y + v[i].y / m, centre.z + v[i].z / m};
  }
  s.centre = centre;
  const TPointSolide normale = Unitaire(Vectoriel(Moins(v[1], v[0]), Moins(v[2], v[0])));
  TConvexFace& face1 = s.faces[1];
  TConvexFace& face2 = s.faces[2];
  face1.nbCotes = face2.nbCotes = m;
  for (unsigned i = 1; i <= m; ++i) {
    face1.sommetsFace[i] = static_cast<std::uint8_t>(i);
    face2.sommetsFace[i] = static_cast<std::uint8_t>(m + 1 - i);
  }
  face1.sommetsFace[m + 1] = face1.sommetsFace[1];
  face2.sommetsFace[m + 1] = face2.sommetsFace[1];
  EcritPlan(face1, normale, v[0]);
  EcritPlan(face2, {-normale.x, -normale.y, -normale.z}, v[0]);
  for (unsigned i = 0; i < m; ++i) {
    const TPointSolide& a = v[i];
    const TPointSolide& b = v[(i + 1) % m];
    EcritPlan(s.faces[i + 3], Unitaire(Vectoriel(Moins(b, a), normale)), a);
  }
  return n;
}

}  // namespace trigonel::test
