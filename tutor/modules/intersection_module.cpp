/*
 * Plugs the intersections into the general situation-module classes. One table of values and
 * callbacks configures both the exercise and the window, and the overrides supply the panes, the
 * popup zone and the report lines. The table holds the address of gVerification, so replacing the
 * check takes effect without rebuilding the table.
 */
#include "modules/intersection_module.h"

#include "modules/answer_check.h"
#include "modules/intersection_check.h"
#include "modules/intersection_panes.h"
#include "modules/intersection_situations.h"
#include "platform/cp1252.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Ansi;

// The module's own answer check.
TVerdict VerifieReponse(const TReponseAVerifier& r) {
  const TVerdictReponse v = intersections::VerifieIntersection(r.figure, r.situation, r.nombreObjetsInitial);
  return TVerdict{v.code, v.texte, v.ligneVue, v.varianteAcceptee};
}

VerificationReponse gVerification = VerifieReponse;

}  // namespace

const TValeursModule& ValeursIntersections() {
  // Built on the first call and then shared: both constructors below pass this same object to
  // their base class.
  static const TValeursModule valeurs{
      .module = TModuleExercices::Intersections,
      .situations = intersections::kNombreSituations,
      .pages = intersections::kNombrePagesListe,
      .panneaux = 6,
      .faites = &TProgress::FaitesIntersections,
      .decalageCompteRendu = 0,
      .titreFigure = "Intersections - situation ",
      .titreEntree = Ansi<"Exercices classiques d'intersections - Situation n°">(),
      .listeFermee = true,
      .erreurEffaceRetouche = false,
      .coupePhrases = true,
      .rappelApresSucces = false,
      .anglesVue = intersections::AnglesVue,
      .genreAttendu = intersections::GenreAttendu,
      .lignesApresSucces = intersections::LignesApresSucces,
      .remplitAide = intersections::RemplitJeuPagesAide,
      .remplitRegle = intersections::RemplitJeuPagesRegle,
      .verification = &gVerification,
  };
  return valeurs;
}

void FixeVerificationIntersections(VerificationReponse verification) {
  // A null argument falls back to VerifieReponse, so the check the table points to is never left
  // empty.
  gVerification = verification ? verification : VerifieReponse;
}

TIntersectionExercise::TIntersectionExercise(TExerciseWindow* fenetre, std::string* texteFenetre)
    : TSituationExercise(fenetre, texteFenetre, ValeursIntersections()) {}

platform::Rect TIntersectionExercise::DessinePanneau(platform::Hdc dc, int n) {
  switch (n) {
    case 2: {
      Active({kArticleAideProgramme, kArticleAideExercice, kArticleTheoremes});
      const intersections::TEnonce& enonce = intersections::EnonceSituation(Situation);
      // Drawing pane 2 also loads the statement into the exercise, cut to 255 bytes a line and 80
      // a name; substr leaves shorter texts whole. Each name is copied only when the situation has
      // one.
      for (std::size_t i = 0; i < 3; ++i) Enonce[i] = std::string(enonce.lignes[i].substr(0, 255));
      if (enonce.nomDroite) Noms[0] = std::string(enonce.nomDroite->substr(0, 80));
      if (enonce.nomPlan1) Noms[1] = std::string(enonce.nomPlan1->substr(0, 80));
      if (enonce.nomPlan2) Noms[2] = std::string(enonce.nomPlan2->substr(0, 80));
      return intersections::DessineEnonce(dc, Situation);
    }
    case 3: {
      const platform::Rect r = intersections::DessineConsignes(dc);
      // Zone 1 belongs to this pane and is the only number DessineZone accepts.
      ConstruitZone(1);
      return r;
    }
    case 4: return intersections::DessineRappelSuite(dc);
    case 5: return intersections::DessineDescription(dc);
    case 6: return intersections::DessineApresSucces(dc, Situation, VarianteAcceptee != 0);
    // Pane 1 has no drawing of its own here and gets an empty rectangle, like any number outside 2
    // to 6.
    default: return {};
  }
}

bool TIntersectionExercise::DessineZone(platform::Hdc dc, int n, platform::Rect& sensible,
                                        platform::Rect& surgissante) {
  // Returning false leaves both rectangles untouched, so the caller may read them only after true.
  if (n != 1) return false;
  sensible = intersections::RectangleSensibleZone();
  surgissante = intersections::RectangleSurgissantZone();
  intersections::DessineZone(dc);
  return true;
}

TIntersectionWindow::TIntersectionWindow(TutorWindow* principale, std::string_view titre)
    : TSituationModuleWindow(principale, titre, ValeursIntersections()) {}

TSituationExercise* TIntersectionWindow::NouvelExercice() {
  return new TIntersectionExercise(this, &TexteExercice);
}

void TIntersectionWindow::EcritLignesCompteRendu(platform::Hdc dc, int situation, double x, double y) {
  // Row y itself is left free. With x = 3 and y = 10 the two lines start at (3, 11) and (3.5, 12),
  // the second indented by half a column.
  scribano::EMESS(dc, Ansi<"Pour créer l'intersection">(), x, y + 1);
  scribano::EMESS(dc, intersections::LigneCompteRendu(situation), x + 0.5, y + 2);
}

}  // namespace velmaris
