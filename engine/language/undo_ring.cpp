#include "language/undo_ring.h"

#include <algorithm>
#include <array>
#include <new>

#include "record/engine_state.h"
#include "language/figure_lifecycle.h"
#include "language/figure_text_writer.h"
#include "language/rollback_stack.h"
#include "language/text_execution.h"
#include "platform/timer.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

struct TEntree {
  std::unique_ptr<char[]> bloc;  // the zero-ended snapshot text
  std::size_t longueur = 0;
  TFigure* figure = nullptr;
  bool retablissement = false;  // the figure's redo snapshot
};

struct TUndoRing {
  std::uint8_t nombre = 0;
  std::array<TEntree, kInstantanesMax> entrees;  // oldest first
};

TUndoRing anneau;

std::unique_ptr<char[]> AllocationSysteme(std::size_t taille) {
  return std::unique_ptr<char[]>(new (std::nothrow) char[taille]);
}

// The text execution with the "Démarrer" lines deferred, as for every replayed text.
std::uint16_t RejeuExecution(TFigure& figure, std::string_view texte, std::uint8_t niveau) {
  TEtatMoteur& moteur = Moteur();
  const bool immediat = moteur.demarrageImmediat;
  moteur.demarrageImmediat = false;
  const std::uint16_t ligne = ExecuteTexteFigure(figure, texte, niveau);
  moteur.demarrageImmediat = immediat;
  return ligne;
}

TAllocationBloc allocation = AllocationSysteme;
TRejeuTexte rejeu = RejeuExecution;

constexpr std::size_t kAucune = kInstantanesMax;

std::size_t Compte(const TFigure* f) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < anneau.nombre; ++i) n += anneau.entrees[i].figure == f ? 1 : 0;
  return n;
}

std::size_t PlusAncienne(const TFigure* f) {
  for (std::size_t i = 0; i < anneau.nombre; ++i)
    if (anneau.entrees[i].figure == f) return i;
  return kAucune;
}

// The figure's newest entry of that kind.
std::size_t PlusRecente(const TFigure* f, bool retablissement) {
  for (std::size_t i = anneau.nombre; i-- > 0;)
    if (anneau.entrees[i].figure == f && anneau.entrees[i].retablissement == retablissement) return i;
  return kAucune;
}

// Undo is offered only when there is a snapshot to go back to, redo only with a redo snapshot.
void MetAJourDrapeaux(TFigure* f) {
  if (f == nullptr || !EstFigureVivante(f)) return;
  f->annulationPossible = PlusRecente(f, false) != kAucune ? 1 : 0;
  f->retablissementPossible = PlusRecente(f, true) != kAucune ? 1 : 0;
}

// Takes the entry out of the ring, closing the gap; the caller holds it from now on.
TEntree Detache(std::size_t i) {
  TEntree e = std::move(anneau.entrees[i]);
  for (std::size_t k = i; k + 1 < anneau.nombre; ++k) anneau.entrees[k] = std::move(anneau.entrees[k + 1]);
  anneau.entrees[--anneau.nombre] = TEntree{};
  return e;
}

void Retire(std::size_t i) {
  if (i >= anneau.nombre) return;
  TFigure* f = anneau.entrees[i].figure;
  Detache(i);
  MetAJourDrapeaux(f);
}

// Makes room for a snapshot of F: the oldest entry of F, or of the figure holding the most.
void LibereUnInstantane(const TFigure* f) {
  const TFigureRegistry& r = Moteur().registre;
  std::size_t m = 0;
  const TFigure* g = nullptr;
  for (std::size_t k = 0; k < r.nombre; ++k) {
    if (r.figures[k] == f) continue;
    const std::size_t c = Compte(r.figures[k]);
    if (c > m) {
      m = c;
      g = r.figures[k];
    }
  }
  std::size_t victime = kAucune;
  if (m < 7 && (Compte(f) >= 9 || m == 0)) victime = PlusAncienne(f);
  else victime = PlusAncienne(g);
  // Entries of figures outside the registry: the oldest of the ring goes.
  if (victime == kAucune) victime = 0;
  Retire(victime);
}

bool Stocke(TFigure& f, std::string_view texte, bool retablissement) {
  if (anneau.nombre >= kInstantanesMax) LibereUnInstantane(&f);
  std::unique_ptr<char[]> bloc = allocation(texte.size() + 1);
  while (bloc == nullptr) {
    if (anneau.nombre == 0) return false;
    LibereUnInstantane(&f);
    bloc = allocation(texte.size() + 1);
  }
  std::copy(texte.begin(), texte.end(), bloc.get());
  bloc[texte.size()] = '\0';
  TEntree& e = anneau.entrees[anneau.nombre++];
  e.bloc = std::move(bloc);
  e.longueur = texte.size();
  e.figure = &f;
  e.retablissement = retablissement;
  MetAJourDrapeaux(&f);
  return true;
}

bool EcritInstantane(TFigure& s, std::string& texte) {
  FixeModeTexteComplet(false);
  const bool ecrit = EcritTexteFigure(s, texte);
  FixeModeTexteComplet(true);
  return ecrit;
}

