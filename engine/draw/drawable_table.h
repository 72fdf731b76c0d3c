#pragma once

// The figure's drawable table: one drawable a drawn object 7..255 and the three clip
// rectangles of the painting.

#include <array>
#include <cstddef>

#include "draw/drawables.h"
#include "draw/drawing_state.h"
#include "record/figure_record.h"

namespace trigonel {

inline constexpr TNumeroObjet kPremierObjetDessine = 7;
inline constexpr std::size_t kDessinsMax = 255 - kPremierObjetDessine + 1;

struct TDrawableTable {
  TRectangle zoneAffichages;
  TRectangle zoneFigure;
  // The window, or the image double frame when printing or copying.
  TRectangle cadreImage;
  // Objects 7..255; null for an object without a drawable.
  std::array<TPointeurDessin, kDessinsMax> dessins;

  TDrawableTable() = default;
  TDrawableTable(const TDrawableTable& autre);
  TDrawableTable& operator=(const TDrawableTable& autre);
  TDrawableTable(TDrawableTable&&) noexcept = default;
  TDrawableTable& operator=(TDrawableTable&&) noexcept = default;
  ~TDrawableTable() = default;

  // The slot of object n, null below 7.
  TPointeurDessin* emplacement(TNumeroObjet n);
  TDrawable* dessin(TNumeroObjet n) const;
};

// Frees an existing table first; the new one holds no drawable.
void AlloueDessins(TBlocExterne<TDrawableTable>& table);
void LibereDessins(TBlocExterne<TDrawableTable>& table);
// Rectangles and deep copies of every drawable into an existing table, whose own drawables
// are freed.
void CopieDessins(const TDrawableTable& source, TDrawableTable& destination);

// The figure's drawable of object n, null without one.
TDrawable* DessinObjet(const TFigure& figure, TNumeroObjet n);

}  // namespace trigonel
