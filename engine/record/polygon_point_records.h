#pragma once

// The record that holds a free point in a polygon in its polygon's affine frame, and the
// figure's table of them.

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/solid_records.h"
#include "record/owned_block.h"

namespace trigonel {

inline constexpr std::size_t kSlotsPointsPolygone = 100;
inline constexpr std::uint8_t kGenrePointPolygone = 182;

// u = a x + b y + c z + d for a point of the polygon's plane.
struct TLigneRepere {
  common::Reel6 a = 0;
  common::Reel6 b = 0;
  common::Reel6 c = 0;
  common::Reel6 d = 0;
};

// The frame is (origine, e1, e2): vertex 1, vertex 2 - vertex 1, vertex n - vertex 1; the
// point of parameters (u, v) is origine + u e1 + v e2.
struct TPointInPolygon {
  std::uint8_t genre = kGenrePointPolygone;
  std::uint8_t nbCotes = 0;
  TPointSolide normale;
  common::Reel6 constante = 0;
  TPointSolide origine;
  TPointSolide e1;
  TPointSolide e2;
  TLigneRepere ligneU;
  TLigneRepere ligneV;
  common::Reel6 valeurCote = 0;
  common::Reel6 valeurCentre = 0;
  TPointSolide point;
  common::Reel6 u = 0;
  common::Reel6 v = 0;
  std::uint8_t trianglesValides = 0;
  std::uint8_t nbTriangles = 0;
  std::uint8_t triangleCourant = 0;
  // Entries 2..m: the cumulative area fractions of the fan triangles (vertex 1, k, k + 1);
  // entries 0 and 1: the two random numbers of the last placement.
  std::array<common::Reel6, 40> fractions{};
  // Entries 2..40: the (u, v) of each vertex.
  std::array<common::Reel6, 41> sommetsU{};
  std::array<common::Reel6, 41> sommetsV{};
  common::Reel6 aireTotale = 0;
  TPointSolide travail1;
  TPointSolide travail2;
};

// Slots 1..100, each empty or holding one record; slot 0 is never used.
using TPointInPolygonTable = std::array<TBloc<TPointInPolygon>, kSlotsPointsPolygone + 1>;

}  // namespace trigonel
