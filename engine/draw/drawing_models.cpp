/*
 * Creates, copies and frees model records, and the table that keeps them by object number. The
 * head struct has no virtual destructor, so genreModele alone tells a record's real type: it is
 * written at allocation, and SelonGenre turns it back into a static type for deletion and copying.
 * Records and tables are owned by pointers whose deleters rely on that tag, so it must not change
 * during a record's life.
 */
#include "draw/drawing_models.h"

#include "draw/drawables.h"
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

template <typename T>
TPointeurModele Nouveau() {
  // The tag has to be set before the record changes owner: TLibereModele reads it, and a record
  // still tagged 0 would not be freed.
  auto corps = std::make_unique<T>();
  corps->genreModele = T::kGenre;
  return TPointeurModele(corps.release());
}

template <typename T>
TPointeurModele Copie(const TDrawModel& source) {
  // The cast is valid only when the source's tag is T's kind, which CopieModele ensures; the tag
  // is copied with the rest.
  return TPointeurModele(std::make_unique<T>(static_cast<const T&>(source)).release());
}

// Calls f with the null pointer of the record type of the kind; false for an unknown kind.
template <typename F>
bool SelonGenre(std::uint8_t genre, F&& f) {
  // The null pointers carry a type for the generic lambdas to deduce and are not dereferenced. A
  // kind without a case here would be neither allocated, copied nor freed.
  switch (genre) {
    case genre_modele::kPoint: f(static_cast<TModelePoint*>(nullptr)); return true;
    case genre_modele::kSegment: f(static_cast<TModeleSegment*>(nullptr)); return true;
    case genre_modele::kListePoints: f(static_cast<TModeleListePoints*>(nullptr)); return true;
    case genre_modele::kDroiteGraduee: f(static_cast<TModeleDroiteGraduee*>(nullptr)); return true;
    case genre_modele::kFacettes: f(static_cast<TModeleFacettes*>(nullptr)); return true;
    case genre_modele::kSphere: f(static_cast<TModeleSphere*>(nullptr)); return true;
    case genre_modele::kRevolution: f(static_cast<TModeleRevolution*>(nullptr)); return true;
    default: return false;
  }
}

}  // namespace

std::uint8_t GenreModeleDuType(std::uint8_t genre) {
  switch (genre) {
    case genres::kPoint: return genre_modele::kPoint;
    case genres::kSegment:
    case genres::kDroite:
    case genres::kDemiDroite: return genre_modele::kSegment;
    case genres::kCercle:
    case genres::kArc:
    case genres::kCourbe: return genre_modele::kListePoints;
    case kGenreDroiteGraduee: return genre_modele::kDroiteGraduee;
    case genres::kPolyedre:
    case genres::kPolygone:
    case genres::kPatron: return genre_modele::kFacettes;
    case genres::kSphere: return genre_modele::kSphere;
    case genres::kCylindre:
    case genres::kCone:
    case genres::kTroncDeCone: return genre_modele::kRevolution;
    // SelonGenre has no case for 0, so AlloueModele then leaves the pointer null.
    default: return 0;
  }
}

void TLibereModele::operator()(TDrawModel* modele) const {
  if (modele == nullptr) return;
  SelonGenre(modele->genreModele, [modele]<typename T>(T*) { delete static_cast<T*>(modele); });
}

void AlloueModele(std::uint8_t genre, TPointeurModele& modele) {
  // The kept record may be of another kind than genre asks for, so a change of type needs
  // LibereModele first.
  if (modele) return;
  SelonGenre(GenreModeleDuType(genre), [&modele]<typename T>(T*) { modele = Nouveau<T>(); });
}

void LibereModele(TPointeurModele& modele) { modele.reset(); }

void CopieModele(const TDrawModel* source, TPointeurModele& destination) {
  if (source == nullptr) return;
  // The copy is complete before the assignment frees the old record, so a failed allocation leaves
  // the destination unchanged.
  SelonGenre(source->genreModele, [&]<typename T>(T*) { destination = Copie<T>(*source); });
}

TModelTable::TModelTable(const TModelTable& autre) { CopieModeles(autre, *this); }

TModelTable& TModelTable::operator=(const TModelTable& autre) {
  if (this != &autre) CopieModeles(autre, *this);
  return *this;
}

TPointeurModele* TModelTable::emplacement(TNumeroObjet n) {
  // Object 7 takes index 0 and object 255 index 248, the last; n must not exceed 255.
  return n < kPremierObjetModele ? nullptr : &modeles[n - kPremierObjetModele];
}

TDrawModel* TModelTable::modele(TNumeroObjet n) const {
  return n < kPremierObjetModele ? nullptr : modeles[n - kPremierObjetModele].get();
}

void LibereBloc(TModelTable* table) { delete table; }

TPointeurBloc<TModelTable> CopieBloc(const TModelTable& table) {
  return TPointeurBloc<TModelTable>(std::make_unique<TModelTable>(table).release());
}

void AlloueModeles(TBlocExterne<TModelTable>& table) {
  LibereModeles(table);
  table.adopte(TPointeurBloc<TModelTable>(std::make_unique<TModelTable>().release()));
}

void LibereModeles(TBlocExterne<TModelTable>& table) { table.libere(); }

void CopieModeles(const TModelTable& source, TModelTable& destination) {
  // Without this test, copying a table onto itself would free each model just before reading it.
  if (&source == &destination) return;
  for (std::size_t i = 0; i < kModelesMax; ++i) {
    // CopieModele does nothing for a null source, so the slot is emptied first or a stale model
    // would survive.
    LibereModele(destination.modeles[i]);
    CopieModele(source.modeles[i].get(), destination.modeles[i]);
  }
}

TDrawModel* ModeleObjet(const TFigure& figure, TNumeroObjet n) {
  return figure.tableModeles ? figure.tableModeles->modele(n) : nullptr;
}

}  // namespace trigonel
