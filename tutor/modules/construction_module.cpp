/*
 * Plugs the other-constructions exercises into the shared situation module.
 * ValeursAutresConstructions gathers the settings, tables and callbacks that both the exercise and
 * the window pass to their base classes. The exercise class draws its panes and hint zones through
 * the drawing functions of the module's own namespace, and the answer check is reached through a
 * replaceable global.
 */
#include "modules/construction_module.h"

#include "modules/answer_check.h"
#include "modules/construction_check.h"
#include "modules/construction_panes.h"
#include "modules/construction_situations.h"
#include "platform/cp1252.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Ansi;

// The module's own answer check.
TVerdict VerifieReponse(const TReponseAVerifier& r) {
  // Keeps the four fields the shared module takes from the verdict; they are listed by position,
  // so their order must follow TVerdict.
  const TVerdictReponse v = autres_constructions::VerifieConstruction(r.figure, r.situation, r.nombreObjetsInitial);
  return TVerdict{v.code, v.texte, v.ligneVue, v.varianteAcceptee};
}

// The module's values hold the address of this variable, not its content, so a replacement takes
// effect even after those values have been built.
VerificationReponse gVerification = VerifieReponse;

// Cuts a name to 80 characters; a shorter or empty one passes unchanged.
std::string Nom(std::string_view nom) { return std::string(nom.substr(0, 80)); }

}  // namespace

const TValeursModule& ValeursAutresConstructions() {
  // Built once, at the first call, and then shared by reference. The report offset of 36 is added
  // to the situation number: situation 1 gives entry 37 and situation 18 gives 36 + 18 = 54.
  static const TValeursModule valeurs{
      .module = TModuleExercices::AutresConstructions,
      .situations = autres_constructions::kNombreSituations,
      .pages = autres_constructions::kNombrePagesListe,
      .panneaux = 7,
      .faites = &TProgress::FaitesAutres,
      .decalageCompteRendu = 36,
      .titreFigure = "Autres constructions - situation ",
      .titreEntree = Ansi<"Autres constructions - Situation n°">(),
      .listeFermee = false,
      .erreurEffaceRetouche = true,
      .coupePhrases = false,
      .rappelApresSucces = true,
      .anglesVue = autres_constructions::AnglesVue,
      .genreAttendu = autres_constructions::GenreAttendu,
      .lignesApresSucces = autres_constructions::LignesApresSucces,
      .remplitAide = autres_constructions::RemplitJeuPagesAide,
      .remplitRegle = autres_constructions::RemplitJeuPagesRegle,
      .verification = &gVerification,
  };
  return valeurs;
}

void FixeVerificationAutresConstructions(VerificationReponse verification) {
  gVerification = verification ? verification : VerifieReponse;
}

TOtherConstructionExercise::TOtherConstructionExercise(TExerciseWindow* fenetre, std::string* texteFenetre)
    : TSituationExercise(fenetre, texteFenetre, ValeursAutresConstructions()) {}

int TOtherConstructionExercise::ZoneSituation() const { return autres_constructions::ZoneSituation(Situation); }

platform::Rect TOtherConstructionExercise::DessinePanneau(platform::Hdc dc, int n) {
  const int zone = autres_constructions::ZoneSituation(Situation);
  switch (n) {
    case 2: {
      Active({kArticleAideProgramme, kArticleAideExercice, kArticleTheoremes});
      const autres_constructions::TEnonce& enonce = autres_constructions::EnonceSituation(Situation);
      // Besides drawing, pane 2 stores the statement in the exercise: three lines of at most 255
      // characters, then the names in the order line, planes, point, spheres.
      for (std::size_t i = 0; i < 3; ++i) Enonce[i] = std::string(enonce.lignes[i].substr(0, 255));
      Noms = {Nom(enonce.nomDroite), Nom(enonce.nomPlan1),   Nom(enonce.nomPlan2),
              Nom(enonce.nomPoint),  Nom(enonce.nomSphere1), Nom(enonce.nomSphere2)};
      const platform::Rect r = autres_constructions::DessineEnonce(dc, Situation);
      // A hint zone is built with the pane that shows its hot words: zones 2 to 4 sit in the
      // statement, zone 1 in the instructions of pane 3.
      if (zone >= 2) ConstruitZone(zone);
      return r;
    }
    case 3: {
      const platform::Rect r = autres_constructions::DessineConsignes(dc);
      if (zone == 1) ConstruitZone(1);
      return r;
    }
    case 4: return autres_constructions::DessineRappelSuite(dc);
    case 5: return autres_constructions::DessineDescription(dc);
    case 6: return autres_constructions::DessineApresSucces(dc, Situation);
    default: return {};
  }
}

bool TOtherConstructionExercise::DessineZone(platform::Hdc dc, int n, platform::Rect& sensible,
                                             platform::Rect& surgissante) {
  // For an unknown zone, both rectangles are left as the caller had them and false is returned.
  if (n < 1 || n > 4) return false;
  sensible = autres_constructions::RectangleSensibleZone(n);
  surgissante = autres_constructions::RectangleSurgissantZone(n);
  autres_constructions::DessineZone(dc, n);
  return true;
}

TOtherConstructionWindow::TOtherConstructionWindow(TutorWindow* principale, std::string_view titre)
    : TSituationModuleWindow(principale, titre, ValeursAutresConstructions()) {}

TSituationExercise* TOtherConstructionWindow::NouvelExercice() {
  return new TOtherConstructionExercise(this, &TexteExercice);
}

// The first report line goes one row below y. The second is optional and, when present, goes on
// the next row, shifted half a cell to the right.
void TOtherConstructionWindow::EcritLignesCompteRendu(platform::Hdc dc, int situation, double x, double y) {
  const auto lignes = autres_constructions::LignesCompteRendu(situation);
  scribano::EMESS(dc, lignes[0], x, y + 1);
  if (!lignes[1].empty()) scribano::EMESS(dc, lignes[1], x + 0.5, y + 2);
}

}  // namespace velmaris
