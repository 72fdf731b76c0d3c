// Animations of the free objects for show: random moves as in the agitated tests, a walk
// to given final positions, and the way to a recorded configuration and back.

#include "motion/animations.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "common/message_boxes.h"
#include "common/random.h"
#include "common/text_editing.h"
#include "compute/construction_geometry.h"
#include "draw/moved_objects_update.h"
#include "language/figure_lifecycle.h"
#include "motion/moved_objects.h"
#include "platform/cp1252.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

using platform::Ansi;

// Above any count of targets that can be stored, so it cannot be mistaken for one. The moved list
// uses the same number for its own absence, so callers must rule that out before comparing the two
// counts.
constexpr std::uint8_t kPositionsAbsentes = 255;

// The entry points call this before dereferencing any of their pointers; on failure they return
// without a message and leave the result untouched.
bool RecordsUtilisables(const TFigure* figure, const TParametres* parametres, const TResultat* resultat) {
  return EstFigureVivante(figure) && EstParametresVivant(parametres) && EstResultatVivant(resultat);
}

// A start value of the agitation: a signed integer 1..9 or, one time in two, a signed real
// in (0, 1). The agitation does not read it; it is drawn so that the random sequence is the
// animation's own.
Reel6 TireValeurDepart() {
  const int s = SigneAleatoire();
  Reel6 a = 0;
  while (a == 0) a = common::EntierAleatoire(10);
  // The integer has already been drawn when this choice is made, even if a real then replaces it.
  // The order of the draws (sign, integer, choice, real) fixes what every later draw receives.
  if (common::EntierAleatoire(2) == 0) {
    a = 0;
    while (a == 0) a = common::ReelAleatoire();
  }
  return s * a;
}

void Pause(std::uint8_t pause) {
  if (pause != 0) TEMPORISATION(pause);
}

// Only reports and marks the result; the caller must still return by itself.
void RefuseAnimation(std::string_view texte, TResultat& r) {
  common::AfficheBoite(texte, "Animation impossible");
  r.Vrai = 0;
}

// The values kept in a result, within its array.
std::size_t NombreValeurs(std::uint8_t nombre) { return std::min<std::size_t>(nombre, kValeursResultatMax); }

// What the random animation keeps from step to step.
struct TAnimationAleatoire {
  TListeAMouvoir liste;
  // Filled and used only when the moves follow the schedule.
  TPlanMouvement plan;
  // Kept for the whole animation because the agitation flips a direction at a bounce, and the next
  // step must go on from the flipped one.
  TDirections directions{};
  std::array<Reel6, kObjetsAMouvoirMax> departs{};
};

}  // namespace

// The loop runs once even for an empty text, which therefore yields an empty element and the count
// 255. Targets stored before an empty element stay in the array, so only the count tells whether
// they may be used.
void DecoupePositionsFinales(std::string_view texte, TPositionsFinales& cibles, std::uint8_t& nombre) {
  nombre = 0;
  std::string reste(texte);
  std::string element;
  do {
    // Stops with a full array and a valid count: what remains of the text is ignored, empty
    // elements included.
    if (nombre == kObjetsAMouvoirMax) return;
    common::ExtraitElementListe(element, reste);
    if (element.empty()) {
      nombre = kPositionsAbsentes;
      return;
    }
    if (element.size() > 255) element.resize(255);
    cibles.cibles[nombre++] = element;
  } while (!reste.empty());
}

// Here a mode is the number of positions of a value, not a draw kind. With modes 3 and 5, step 4
// writes only the second value and the object stays in the set; at step 6 neither moves and the
// object leaves it, keeping the last values written.
void AppliquePositionIntermediaire(TFigure& figure, const TPlanMouvement& plan, unsigned k, TEnsemble& deplaces) {
  for (unsigned e = 0; e < plan.nombre && e < kObjetsAMouvoirMax; ++e) {
    const TEntreeMouvement& entree = plan.entrees[e];
    bool bouge = false;
    for (unsigned r = 0; r < entree.nombre && r < kValeursMouvantesMax; ++r) {
      if (k < 1 || k > entree.modes[r] || k > kPositionsMax) continue;
      // Offsets count from 0 but the object's values from 1, and step k is stored at index k - 1.
      EcritReelObjet(figure, entree.objet, entree.decalages[r] + 1u, entree.positions[r][k - 1]);
      bouge = true;
    }
    if (!bouge) deplaces.reset(entree.objet);
  }
}

