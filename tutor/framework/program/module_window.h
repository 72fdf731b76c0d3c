#pragma once

#include <string>

#include "framework/base/tutor_window.h"

namespace velmaris {

// What the main window asks of the open module window: its exercise, the routing of SUITE and
// the toolbar's commands, its size, its figure window and its zone popup.
class TModuleWindow : public TutorWindow {
 public:
  explicit TModuleWindow(TutorWindow* parent) : TutorWindow(parent, GenreFenetre::Enfant) {}

  virtual bool AExercice() const = 0;
  virtual void LibereExercice() = 0;
  // The exercise's question before an abandon; its auxiliary command (601).
  virtual std::string QuestionAbandon() = 0;
  virtual void CommandeAuxiliaire() = 0;
  virtual void RouteCommande(unsigned id, platform::Lparam lParam) = 0;
  virtual void RedimensionneFenetreExercice(int largeur, int hauteur) = 0;
  // nullptr when the module shows no figure.
  virtual TutorWindow* FenetreFigureOuverte() const = 0;
  virtual void FermeZone() = 0;
};

}  // namespace velmaris
