#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "framework/program/module_window.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace velmaris {

class TExerciseWindow;
class TTutorFigureWindow;
class TZonePopup;
struct TReport;

// A statement pane: its recorded picture (which holds its own position) and its rectangle.
struct TPane {
  platform::Hmetafile Image;
  platform::Rect Cadre{};
};

// A hint zone: the rectangle that reacts to the mouse, where its popup shows, its picture.
struct TZone {
  platform::Rect Sensible{};
  platform::Rect Surgissante{};
  platform::Hmetafile Image;
};

inline constexpr int kPanneauxMax = 30;

// The extra styles a module asks for its figure window: a border and a sizing frame.
inline constexpr std::uint32_t kStyleBordure = 0x00800000;
inline constexpr std::uint32_t kStyleCadreEpais = 0x00040000;
inline constexpr int kZonesMax = 10;

// The logic of an exercise module's situation; the modules derive from it.
class TExercise {
 public:
  TExercise(TExerciseWindow* fenetre, std::string* texteFenetre);
  virtual ~TExercise();
  TExercise(const TExercise&) = delete;
  TExercise& operator=(const TExercise&) = delete;

  virtual void ConstruitPanneau(int) {}
  virtual void ConstruitZone(int) {}
  virtual void VerifieReponse() {}
  virtual void TermineSituation() {}
  virtual void AvanceEtape() {}
  virtual void CommandeAuxiliaire() {}

  void AffichePanneau(int n);
  void CachePanneau(int n);
  void LiberePanneau(int n);
  void EffaceZone(int n);

  // Panes and zones 1-based; nullptr outside.
  TPane* Panneau(int n);
  TZone* Zone(int n);

  TExerciseWindow* Fenetre;
  std::string* TexteFenetre;
  std::uint8_t Etape = 0;
  std::uint8_t FinForcee = 0;
  std::string QuestionAbandon;
  std::array<TPane, kPanneauxMax> Panneaux{};
  std::uint8_t NbPanneaux = 0;
  std::array<TZone, kZonesMax> Zones{};
};

// The engine figure of the exercise window's figure window, nullptr when none is open.
trigonel::TFigure* FigureDeExercice(const TExercise& exercice);

// The window of an exercise module: a child filling the main window's client area that draws
// the statement panes and the hint zones, opens the figure window, routes the main window's
// commands and writes the work report's entries.
class TExerciseWindow : public TModuleWindow {
 public:
  TExerciseWindow(TutorWindow* principale, std::string_view titreModule);
  ~TExerciseWindow() override;

  virtual void DessineEntreeCompteRendu(platform::Hdc, int, std::int16_t&, std::int16_t&) {}
  void RouteCommande(unsigned id, platform::Lparam lParam) override;

  // What the main window asks of the module window.
  bool AExercice() const override { return Exercice != nullptr; }
  void LibereExercice() override;
  std::string QuestionAbandon() override;
  void CommandeAuxiliaire() override;
  void RedimensionneFenetreExercice(int largeur, int hauteur) override;
  TutorWindow* FenetreFigureOuverte() const override;
  void FermeZone() override { FermeZoneSurgissante(); }

  void OuvreFenetreFigure(trigonel::TFigure* figure, std::string_view titre, std::uint32_t style,
                          const platform::Rect& rectangle);
  // Where a situation's figure opens: right of the panes (columns 40 to 80), from row 5 down
  // to the client area's bottom, inside the frame.
  platform::Rect RectangleFigureSituation() const;
  void FermeFenetreFigure();
  void InsereMenuFigure(int position);
  void RetireMenuFigure();
  // The toolbar buttons of the set (bitmap ids) to the main window: 600, 601 or 602.
  void EnvoieBoutonsCaches(platform::Wparam wParam, const common::EnsembleOctets& ensemble);
  bool ExisteZone() const;
  bool ZoneSousPoint(int x, int y, int& n) const;
  void OuvreZoneSurgissante(int n);
  void FermeZoneSurgissante();

  // Report entries 1-60; any other number is refused (false, nothing changed).
  bool EnregistreImageCompteRendu(int n);
  bool EffaceImageCompteRendu(int n);
  bool FixeTexteCompteRendu(int n, std::string_view titre, std::uint8_t lignes, std::string_view texte);
  void AfficheCompteRendu(int n);

  platform::Hwnd HandlePrincipale;
  TZonePopup* ZoneOuverte = nullptr;
  std::uint8_t Etat = 0;
  TExercise* Exercice = nullptr;
  std::uint8_t PositionMenuFigure = 0;
  // Guarded: destroying the module window destroys its child windows before this one goes.
  QPointer<TTutorFigureWindow> FenetreFigure;
  std::string TexteExercice;
  // The main window's work report and its modified mark; not owned.
  TReport* Rapport = nullptr;
  std::uint8_t* TravailModifie = nullptr;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void Paint();
  void TravailChange();
};

// The popup of a hint zone: a bordered child that plays the zone's picture and goes away when
// it loses the focus.
class TZonePopup : public TutorWindow {
 public:
  TZonePopup(TExerciseWindow* fenetre, platform::Hmetafile image, const platform::Rect& rectangle);
  platform::Hmetafile Image;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  TExerciseWindow* fenetre_;
};

// Set while an exercise window holds the mouse capture.
extern bool gCaptureExercice;

}  // namespace velmaris
