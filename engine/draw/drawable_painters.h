#pragma once

// The painters of drawables: each paints one object's drawable into the figure's current
// device context with the pens of pens_and_colours.h. Visible pieces take the object's pen;
// hidden pieces are drawn only while hidden parts are dotted, dotted on screen and dashed on
// paper and in copies.

#include <cstdint>

#include "draw/drawables.h"
#include "record/figure_record.h"
#include "platform/types.h"

namespace trigonel {

// Nothing without a current device context or a drawable.
void PeintDessinObjet(TFigure& figure, TNumeroObjet n);

void PeintSegment(TFigure& figure, platform::Hdc dc, std::int16_t largeur, platform::ColorRef couleur,
                  const THiddenParts& parties);
void PeintPolygone(platform::Hdc dc, const TDessinFacettes& dessin, TFigure& figure, std::int16_t largeur,
                   platform::ColorRef couleur);
void PeintCourbe(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur);
void PeintSphere(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur);
void PeintRevolution(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur);
void PeintDroiteGraduee(TFigure& figure, const TDessinDroiteGraduee& dessin, std::int16_t largeur,
                        platform::ColorRef couleur);
// Measures the display's head while it writes it: its width and height are what the printing
// check and the mouse read.
void PeintAffichage(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur);
// The image double frame on screen: two rectangles 2 pixels apart.
void PeintCadreImage(TFigure& figure);

// The line width of an object's strokes: 1 or 2 by its style, doubled with thick lines.
std::int16_t LargeurTrait(const TFigure& figure, const TStyleWord& style);
// Some occluder hides, hidden parts are dotted and the figure is not in wire frame.
bool CachesEnPointille(const TFigure& figure);
// The wire frame, or no occluder: every point and stroke is drawn as seen.
bool SansOccultation(const TFigure& figure);

}  // namespace trigonel
