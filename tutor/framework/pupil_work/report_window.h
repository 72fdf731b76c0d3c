#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/base/printing.h"
#include "framework/pupil_work/report.h"
#include "framework/base/scroller.h"
#include "framework/base/tutor_window.h"
#include "platform/metafile.h"
#include "platform/types.h"

namespace velmaris {

// The command that the window sends its main window as it closes: 602 with this code in
// lParam's high word.
inline constexpr std::uint16_t kCommandeCompteRendu = 602;
inline constexpr std::uint16_t kCodeFermeCompteRendu = 620;

// Replays picture with its origin at (x, y) of a document scrolled by decalage. At an offset,
// the offsets of its clip-region-offset records are moved by the difference, so that regions
// of the picture's own device units land where the picture does.
void DessineImageDecalee(platform::Hdc dc, platform::Hmetafile image, platform::Point decalage,
                         int x, int y);

// The report in a scrolling window, each entry's picture above its title and the edit of its
// text. The report must outlive the window. Typed text reaches the report when an edit scrolls
// out of the window, before printing and when the window closes or is destroyed (RangeTextes
// does it at any time, for a save); each change of a text is told to QuandTexteModifie.
class TReportWindow : public TutorWindow {
 public:
  // principale: the window that gets command 602 / 620 when this one closes and disposes it;
  // premiere: the entry shown at the top, 0 for the report's top.
  TReportWindow(TutorWindow* principale, TReport* rapport, std::uint8_t premiere);
  ~TReportWindow() override;

  void RangeTexte(int i);
  void RangeTextes();
  void CopieEntreeChoisie();

  std::function<void()> QuandTexteModifie;
  // The saved-work file of the report, empty when none: a PDF of the report takes its name.
  std::string NomDocument;

  // The window's fields, entries counted from 1 (index 0 unused).
  platform::Hmenu MenuCompteRendu;
  TReport* Rapport;
  TImprimante Imprimante;
  std::uint8_t EntreeChoisie = 0;
  std::uint8_t EntreeInitiale = 0;
  std::array<QPointer<QPlainTextEdit>, kEntreesMax + 1> Edition{};
  std::array<std::int16_t, kEntreesMax + 1> HautImage{};
  std::array<std::int16_t, kEntreesMax + 1> HautTexte{};
  std::array<platform::Hmetafile, kEntreesMax + 1> ImageTitre{};
  std::array<platform::Rect, kEntreesMax + 1> CadreEntree{};
  std::uint8_t ClicAttendu = 1;

  // The sizes the layout counts with: the window's, caption and frame included.
  int LargeurFenetre() const { return largeur_; }
  int HauteurFenetre() const { return hauteur_; }
  int HauteurDocument() const { return hauteurDocument_; }
  TutorScroller& Defileur() const { return *defileur_; }
  // The entry whose band holds the client point, 0 when none.
  int EntreeSousPoint(int x, int y) const;
  // The edit control's id of entry i.
  static int IdEdition(int i) { return i + 29; }

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;

 private:
  void DisposeEntrees();
  void MetAJourEditions();
  void Paint();
  void ChoisitEntree(int x, int y);
  void InverseBande(int i);
  void Imprime();
  void Ferme();

  TutorWindow* principale_;
  QPointer<QWidget> cadre_;
  TutorScroller* defileur_ = nullptr;
  int largeur_ = 620;
  int hauteur_ = 440;
  int hauteurDocument_ = 0;
};

}  // namespace velmaris
