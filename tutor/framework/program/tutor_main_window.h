#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/program/about_box.h"
#include "framework/base/page_sets.h"
#include "framework/program/work_main_window.h"

namespace velmaris {

inline constexpr std::uint8_t kModuleAucun = 0;
inline constexpr std::uint8_t kModuleIntersections = 1;
inline constexpr std::uint8_t kModuleAutresConstructions = 2;
inline constexpr std::uint8_t kModuleExempleGuide = 3;

inline constexpr std::uint16_t kCodeAideGenerale = 1;
inline constexpr std::uint16_t kCodeTheoremes = 2;

// The module windows, made by the modules.
using FabriqueModule = TModuleWindow* (*)(std::uint8_t module, TutorWindow* parent,
                                          std::string_view titre);
void FixeFabriqueModules(FabriqueModule fabrique);

// The tutor's main window: the three exercise modules and the course SUITE leads through
// them, the welcome text, the help, the theorems, the work-state page and the about box.
class TTutorMainWindow : public TWorkMainWindow {
 public:
  TTutorMainWindow(TutorFrame* cadre, std::string_view titre);
  ~TTutorMainWindow() override;

  QPointer<TPagedWindow> FenetreAide;
  QPointer<TPagedWindow> FenetreTheoremes;
  std::unique_ptr<TPageSet> PagesAide;
  std::unique_ptr<TPageSet> PagesTheoremes;
  std::uint8_t ParcoursFini = 0;
  std::uint8_t ModulePrecedent = 0;
  QPointer<TAboutWindow> FenetreAPropos;

  static void DessinePageAideGenerale(int page, platform::Hdc dc, common::Reel6& haut);
  static void DessinePageTheoremes(int page, platform::Hdc dc, common::Reel6& haut);
  // The work-state page of a progress record.
  static void DessineEtatTravail(platform::Hdc dc, const std::uint8_t* progression);

 protected:
  void ConstruitMenusPrincipaux();
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;
  void DessinePageEtatTravail(int page, platform::Hdc dc, common::Reel6& haut) override;

 private:
  void OuvreModule(std::uint8_t module);
  void FermeModule();
  void FinParcoursModule();
  void PasseALaSuite(platform::Lparam lParam);
  void OuvrePages(std::uint16_t code);
  void Paint();
};

}  // namespace velmaris