std::vector<TValeursLibres> InterpoleParametresLibres(const TValeursLibres& cibles, const TValeursLibres& presentes,
                                                      std::uint8_t nombre, std::uint8_t etapes) {
  std::vector<TValeursLibres> positions(etapes, TValeursLibres{});
  // Returning here also keeps the division below from having a zero divisor.
  if (etapes == 0) return positions;
  const std::size_t n = NombreValeurs(nombre);
  for (std::size_t i = 0; i < n; ++i) {
    const Reel6 pas = (cibles[i] - presentes[i]) / etapes;
    // Each position is computed from the start value, so rounding does not build up. From 2 to 10
    // in 4 steps, pas is 2 and the positions are 4, 6, 8, 10.
    for (unsigned k = 1; k <= etapes; ++k) positions[k - 1][i] = presentes[i] + k * pas;
  }
  return positions;
}

// A nonzero Mode agitates the objects step by step; Mode 0 builds one schedule, then redraws its
// values at each step. The loop tests its count at the end, so one step is made even when Essais
// is 0.
void ANIMFIG(TFigure* figure, TParametres* parametres, TResultat*& resultat) {
  if (!RecordsUtilisables(figure, parametres, resultat)) return;
  TFigure& f = *figure;
  TParametres& p = *parametres;
  auto travail = std::make_unique<TAnimationAleatoire>();
  TListeAMouvoir& liste = travail->liste;
  ChoisitObjetsAMouvoir(f, p.NomsAMouvoir.texte(), liste);
  if (liste.nombre == kSansListe) {
    ListeObjetsLibresNonFixes(f, p.NomsFixes.texte(), liste);
    // Without a list the caller has only the first place to set, so its settings are copied to the
    // other places, in the parameters themselves.
    for (unsigned k = 1; k < liste.nombre && k < kObjetsAMouvoirMax; ++k) {
      p.Bascule1[k] = p.Bascule1[0];
      p.Niveau[k] = p.Niveau[0];
      p.Bascule2[k] = p.Bascule2[0];
    }
  }
  // Taken after the copy above and before the first step: the agitation clears entries of Bascule2
  // for objects out of the window and needs this copy to know which to set again.
  const TBascules bascule2Sauve = p.Bascule2;
  const bool aleatoire = p.Mode != 0;
  TEnsemble deplaces;
  if (!aleatoire) {
    // Its presentes stays 0, which asks for random draws instead of targets.
    TPositionsFinales sansCibles;
    DeplaceObjetsLibres(f, liste, p.Reel, travail->plan, sansCibles, p.Pause);
    deplaces = ObjetsDuPlan(travail->plan);
  }
  TireDirections(liste.nombre, travail->directions);
  for (unsigned i = 0; i < liste.nombre && i < kObjetsAMouvoirMax; ++i) travail->departs[i] = TireValeurDepart();
  if (liste.nombre > 0) NoteObjetsDeplaces(f, liste, *resultat);

  unsigned pas = 0;
  do {
    if (aleatoire) {
      // The agitation only adds to the set, so it is emptied before each step.
      deplaces.reset();
      AgiteObjetsLibres(f, liste, p.Niveau, deplaces, travail->directions, p.Bascule1, p.Bascule2, bascule2Sauve);
      RecalculeApresDeplacement(f, deplaces, p.Visible != 0);
      ++pas;
    } else if (deplaces.any()) {
      ++pas;
      TireParametresAleatoires(f, travail->plan);
      RecalculeApresDeplacement(f, deplaces, p.Visible != 0);
    } else {
      // An empty schedule has nothing to move; this ends the loop after a single pause.
      pas = p.Essais;
    }
    Pause(p.Pause);
  } while (pas < p.Essais);
}

