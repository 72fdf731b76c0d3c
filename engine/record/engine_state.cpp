/*
 * Holds the single engine state and the operations on its figure registry and figure pointers. The
 * registry keeps its figures packed at the front in creation order, with the count marking the end
 * of every search. It stores plain pointers and frees nothing.
 */
#include "record/engine_state.h"

#include <algorithm>

namespace trigonel {

namespace {

constinit TEtatMoteur etatMoteur;

}  // namespace

TEtatMoteur& Moteur() { return etatMoteur; }

void VideRegistreFigures() { etatMoteur.registre = TFigureRegistry{}; }

bool AjouteFigureRegistre(TFigure* figure) {
  TFigureRegistry& r = etatMoteur.registre;
  if (figure == nullptr || r.nombre >= kFiguresMax) return false;
  r.figures[r.nombre++] = figure;
  return true;
}

void RetireFigureRegistre(const TFigure* figure) {
  TFigureRegistry& r = etatMoteur.registre;
  const auto fin = r.figures.begin() + r.nombre;
  const auto place = std::find(r.figures.begin(), fin, figure);
  if (place == fin) return;
  // Closes the gap and keeps the order: removing B from A, B, C, D gives A, C, D, D, then the last
  // slot is cleared.
  std::copy(place + 1, fin, place);
  r.figures[--r.nombre] = nullptr;
}

bool EstFigureEnregistree(const TFigure* figure) {
  const TFigureRegistry& r = etatMoteur.registre;
  return std::find(r.figures.begin(), r.figures.begin() + r.nombre, figure) != r.figures.begin() + r.nombre;
}

void InitialiseUniteCreation() {
  etatMoteur.fenetreHote = platform::Hwnd{};
  etatMoteur.parametresHote.efface();
  etatMoteur.annonceFondNoir = false;
  etatMoteur.figureADupliquer = nullptr;
}

// The registry is left alone; RetireFigureRegistre handles that separately.
void OublieReferencesFigure(const TFigure* figure) {
  if (etatMoteur.figureADupliquer == figure) etatMoteur.figureADupliquer = nullptr;
  if (etatMoteur.figureParagrapheDiffere == figure) etatMoteur.figureParagrapheDiffere = nullptr;
}

}  // namespace trigonel
