#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/program/exercise_window.h"
#include "framework/program/program_start.h"
#include "modules/list_page.h"
#include "modules/situation_scripts.h"
#include "modules/text_lines.h"

// The machinery that the table-driven situation modules share: a list of situations shown six
// to a page, a situation's figure window, the step machine that SUITE drives, the bookkeeping
// of solved situations and the report entry of an exact answer. Each module gives its values
// and its panes; everything else is found by the situation's number in the module's tables.
namespace velmaris {

class TSituationExercise;
class TPagedWindow;
struct TPageSet;

// What the answer check of an open situation is given.
struct TReponseAVerifier {
  trigonel::TFigure* figure = nullptr;
  int situation = 0;
  // The figure's object count right after its script ran: the pupil's objects come after.
  unsigned nombreObjetsInitial = 0;
};

inline constexpr std::uint8_t kVerdictExact = 0;

// What the answer check says: its code (0 exact), the whole text of the box "Analyse de
// votre figure" (Windows-1252, the advice to correct included) and a figure line run after
// the box (a change of view), if any.
struct TVerdict {
  std::uint8_t code = 1;
  std::string texte;
  std::string ligneApresBoite;
  bool varianteAcceptee = false;  // a line answer accepted as built by a parallel
};

using VerificationReponse = TVerdict (*)(const TReponseAVerifier& reponse);

// Which of the four menu items of the situations a module greys or enables.
inline constexpr unsigned kArticleRegle = 655;
inline constexpr unsigned kArticleAideExercice = 658;
inline constexpr unsigned kArticleAideProgramme = 659;
inline constexpr unsigned kArticleTheoremes = 661;

// The values by which the situation modules differ.
struct TValeursModule {
  TModuleExercices module = TModuleExercices::Intersections;
  int situations = 0;
  int pages = 0;
  std::uint8_t panneaux = 0;
  std::array<std::uint8_t, 32> TProgress::*faites = nullptr;
  int decalageCompteRendu = 0;    // report entry of situation n: n + this
  std::string_view titreFigure;   // followed by the number
  std::string_view titreEntree;   // the report entry's title line, followed by the number
  // The list's rectangles hold their right and bottom edges (else they are half-open).
  bool listeFermee = true;
  // A wrong answer clears the retouch flag.
  bool erreurEffaceRetouche = false;
  // Each object phrase of the report entry is broken into lines of about 60 columns.
  bool coupePhrases = true;
  // The reminder to press SUITE comes back with the pane shown after an exact answer.
  bool rappelApresSucces = false;
  // The module's tables, by situation.
  TAnglesVue (*anglesVue)(int situation) = nullptr;
  std::uint8_t (*genreAttendu)(int situation) = nullptr;
  std::vector<std::string_view> (*lignesApresSucces)(int situation) = nullptr;
  void (*remplitAide)(TPageSet& jeu, int situation) = nullptr;
  void (*remplitRegle)(TPageSet& jeu, int situation) = nullptr;
  // The module's answer check, which its setter fills; every module has one.
  VerificationReponse* verification = nullptr;
};

// The exercise object of a situation module.
class TSituationExercise : public TExercise {
 public:
  TSituationExercise(TExerciseWindow* fenetre, std::string* texteFenetre, const TValeursModule& valeurs);

  // The first visit test, once the object is complete: the description pane, or the list.
  void Demarre();

  void AvanceEtape() override;
  void VerifieReponse() override;
  void TermineSituation() override;
  void ConstruitPanneau(int n) override;
  void ConstruitZone(int n) override;

  // The list rectangle under the point, by increasing index; false when none.
  bool TrouveCaseListe(int x, int y, int& index) const;
  // The list page in use: the stored page held within the module's pages (the stored byte is
  // shared with the other module and comes from saved work).
  int PageListeUtilisee() const;
  bool EstFaite(int situation) const;
  int EntreeCompteRendu() const { return Situation + valeurs_.decalageCompteRendu; }

  // Builds the situation's figure without a window: a white background, the view lines of its
  // head, its initial view rotations, then the rest of its script at level 1.
  trigonel::TFigure* CreeFigureSituation() const;

  std::uint8_t Situation = 0;
  std::uint8_t CaseChoisie = 0;
  std::uint8_t NombreObjetsInitial = 0;
  std::uint8_t Arret = 0;
  std::uint8_t Retouche = 0;
  std::uint8_t DejaTraitee = 0;
  std::uint8_t VarianteAcceptee = 0;
  TRectanglesListe RectanglesListe;
  trigonel::TFigure* Figure = nullptr;
  // NomDroite, NomPlan1, NomPlan2, then NomPoint, NomSphere1, NomSphere2.
  std::array<std::string, 6> Noms;
  std::array<std::string, 3> Enonce;
  std::uint8_t GenreReponse = 0;

 protected:
  // Draws pane n (2 and above) and returns its rectangle; also sets the statement fields.
  virtual platform::Rect DessinePanneau(platform::Hdc dc, int n) = 0;
  // Zone n: false when the module has none of that number in this situation.
  virtual bool DessineZone(platform::Hdc dc, int n, platform::Rect& sensible, platform::Rect& surgissante) = 0;
  // The zone the situation's exact answer erases.
  virtual int ZoneSituation() const { return 1; }
  // An exact answer ends the situation at once, with no pane 6 and no line run.
  virtual bool FinitAussitot() const { return valeurs_.lignesApresSucces(Situation).empty(); }

  void Grise(std::initializer_list<unsigned> articles);
  void Active(std::initializer_list<unsigned> articles);
  void RedessineMenus();
  void Caches(std::initializer_list<unsigned> boutons);

 private:
  void ChoixDansListe();
  void VerifieFigure();
  void ApresSucces();
  void OuvreFigureSituation();
  platform::Hwnd Principale() const;
  std::array<std::uint8_t, 32>* Faites() const;

  const TValeursModule& valeurs_;
};

// The window of a situation module: it owns its exercise object, opens the help and rules
// pages of the situation and writes the report entry of an exact answer.
class TSituationModuleWindow : public TExerciseWindow {
 public:
  TSituationModuleWindow(TutorWindow* principale, std::string_view titre, const TValeursModule& valeurs);
  ~TSituationModuleWindow() override;

  void DessineEntreeCompteRendu(platform::Hdc dc, int entree, std::int16_t& largeur,
                                std::int16_t& hauteur) override;

  TSituationExercise* Situation() const;
  // The displays of the figure deleted for good; their number (0 for no figure).
  static int SupprimeAffichages(trigonel::TFigure* figure);

  std::unique_ptr<TPageSet> PagesAide;
  TPagedWindow* FenetreAide = nullptr;
  TPagedWindow* FenetreRegle = nullptr;
  std::unique_ptr<TPageSet> PagesRegle;

 protected:
  virtual TSituationExercise* NouvelExercice() = 0;
  // The situation's report lines, drawn from column x, row y (colour 0).
  virtual void EcritLignesCompteRendu(platform::Hdc dc, int situation, double x, double y) = 0;

  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;

 private:
  void DemarreModule();
  void FermeFenetresPages(platform::Wparam code);
  void AfficheAideExercice();
  void AfficheRegleDuJeu();
  bool ChoisitDansListe(platform::Lparam lParam);

  const TValeursModule& valeurs_;
};

}  // namespace velmaris
