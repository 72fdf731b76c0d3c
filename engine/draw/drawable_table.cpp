/*
 * Owns the drawables of a figure, one slot an object, and copies or frees them as a whole. Copy
 * construction, assignment and CopieBloc all end in CopieDessins, so deep copying is defined in
 * one place.
 */
#include "draw/drawable_table.h"

namespace trigonel {

TDrawableTable::TDrawableTable(const TDrawableTable& autre) { CopieDessins(autre, *this); }

TDrawableTable& TDrawableTable::operator=(const TDrawableTable& autre) {
  if (this != &autre) CopieDessins(autre, *this);
  return *this;
}

TPointeurDessin* TDrawableTable::emplacement(TNumeroObjet n) {
  // Object 7 has slot 0 and object 255 slot 248, the last of the 249.
  return n < kPremierObjetDessine ? nullptr : &dessins[n - kPremierObjetDessine];
}

TDrawable* TDrawableTable::dessin(TNumeroObjet n) const {
  return n < kPremierObjetDessine ? nullptr : dessins[n - kPremierObjetDessine].get();
}

void LibereBloc(TDrawableTable* table) { delete table; }

TPointeurBloc<TDrawableTable> CopieBloc(const TDrawableTable& table) {
  // Ownership passes from the plain unique_ptr to the block pointer through release.
  return TPointeurBloc<TDrawableTable>(std::make_unique<TDrawableTable>(table).release());
}

void AlloueDessins(TBlocExterne<TDrawableTable>& table) {
  LibereDessins(table);
  table.adopte(TPointeurBloc<TDrawableTable>(std::make_unique<TDrawableTable>().release()));
}

void LibereDessins(TBlocExterne<TDrawableTable>& table) { table.libere(); }

void CopieDessins(const TDrawableTable& source, TDrawableTable& destination) {
  if (&source == &destination) return;
  destination.zoneAffichages = source.zoneAffichages;
  destination.zoneFigure = source.zoneFigure;
  destination.cadreImage = source.cadreImage;
  for (std::size_t i = 0; i < kDessinsMax; ++i) {
    // Freed first because CopieDessinObjet does nothing for a null source: without this, an object
    // with no drawable in the source would keep its old one here.
    LibereDessinObjet(destination.dessins[i]);
    CopieDessinObjet(source.dessins[i].get(), destination.dessins[i]);
  }
}

TDrawable* DessinObjet(const TFigure& figure, TNumeroObjet n) {
  return figure.tableDessins ? figure.tableDessins->dessin(n) : nullptr;
}

}  // namespace trigonel
