#include "language/rollback_stack.h"

#include <memory>
#include <utility>
#include <vector>

namespace trigonel {

namespace {

// A backup: the record copy, whose locus-point block is kept apart so that a dropped backup
// can be reused with its blocks instead of being freed and allocated again.
struct Sauvegarde {
  std::unique_ptr<TFigure> figure;
  std::unique_ptr<TTablePointsLieux> points;
};

// Slot 0 is the oldest backup, back() the top.
constinit std::vector<Sauvegarde> pileSauvegardes;
// Dropped backups, ready for the next push: trial changes push and drop in quick turns.
constinit std::vector<Sauvegarde> reserve;
constexpr std::size_t kReserveMax = 2;

void Libere(Sauvegarde& s) {
  if (reserve.size() < kReserveMax) reserve.push_back(std::move(s));
}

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

void VidePileSauvegardes() {
  pileSauvegardes.clear();
  reserve.clear();
}

std::size_t NombreSauvegardes() { return pileSauvegardes.size(); }

void EmpileFigure(TFigure& figure) {
  // Neither the kept text (60001 bytes the backup does not own) nor the locus points go
  // through the record copy.
  std::unique_ptr<TBlocTexteFigure> texteRefuse = figure.texteRefuse.prend();
  std::unique_ptr<TTablePointsLieux> points = figure.PointsLieux.prend();
  // Nor the view history, which belongs to the figure and outlives its backups.
  TPointeurBloc<TViewHistory> vues = figure.historiqueVues.prend();
  Sauvegarde s;
  if (!reserve.empty()) {
    s = std::move(reserve.back());
    reserve.pop_back();
    *s.figure = figure;
  } else {
    s.figure = std::make_unique<TFigure>(figure);
  }
  if (points) {
    if (s.points)
      *s.points = *points;
    else
      s.points = std::make_unique<TTablePointsLieux>(*points);
  } else {
    s.points.reset();
  }
  figure.PointsLieux.adopte(std::move(points));
  figure.texteRefuse.adopte(std::move(texteRefuse));
  figure.historiqueVues.adopte(std::move(vues));
  pileSauvegardes.push_back(std::move(s));
}

void RestaureFigure(TFigure& figure) {
  if (pileSauvegardes.empty()) return;
  Sauvegarde& s = pileSauvegardes.back();
  TFigure& sauvegarde = *s.figure;

  std::unique_ptr<TTablePointsLieux> points = figure.PointsLieux.prend();
  std::unique_ptr<TPointInPolygonTable> pointsPolygone = figure.tablePointsPolygone.prend();
  std::unique_ptr<TSolidTable> solides = figure.tableSolides.prend();
  std::unique_ptr<TBlocTexteFigure> texteRefuse = figure.texteRefuse.prend();
  TPointeurBloc<TViewHistory> vues = figure.historiqueVues.prend();
  std::unique_ptr<TPointInPolygonTable> pointsPolygoneSauves = sauvegarde.tablePointsPolygone.prend();
  std::unique_ptr<TSolidTable> solidesSauves = sauvegarde.tableSolides.prend();

  // The comment and deferred paragraph are values of the record: the figure's own texts
  // are released and the backup's copied in with the rest.
  figure = sauvegarde;
  MarqueStructureChangee(figure);

  if (s.points) {
    if (points)
      *points = *s.points;
    else
      points = std::make_unique<TTablePointsLieux>(*s.points);
    figure.PointsLieux.adopte(std::move(points));
  }
  RemetBloc(figure.tablePointsPolygone, std::move(pointsPolygone), std::move(pointsPolygoneSauves));
  RemetBloc(figure.tableSolides, std::move(solides), std::move(solidesSauves));
  // The kept text of a failed load belongs to the figure, not to the backup.
  figure.texteRefuse.adopte(std::move(texteRefuse));
  figure.historiqueVues.adopte(std::move(vues));

  OublieFigure();
}

TFigure* SauvegardeDuSommet() { return pileSauvegardes.empty() ? nullptr : pileSauvegardes.back().figure.get(); }

void OublieFigure() {
  if (pileSauvegardes.empty()) return;
  Libere(pileSauvegardes.back());
  pileSauvegardes.pop_back();
}

}  // namespace trigonel
