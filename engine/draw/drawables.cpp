/*
 * Creates, copies and frees drawables whose concrete type is known at run time from the layout
 * byte alone. SelonDisposition turns that byte into a type, and the three operations pass it a
 * generic lambda. The byte is written once, at allocation, and must stay unchanged for the later
 * copy and deletion to be valid.
 */
#include "draw/drawables.h"

#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

template <typename T>
TPointeurDessin Nouveau() {
  auto corps = std::make_unique<T>();
  corps->disposition = T::kDisposition;
  return TPointeurDessin(corps.release());
}

template <typename T>
TPointeurDessin Copie(const TDrawable& source) {
  // The cast holds only if the source was allocated as T, which its layout byte guarantees when
  // called through SelonDisposition.
  return TPointeurDessin(std::make_unique<T>(static_cast<const T&>(source)).release());
}

// Calls f with the null pointer of the record type of the layout.
template <typename F>
auto SelonDisposition(std::uint8_t disposition, F&& f) {
  switch (disposition) {
    case genre_dessin::kPoint: return f(static_cast<TDessinPoint*>(nullptr));
    case genre_dessin::kPolyligne: return f(static_cast<TDessinPolyligne*>(nullptr));
    case genre_dessin::kAffichage: return f(static_cast<TDessinAffichage*>(nullptr));
    case genre_dessin::kDroiteGraduee: return f(static_cast<TDessinDroiteGraduee*>(nullptr));
    case genre_dessin::kFacettes: return f(static_cast<TDessinFacettes*>(nullptr));
    case genre_dessin::kSphere: return f(static_cast<TDessinSphere*>(nullptr));
    case genre_dessin::kRevolution: return f(static_cast<TDessinRevolution*>(nullptr));
    // Covers kTrait as well as any value without a case of its own.
    default: return f(static_cast<TDessinTrait*>(nullptr));
  }
}

std::uint8_t DispositionDuGenre(std::uint8_t genre) {
  switch (genre) {
    case genres::kPoint: return genre_dessin::kPoint;
    case genres::kPolyedre:
    case genres::kPolygone:
    case genres::kPatron: return genre_dessin::kFacettes;
    case genres::kCercle:
    case genres::kArc:
    case genres::kCourbe: return genre_dessin::kPolyligne;
    case genres::kSphere: return genre_dessin::kSphere;
    case genres::kCylindre:
    case genres::kCone:
    case genres::kTroncDeCone: return genre_dessin::kRevolution;
    case genres::kAffichage: return genre_dessin::kAffichage;
    // Not an object type but the marker a caller passes to get the graduated layout instead of the
    // plain line.
    case kGenreDroiteGraduee: return genre_dessin::kDroiteGraduee;
    default: return genre_dessin::kTrait;
  }
}

}  // namespace

void TLibereDessin::operator()(TDrawable* dessin) const {
  if (dessin == nullptr) return;
  // TDrawable has no virtual destructor, so the record must be deleted as its real type for its
  // lists and blocks to be released.
  SelonDisposition(dessin->disposition, [dessin]<typename T>(T*) { delete static_cast<T*>(dessin); });
}

void AlloueDessinObjet(std::uint8_t genre, TPointeurDessin& dessin) {
  // An existing record stays even if its layout does not match the requested type; free it first
  // to change layout.
  if (dessin) return;
  dessin = SelonDisposition(DispositionDuGenre(genre), []<typename T>(T*) { return Nouveau<T>(); });
}

void LibereDessinObjet(TPointeurDessin& dessin) { dessin.reset(); }

void CopieDessinObjet(const TDrawable* source, TPointeurDessin& destination) {
  if (source == nullptr) return;
  // The copy is complete before the assignment frees the destination's old record.
  destination = SelonDisposition(source->disposition, [source]<typename T>(T*) { return Copie<T>(*source); });
}

}  // namespace trigonel