void ANIMFIGJQFI(TFigure* figure, TParametres* parametres, TResultat*& resultat) {
  if (!RecordsUtilisables(figure, parametres, resultat)) return;
  TFigure& f = *figure;
  TParametres& p = *parametres;
  TResultat& r = *resultat;
  r.Vrai = 1;
  // A schedule has room for 50 positions per value, so a larger request is cut to 50, in the
  // parameters too.
  if (p.Essais > kPositionsMax) p.Essais = static_cast<std::uint8_t>(kPositionsMax);
  TListeAMouvoir liste;
  ChoisitObjetsAMouvoir(f, p.NomsAMouvoir.texte(), liste);
  auto cibles = std::make_unique<TPositionsFinales>();
  std::uint8_t nombreCibles = 0;
  DecoupePositionsFinales(p.Reserve.texte(), *cibles, nombreCibles);
  // Both counts are 255 when their text is empty, so equality alone would accept two missing
  // lists.
  if (liste.nombre == kSansListe || liste.nombre != nombreCibles)
    return RefuseAnimation(Ansi<"Nombre d'objets libres différent du nombre de positions finales.">(), r);
  if (p.Essais == 0)
    return RefuseAnimation(Ansi<"Le nombre de positions intermédiaires doit être entre 0, exclu, et 255.">(), r);
  cibles->presentes = 1;
  cibles->etapes = p.Essais;
  cibles->sensPositif = p.SensPositif;
  NoteObjetsDeplaces(f, liste, r);
  auto plan = std::make_unique<TPlanMouvement>();
  DeplaceObjetsLibres(f, liste, p.Reel, *plan, *cibles, p.Pause);
  // The schedule clears this flag when a target cannot be read or reached; the plan is then
  // incomplete and must not be played.
  if (cibles->presentes == 0)
    return RefuseAnimation(Ansi<"Position finale incompatible avec le type d'objet libre.">(), r);
  // The set holds the free objects still on their way; their dependants are recomputed with
  // them but do not keep the walk going.
  TEnsemble deplaces = ObjetsDuPlan(*plan);
  // Steps count from 1, as AppliquePositionIntermediaire expects. The walk ends at Essais, or
  // sooner once that call has emptied the set.
  unsigned k = 0;
  do {
    ++k;
    AppliquePositionIntermediaire(f, *plan, k, deplaces);
    RecalculeApresDeplacement(f, deplaces, p.Visible != 0);
    Pause(p.Pause);
  } while (k < p.Essais && deplaces.any());
}

// Moves the objects to the recorded values, then records the values they had before, so that a
// second call leads back.
void ATTEINTPOSITION(TFigure* figure, TParametres* parametres, TResultat*& resultat) {
  if (!RecordsUtilisables(figure, parametres, resultat)) return;
  TFigure& f = *figure;
  const TParametres& p = *parametres;
  TResultat& r = *resultat;
  if (r.Reserve2 != 0) {
    common::AfficheBoite("situation anormale", "contacter JP Varnelle, SVP");
    return;
  }
  if (r.Responsables.none()) return;
  const TEnsemble objets = r.Responsables;
  TValeursLibres presentes{};
  std::uint8_t nombre = 0;
  // Must be read before any value is written, since these serve both as the start of the walk and
  // as the way back.
  LitParametresLibres(f, objets, presentes, nombre);
  const std::size_t n = NombreValeurs(r.NombreValeurs);
  // Goes to the recorded values in a single write, without intermediate steps or pause.
  if (r.Reserve1 != 0 || p.Visible == 0) {
    EcritParametresLibres(f, objets, std::span<const Reel6>(r.Valeurs.data(), n), p.Visible != 0);
  } else {
    // No more steps than there is room for; with none the objects stay where they are.
    const auto etapes = std::min<std::uint8_t>(p.Essais, kEtapesPositionMax);
    for (const TValeursLibres& position : InterpoleParametresLibres(r.Valeurs, presentes, r.NombreValeurs, etapes)) {
      EcritParametresLibres(f, objets, std::span<const Reel6>(position.data(), n), true);
      Pause(p.Pause);
    }
  }
  // The count is replaced along with the values, as the next call uses it to know how many to
  // write.
  r.Valeurs = presentes;
  r.NombreValeurs = nombre;
}

}  // namespace trigonel
