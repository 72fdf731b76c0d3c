/*
 * Turns the view until a plane faces the viewer, or isolates a plane, from the text data of a
 * command. Both commands split the data at ';', read the plane and compute its equation before
 * they write to the figure, so a refusal leaves its settings as they were. The turn blocks its
 * caller: it repaints by equal angles and waits on the time of day between them. The view is
 * stored once, after the last step, and not by the turn itself.
 */
#include "language/face_plane_view.h"

#include <cmath>
#include <string>

#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "common/text_editing.h"
#include "draw/isolated_plane.h"
#include "record/engine_messages.h"
#include "compute/function_library.h"
#include "record/message_parameters.h"
#include "compute/vector_algebra.h"
#include "language/creation_dialog.h"
#include "language/geometric_data.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "language/object_set_commands.h"
#include "platform/clock.h"

namespace trigonel {

namespace {

// As a cosine of unit vectors this is an angle of about 0.08 degrees; closer than that, the cross
// product is too short to give a reliable axis.
constexpr Reel6 kFaceAuSpectateur = 1 - 1e-6;
constexpr std::uint32_t kMillisecondesParJour = platform::kHundredthsPerDay * 10;
constexpr std::uint32_t kMillisecondesParCentieme = 10;
constexpr std::uint8_t kLigneErreurPlan = 1;
constexpr std::uint8_t kLigneErreurEtapes = 2;

std::uint32_t HeureMillisecondes() { return platform::TimeOfDayHundredths() * kMillisecondesParCentieme; }

// Unmasks the semicolons, so it must run after the data is split: earlier, a ';' inside an answer
// would pass for a separator.
std::string TexteDonnee(std::string_view texte) {
  std::string t(texte);
  common::RetablitPointsVirgules(t);
  return t;
}

// A refusal: shown with its "#1" already set, the error line given, false.
bool Refuse(std::uint16_t message, std::uint8_t ligne, std::uint8_t& ligneErreur) {
  AfficheMessageErreur(message);
  ligneErreur = ligne;
  return false;
}

// Reads the plane of the slot; on an error "#1" is the slot.
bool LitPlanDonnee(const TFigure& figure, std::uint8_t niveau, std::string_view creneau,
                   std::array<TNumeroObjet, 3>& plan, std::uint8_t& ligneErreur) {
  const std::string texte = TexteDonnee(creneau);
  std::uint16_t resultat = 0;
  TNumeroObjet a = 0, b = 0, c = 0;
  LitPlan(figure, texte, niveau, a, b, c, resultat);
  if (EstErreurLigne(resultat)) {
    // The parameter is set before Refuse, which shows the message at once.
    ParametreMessage1.affecte(texte);
    return Refuse(resultat, kLigneErreurPlan, ligneErreur);
  }
  plan = {a, b, c};
  return true;
}

// The unit normal and constant of the three objects; false when they define no plane.
bool EquationPlan(const TFigure& figure, const std::array<TNumeroObjet, 3>& plan, std::array<Reel6, 4>& equation) {
  bool degenere = false;
  CalculeEquationPlan(plan[0], plan[1], plan[2], equation[0], equation[1], equation[2], equation[3], degenere,
                      figure);
  return !degenere;
}

}  // namespace

void AttendFinPas(const TFigure& figure, std::uint32_t& precedent) {
  // With a previous time of 1000 and a period of 50, a reading of 1020 sleeps 40 ms, to 1060: the
  // clock moves by 10 ms and the test needs more than 1050.
  const std::uint32_t periode = figure.periodeHorloge;
  for (;;) {
    const std::uint32_t t = HeureMillisecondes();
    if (t > precedent + periode || t < precedent) {
      // The time actually read becomes the new base, so a late step is not made up by shortening
      // the next ones.
      precedent = t;
      return;
    }
    // The first hundredth that is later than the end of the step, or midnight.
    const std::uint32_t fin = ((precedent + periode) / kMillisecondesParCentieme + 1) * kMillisecondesParCentieme;
    // Past midnight the time restarts at 0 and would never reach the computed end; the sleep is
    // therefore cut at midnight, where the reading falls below the previous time and ends the
    // wait.
    platform::Sleep((fin < kMillisecondesParJour ? fin : kMillisecondesParJour) - t);
  }
}

void TourneVueVersNormale(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, std::uint8_t etapes) {
  const auto& v = figure.vue.directionsVue;
  const Reel6 dx = v[3], dy = v[4], dz = v[5];
  Reel6 c = CalculeProduitScalaire(x, y, z, dx, dy, dz);
  // A plane has two opposite normals; taking the nearer one keeps the turn within 90 degrees. A
  // cosine of -0.5 becomes 0.5, so 60 degrees instead of 120.
  if (c < 0) {
    x = -x;
    y = -y;
    z = -z;
    c = -c;
  }
  Reel6 ax = 0, ay = 0, az = 0;
  CalculeProduitVectoriel(x, y, z, dx, dy, dz, ax, ay, az);
  // A direction that already faces the viewer, or a view without a depth direction, is only
  // repainted: there is no axis to turn about.
  if (c > kFaceAuSpectateur || etapes == 0 || !NormaliseSiPossible(ax, ay, az)) {
    TourneVueAutourAxeEcran(figure, 1, 0, 0, 0);
    return;
  }
  // The test above has excluded zero steps, so the division is valid. A cosine of 0.5 in 10 steps
  // gives 6 degrees a step.
  const Reel6 pas = CalculeArcCos(c) / etapes;
  // Read before the first turn, so the time spent painting counts towards the period.
  std::uint32_t precedent = HeureMillisecondes();
  for (unsigned k = 0; k < etapes; ++k) {
    TourneVueAutourAxeEcran(figure, ax, ay, az, pas);
    AttendFinPas(figure, precedent);
  }
}

void MetPlanDeFace(TFigure& figure) {
  std::array<Reel6, 4> equation{};
  // The equation is computed afresh from the stored objects, which may have changed since the
  // plane was chosen.
  if (!EquationPlan(figure, figure.planFace, equation)) return;
  TourneVueVersNormale(figure, equation[0], equation[1], equation[2], figure.etapesPlanFace);
  EmpileVue(figure);
}

bool ChoisitPlanDeFace(TFigure& figure, std::uint8_t niveau, std::string_view donnees, std::uint8_t& ligneErreur) {
  const std::size_t pointVirgule = donnees.find(';');
  const std::string_view creneau = donnees.substr(0, pointVirgule);
  // Without a ';' the step count is empty text, which goes through the same evaluation and checks.
  const std::string reste =
      TexteDonnee(pointVirgule == std::string_view::npos ? std::string_view() : donnees.substr(pointVirgule + 1));
  std::array<TNumeroObjet, 3> plan{};
  if (!LitPlanDonnee(figure, niveau, creneau, plan, ligneErreur)) return false;
  Reel6 etapes = 0;
  std::uint16_t erreur = 0;
  ValeurDonnee(figure, reste, niveau, etapes, erreur);
  // The range is tested only once the evaluation has succeeded; 0, 51 and 2.5 are refused as
  // incorrect values.
  if (!EstErreurLigne(erreur) && (etapes < 1 || etapes > kEtapesPlanFaceMax || !EstEntier(etapes)))
    erreur = message_ligne::kValeurIncorrecte;
  if (EstErreurLigne(erreur)) {
    if (erreur == message_ligne::kValeurIncorrecte || erreur == message_ligne::kCalculImpossible)
      ParametreMessage1.affecte(reste);
    return Refuse(erreur, kLigneErreurEtapes, ligneErreur);
  }
  std::array<Reel6, 4> equation{};
  if (!EquationPlan(figure, plan, equation)) {
    ParametreMessage1.affecte(TexteDonnee(creneau));
    return Refuse(kPlanNonValide, kLigneErreurPlan, ligneErreur);
  }
  figure.planFace = plan;
  // At most 50, so it fits the byte; rounding keeps a value just under a whole number from losing
  // a step.
  figure.etapesPlanFace = static_cast<std::uint8_t>(std::lround(etapes));
  if (niveau == kNiveauDialogue) {
    PosteCommandeFigure(figure, commande::kPlanDeFace);
  } else {
    TourneVueVersNormale(figure, equation[0], equation[1], equation[2], figure.etapesPlanFace);
    EmpileVue(figure);
  }
  return true;
}

bool IsolePlan(TFigure& figure, std::uint8_t niveau, std::string_view donnees, std::uint8_t& ligneErreur) {
  // -1 means that no flag was given, which leaves limiterPlanIsole unchanged further down.
  int face = -1;
  if (donnees.size() >= 2 && (donnees[0] == '0' || donnees[0] == '1') && donnees[1] == ';') {
    face = donnees[0] - '0';
    donnees.remove_prefix(2);
  }
  // "1;P" has become "P" here; anything after a further ';' is ignored.
  const std::string_view creneau = donnees.substr(0, donnees.find(';'));
  std::array<TNumeroObjet, 3> plan{};
  if (!LitPlanDonnee(figure, niveau, creneau, plan, ligneErreur)) return false;
  std::array<Reel6, 4> equation{};
  if (!EquationPlan(figure, plan, equation)) {
    ParametreMessage1.affecte(TexteDonnee(creneau));
    return Refuse(kPlanNonValide, kLigneErreurPlan, ligneErreur);
  }
  figure.planIsole = plan;
  figure.planIsoleActif = 1;
  figure.nbSolidesOccultants = 0;
  // The fifth coefficient is the plane's constant in model scale: a constant of 2 at scale 10
  // gives 20.
  figure.coefficientsPlanIsole = {equation[0], equation[1], equation[2], equation[3],
                                  equation[3] * figure.vue.echelleModele};
  figure.planIsoleIllimite = 0;
  figure.reappliquerPlanIsole = 0;
  if (face >= 0) figure.limiterPlanIsole = static_cast<std::uint8_t>(face);
  IsolePlanDansModeles(figure);
  if (face == 1) {
    // A single step, which repaints by itself; the other branch keeps the view and has to prepare
    // and paint the figure.
    TourneVueVersNormale(figure, equation[0], equation[1], equation[2], 1);
    EmpileVue(figure);
  } else {
    PREPAREDESSIN(figure);
    PeintFigureDoubleTampon(figure);
  }
  PosteCommandeFigure(figure, commande::kPlanIsole);
  return true;
}

}  // namespace trigonel
