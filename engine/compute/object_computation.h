#pragma once

// What the family computations of lines, circles, planes, transformations, numbers,
// measures, displays and commands share: three-vector arithmetic, and one object's
// parents, values, parameters and failure, read and written through the figure tables.

#include <cstdint>

#include "compute/construction_geometry.h"
#include "compute/recomputation.h"
#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "record/object_entries.h"

namespace trigonel {

// One object being computed: P(j) is its parent j in the order of its data schema.
struct TCalculObjet {
  TFigure& f;
  TNumeroObjet n;

  TObjectEntry& Entree() const { return f.EntreesObjets[n]; }
  TNumeroObjet P(unsigned j) const { return LitParentObjet(j, n, f); }
  // Values 1-3 of parent j: a point, or the point of a line.
  TVecteur3 Point(unsigned j) const { return LitPointObjet(f, P(j)); }
  Reel6 Valeur(unsigned k) const { return LitReelObjet(k, n, f); }
  TVecteur3 Valeurs(unsigned k) const { return LitTroisReels(f, n, k); }
  void Ecrit(unsigned k, Reel6 x) const { EcritReelObjet(f, n, k, x); }
  void Ecrit(unsigned k, const TVecteur3& v) const {
    Ecrit(k, v.x);
    Ecrit(k + 1, v.y);
    Ecrit(k + 2, v.z);
  }
  Reel6 Facteur() const { return LitFacteurUnite(n, f); }

  // Parameter p into value k (k to k+2 for a vector); false when its evaluation failed,
  // the object being then invalid with reason 441.
  bool Parametre(unsigned p, unsigned k) const {
    ValeurParametre(f, n, p, k);
    return Entree().nonvalide == 0;
  }
  void Echec(std::uint16_t motif) const { MarqueNonValide(f, n, motif); }

  // The unit direction of the line datum at parents j, j+1; false when it has none.
  bool Direction(unsigned j, TVecteur3& u) const {
    bool degenere = false;
    CalculeVecteurUnitaire(P(j), P(j + 1), u.x, u.y, u.z, degenere, f);
    return !degenere;
  }
  // The unit direction from parent a to parent b.
  bool Unitaire(TNumeroObjet a, TNumeroObjet b, TVecteur3& u) const {
    bool degenere = false;
    CalculeVecteurUnitaire(a, b, u.x, u.y, u.z, degenere, f);
    return !degenere;
  }
  // The unit normal and constant of the plane datum at parents j..j+2; false when degenerate.
  bool Plan(unsigned j, TVecteur3& normale, Reel6& d) const {
    bool degenere = false;
    CalculeEquationPlan(P(j), P(j + 1), P(j + 2), normale.x, normale.y, normale.z, d, degenere, f);
    return !degenere;
  }
  bool Normale(unsigned j, TVecteur3& normale) const {
    bool degenere = false;
    CalculeNormalePlan(P(j), P(j + 1), P(j + 2), normale.x, normale.y, normale.z, degenere, f);
    return !degenere;
  }
  // Values 1-4 := the plane n . X + d = 0.
  void EcritPlan(const TVecteur3& normale, Reel6 d) const {
    Ecrit(1, normale);
    Ecrit(4, d);
  }
};

}  // namespace trigonel
