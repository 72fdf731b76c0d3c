/*
 * Keeps the objects of a figure in an order where each one follows those it is built on, and keeps
 * the shared tables free of gaps. ReordonneObjets looks for an object placed too early and has
 * DeplaceObjet move entries, which first maps every stored number through RenumeroteReferences.
 * LibereDonneesObjet and VideParametre cut runs out of the tables and lower the start indices
 * behind them, while RangeExpressionParametre appends new runs at the end. The followers of object
 * numbers form one chain shared by all figures. Small helpers for displays, queued messages and
 * unit parameters close the file.
 */
#include "language/object_order.h"

#include <utility>

#include "language/repetition_state.h"
#include "record/message_parameters.h"
#include "compute/points_in_polygons.h"
#include "solids/solid_table.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "platform/window.h"

namespace trigonel {

namespace {

using namespace lecture;

// A reordering moves each object at most a bounded number of times; past this the figure
// is taken as not orderable rather than looping.
constexpr unsigned kDeplacementsMax = kObjetsMax * kObjetsMax;

// The innermost follower of object numbers.
constinit TNumerosSuivis* suivis = nullptr;

// The first built-in object that is drawn and may have a limiting convex.
constexpr unsigned kPremierDessinableLimite = 7;

// Removes the run [debut, debut + longueur) of a 1-based table filled up to `dernier`: the
// elements behind move down and the freed tail is blanked.
template <typename Table>
void RetireRun(Table& table, std::uint16_t& dernier, unsigned debut, unsigned longueur) {
  // Tables start at 1, so a start of 0 means that there is no run.
  if (longueur == 0 || debut == 0 || debut > dernier) return;
  if (debut + longueur - 1 > dernier) longueur = dernier - debut + 1;
  // With 10 elements filled, removing 3 from place 4 copies 7..10 to 4..7, blanks 8..10 and leaves
  // 7 filled. The copy must go upwards, since each source lies behind its target.
  for (unsigned i = debut; i + longueur <= dernier; ++i) table[i] = table[i + longueur];
  for (unsigned i = dernier - longueur + 1; i <= dernier; ++i) table[i] = typename Table::value_type{};
  dernier = static_cast<std::uint16_t>(dernier - longueur);
}

void Abaisse(std::uint16_t& indice, unsigned longueur) { indice = static_cast<std::uint16_t>(indice - longueur); }

// Object n may go after j when none of n..j is built on it.
bool PeutPasserApres(const TFigure& figure, TNumeroObjet n, TNumeroObjet j) {
  // The range includes j because n takes its place and j slides down before it. It also includes
  // n, so an object built on itself never qualifies.
  for (unsigned x = n; x <= j; ++x)
    if (CalculeAntecedents(figure, static_cast<TNumeroObjet>(x)).test(n)) return false;
  return true;
}

}  // namespace

// The new follower becomes the head of the chain and remembers the former one. The chain holds its
// address, which is why it cannot be copied.
TNumerosSuivis::TNumerosSuivis(const TFigure& figure, std::vector<TNumeroObjet> numeros)
    : figure_(&figure), numeros_(std::move(numeros)), precedent_(std::exchange(suivis, this)) {}

// The former head is put back without a search, so followers must end in the reverse order of
// their creation.
TNumerosSuivis::~TNumerosSuivis() { suivis = precedent_; }

// Must run while the entries are still at their old places, since they are read by old number and
// only the numbers stored in them change. Unset fields go through the map like the others, so
// nouveau[0] has to be 0.
void RenumeroteReferences(TFigure& f, const TRenumerotation& nouveau) {
  MarqueStructureChangee(f);
  RenumeroteMinuteriesRepetitions(f, nouveau);
  for (TNumerosSuivis* s = suivis; s != nullptr; s = s->precedent_)
    if (s->figure_ == &f)
      for (TNumeroObjet& x : s->numeros_) x = nouveau[x];
  auto renumerote = [&nouveau](TNumeroObjet& x) { x = nouveau[x]; };
  renumerote(f.objetPilote);
  renumerote(f.objetRedefini);
  renumerote(f.uniteParDefaut);
  renumerote(f.repereParDefaut);
  // A first number of 0 means that no plane is set, and the rest of the array is then left alone.
  if (f.planFace[0] != 0)
    for (TNumeroObjet& x : f.planFace) renumerote(x);
  if (f.planIsole[0] != 0)
    for (TNumeroObjet& x : f.planIsole) renumerote(x);
  if (f.selectionTrace.any()) {
    // The set is rebuilt apart because mapping it in place would mix old and new numbers: if 8
    // becomes 9, the bit just set for 9 would be read again as an old 9.
    TEnsemble selection;
    for (unsigned x = 4; x <= f.nbObjets; ++x)
      if (f.selectionTrace.test(x) && nouveau[x] != 0) selection.set(nouveau[x]);
    f.selectionTrace = selection;
  }
  // The built-in axes and planes may be limited to a convex too.
  for (unsigned i = kPremierDessinableLimite; i < kPremierObjetUtilisateur && i <= f.nbObjets; ++i)
    renumerote(f.EntreesObjets[i].convexe);
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
    TObjectEntry& e = f.EntreesObjets[i];
    renumerote(e.convexe);
    renumerote(e.unite);
    renumerote(e.collage);
    for (unsigned p = 0; p < e.nbParents; ++p) {
      // Parent runs are addressed through the shared table, so each place is checked against its
      // bounds before it is rewritten.
      const unsigned k = e.indiceParents + p;
      if (k >= 1 && k <= kParentsMax) renumerote(f.ParentsObjets[k]);
    }
  }
  // The code names its objects by number: the count is one place after the start and the numbers
  // begin three places after it. For a start of 20 and a count of 2, places 23 and 24 are
  // renumbered. Going through the slots directly reaches each one once, whichever object owns it.
  for (unsigned k = 1; k <= f.dernierCreneau && k <= kCreneauxMax; ++k) {
    const TParameterSlot& slot = f.CreneauxParametres[k];
    if (slot.longueurCode == 0 || slot.indiceCode + 1u > kOctetsCodeMax) continue;
    const unsigned nombre = f.CodesExpressions[slot.indiceCode + 1u];
    for (unsigned v = 0; v < nombre && slot.indiceCode + 3u + v <= kOctetsCodeMax; ++v)
      renumerote(f.CodesExpressions[slot.indiceCode + 3u + v]);
  }
}

