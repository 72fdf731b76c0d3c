#pragma once

// Drawing models: the integer three-dimensional image of one drawn object, cut to the model
// cube and to the object's limiting convex, independent of the view's rotations. Every record
// starts with the same head; the rest is the record of its kind, chosen by object type when it
// is allocated. The figure's model table holds one model an object 7..255.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "draw/bounded_list.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "record/owned_block.h"

namespace trigonel {

namespace genre_modele {
inline constexpr std::uint8_t kPoint = 1;
inline constexpr std::uint8_t kSegment = 2;
inline constexpr std::uint8_t kListePoints = 3;
inline constexpr std::uint8_t kDroiteGraduee = 7;
inline constexpr std::uint8_t kFacettes = 8;
inline constexpr std::uint8_t kSphere = 9;
inline constexpr std::uint8_t kRevolution = 10;
}  // namespace genre_modele

inline constexpr TNumeroObjet kPremierObjetModele = 7;
inline constexpr std::size_t kModelesMax = 255 - kPremierObjetModele + 1;
inline constexpr std::size_t kPointsModeleMax = 1000;
inline constexpr std::size_t kTraitsHachuresModeleMax = 50;
inline constexpr std::size_t kAretesModeleMax = 160;
inline constexpr std::size_t kFacesHachureesMax = 80;
inline constexpr std::size_t kGraduationsModeleMax = 50;
inline constexpr std::size_t kPasSphereMax = 999;
inline constexpr std::size_t kParallelesMax = 17;
inline constexpr std::size_t kPointsParalleleMax = 241;

// A polyline of model points; a point whose bit 0 is set starts a new stroke.
using TPointsModele = TListeBornee<TLocusPoint, kPointsModeleMax>;

// The hatch lines of one flat surface.
struct THatchBlock {
  std::uint8_t dansPlan = 0;
  TListeBornee<TPointModele, kTraitsHachuresModeleMax> debuts;
  TListeBornee<TPointModele, kTraitsHachuresModeleMax> fins;
  std::size_t nombreTraits() const { return debuts.nombre(); }
  // False, and nothing stored, once the block holds its 50 lines.
  bool ajoute(const TPointModele& debut, const TPointModele& fin) {
    if (debuts.pleine()) return false;
    debuts.ajoute(debut);
    fins.ajoute(fin);
    return true;
  }
};

// The circles of latitude of a hatched sphere, parallels -17..17 at index j + 17; only
// -nombreParalleles..nombreParalleles are filled.
struct TParallelBlock {
  std::uint8_t nombreParalleles = 0;
  std::array<TListeBornee<TLocusPoint, kPointsParalleleMax>, 2 * kParallelesMax + 1> paralleles;
  TListeBornee<TLocusPoint, kPointsParalleleMax>& parallele(int j) { return paralleles.at(static_cast<std::size_t>(j + 17)); }
  const TListeBornee<TLocusPoint, kPointsParalleleMax>& parallele(int j) const {
    return paralleles.at(static_cast<std::size_t>(j + 17));
  }
};

struct TDrawModel {
  std::uint8_t genreModele = 0;
  // The model lies in the isolated plane.
  std::uint8_t dansPlanIsole = 0;
};

struct TModelePoint : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kPoint;
  TPointModele point;
};

// A segment, or the drawn part of a line or a half-line.
struct TModeleSegment : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kSegment;
  TPointModele debut;
  TPointModele fin;
};

// A circle, an arc or a curve; a hatched disc has its chords.
struct TModeleListePoints : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kListePoints;
  TPointsModele points;
  TBloc<THatchBlock> hachures;
};

struct TModeleDroiteGraduee : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kDroiteGraduee;
  TPointModele debut;
  TPointModele fin;
  TListeBornee<TPointModele, kGraduationsModeleMax> graduations;
};

