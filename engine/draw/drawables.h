#pragma once

// Drawables: the screen form of one object, ready to be painted and picked. Every record
// starts with the same head; the rest is the record of its layout, chosen by object type
// when it is allocated. The builders write the kind byte, the painters read it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "draw/bounded_list.h"
#include "draw/drawing_models.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "record/owned_block.h"
#include "record/short_string.h"
#include "solids/hidden_parts.h"

namespace trigonel {

namespace genre_dessin {
inline constexpr std::uint8_t kPoint = 1;
inline constexpr std::uint8_t kTrait = 2;
inline constexpr std::uint8_t kPolyligne = 4;
inline constexpr std::uint8_t kAffichage = 9;
inline constexpr std::uint8_t kDroiteGraduee = 10;
inline constexpr std::uint8_t kFacettes = 12;
inline constexpr std::uint8_t kSphere = 13;
inline constexpr std::uint8_t kRevolution = 14;
}  // namespace genre_dessin

// Passed to AlloueDessinObjet in place of the line type for a graduated line (the axes and
// every line of construction 111).
inline constexpr std::uint8_t kGenreDroiteGraduee = 50;

inline constexpr std::size_t kPointsDessinMax = 1000;
inline constexpr std::size_t kTraitsHachuresMax = 50;
inline constexpr std::size_t kBlocsHachuresMax = 80;
// Every point of the 35 parallels of up to 241 points a hatched sphere model holds.
inline constexpr std::size_t kPointsHachuresSphereMax = (2 * kParallelesMax + 1) * kPointsParalleleMax;
inline constexpr std::size_t kAretesDessinMax = 160;
inline constexpr std::size_t kGraduationsMax = 50;

using TPointsDessin = TListeBornee<TPackedPoint, kPointsDessinMax>;

// The hatching lines of one face or surface.
struct THatchStrokes {
  TListeBornee<THiddenParts, kTraitsHachuresMax> traits;
};

// The visible points of a sphere's hatching circles.
struct TSphereHatchPoints {
  TListeBornee<TPackedPoint, kPointsHachuresSphereMax> points;
};

struct TDrawable {
  TStyleWord style;
  std::uint8_t genreDessin = 0;
  // The layout the record was allocated with; it never changes.
  std::uint8_t disposition = 0;
};

struct TDessinPoint : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kPoint;
  std::int16_t x = 0;
  std::int16_t y = 0;
  // Top left of the label.
  std::int16_t xNom = 0;
  std::int16_t yNom = 0;
  TChaine<80> texte;
  // The label is the point's replacement text, which may hold formulas.
  std::uint8_t texteRemplace = 0;
};

// A segment, a line or a half-line.
struct TDessinTrait : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kTrait;
  THiddenParts parties;
};

// A circle, an arc or a curve.
struct TDessinPolyligne : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kPolyligne;
  TPointsDessin points;
  // The hatching of a filled circle that is a solid.
  TBloc<THatchStrokes> hachuresDisque;
};

struct TDessinAffichage : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kAffichage;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t largeurTete = 0;
  std::int16_t basTete = 0;
  std::int16_t hautTete = 0;
  std::int16_t largeurValeur = 0;
  std::int16_t basValeur = 0;
  std::int16_t hautValeur = 0;
  std::int16_t largeur = 0;
  std::int16_t hauteur = 0;
  std::int16_t haut = 0;
  TChaine<4> nom1;
  TChaine<4> nom2;
  TChaine<4> nom3;
  TChaine<4> nomReference;
  TChaine<80> tete;
  TChaine<80> valeur;
};

struct TGraduation {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t cachee = 0;
};

struct TDessinDroiteGraduee : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kDroiteGraduee;
  THiddenParts parties;
  std::int16_t xLettre = 0;
  std::int16_t yLettre = 0;
  std::uint8_t lettreVisible = 0;
  char lettre = ' ';
  TListeBornee<TGraduation, kGraduationsMax> graduations;
};

struct TAreteDessinee {
  // Cut away by the model cube or the limiting convex, or outside an isolated plane.
  std::uint8_t omise = 0;
  THiddenParts parties;
};

// A polygon, a polyhedron or a net.
struct TDessinFacettes : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kFacettes;
  TListeBornee<TAreteDessinee, kAretesDessinMax> aretes;
  // One block a hatched face; an entry may stay empty.
  TListeBornee<TBloc<THatchStrokes>, kBlocsHachuresMax> hachures;
};

struct TDessinSphere : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kSphere;
  TPointsDessin points;
  TBloc<TSphereHatchPoints> pointsHachures;
};

// A cylinder, a cone or a truncated cone.
struct TDessinRevolution : TDrawable {
  static constexpr std::uint8_t kDisposition = genre_dessin::kRevolution;
  TPointsDessin pointsBase1;
  TPointsDessin pointsBase2;  // empty for a cone
  std::array<std::uint8_t, 2> generatriceOmise{};
  std::array<THiddenParts, 2> generatrices{};
  // The large base, the small base, the lateral surface.
  std::array<TBloc<THatchStrokes>, 3> hachures;
};

// Frees the record as the layout it was allocated with.
struct TLibereDessin {
  void operator()(TDrawable* dessin) const;
};
using TPointeurDessin = std::unique_ptr<TDrawable, TLibereDessin>;

// The record of layout T behind the head, or null when there is none or it is another one.
template <typename T>
T* CorpsDessin(TDrawable* dessin) {
  return dessin != nullptr && dessin->disposition == T::kDisposition ? static_cast<T*>(dessin) : nullptr;
}
template <typename T>
const T* CorpsDessin(const TDrawable* dessin) {
  return dessin != nullptr && dessin->disposition == T::kDisposition ? static_cast<const T*>(dessin) : nullptr;
}

// Allocates the record of the object type (kGenreDroiteGraduee for a graduated line) when
// the pointer is null; an existing record is kept as it is.
void AlloueDessinObjet(std::uint8_t genre, TPointeurDessin& dessin);
void LibereDessinObjet(TPointeurDessin& dessin);
// The destination's record, if any, is freed and replaced by a deep copy of the source
// (nothing when the source is null).
void CopieDessinObjet(const TDrawable* source, TPointeurDessin& destination);

}  // namespace trigonel