void DeplaceObjet(TFigure& f, TNumeroObjet n, TNumeroObjet j) {
  if (n >= j || j > f.nbObjets || n == 0) return;
  // Moving 8 to 11 gives 8 to 11, 9 to 8, 10 to 9 and 11 to 10; the other numbers map to
  // themselves, 0 included.
  TRenumerotation nouveau;
  for (unsigned x = 0; x < nouveau.size(); ++x)
    nouveau[x] = x == n ? j : (x > n && x <= j) ? static_cast<TNumeroObjet>(x - 1) : static_cast<TNumeroObjet>(x);
  RenumeroteReferences(f, nouveau);
  MarqueStructureChangee(f);
  // The copy is taken after the renumbering; taken earlier, it would bring the old references back
  // when it is stored at j.
  const TObjectEntry garde = f.EntreesObjets[n];
  for (unsigned x = n; x < j; ++x) f.EntreesObjets[x] = f.EntreesObjets[x + 1];
  f.EntreesObjets[j] = garde;
}

bool ReordonneObjets(TFigure& f, std::uint16_t& resultat) {
  // Each pass repairs one misplacement and then searches again from the start, since a move
  // changes the numbers. On success the result word is left as it was; on failure the moves
  // already made remain.
  for (unsigned deplacements = 0;; ++deplacements) {
    TNumeroObjet i = 0;
    TNumeroObjet j = 0;
    for (unsigned x = kPremierObjetUtilisateur; x <= f.nbObjets && j == 0; ++x) {
      const TEnsemble a = CalculeAntecedents(f, static_cast<TNumeroObjet>(x));
      // No move can cure an object that depends on itself, so this is tested before looking for
      // later antecedents.
      if (a.test(x)) {
        ParametreMessage1.affecte(LitNomAffiche(static_cast<TNumeroObjet>(x), f));
        resultat = kDefiniParLuiMeme;
        return true;
      }
      for (unsigned y = x + 1; y <= f.nbObjets && j == 0; ++y)
        if (a.test(y)) {
          i = static_cast<TNumeroObjet>(x);
          j = static_cast<TNumeroObjet>(y);
        }
    }
    if (j == 0) return false;
    // The object moved is the nearest one before j that can go after it, not always i. With P, Q,
    // R in order, P built on R and Q on P, P cannot pass Q, so Q goes first, giving P, R, Q; the
    // next pass moves P and gives R, P, Q.
    TNumeroObjet deplace = 0;
    if (deplacements < kDeplacementsMax)
      for (unsigned n = j - 1u; n >= kPremierObjetUtilisateur && deplace == 0; --n)
        if (PeutPasserApres(f, static_cast<TNumeroObjet>(n), j)) deplace = static_cast<TNumeroObjet>(n);
    // Reached when no object can pass j or when the allowed moves are used up; both are reported
    // as crossed definitions, naming j and then i.
    if (deplace == 0) {
      ParametreMessage1.affecte(LitNomAffiche(j, f));
      ParametreMessage2.affecte(LitNomAffiche(i, f));
      resultat = kDefinitionsCroisees;
      return true;
    }
    DeplaceObjet(f, deplace, j);
  }
}

