#pragma once

// The record of one mouse gesture in a figure window, from the press to the release.

#include <array>
#include <cstdint>

#include "compute/construction_geometry.h"
#include "platform/types.h"
#include "record/figure_record.h"

namespace trigonel {

// What a free-object drag keeps between its steps.
struct TTravailDeplacement {
  // The grabbed free object.
  TNumeroObjet objet = 0;
  // The parent that carries the point (line, circle, arc, sphere, plane, polygon, frame).
  TNumeroObjet support = 0;
  // The plane the point moves in: normal . X = decalage.
  TVecteur3 normale;
  Reel6 decalage = 0;
  // A point on a line: the line's point of parameter 0 and its vector; their screen images.
  TVecteur3 origineLigne;
  TVecteur3 vecteurLigne;
  Reel6 ecranOrigineX = 0;
  Reel6 ecranOrigineY = 0;
  Reel6 ecranParUniteX = 0;
  Reel6 ecranParUniteY = 0;
  // A circle or an arc: centre, radius and the two radius vectors of its plane.
  TVecteur3 centre;
  Reel6 rayon = 0;
  TVecteur3 base1;
  TVecteur3 base2;
  Reel6 largeurArc = 0;
  // The values to write and those of the last applied step.
  std::array<Reel6, 3> nouvelles{};
  std::array<Reel6, 3> precedentes{};
  Reel6 borneMin = -1e10;
  Reel6 borneMax = 1e10;
  // The mouse coordinate that drives a point on a line: 1 for y, 0 for x.
  std::uint8_t axeY = 0;
  std::uint8_t possible = 0;
  // A plane seen edge-on: the point moves in space, then goes onto the plane.
  std::uint8_t projectionPlan = 0;
  TVecteur3 pointPlan;
  TVecteur3 normalePlan;
  // A point on a sphere stays on the half that faces the viewer, or on the other one.
  std::uint8_t hemisphere = 0;
};

// The four hand cursors, in the order of the record.
namespace curseur {
inline constexpr std::size_t kTournante = 0;
inline constexpr std::size_t kMain = 1;
inline constexpr std::size_t kPincee = 2;
inline constexpr std::size_t kPlateTournante = 3;
}  // namespace curseur

struct TMouseState {
  // The press point; during a view rotation or a drag, the last point acted on.
  std::int16_t xAppui = 0;
  std::int16_t yAppui = 0;
  std::uint8_t gesteDroit = 0;
  // A left press was taken by one of the left gestures.
  std::uint8_t accepte = 0;
  std::int16_t xCourant = 0;
  std::int16_t yCourant = 0;
  TTravailDeplacement deplacement;
  std::uint8_t deplaceSeparateur = 0;
  std::uint8_t deplaceCote = 0;
  std::uint8_t cote = 0;  // 1 top, 2 left, 3 bottom, 4 right
  std::int16_t decalageX = 0;
  std::int16_t decalageY = 0;
  std::uint8_t rotationVue = 0;
  std::uint8_t translationVue = 0;
  std::uint8_t objetSaisi = 0;
  TNumeroObjet piloteAvant = 0;
  std::array<platform::Hcursor, 4> curseurs{};
  // The window that holds the capture for the gesture.
  platform::Hwnd fenetre;
};

}  // namespace trigonel