void OublieRetablissement(TFigure& f) {
  const std::size_t r = PlusRecente(&f, true);
  if (r != kAucune) Retire(r);
}

// Puts the figure back in the state of a snapshot. A text that fails to run leaves the
// figure as it was.
bool Restaure(TFigure& f, const TEntree& e) {
  const std::uint8_t doubleCadreActif = f.doubleCadreActif;
  const std::uint8_t grosCaracteres = f.grosCaracteres;
  const std::uint8_t horlogeActive = f.horlogeActive;
  const std::uint16_t periode = f.periodeHorloge;
  const std::uint8_t fondBlanc = f.fondBlanc;
  EmpileFigure(f);
  f.commentaire.reset();
  f.paragrapheDiffere.reset();
  ReinitialiseFigure(f);
  const std::uint16_t ligne = RejoueTexte(f, std::string_view(e.bloc.get(), e.longueur), 1);
  if (ligne != 0) {
    RestaureFigure(f);
    return false;
  }
  OublieFigure();
  f.doubleCadreActif = doubleCadreActif;
  f.horlogeActive = horlogeActive;
  f.grosCaracteres = grosCaracteres;
  f.fondBlanc = fondBlanc;
  if (f.horlogeActive != 0 && f.fenetre && f.periodeHorloge != periode) {
    platform::KillTimer(f.fenetre, kTimerHorloge);
    platform::SetTimer(f.fenetre, kTimerHorloge, f.periodeHorloge);
  }
  f.modifiee = 1;
  return true;
}

}  // namespace

void InstalleRejeuTexte(TRejeuTexte r) { rejeu = r != nullptr ? r : RejeuExecution; }

std::uint16_t RejoueTexte(TFigure& figure, std::string_view texte, std::uint8_t niveau) {
  return rejeu(figure, texte, niveau);
}

void FixeAllocationInstantanes(TAllocationBloc a) { allocation = a != nullptr ? a : AllocationSysteme; }

void InitialiseUniteAnnulation() {
  for (TEntree& e : anneau.entrees) e = TEntree{};
  anneau.nombre = 0;
}

bool StockeInstantaneTexte(TFigure& f, std::string_view texte) {
  OublieRetablissement(f);
  return Stocke(f, texte, false);
}

bool METAUFRIGOInterne(TFigure& f, TFigure& s) {
  OublieRetablissement(f);
  std::string texte;
  if (!EcritInstantane(s, texte)) return false;
  return Stocke(f, texte, false);
}

bool AnnuleFigure(TFigure& f) {
  const std::size_t a = PlusRecente(&f, false);
  if (a == kAucune) {
    MetAJourDrapeaux(&f);
    return false;
  }
  // Held apart from the ring while the redo snapshot is stored, so that no eviction can
  // take it or shift another entry into its place.
  TEntree instantane = Detache(a);
  OublieRetablissement(f);
  std::string present;
  const bool retablissement = EcritInstantane(f, present) && Stocke(f, present, true);
  const bool fait = Restaure(f, instantane);
  if (!fait) {
    // The figure stays as it is: its redo snapshot would only repeat it.
    if (retablissement) OublieRetablissement(f);
    Stocke(f, std::string_view(instantane.bloc.get(), instantane.longueur), false);
  }
  MetAJourDrapeaux(&f);
  return fait;
}

bool AnnuleAnnulation(TFigure& f) {
  const std::size_t r = PlusRecente(&f, true);
  if (r == kAucune) {
    MetAJourDrapeaux(&f);
    return false;
  }
  TEntree instantane = Detache(r);
  std::string present;
  const bool annulation = EcritInstantane(f, present) && Stocke(f, present, false);
  const bool fait = Restaure(f, instantane);
  if (!fait) {
    if (annulation) Retire(PlusRecente(&f, false));
    Stocke(f, std::string_view(instantane.bloc.get(), instantane.longueur), true);
  }
  MetAJourDrapeaux(&f);
  return fait;
}

std::size_t CompteInstantanesFigure(const TFigure* f) { return f == nullptr ? 0 : Compte(f); }

std::size_t NombreInstantanes() { return anneau.nombre; }

std::string_view TexteInstantane(const TFigure* f, std::size_t k) {
  for (std::size_t i = 0; i < anneau.nombre; ++i) {
    if (anneau.entrees[i].figure != f) continue;
    if (k-- == 0) return {anneau.entrees[i].bloc.get(), anneau.entrees[i].longueur};
  }
  return {};
}

void RetireInstantaneAncien(TFigure& f) { Retire(PlusAncienne(&f)); }

void OublieInstantanesFigure(const TFigure* f) {
  for (std::size_t i = anneau.nombre; i-- > 0;)
    if (anneau.entrees[i].figure == f) Detache(i);
}

bool METAUFRIGO(TFigure* figure, TFigure* etat) {
  if (figure == nullptr || etat == nullptr) return false;
  return METAUFRIGOInterne(*figure, *etat);
}

}  // namespace trigonel