void VideParametre(TFigure& f, unsigned k) {
  if (k < 1 || k > kCreneauxMax) return;
  MarqueExpressionsChangees(f);
  TParameterSlot& s = f.CreneauxParametres[k];
  // Slot k is left out because its own start index means nothing once its count is 0.
  auto autres = [&f, k](auto&& abaisse) {
    for (unsigned x = 1; x <= f.dernierCreneau && x <= kCreneauxMax; ++x)
      if (x != k) abaisse(f.CreneauxParametres[x]);
  };
  if (s.nbConstantes != 0) {
    // If the run takes places 5 to 7, a slot whose constants start at 8 starts at 5 afterwards,
    // and one that starts at 2 does not change. The coded text and the code below follow the same
    // scheme in their own tables.
    const unsigned debut = s.indiceConstantes, longueur = s.nbConstantes;
    RetireRun(f.ConstantesParametres, f.derniereConstante, debut, longueur);
    autres([&](TParameterSlot& o) {
      if (o.nbConstantes != 0 && o.indiceConstantes > debut) Abaisse(o.indiceConstantes, longueur);
    });
    s.nbConstantes = 0;
  }
  if (s.longueurReference != 0) {
    const unsigned debut = s.indiceReference, longueur = s.longueurReference;
    RetireRun(f.ObjetsReferences, f.derniereReference, debut, longueur);
    autres([&](TParameterSlot& o) {
      if (o.longueurReference != 0 && o.indiceReference > debut) Abaisse(o.indiceReference, longueur);
    });
    s.longueurReference = 0;
  }
  if (s.longueurCode != 0) {
    const unsigned debut = s.indiceCode, longueur = s.longueurCode;
    RetireRun(f.CodesExpressions, f.dernierOctetCode, debut, longueur);
    autres([&](TParameterSlot& o) {
      if (o.longueurCode != 0 && o.indiceCode > debut) Abaisse(o.indiceCode, longueur);
    });
    s.longueurCode = 0;
  }
}

void LibereDonneesObjet(TFigure& f, TNumeroObjet n) {
  // The built-in objects share their values and are never released.
  if (n < kPremierObjetUtilisateur || n > f.nbObjets) return;
  MarqueStructureChangee(f);
  TObjectEntry& e = f.EntreesObjets[n];
  // Only the other user objects are lowered; the entry of n stays in place and is emptied run by
  // run.
  auto autres = [&f, n](auto&& abaisse) {
    for (unsigned x = kPremierObjetUtilisateur; x <= f.nbObjets; ++x)
      if (x != n) abaisse(f.EntreesObjets[x]);
  };
  if (e.nbReels != 0) {
    const unsigned debut = e.indiceReels, longueur = e.nbReels;
    RetireRun(f.ValeursObjets, f.dernierReel, debut, longueur);
    autres([&](TObjectEntry& o) {
      if (o.nbReels != 0 && o.indiceReels > debut) Abaisse(o.indiceReels, longueur);
    });
    e.nbReels = 0;
  }
  if (e.nbParametres != 0) {
    const unsigned debut = e.indiceParametres, longueur = e.nbParametres;
    // The slots are emptied before they are removed, because they hold the only addresses of their
    // constants, text and code. Each slot record stays in place meanwhile, so debut + p remains
    // right.
    for (unsigned p = 0; p < longueur; ++p) VideParametre(f, debut + p);
    RetireRun(f.CreneauxParametres, f.dernierCreneau, debut, longueur);
    autres([&](TObjectEntry& o) {
      if (o.nbParametres != 0 && o.indiceParametres > debut) Abaisse(o.indiceParametres, longueur);
    });
    e.nbParametres = 0;
  }
  if (e.nbParents != 0) {
    const unsigned debut = e.indiceParents, longueur = e.nbParents;
    RetireRun(f.ParentsObjets, f.dernierParent, debut, longueur);
    autres([&](TObjectEntry& o) {
      if (o.nbParents != 0 && o.indiceParents > debut) Abaisse(o.indiceParents, longueur);
    });
    e.nbParents = 0;
  }
  if (e.longueurNom != 0) {
    const unsigned debut = e.debutNom, longueur = e.longueurNom;
    RetireRun(f.NomsObjets, f.dernierCaractereNom, debut, longueur);
    autres([&](TObjectEntry& o) {
      if (o.longueurNom != 0 && o.debutNom > debut) Abaisse(o.debutNom, longueur);
    });
    e.longueurNom = 0;
  }
  if (e.nbPointsLieu != 0) {
    // For an object with locus points, minuterie holds the start of their run, so it is lowered
    // like an index in the other objects and cleared here with the count.
    const unsigned debut = e.minuterie, longueur = e.nbPointsLieu;
    if (f.PointsLieux) RetireRun(*f.PointsLieux, f.dernierPointLieu, debut, longueur);
    autres([&](TObjectEntry& o) {
      if (o.nbPointsLieu != 0 && o.minuterie > debut) Abaisse(o.minuterie, longueur);
    });
    e.nbPointsLieu = 0;
    e.minuterie = 0;
  }
  // The solide field addresses a different table depending on the construction, so the entry must
  // still hold its old construction when its data are released.
  if (e.construction == constructions::kPointLibreDansPolygone)
    LiberePointPolygone(f, e.solide);
  else
    LibereSolide(f, e.solide);
  e.solide = 0;
}

