#pragma once

// The order of a figure's objects (every object after its antecedents), the renumbering of
// every stored object reference, and the release of an object's runs in the shared tables.

#include <array>
#include <cstdint>
#include <vector>

#include "language/creation_request.h"
#include "record/figure_record.h"

namespace trigonel {

// New number of every object number 0..255; 0 where the object goes away.
using TRenumerotation = std::array<TNumeroObjet, kEntreesObjets>;

// Renumbers every object reference the figure stores: the active free object, the object
// being redefined, the default unit and frame, the face and isolated planes, the trace
// selection, and in each user object its limiting convex, unit, parents, stick-to point and
// the objects its parameters' code names; the timers of running repetitions and the
// followed numbers follow. The entries themselves do not move. A stick-to point whose
// target goes away is cleared.
void RenumeroteReferences(TFigure& figure, const TRenumerotation& nouveau);

// Object numbers of a figure held across work that may delete or move its objects (a command
// that runs other commands): while the follower lives, every renumbering of that figure maps
// its numbers too, 0 for an object that goes away. Followers nest.
class TNumerosSuivis {
 public:
  TNumerosSuivis(const TFigure& figure, std::vector<TNumeroObjet> numeros);
  ~TNumerosSuivis();
  TNumerosSuivis(const TNumerosSuivis&) = delete;
  TNumerosSuivis& operator=(const TNumerosSuivis&) = delete;
  const std::vector<TNumeroObjet>& numeros() const { return numeros_; }
  TNumeroObjet operator[](std::size_t i) const { return numeros_[i]; }

 private:
  friend void RenumeroteReferences(TFigure& figure, const TRenumerotation& nouveau);
  const TFigure* figure_;
  std::vector<TNumeroObjet> numeros_;
  TNumerosSuivis* precedent_;
};

// Puts every object after its antecedents; true when that cannot be done (the result then
// holds 562 for an object defined from itself, 536 for two objects defined from each other).
bool ReordonneObjets(TFigure& figure, std::uint16_t& resultat);
// Moves object n to place j (n < j), every reference following it.
void DeplaceObjet(TFigure& figure, TNumeroObjet n, TNumeroObjet j);

// Releases user object n's runs in the shared tables; the runs behind move down and the
// entries that address them follow. n's counts become 0.
void LibereDonneesObjet(TFigure& figure, TNumeroObjet n);
// Releases parameter slot k's constants, coded text and code; the slot record stays, empty.
void VideParametre(TFigure& figure, unsigned k);
// Stores the request's first compiled expression into slot k; a full table sets the
// request's result to 535, the runs stored before it staying.
void RangeExpressionParametre(TFigure& figure, unsigned k, TCreationRequest& requete);

// A user object is a display.
bool ContientAffichage(const TFigure& figure);
// Removes every queued message of that number for the figure's window.
void VideMessagesFenetre(const TFigure& figure, unsigned message);
// The parameter of a free point on a segment or an arc: true (x unchanged) when out of
// [0, 1] by more than 1e-6, else held within [0, 1].
bool BorneParametreUnitaire(Reel6& x);

}  // namespace trigonel
