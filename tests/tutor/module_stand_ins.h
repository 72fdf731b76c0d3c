#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/program/module_window.h"

// A module window for the main window's tests of the course: it shows its title and a note,
// records what reaches it, and SUITE ends it (the course then goes on to the next module).
namespace velmaris {

class TModuleStandIn : public TModuleWindow {
 public:
  TModuleStandIn(TutorWindow* parent, std::uint8_t module, std::string_view titre);

  bool AExercice() const override { return false; }
  void LibereExercice() override {}
  std::string QuestionAbandon() override { return {}; }
  void CommandeAuxiliaire() override {}
  void RouteCommande(unsigned id, platform::Lparam lParam) override;
  void RedimensionneFenetreExercice(int largeur, int hauteur) override;
  TutorWindow* FenetreFigureOuverte() const override { return nullptr; }
  void FermeZone() override {}

  std::uint8_t Module;
  std::string Titre;
  int Demarrages = 0;                 // WM_DEMARREMODULE received
  std::vector<unsigned> Commandes;  // commands routed to it

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  TutorWindow* principale_;
};

TModuleWindow* CreeFenetreModuleProvisoire(std::uint8_t module, TutorWindow* parent,
                                           std::string_view titre);

}  // namespace velmaris