void RangeExpressionParametre(TFigure& f, unsigned k, TCreationRequest& requete) {
  if (k < 1 || k > kCreneauxMax) return;
  // The old runs are freed first so that their room counts in the limits below. If the new text
  // does not fit, the slot stays empty and the former expression is lost.
  VideParametre(f, k);
  MarqueExpressionsChangees(f);
  const TCompiledExpression& x = requete.expressions[1];
  TParameterSlot& s = f.CreneauxParametres[k];
  s.constante = 0;
  const unsigned longueurTexte = x.texte.longueur;
  if (f.derniereReference + longueurTexte > kReferencesMax) {
    requete.resultat = kStructureSaturee;
    return;
  }
  s.longueurReference = static_cast<std::uint8_t>(longueurTexte);
  // New runs go right after the last filled place, which keeps the table without gaps.
  s.indiceReference = static_cast<std::uint16_t>(f.derniereReference + 1);
  for (unsigned c = 0; c < longueurTexte; ++c) f.ObjetsReferences[s.indiceReference + c] = x.texte.caracteres[c];
  f.derniereReference = static_cast<std::uint16_t>(f.derniereReference + longueurTexte);
  if (x.longueurCode != 0) {
    if (f.dernierOctetCode + x.longueurCode > kOctetsCodeMax) {
      requete.resultat = kStructureSaturee;
      return;
    }
    s.longueurCode = x.longueurCode;
    s.indiceCode = static_cast<std::uint16_t>(f.dernierOctetCode + 1);
    for (unsigned c = 0; c < x.longueurCode; ++c) f.CodesExpressions[s.indiceCode + c] = x.code[c];
    f.dernierOctetCode = static_cast<std::uint16_t>(f.dernierOctetCode + x.longueurCode);
  }
  s.constante = x.constante ? 1 : 0;
  // A constant expression keeps its text and code but stores no constants of its own.
  if (x.constante) return;
  // The count includes reserved places before kPremiereConstante, which are not stored: a count of
  // kPremiereConstante + 1 leaves 2. The comparison keeps the unsigned subtraction from wrapping
  // when there are none.
  const unsigned nombre =
      x.nbConstantes > creneau::kPremiereConstante - 1 ? x.nbConstantes - (creneau::kPremiereConstante - 1u) : 0u;
  if (nombre == 0) return;
  if (f.derniereConstante + nombre > kConstantesMax) {
    requete.resultat = kStructureSaturee;
    return;
  }
  s.nbConstantes = static_cast<std::uint8_t>(nombre);
  s.indiceConstantes = static_cast<std::uint16_t>(f.derniereConstante + 1);
  for (unsigned c = 0; c < nombre; ++c) f.ConstantesParametres[s.indiceConstantes + c] = x.constantes[c];
  f.derniereConstante = static_cast<std::uint16_t>(f.derniereConstante + nombre);
}

bool ContientAffichage(const TFigure& f) {
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i)
    if (f.EntreesObjets[i].genre == genres::kAffichage) return true;
  return false;
}

void VideMessagesFenetre(const TFigure& f, unsigned message) {
  // Without a window, PeekMessage would take the messages of the whole thread.
  if (!f.fenetre) return;
  platform::Msg msg;
  // The messages are discarded without being dispatched. The number must not be 0, since
  // PeekMessage reads a range of 0 to 0 as no filter.
  while (platform::PeekMessage(&msg, f.fenetre, message, message, platform::PM_REMOVE)) {
  }
}

bool BorneParametreUnitaire(Reel6& x) {
  // The tolerance absorbs rounding: 1.0000005 is brought back to 1 and accepted, while 1.00001 is
  // refused and left unchanged.
  if (x < -0.000001 || x > 1.000001) return true;
  if (x < 0) x = 0;
  if (x > 1) x = 1;
  return false;
}

}  // namespace trigonel
