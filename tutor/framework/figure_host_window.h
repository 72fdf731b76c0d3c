#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/tutor_window.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace velmaris {

class TInputBox;

// The engine's picking, which a click in the figure asks for (tests may replace it): the
// object under the mouse of the message, and the current style applied to it.
struct TPicking {
  bool (*objetClique)(trigonel::TFigure*, trigonel::TMessageFenetre&, std::uint8_t&);
  void (*changeStyleClique)(trigonel::TFigure*, trigonel::TMessageFenetre&);
};
TPicking& Picking();

// The window that hosts one engine figure: it paints it, hands it its size, key, mouse and
// timer messages and the figure commands the engine runs itself, merges the figure menu into
// the main window's bar, and carries a creation dialog from the input box to the engine. It
// owns the windows opened around the figure, never the figure.
class TFigureHostWindow : public TutorWindow {
 public:
  TFigureHostWindow(QWidget* parent, trigonel::TFigure* figure, std::string_view titre,
                    const platform::Rect& rectangle);
  ~TFigureHostWindow() override;

  virtual void ConstruitMenuFigure();
  virtual void DetruitMenuFigure();
  virtual void OuvreBoiteSaisie(unsigned commande);
  virtual void FermeBoiteSaisie();

  // The figure's short name, else the caption, else the file name of cheminFigure.
  std::string NomFigureFenetre() const;

  trigonel::TFigure* figure;
  std::string cheminFigure;
  platform::Hmenu menuFigure{};
  TInputBox* boiteSaisie = nullptr;
  // The popups opened around the figure; nullptr while closed.
  TutorWindow* fenetreStyle = nullptr;
  TutorWindow* fenetreRappel = nullptr;
  TutorWindow* listeSelection = nullptr;
  TutorWindow* listeOptions = nullptr;
  TutorWindow* fenetreInfo = nullptr;
  TutorWindow* fenetrePas = nullptr;
  TutorWindow* fenetreHistorique = nullptr;
  TutorWindow* editeurTexte = nullptr;
  TutorWindow* editeurCommentaire = nullptr;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;

  // The engine's handling of one message of this window.
  bool Transmet(unsigned message, platform::Wparam wParam, platform::Lparam lParam);
  // Closes a popup and forgets it.
  static void FermePopup(TutorWindow*& popup);
  // The main window's figure-menu state after a popup closed: 1023, or 1031 in wire-frame mode.
  platform::Wparam EtatMenuRetabli() const;

 private:
  void EnvoiePrincipale(unsigned message, platform::Wparam wParam, platform::Lparam lParam);
  void BoutonGauche(platform::Wparam wParam, platform::Lparam lParam);
  void TermineSaisie(platform::Lparam lParam);
  void AjouteObjetsSaisie(platform::Wparam wParam, platform::Lparam lParam);
};

}  // namespace velmaris
