// View, projection, page and clock lines of the figure text.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "draw/isolated_plane.h"
#include "record/message_parameters.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "compute/recomputation.h"
#include "draw/view_computation.h"
#include "language/figure_commands.h"
#include "language/figure_text_writer.h"
#include "language/geometric_data.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "solids/solid_dispatch.h"
#include "language/text_line_handlers.h"
#include "language/text_execution.h"
#include "platform/window.h"

namespace trigonel {

namespace {


// Style words compared with the slots of the print and copy lines.
constexpr std::string_view kMotCouleur = "couleur";
constexpr std::string_view kMotLargeurImage = "largeur de l'image";

void RedessineSiDemande(TFigure& figure, const TParsedLine& line) {
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

// A value refused by a check: 624 quoting the expression read.
void ValeurRefusee(TParsedLine& line, std::string_view texte) {
  // The parameter is filled first because EchecLigne builds and shows the message at once.
  ParametreMessage1.affecte(texte);
  EchecLigne(line, message_ligne::kValeurIncorrecte);
}

// Reads slot 1 as a plane at the line's access level. The caller's plan is written on success
// only, so a failed line keeps what it had.
bool LitPlanLigne(TFigure& figure, TParsedLine& line, std::array<TNumeroObjet, 3>& plan) {
  std::uint16_t resultat = 0;
  TNumeroObjet a = 0, b = 0, c = 0;
  LitPlan(figure, line.Creneau(1), line.niveauAcces, a, b, c, resultat);
  if (EstErreurLigne(resultat)) {
    ParametreMessage1.affecte(line.Creneau(1));
    EchecLigne(line, resultat);
    return false;
  }
  plan = {a, b, c};
  return true;
}

// The print and copy parameters: the millimetres and the two letters.
void LitParametresPage(TFigure& figure, TParsedLine& line, TChaine<2>& parametres, std::int16_t& mm) {
  Reel6 v = 0;
  if (!LitNombreLigne(figure, line, line.Creneau(3), v)) return;
  // The upper bound also fits the 16-bit field: 500 passes, while 12.5 and 501 are refused.
  if (v < 1 || v > 500 || !EstEntier(v)) {
    ValeurRefusee(line, line.Creneau(3));
    return;
  }
  mm = static_cast<std::int16_t>(v);
  std::string lettres;
  // Only the exact words count; any other word gives the second letter. "couleur" with "largeur de
  // l'image" gives "CF", two other words give "NU".
  lettres += line.Creneau(1) == kMotCouleur ? 'C' : 'N';
  lettres += line.Creneau(2) == kMotLargeurImage ? 'F' : 'U';
  parametres.affecte(lettres);
}

}  // namespace

void TraiteLigneUxyz(TFigure& figure, TParsedLine& line) {
  Reel6 v = 0;
  if (!LitNombreLigne(figure, line, line.Creneau(1), v)) return;
  // The view divides by this value: zero or less would give no view at all.
  if (!(v > 0)) {
    ValeurRefusee(line, line.Creneau(1));
    return;
  }
  figure.vue.uxyzFenetre = v;
  CalculeVue(figure);
  RecalculeCourbes(figure);
  RedessineSiDemande(figure, line);
}

void TraiteLigneRotations(TFigure& figure, TParsedLine& line) {
  std::array<Reel6, 3> r{};
  for (unsigned k = 0; k < 3; ++k)
    if (!LitNombreLigne(figure, line, line.Creneau(k + 1), r[k])) return;
  // All three slots have been read by now, so an unreadable one leaves the view untouched. The
  // view holds radians: a reduced angle of 90 is stored as about 1.571.
  for (Reel6& a : r) a = RotationVueReduite(a) * kPi / 180;
  figure.vue.rotationVerticale = r[0];
  figure.vue.rotationHorizontale = r[1];
  figure.vue.rotationFrontale = r[2];
  CalculeVue(figure);
  if (line.redessine != 0) FixeRotationsEtExporte(figure, r[0], r[1], r[2]);
}

void TraiteLignePositionRxyz(TFigure& figure, TParsedLine& line) {
  Reel6* champs[2] = {&figure.vue.positionOrigineX, &figure.vue.positionOrigineY};
  for (unsigned k = 0; k < 2; ++k) {
    Reel6 v = 0;
    if (!LitNombreLigne(figure, line, line.Creneau(k + 1), v)) return;
    if (v < 0 || v > 1) {
      ValeurRefusee(line, line.Creneau(k + 1));
      return;
    }
    *champs[k] = v;
  }
  CalculeVue(figure);
  RedessineSiDemande(figure, line);
}

void TraiteLigneProjection(TFigure& figure, TParsedLine& line, bool oblique) {
  figure.vue.projectionOblique = oblique ? 1 : 0;
  CalculeVue(figure);
  // The view is already computed here, so a line without redraw still leaves the new projection in
  // place for the next painting.
  if (line.redessine != 0) TourneVueEtRepeint(figure, 1, 0, 0, 0);
}

void TraiteLigneParametresProjection(TFigure& figure, TParsedLine& line) {
  for (unsigned k = 0; k < 2; ++k) {
    Reel6 v = 0;
    if (!LitNombreLigne(figure, line, line.Creneau(k + 1), v)) return;
    if (std::abs(v) > 2) {
      ValeurRefusee(line, line.Creneau(k + 1));
      return;
    }
    figure.vue.parametresOblique[k] = v;
  }
  CalculeVue(figure);
  if (line.redessine != 0) TourneVueEtRepeint(figure, 1, 0, 0, 0);
}

void TraiteLignePlanIsoleParDefaut(TFigure& figure, TParsedLine& line) {
  std::array<TNumeroObjet, 3> plan{};
  // Stores the three points only; the active flag and the equation stay as they are.
  if (LitPlanLigne(figure, line, plan)) figure.planIsole = plan;
}

void TraiteLignePlanIsole(TFigure& figure, TParsedLine& line) {
  std::array<TNumeroObjet, 3> plan{};
  if (!LitPlanLigne(figure, line, plan)) return;
  figure.planIsole = plan;
  figure.planIsoleIllimite = 0;
  Reel6 a = 0, b = 0, c = 0, d = 0;
  bool degenere = false;
  CalculeEquationPlan(plan[0], plan[1], plan[2], a, b, c, d, degenere, figure);
  // When the three points are reported as degenerate the isolation still becomes active, with this
  // flag set.
  figure.planIsoleIllimite = degenere ? 1 : 0;
  // The fifth coefficient is d times the present model scale: d = 3 and a scale of 2 give 6. A
  // later change of echelleModele does not reach it by itself.
  figure.coefficientsPlanIsole = {a, b, c, d, d * figure.vue.echelleModele};
  figure.planIsoleActif = 1;
  figure.nbSolidesOccultants = 0;
  figure.reappliquerPlanIsole = 0;
  if (line.redessine == 0) return;
  IsolePlanDansModeles(figure);
  PREPAREDESSIN(figure);
  PeintFigureDoubleTampon(figure);
  PosteCommandeFigure(figure, commande::kPlanIsole);
}

void TraiteLigneNePlusIsoler(TFigure& figure, TParsedLine&) {
  // The plane and its coefficients stay stored. The solids are prepared again before the drawing,
  // and the repaint does not depend on line.redessine.
  figure.planIsoleActif = 0;
  PrepareSolides(figure);
  PREPAREDESSIN(figure);
  PeintFigureDoubleTampon(figure);
}

void TraiteLignePlanDeFaceParDefaut(TFigure& figure, TParsedLine& line) {
  std::array<TNumeroObjet, 3> plan{};
  if (!LitPlanLigne(figure, line, plan)) return;
  Reel6 etapes = 0;
  if (!LitNombreLigne(figure, line, line.Creneau(2), etapes)) return;
  // Clamping before rounding keeps the count within the byte: 0 becomes 1, 12.6 becomes 13, 80
  // becomes 50. Both slots are read before either field is stored, so a bad step count changes
  // nothing.
  etapes = std::clamp<Reel6>(etapes, 1, 50);
  figure.etapesPlanFace = static_cast<std::uint8_t>(std::lround(etapes));
  figure.planFace = plan;
}

void TraiteLigneHauteurAffichages(TFigure& figure, TParsedLine& line) {
  Reel6 v = 0;
  if (!LitNombreLigne(figure, line, line.Creneau(1), v)) return;
  v = std::min<Reel6>(std::max<Reel6>(v, 4), figure.hauteurLogique - 10);
  // The minimum is applied again because a low window pulls the upper limit under it: a logical
  // height of 12 gives 2, then 4.
  figure.hauteurAffichages = static_cast<std::int16_t>(std::lround(std::max<Reel6>(v, 4)));
  RedessineSiDemande(figure, line);
}

void TraiteLignePasRotation(TFigure& figure, TParsedLine& line) {
  Reel6 v = 0;
  if (!LitNombreLigne(figure, line, line.Creneau(1), v)) return;
  // A value out of range is clamped, not refused: 0 becomes 0.05 and 120 becomes 90.
  figure.vue.pasRotationClavier = std::clamp<Reel6>(v, 0.05, 90);
}

void TraiteLigneDoubleCadre(TFigure& figure, TParsedLine& line) {
  std::array<Reel6, 4> v{};
  for (unsigned k = 0; k < 4; ++k) {
    if (!LitNombreLigne(figure, line, line.Creneau(k + 1), v[k])) return;
    // Rounded to hundredths after clamping: 0.126 becomes 0.13 and 1.2 becomes 0.99.
    v[k] = std::round(std::clamp<Reel6>(v[k], 0.01, 0.99) * 100) / 100;
  }
  // The frame must span 20 logical units each way, measured on the rounded values: at a width of
  // 500, 0.10 and 0.13 span 15 and are refused. Slot 4 is quoted whichever side is too short.
  if (std::abs(v[0] - v[2]) * figure.largeurLogique < 20 || std::abs(v[1] - v[3]) * figure.hauteurLogique < 20) {
    ValeurRefusee(line, line.Creneau(4));
    return;
  }
  // The corners may come in either order: 0.8, 0.2, 0.3, 0.9 is stored as 0.3, 0.2, 0.8, 0.9.
  figure.doubleCadre = {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
  RedessineSiDemande(figure, line);
}

void TraiteLigneImpression(TFigure& figure, TParsedLine& line) {
  LitParametresPage(figure, line, figure.parametresImpression, figure.mmImpression);
}

void TraiteLigneCopieAjustee(TFigure& figure, TParsedLine& line) {
  LitParametresPage(figure, line, figure.parametresCopie, figure.mmCopie);
}

void TraiteLigneHeure(TFigure& figure, TParsedLine& line) {
  Reel6 v = 0;
  if (!LitNombreLigne(figure, line, line.Creneau(1), v)) return;
  // The upper bound stays within the 16-bit field, so the cast below loses nothing; 49 and 100.5
  // are refused.
  if (v < 50 || v > 60000 || !EstEntier(v)) {
    ValeurRefusee(line, line.Creneau(1));
    return;
  }
  figure.periodeChangee = 1;
  figure.periodeHorloge = static_cast<std::uint16_t>(v);
}

}  // namespace trigonel
