#pragma once

// Readers of geometric data written with names: points written together (AB, A'B1C), segments,
// half-lines, lines, planes and keys. Each reader does nothing when handed a result of 533
// or more; a reason (434, 435, 437, 443) is added only while the result is still 0.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// Takes the next point name (a letter, then primes or digits, 4 characters at most) off the
// front of the text; an empty text gives an empty name and no error.
void ExtraitNomPoint(std::string& texte, std::string& nom, std::uint16_t& resultat);

void LitDeuxPoints(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                   TNumeroObjet& b, std::uint16_t& resultat);
void LitDeuxPointsDistincts(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                            TNumeroObjet& b, std::uint16_t& resultat);
void LitSegment(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                TNumeroObjet& b, std::uint16_t& resultat);
// Above level 1, two points that coincide give the reason 434.
void LitDeuxPointsSepares(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                          TNumeroObjet& b, std::uint16_t& resultat);
void LitSegmentSepare(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                      TNumeroObjet& b, std::uint16_t& resultat);
// The origin, then the point it passes through; ox, oy, oz are the built-in axes.
void LitDemiDroite(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                   TNumeroObjet& b, std::uint16_t& resultat);
// A line object and 0, or two points.
void LitDroite(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
               TNumeroObjet& b, std::uint16_t& resultat);
void LitTroisPoints(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                    TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat);
void LitAngle(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
              TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat);
void LitTroisPointsDistincts(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                             TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat);
// Above level 1, aligned points give the reason 435.
void LitTriangle(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a,
                 TNumeroObjet& b, TNumeroObjet& c, std::uint16_t& resultat);
// A plane object and two 0, or three points.
void LitPlan(const TFigure& figure, std::string_view texte, std::uint8_t niveau, TNumeroObjet& a, TNumeroObjet& b,
             TNumeroObjet& c, std::uint16_t& resultat);

// Keys of command objects: ESPACE, AUCUNE, MAIN, 0-9, A-Z, CTRL- and a letter other than B, M;
// 0 for any other name.
std::uint8_t CodeDeTouche(std::string_view nom);
void LitNomTouche(std::string_view nom, std::uint8_t& touche, std::uint16_t& resultat);
// An object other than `objet` is a command bound to the key.
bool ToucheDejaUtilisee(const TFigure& figure, std::uint8_t touche, TNumeroObjet objet);

}  // namespace trigonel
