#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "framework/program/module_window.h"
#include "framework/base/page_sets.h"
#include "framework/pupil_work/report.h"
#include "framework/pupil_work/report_window.h"
#include "framework/pupil_work/saved_work.h"
#include "framework/program/title_picture.h"
#include "framework/program/toolbar.h"
#include "framework/base/tutor_window.h"
#include "platform/types.h"

namespace velmaris {


inline constexpr int kLargeurFenetreTravail = 640;
inline constexpr int kHauteurFenetreTravail = 480;
inline constexpr std::uint16_t kCodeEtatTravail = 200;

// Commands of the toolbar and of the "?" menu.
inline constexpr std::uint16_t kCommandeSuite = 600;
inline constexpr std::uint16_t kCommandeAuxiliaire = 601;
inline constexpr std::uint16_t kCommandeEtatTravail = 603;
inline constexpr std::uint16_t kCommandeAbandon = 604;

// The memory report's text: the free memory, then the program's resident memory, in bytes.
std::string TexteEtatMemoire(std::uint64_t libre, std::uint64_t residente);
// What the system says of both; 0 for what it does not tell.
void MesureMemoire(std::uint64_t& libre, std::uint64_t& residente);

// The base of the tutor's main window: the work of the run (its report, progress link, file
// and modified flag), the toolbar, the menu bar, the module window, the report window and the
// work-state pages; the opening and closing questions; the private messages of the modules.
// It is the client of a frame (TutorFrame) that shows its menu bar and title.
class TWorkMainWindow : public TutorWindow {
 public:
  ~TWorkMainWindow() override;

  // The work's fields that the saved-work commands share.
  TTravail Travail;

  std::uint16_t BitmapTitre = 0;
  platform::Hmenu MenuPrincipal;
  std::uint8_t PositionPopupFigure = 0;
  TToolbar* BarreOutils = nullptr;
  int LargeurModule = 620;
  int HauteurModule = 460;
  common::EnsembleOctets BoutonsCaches;
  QPointer<TTitleBitmapWindow> FenetreTitre;
  QPointer<TModuleWindow> FenetreModule;
  QPointer<TReportWindow> FenetreCompteRendu;
  std::unique_ptr<TReport> CompteRendu;
  QPointer<TPagedWindow> FenetreEtatTravail;
  std::unique_ptr<TPageSet> PagesEtatTravail;
  std::string TitreEtatTravail;

  TutorFrame* Cadre() const { return cadre_; }
  // Runs when the window is gone (the application's end).
  std::function<void()> QuandDetruite;

  bool CanClose() override;
  void NoteCompteRenduModifie();
  void AjusteZoneModule();

  // The menu bar's popup of "&Menu de la figure" while a module has inserted it.
  platform::Hmenu PopupFigure;

 protected:
  // The frame is the window's parent; the concrete constructor builds the menu bar, then calls
  // InitFenetreTravail.
  explicit TWorkMainWindow(TutorFrame* cadre);
  void InitFenetreTravail(std::string_view titre, bool avecBarre, std::uint16_t bitmapTitre);
  void ConstruitMenuFichier();

  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;

  virtual void DessinePageEtatTravail(int page, platform::Hdc dc, common::Reel6& haut) = 0;

  void DemarreSeance(platform::Wparam etape);
  void AnnonceSuiteAuModule();
  void AnnonceCommandeAuModule() { AnnonceSuiteAuModule(); }
  void OuvreFermeCompteRendu(std::uint16_t code);
  void AfficheEtatTravail();
  void DemandeAbandon();
  void AfficheEtatMemoire();
  void FusionneMenuFigure(platform::Wparam wParam, platform::Lparam lParam);
  void ModifieMenusParEnsemble(platform::Wparam wParam, platform::Lparam lParam);
  void FixeBoutonsBarreOutils(platform::Wparam wParam, platform::Lparam lParam);
  void Done();

 private:
  TutorFrame* cadre_;
  bool questionPosee_ = false;
  bool fini_ = false;
};

}  // namespace velmaris