struct TAreteModele {
  // Cut away whole by the cube or the limiting convex; the ends are then not written.
  std::uint8_t nonDessinee = 0;
  std::uint8_t dansPlan = 0;
  TPointModele debut;
  TPointModele fin;
};

// A polyhedron, a polygon or a net: every edge of the solid in its order, and one hatch block
// a hatched face.
struct TModeleFacettes : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kFacettes;
  std::uint8_t estPlan = 0;
  TListeBornee<TAreteModele, kAretesModeleMax> aretes;
  std::uint8_t nombreFacesHachees = 0;
  std::array<TBloc<THatchBlock>, kFacesHachureesMax> hachuresFaces;
};

// The radius-scaled cosines and sines of the sphere's steps 0..nombrePoints, from which the
// drawable turns the outline for any view.
struct TModeleSphere : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kSphere;
  std::uint16_t nombrePoints = 0;
  std::array<Reel6, kPasSphereMax + 1> cosinus{};
  std::array<Reel6, kPasSphereMax + 1> sinus{};
  TBloc<TParallelBlock> paralleles;
};

// A cylinder, a cone or a truncated cone: the two base circles (the second empty for a cone);
// the drawable builder writes the two outline generators of each view.
struct TModeleRevolution : TDrawModel {
  static constexpr std::uint8_t kGenre = genre_modele::kRevolution;
  std::uint8_t base1DansPlan = 0;
  std::uint8_t base2DansPlan = 0;
  TPointsModele cercle1;
  TPointsModele cercle2;
  // Base 1, base 2, generators.
  TBloc<std::array<THatchBlock, 3>> hachures;
  std::array<TPointModele, 2> debutsGeneratrices{};
  std::array<TPointModele, 2> finsGeneratrices{};
};

// Frees the record as the kind it was allocated with.
struct TLibereModele {
  void operator()(TDrawModel* modele) const;
};
using TPointeurModele = std::unique_ptr<TDrawModel, TLibereModele>;

// The record of kind T behind the head, or null when there is none or it is of another kind.
template <typename T>
T* CorpsModele(TDrawModel* modele) {
  return modele != nullptr && modele->genreModele == T::kGenre ? static_cast<T*>(modele) : nullptr;
}
template <typename T>
const T* CorpsModele(const TDrawModel* modele) {
  return modele != nullptr && modele->genreModele == T::kGenre ? static_cast<const T*>(modele) : nullptr;
}

// The model kind of an object type (kGenreDroiteGraduee for a graduated line), 0 for a type
// that has no model.
std::uint8_t GenreModeleDuType(std::uint8_t genre);
// Allocates the record of the type's kind when the pointer is null; an existing record is kept
// as it is, and a type without a model kind gets none.
void AlloueModele(std::uint8_t genre, TPointeurModele& modele);
void LibereModele(TPointeurModele& modele);
// A deep copy of the source in place of the destination's record; nothing for a null source.
void CopieModele(const TDrawModel* source, TPointeurModele& destination);

struct TModelTable {
  // Objects 7..255.
  std::array<TPointeurModele, kModelesMax> modeles;

  TModelTable() = default;
  TModelTable(const TModelTable& autre);
  TModelTable& operator=(const TModelTable& autre);
  TModelTable(TModelTable&&) noexcept = default;
  TModelTable& operator=(TModelTable&&) noexcept = default;
  ~TModelTable() = default;

  // The slot of object n, null below 7.
  TPointeurModele* emplacement(TNumeroObjet n);
  TDrawModel* modele(TNumeroObjet n) const;
};

// Frees an existing table first; the new one holds no model.
void AlloueModeles(TBlocExterne<TModelTable>& table);
void LibereModeles(TBlocExterne<TModelTable>& table);
// Deep copies of every model of the source into the destination, whose own are freed.
void CopieModeles(const TModelTable& source, TModelTable& destination);

// The figure's model of object n, null without one.
TDrawModel* ModeleObjet(const TFigure& figure, TNumeroObjet n);

}  // namespace trigonel
