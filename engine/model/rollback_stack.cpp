#include "model/rollback_stack.h"

#include <memory>
#include <utility>
#include <vector>

namespace trigonel {

namespace {

// Slot 0 is the oldest backup, back() the top.
constinit std::vector<std::unique_ptr<TFigure>> pileSauvegardes;

}  // namespace

void VidePileSauvegardes() { pileSauvegardes.clear(); }

std::size_t NombreSauvegardes() { return pileSauvegardes.size(); }

void EmpileFigure(TFigure& figure) {
  // The kept text stays out of the copy: copying the record would copy its 60001 bytes.
  std::unique_ptr<TBlocTexteFigure> texteRefuse = figure.texteRefuse.prend();
  auto copie = std::make_unique<TFigure>(figure);
  figure.texteRefuse.adopte(std::move(texteRefuse));
  pileSauvegardes.push_back(std::move(copie));
}

void RestaureFigure(TFigure& figure) {
  if (pileSauvegardes.empty()) return;
  TFigure& sauvegarde = *pileSauvegardes.back();

  // The figure's own blocks stay its blocks; only their contents come back.
  std::unique_ptr<TTablePointsLieux> points = figure.PointsLieux.prend();
  std::unique_ptr<TBlocTexteFigure> texteRefuse = figure.texteRefuse.prend();
  std::unique_ptr<TTablePointsLieux> pointsSauves = sauvegarde.PointsLieux.prend();

  // The comment and deferred paragraph are values of the record: the figure's own texts
  // are released and the backup's copied in with the rest.
  figure = sauvegarde;

  if (points && pointsSauves) *points = *pointsSauves;
  else if (!points && pointsSauves) points = std::move(pointsSauves);
  figure.PointsLieux.adopte(std::move(points));
  figure.texteRefuse.adopte(std::move(texteRefuse));

  OublieFigure();
}

void OublieFigure() {
  if (!pileSauvegardes.empty()) pileSauvegardes.pop_back();
}

}  // namespace trigonel
