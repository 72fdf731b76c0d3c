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

namespace {

// The figure's own block gets the backup's contents (nil when the backup had none), so that
// a block the figure held before the push stays the same block.
template <typename T>
void RemetBloc(TBloc<T>& champ, std::unique_ptr<T> propre, std::unique_ptr<T> sauve) {
  if (!sauve) return;  // the record copy left the field nil
  if (propre)
    *propre = std::move(*sauve);
  else
    propre = std::move(sauve);
  champ.adopte(std::move(propre));
}

}  // namespace

void RestaureFigure(TFigure& figure) {
  if (pileSauvegardes.empty()) return;
  TFigure& sauvegarde = *pileSauvegardes.back();

  std::unique_ptr<TTablePointsLieux> points = figure.PointsLieux.prend();
  std::unique_ptr<TPointInPolygonTable> pointsPolygone = figure.tablePointsPolygone.prend();
  std::unique_ptr<TSolidTable> solides = figure.tableSolides.prend();
  std::unique_ptr<TBlocTexteFigure> texteRefuse = figure.texteRefuse.prend();
  std::unique_ptr<TTablePointsLieux> pointsSauves = sauvegarde.PointsLieux.prend();
  std::unique_ptr<TPointInPolygonTable> pointsPolygoneSauves = sauvegarde.tablePointsPolygone.prend();
  std::unique_ptr<TSolidTable> solidesSauves = sauvegarde.tableSolides.prend();

  // The comment and deferred paragraph are values of the record: the figure's own texts
  // are released and the backup's copied in with the rest.
  figure = sauvegarde;

  RemetBloc(figure.PointsLieux, std::move(points), std::move(pointsSauves));
  RemetBloc(figure.tablePointsPolygone, std::move(pointsPolygone), std::move(pointsPolygoneSauves));
  RemetBloc(figure.tableSolides, std::move(solides), std::move(solidesSauves));
  // The kept text of a failed load belongs to the figure, not to the backup.
  figure.texteRefuse.adopte(std::move(texteRefuse));

  OublieFigure();
}

void OublieFigure() {
  if (!pileSauvegardes.empty()) pileSauvegardes.pop_back();
}

}  // namespace trigonel
