#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace trigonel {
struct TFigure;
}

namespace velmaris {

// One line of a formula list: styled text and formulas drawn by the text library.
struct TFormulaListItem {
  // Measured in the text library's size 0.
  explicit TFormulaListItem(std::string_view texte, std::int16_t donnee = 1);

  std::int16_t largeur = 30;  // pixel width of the text + 30
  std::int16_t dessus = 0;    // extents above and below the text's base row
  std::int16_t dessous = 0;
  std::string texte;          // at most 255 characters
  std::int16_t donnee = 1;    // object number or command id; 0 for a heading

  int Hauteur() const { return dessous - dessus; }
};

// Selection modes of a list.
inline constexpr int kListeChoixUnique = 0;
inline constexpr int kListePlusieurs = 8;
inline constexpr int kListeEtendue = 2048;
inline constexpr int kListeAffichage = 8192;
inline constexpr int kListeUneAUne = 16384;

// Buttons a list may have (boutonsVoulus bits) and the answers it gives its owner.
inline constexpr std::uint8_t kBoutonListeOk = 1;
inline constexpr std::uint8_t kBoutonListeAide = 2;
inline constexpr std::uint8_t kBoutonListeAnnuler = 4;
inline constexpr std::uint8_t kBoutonListeCopier = 16;
inline constexpr std::uint16_t kReponseOk = 1;
inline constexpr std::uint16_t kReponseAnnuler = 2;
inline constexpr std::uint16_t kReponseDoubleClic = 6;
inline constexpr std::uint16_t kReponseCopier = 53;

// Set when the list is made: an empty list is 30 x 200.
inline constexpr int kLargeurListeVide = 30;
inline constexpr int kHauteurListe = 200;

// The owner-drawn list of formula lines: it keeps the marked lines in two sets (by index
// and by datum), copies them to the clipboard as a metafile picture and answers its owner
// (a WM_COMMAND reponse, or the message reponse, with the code in lParam's high word).
class TFormulaListWindow : public TutorWindow {
 public:
  // At the owner's top-left corner + 16, never wider than the owner less 16.
  TFormulaListWindow(TutorWindow* owner, std::string_view titre);
  // At (x, y) on the screen, never passing the screen's right edge.
  TFormulaListWindow(TutorWindow* owner, std::string_view titre, int x, int y);
  ~TFormulaListWindow() override;

  void AjouteLigne(std::string_view texte);
  void AjouteItem(TFormulaListItem item);
  // The lines added together, the window resized once for them all.
  void AjouteItems(std::vector<TFormulaListItem> items);
  void VideListe();
  // Marks the first selectable line of that datum.
  void MarqueDonnee(int valeur);
  // Copies the marked lines to the clipboard; a beep when nothing is marked.
  void CopieSelection();
  // Sends the owner the answer code.
  void Repond(std::uint16_t code);

  // A line can be marked.
  virtual bool Selectionnable(const TFormulaListItem& item) const { return item.donnee != 0; }
  // A click on the line at index: marks or unmarks it as the mode says.
  void ChangeSelection(int index);
  // The window's width follows the widest line; its height is at least the list's.
  void Redimensionne();

  std::bitset<256> indicesMarques;
  std::bitset<256> donneesMarquees;
  QListWidget* listeBoite = nullptr;
  std::vector<TFormulaListItem> lignes;
  int mode = kListeChoixUnique;
  int largeurMax = kLargeurListeVide;
  int hautListe = 0;
  int largeurLimite = 0;
  unsigned reponse = 0;
  bool parCommande = true;
  std::uint8_t boutonsVoulus = 0;
  std::vector<QPushButton*> boutons;
  // The legends above the list (blocked and invalid objects).
  std::vector<QLabel*> legendes;
  // How many times the window was resized since it was made.
  int redimensionnements = 0;

  // Draws the line at the rectangle's left and its top (client pixels of dc).
  virtual void DessineLigne(platform::Hdc dc, const TFormulaListItem& item, int x, int y) const;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void PlaceListe();

 private:
  void Construit(TutorWindow* owner, std::string_view titre, int x, int y);
  void DoubleClic(int index);

  platform::Hwnd proprietaire_;
  int x_ = 0, y_ = 0;
  int largeur_ = kLargeurListeVide, hauteur_ = kHauteurListe;
};

// The list of the recall, the comment, the list commands and "Rappels utiles".
class TRecallWindow : public TFormulaListWindow {
 public:
  using TFormulaListWindow::TFormulaListWindow;
};

// The list of the figure menu's options: a line is a command the user may allow or forbid.
class TOptionsListWindow : public TFormulaListWindow {
 public:
  using TFormulaListWindow::TFormulaListWindow;
  bool Selectionnable(const TFormulaListItem& item) const override;
  void DessineLigne(platform::Hdc dc, const TFormulaListItem& item, int x, int y) const override;
};

// A figure-menu command the options list lets the user change.
bool OptionModifiable(unsigned id);

// Fills the list with the objects the filter selects, grouped under headings; with legends,
// the blocked and invalid marks are explained above the list.
void RemplitListeObjets(trigonel::TFigure* figure, TFormulaListWindow& liste, std::uint16_t filtre,
                        bool legendes);
void RafraichitListe(trigonel::TFigure* figure, TFormulaListWindow& liste, std::uint16_t filtre);
// The lines of the options list from the figure menu's order, for that allowed set.
void RemplitListeOptions(TFormulaListWindow& liste, const std::bitset<256>& permises);
// The comment cut into list lines (tabs to the next multiple of 8; each CR after the first
// of a run between two lines adds an empty line).
std::vector<std::string> LignesCommentaire(std::string_view commentaire);

}  // namespace velmaris
