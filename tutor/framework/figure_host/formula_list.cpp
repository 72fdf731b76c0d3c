/*
 * Shows formulas in a popup list and sends the user's answer to the owner window as a message.
 * Each row exists twice, as a line holding the text and its measures and as an empty Qt item. The
 * delegate goes from the row number to the line for size and drawing, so both sequences must stay
 * in step. Marks are kept in two bitsets, one by row and one by the line's data value. The
 * functions at the end build lines from a figure's objects, from the options or from a comment's
 * text.
 */
#include "framework/figure_host/formula_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>

#include "common/resource_texts.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "platform/qt_text.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr int kMarge = 30;
constexpr int kHauteurBoutons = 24;
constexpr int kHauteurLegende = 16;
constexpr int kCommandeAide = 272;
// Extents of a metafile picture per pixel, in hundredths of a millimetre.
constexpr int kCentiemesParPixel = 27;

// Strings of the list.
constexpr unsigned kPasDObjet = 6178;
constexpr unsigned kPredefinis = 6179;
constexpr unsigned kConstruits = 6180;
constexpr unsigned kAffichages = 6181;
constexpr unsigned kCommandes = 6182;
constexpr unsigned kLegendeBloque = 2365;
constexpr unsigned kLegendeInvalide = 2366;
constexpr unsigned kOk = 6112, kAide = 6113, kAnnuler = 6114, kCopier = 6115;

// The library's font of size 0 and the type for the time of a measure or a drawing.
class FonteTaille0 {
 public:
  // The font setting is global to the library, so the current one is saved before it is changed
  // and comes back when the object leaves its scope, early returns included.
  explicit FonteTaille0(std::uint8_t type)
      : taille_(scribano::GETFONTTAILLE()), type_(scribano::GETFONTTYPE()) {
    scribano::SETFONTTAILLEETTYPE(0, type);
  }
  ~FonteTaille0() { scribano::SETFONTTAILLEETTYPE(taille_, type_); }
  FonteTaille0(const FonteTaille0&) = delete;
  FonteTaille0& operator=(const FonteTaille0&) = delete;

 private:
  std::uint8_t taille_, type_;
};

std::string Coupe(std::string_view texte, std::size_t n) {
  return std::string(texte.substr(0, std::min(texte.size(), n)));
}

// The list box: each row is one item of the window, drawn by the window; marking is the
// window's own (the rows are never Qt-selected).
class Delegue : public QStyledItemDelegate {
 public:
  Delegue(TFormulaListWindow& fenetre, QObject* parent) : QStyledItemDelegate(parent), fenetre_(fenetre) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const auto i = static_cast<std::size_t>(index.row());
    // Rows can briefly outnumber lines: VideListe empties the lines before the list box. Such a
    // row measures 0 by 0 and is not painted.
    if (i >= fenetre_.lignes.size()) return {0, 0};
    // The row is as wide as the window, as high as the line.
    return {fenetre_.width(), std::max(1, fenetre_.lignes[i].Hauteur())};
  }

  void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto i = static_cast<std::size_t>(index.row());
    if (i >= fenetre_.lignes.size()) return;
    const QRect r = option.rect;
    peintre->save();
    peintre->fillRect(r, Qt::white);
    peintre->setClipRect(r);
    {
      const platform::Hdc dc = platform::qt::CreatePainterDC(peintre);
      platform::SetBkMode(dc, platform::TRANSPARENT);
      fenetre_.DessineLigne(dc, fenetre_.lignes[i], r.left(), r.top());
      platform::DeleteDC(dc);
    }
    // XOR with white inverts the row, so white paper (255) becomes 0, black. In display mode no
    // mark is shown, and rows from 256 on have no bit to test.
    if (fenetre_.mode != kListeAffichage && i < 256 && fenetre_.indicesMarques.test(i)) {
      peintre->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      peintre->fillRect(r, Qt::white);
    }
    peintre->restore();
  }

 private:
  TFormulaListWindow& fenetre_;
};

}  // namespace

// Measures the formula once, in the same size 0 font that DessineLigne uses, so the row's height
// fits what is drawn. The width includes the margin: a formula 170 wide gives 200.
TFormulaListItem::TFormulaListItem(std::string_view t, std::int16_t d) : texte(Coupe(t, 255)), donnee(d) {
  const FonteTaille0 fonte(0);
  std::int16_t haut = 0, bas = 0, l = 0;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXPG(texte, haut, bas, l, ok);
  largeur = static_cast<std::int16_t>(l + kMarge);
  dessus = haut;
  dessous = bas;
}

TFormulaListWindow::TFormulaListWindow(TutorWindow* owner, std::string_view titre)
    : TutorWindow(owner, GenreFenetre::Popup) {
  platform::Rect r{};
  if (owner) platform::GetWindowRect(owner->hwnd(), &r);
  Construit(owner, titre, r.left + 16, r.top + 16);
  // The window starts 16 pixels inside the owner and may grow to the owner's right edge. With an
  // owner from 100 to 700, x is 116 and the limit 584, which ends at 700. Without an owner the
  // limit is -16, and Redimensionne falls back to the empty list's width.
  largeurLimite = r.right - r.left - 16;
}

TFormulaListWindow::TFormulaListWindow(TutorWindow* owner, std::string_view titre, int x, int y)
    : TutorWindow(owner, GenreFenetre::Popup) {
  Construit(owner, titre, x, y);
  // Placed by coordinates, the window may grow to the right edge of the screen instead of the
  // owner's.
  largeurLimite = platform::GetSystemMetrics(platform::SM_CXSCREEN) - x;
}

TFormulaListWindow::~TFormulaListWindow() {
  // The rows are drawn from the lines: the list box goes before them.
  QListWidget* liste = listeBoite;
  // The member is nulled before the delete because WM_SIZE and the event filter test it before
  // they touch the list box.
  listeBoite = nullptr;
  liste->viewport()->removeEventFilter(this);
  delete liste;
}

void TFormulaListWindow::Construit(TutorWindow* owner, std::string_view titre, int x, int y) {
  proprietaire_ = owner ? owner->hwnd() : platform::Hwnd{};
  x_ = x;
  y_ = y;
  platform::SetWindowText(hwnd(), titre);
  lignes.reserve(50);
  listeBoite = new QListWidget(this);
  listeBoite->setObjectName(QStringLiteral("Ma liste box"));
  listeBoite->setSelectionMode(QAbstractItemView::NoSelection);
  // Neither the list box nor the buttons take the focus, so the keys stay with the window and
  // reach its keyPressEvent.
  listeBoite->setFocusPolicy(Qt::NoFocus);
  listeBoite->setUniformItemSizes(false);
  listeBoite->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  listeBoite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  listeBoite->setItemDelegate(new Delegue(*this, listeBoite));
  listeBoite->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid black; }"));
  // The list box marks on the button's press, as the system's does.
  listeBoite->viewport()->installEventFilter(this);
  PlaceFenetreAvecLegende(this, x_, y_, largeur_, hauteur_);
}

// Makes just the buttons whose bits are in boutonsVoulus, so that field must be set beforehand. A
// button left out leaves no gap: the first stands at x = 1, the next at 62, whichever they are.
void TFormulaListWindow::SetupWindow() {
  int x = 1;
  const std::array<std::tuple<std::uint8_t, unsigned, std::uint16_t>, 4> kBoutons{
      {{kBoutonListeOk, kOk, kReponseOk},
       {kBoutonListeAnnuler, kAnnuler, kReponseAnnuler},
       {kBoutonListeAide, kAide, 0},
       {kBoutonListeCopier, kCopier, kReponseCopier}}};
  for (const auto& [bit, texte, code] : kBoutons) {
    if ((boutonsVoulus & bit) == 0) continue;
    auto* b = new QPushButton(platform::ToQString(Coupe(common::ChaineRessource(texte), 10)), this);
    b->setGeometry(x, 1, 60, 22);
    b->setFocusPolicy(Qt::NoFocus);
    if (bit == kBoutonListeOk) b->setDefault(true);
    // A plain copy for the lambda to capture by value, since the click comes long after this turn
    // of the loop has ended.
    const std::uint16_t c = code;
    // Help is no answer: it sends the owner command 272 with reponse in the high word, which tells
    // it the list that asks. The value is read at the click, not here.
    if (bit == kBoutonListeAide)
      QObject::connect(b, &QPushButton::clicked, [this] {
        platform::SendMessage(proprietaire_, platform::WM_COMMAND, kCommandeAide,
                              platform::MakeLong(0, static_cast<std::uint16_t>(reponse)));
      });
    else
      QObject::connect(b, &QPushButton::clicked, [this, c] { Repond(c); });
    b->show();
    boutons.push_back(b);
    x += 61;
  }
  // Lines may have been added before the setup, so the widest one is looked for again from the
  // empty list's width.
  largeurMax = kLargeurListeVide;
  for (const TFormulaListItem& item : lignes) largeurMax = std::max<int>(largeurMax, item.largeur);
  hauteur_ = kHauteurListe;
  Redimensionne();
  setFocus();
}

void TFormulaListWindow::AjouteLigne(std::string_view texte) { AjouteItem(TFormulaListItem(texte)); }

void TFormulaListWindow::AjouteItem(TFormulaListItem item) {
  largeurMax = std::max<int>(largeurMax, item.largeur);
  // The line goes in before its row, because the view may ask the delegate for the new row's size
  // at once.
  lignes.push_back(std::move(item));
  listeBoite->addItem(QString());
  Redimensionne();
}

void TFormulaListWindow::AjouteItems(std::vector<TFormulaListItem> items) {
  QStringList vides;
  for (TFormulaListItem& item : items) {
    largeurMax = std::max<int>(largeurMax, item.largeur);
    lignes.push_back(std::move(item));
    vides.push_back(QString());
  }
  listeBoite->addItems(vides);
  Redimensionne();
}

// The width follows the widest line up to the limit, and the limit itself never counts for less
// than the empty list's width. With a limit of 584 above that minimum, a widest line of 400 gives
// 400 and one of 900 gives 584.
void TFormulaListWindow::Redimensionne() {
  largeur_ = std::min(largeurMax, std::max(largeurLimite, kLargeurListeVide));
  hauteur_ = std::max(hauteur_, kHauteurListe);
  ++redimensionnements;
  PlaceFenetreAvecLegende(this, x_, y_, largeur_, hauteur_);
  PlaceListe();
}

void TFormulaListWindow::PlaceListe() {
  listeBoite->setUpdatesEnabled(false);
  listeBoite->setGeometry(0, hautListe, width(), std::max(0, height() - hautListe));
  listeBoite->horizontalScrollBar()->setRange(0, std::max(0, largeurMax - 10 - listeBoite->viewport()->width()));
  // The legends are stacked directly above the list, the last one touching it. With hautListe at
  // 56 and two legends, their tops are at 24 and 40, just below the buttons.
  for (int i = 0; i < static_cast<int>(legendes.size()); ++i)
    legendes[static_cast<std::size_t>(i)]->setGeometry(2, hautListe - kHauteurLegende * (static_cast<int>(legendes.size()) - i),
                                                       width() - 4, kHauteurLegende);
  listeBoite->setUpdatesEnabled(true);
  // The delegate gives each row the window's width, so the rows must be laid out again when the
  // size changes.
  listeBoite->doItemsLayout();
}

// Empties the window for a new filling. The marks go too, since their row numbers would point at
// other lines afterwards. hautListe, mode and the buttons are left alone; RemplitListeObjets
// computes hautListe afresh.
void TFormulaListWindow::VideListe() {
  lignes.clear();
  listeBoite->clear();
  for (QLabel* l : legendes) delete l;
  legendes.clear();
  largeurMax = kLargeurListeVide;
  largeur_ = kLargeurListeVide;
  hauteur_ = kHauteurListe;
  PlaceFenetreAvecLegende(this, x_, y_, largeur_, hauteur_);
  indicesMarques.reset();
  donneesMarquees.reset();
}

// Marks the first line that carries the value, without answering the owner. If that line cannot be
// selected the search stops there, and a later line with the same value is not tried.
void TFormulaListWindow::MarqueDonnee(int valeur) {
  for (std::size_t i = 0; i < lignes.size() && i < 256; ++i) {
    if (lignes[i].donnee != valeur) continue;
    if (!Selectionnable(lignes[i])) return;
    if (mode == kListeChoixUnique || mode == kListeUneAUne) {
      indicesMarques.reset();
      donneesMarquees.reset();
    }
    indicesMarques.set(i);
    if (valeur >= 0 && valeur < 256) donneesMarquees.set(static_cast<std::size_t>(valeur));
    listeBoite->viewport()->update();
    return;
  }
}

// Toggles the mark of a row. A click below the last row comes in as -1 and is ignored, as are rows
// from 256 on, which the bitsets cannot hold.
void TFormulaListWindow::ChangeSelection(int index) {
  if (index < 0 || index >= static_cast<int>(lignes.size()) || index >= 256) return;
  const auto i = static_cast<std::size_t>(index);
  // One line at a time: the list box lets the previous one go first.
  if (mode == kListeUneAUne && indicesMarques.any()) {
    for (std::size_t k = 0; k < 256; ++k)
      if (indicesMarques.test(k)) {
        // A mark on the clicked row itself is kept here, so that the toggle below finds it and
        // removes it. The previous mark is dropped before the new line is checked, so choosing a
        // line that cannot be selected leaves none marked.
        if (k != i) {
          indicesMarques.reset(k);
          const int d = lignes[k].donnee;
          if (d >= 0 && d < 256) donneesMarquees.reset(static_cast<std::size_t>(d));
        }
        break;
      }
  }
  const TFormulaListItem& item = lignes[i];
  if (mode == kListeAffichage || !Selectionnable(item)) return;
  // In these two modes rows toggle independently: with 2 and 5 marked, a click on 5 leaves 2. In
  // the single modes a click on 5 clears 2 first, and a second click on 5 leaves nothing marked.
  const bool plusieurs = mode == kListePlusieurs || mode == kListeEtendue;
  // A value outside 0 to 255 has no bit in donneesMarquees; such a line is marked by its row
  // alone.
  const bool donneeValide = item.donnee >= 0 && item.donnee < 256;
  const auto d = static_cast<std::size_t>(donneeValide ? item.donnee : 0);
  if (indicesMarques.test(i)) {
    if (plusieurs) {
      indicesMarques.reset(i);
      if (donneeValide) donneesMarquees.reset(d);
    } else {
      indicesMarques.reset();
      donneesMarquees.reset();
    }
  } else {
    if (!plusieurs) {
      indicesMarques.reset();
      donneesMarquees.reset();
    }
    indicesMarques.set(i);
    if (donneeValide) donneesMarquees.set(d);
  }
  listeBoite->viewport()->update();
}

// The first click of the pair toggles, so on a line already marked it removes the mark, and the
// test below restores it before the answer goes out. An index of -1 still answers, so the owner
// may get this code with nothing marked.
void TFormulaListWindow::DoubleClic(int index) {
  if (mode != kListeChoixUnique) return;
  // The first click of the pair marked the line: the answer takes it.
  if (index >= 0 && index < 256 && !indicesMarques.test(static_cast<std::size_t>(index))) ChangeSelection(index);
  Repond(kReponseDoubleClic);
  listeBoite->setCurrentRow(-1);
}

// Two forms of answer, with the code in the high word of lParam in both. With parCommande, reponse
// is the command id of a WM_COMMAND; otherwise reponse is itself the message number. The marks are
// not sent: the owner reads them from this window.
void TFormulaListWindow::Repond(std::uint16_t code) {
  const Lparam l = platform::MakeLong(0, code);
  if (parCommande)
    platform::SendMessage(proprietaire_, platform::WM_COMMAND, reponse, l);
  else
    platform::SendMessage(proprietaire_, reponse, 0, l);
}

void TFormulaListWindow::DessineLigne(platform::Hdc dc, const TFormulaListItem& item, int x, int y) const {
  const FonteTaille0 fonte(0);
  const double colonne = static_cast<double>(x) / std::max<int>(1, scribano::LARG());
  // The library places text in rows and columns, not pixels. Taking dessus off y puts the
  // formula's top, not its writing line, at y: with y = 40 and dessus = -12 the line lies at 52
  // pixels, then divided by HAUT(). The minimum of 1 avoids a division by zero.
  const double ligne = static_cast<double>(y - item.dessus) / std::max<int>(1, scribano::HAUT());
  // A data value of 0 belongs to titles and notices, which get their own colour.
  const std::uint8_t couleur = item.donnee != 0 ? 1 : 4;
  scribano::EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, item.texte, colonne, ligne, couleur, couleur, 2, 0);
}

// Copies the marked rows as one metafile picture, stacked in list order without the gaps of
// unmarked rows. With nothing marked it only beeps, and the clipboard keeps its content because it
// is emptied after that test.
void TFormulaListWindow::CopieSelection() {
  const bool ouvert = platform::OpenClipboard(hwnd());
  if (!ouvert || indicesMarques.none()) {
    platform::MessageBeep(platform::MB_ICONHAND);
    // The clipboard is closed only if this call opened it; one held by another window is not ours
    // to release.
    if (ouvert) platform::CloseClipboard();
    return;
  }
  platform::EmptyClipboard();
  // A first pass for the size, as the window extent is set before the drawing is recorded. Marked
  // rows of 20 and 18 pixels give a height of 38, and the second is drawn from y = 20.
  int largeur = 0, hauteur = 0;
  for (std::size_t i = 0; i < lignes.size() && i < 256; ++i)
    if (indicesMarques.test(i)) {
      largeur = std::max<int>(largeur, lignes[i].largeur);
      hauteur += lignes[i].Hauteur();
    }
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  platform::SetWindowOrg(dc, 0, 0);
  platform::SetWindowExt(dc, largeur, hauteur);
  platform::SetBkMode(dc, platform::TRANSPARENT);
  int y = 0;
  for (std::size_t i = 0; i < lignes.size() && i < 256; ++i) {
    if (!indicesMarques.test(i)) continue;
    const TFormulaListItem& item = lignes[i];
    const FonteTaille0 fonte(0);
    const double ligne = static_cast<double>(y - item.dessus) / std::max<int>(1, scribano::HAUT());
    scribano::EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, item.texte, 0, ligne, 0, 0, 2, 0);
    y += item.Hauteur();
  }
  platform::MetaFilePict image;
  image.mm = platform::MM_ANISOTROPIC;
  // The picture's extents are in hundredths of a millimetre: 38 pixels become 38 * 27 = 1026.
  image.x_ext = largeur * kCentiemesParPixel;
  image.y_ext = hauteur * kCentiemesParPixel;
  image.metafile = platform::CloseMetaFile(dc);
  platform::SetClipboardMetaFilePict(image);
  platform::CloseClipboard();
}

Lresult TFormulaListWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_SIZE: {
      const Lresult r = DefaultProc(message, wParam, lParam);
      if (listeBoite) PlaceListe();
      return r;
    }
    // The owner closes the list on its answer.
    case platform::WM_CLOSE: Repond(kReponseAnnuler); return 0;
    case platform::WM_COMMAND:
      // Command 280 copies right here, while the Copy button sends kReponseCopier and leaves the
      // work to the owner.
      if (wParam == 280 && platform::LoWord(lParam) == 0) {
        CopieSelection();
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    default: return DefaultProc(message, wParam, lParam);
  }
}

// Takes the mouse presses of the list's viewport away from Qt, so that marking happens in
// ChangeSelection alone. Other buttons than the left are swallowed without effect.
bool TFormulaListWindow::eventFilter(QObject* objet, QEvent* e) {
  if (listeBoite && objet == listeBoite->viewport() &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
    auto* souris = static_cast<QMouseEvent*>(e);
    if (souris->button() != Qt::LeftButton) return true;
    const int index = listeBoite->indexAt(souris->position().toPoint()).row();
    if (e->type() == QEvent::MouseButtonPress)
      ChangeSelection(index);
    else
      DoubleClic(index);
    return true;
  }
  return TutorWindow::eventFilter(objet, e);
}

// Escape cancels even when there is no Cancel button, but Return and Enter answer only if the OK
// button was asked for; otherwise they go on to the base class.
void TFormulaListWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    Repond(kReponseAnnuler);
    return;
  }
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (boutonsVoulus & kBoutonListeOk) != 0) {
    Repond(kReponseOk);
    return;
  }
  TutorWindow::keyPressEvent(e);
}

// Tells whether the user may switch an option: 210 passes, while 211 and everything above is
// refused along with the four ids listed.
bool OptionModifiable(unsigned id) {
  return !(id == 0 || id == 161 || id == 167 || id == 201 || id >= 211);
}

bool TOptionsListWindow::Selectionnable(const TFormulaListItem& item) const {
  return item.donnee > 0 && OptionModifiable(static_cast<unsigned>(item.donnee));
}

void TOptionsListWindow::DessineLigne(platform::Hdc dc, const TFormulaListItem& item, int x, int y) const {
  const FonteTaille0 fonte(0);
  // The colour follows the same test as the marking, so a row that looks available is one that a
  // click can mark.
  const std::uint8_t couleur = Selectionnable(item) ? 9 : 0;
  const double colonne = static_cast<double>(x) / std::max<int>(1, scribano::LARG());
  const double ligne = static_cast<double>(y - item.dessus) / std::max<int>(1, scribano::HAUT());
  scribano::EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, item.texte, colonne, ligne, couleur, couleur, 0, 0);
  // Selects a stock font so that none of the library's own stays in the context when the caller
  // deletes it.
  platform::SelectObject(dc, platform::GetStockObject(platform::SYSTEM_FONT));
}

// Adds the objects that the filter lets through, without emptying the list first. Each object line
// carries its object number as data; titles and the "no object" line carry 0. boutonsVoulus must
// be set already, as the height kept above the list depends on it.
void RemplitListeObjets(trigonel::TFigure* figure, TFormulaListWindow& liste, std::uint16_t filtre, bool avecLegendes) {
  if (!figure) return;
  std::bitset<256> ensemble;
  trigonel::CONSTRUITSELECTION(figure, filtre, ensemble);
  liste.hautListe = liste.boutonsVoulus != 0 ? kHauteurBoutons : 0;
  // Every line first, then one resize for the whole list.
  std::vector<TFormulaListItem> items;
  const unsigned nombre = figure->nbObjets;
  if (ensemble.none()) {
    items.emplace_back(common::ChaineRessource(kPasDObjet), 0);
  } else {
    enum Groupe { Predefinis, Construits, Affichages, Commandes };
    // Objects up to number 13 count as predefined whatever their kind; the kind sorts only the
    // later ones.
    auto groupe = [&](unsigned n) {
      if (n <= 13) return Predefinis;
      const std::uint8_t g = figure->EntreesObjets[n].genre;
      if (g == trigonel::genres::kAffichage) return Affichages;
      if (g == trigonel::genres::kCommande) return Commandes;
      return Construits;
    };
    constexpr std::array<unsigned, 4> kTitres{kPredefinis, kConstruits, kAffichages, kCommandes};
    // One pass per group keeps the objects in number order inside it. Objects 5, 20 (a command)
    // and 21 (constructed) come out as 5, 21, 20, each under its title; a group without objects
    // gets no title.
    for (int g = Predefinis; g <= Commandes; ++g) {
      bool titre = false;
      for (unsigned n = 1; n <= nombre && n < 256; ++n) {
        if (!ensemble.test(n) || groupe(n) != g) continue;
        if (!titre) {
          items.emplace_back(common::ChaineRessource(kTitres[static_cast<std::size_t>(g)]), 0);
          titre = true;
        }
        items.emplace_back(" " + trigonel::PHRASEOBJET(figure, static_cast<std::uint8_t>(n)),
                           static_cast<std::int16_t>(n));
      }
    }
  }
  // A legend appears only if at least one listed object needs it. Each adds 16 pixels above the
  // list, so buttons and both legends make 24 + 16 + 16 = 56.
  if (avecLegendes) {
    bool bloque = false, invalide = false;
    for (unsigned n = 1; n <= nombre && n < 256; ++n) {
      if (!ensemble.test(n)) continue;
      const trigonel::TObjectEntry& e = figure->EntreesObjets[n];
      bloque = bloque || trigonel::EstLibreBloque(e);
      invalide = invalide || e.nonvalide != 0;
    }
    for (const auto& [present, texte] : {std::pair{bloque, kLegendeBloque}, std::pair{invalide, kLegendeInvalide}}) {
      if (!present) continue;
      liste.hautListe += kHauteurLegende;
      auto* l = new QLabel(platform::ToQString(common::ChaineRessource(texte)), &liste);
      l->show();
      liste.legendes.push_back(l);
    }
  }
  // Comes after the legends because the resize it triggers places them and the list according to
  // hautListe.
  liste.AjouteItems(std::move(items));
}

// Refills the list after a change in the figure. The marks are lost and the legends are not made
// again, so the list moves up to just below the buttons.
void RafraichitListe(trigonel::TFigure* figure, TFormulaListWindow& liste, std::uint16_t filtre) {
  liste.VideListe();
  RemplitListeObjets(figure, liste, filtre, false);
}

void RemplitListeOptions(TFormulaListWindow& liste, const std::bitset<256>& permises) {
  std::uint16_t nombre = 0;
  std::array<std::uint16_t, 256> ids{};
  trigonel::LISTEORDONNEEDESCM(nombre, ids);
  std::vector<TFormulaListItem> items;
  for (std::size_t k = 0; k < nombre && k < ids.size(); ++k) {
    const std::uint16_t id = ids[k];
    // Ids above 210 keep their text but carry 0, so their rows cannot be marked: 180 stays 180,
    // 215 becomes 0.
    items.emplace_back(trigonel::CHAINEPOURMODIFIEMENU(permises, id), static_cast<std::int16_t>(id > 210 ? 0 : id));
  }
  liste.AjouteItems(std::move(items));
}

// Cuts a comment into display lines. Breaks before the first line and after the last are dropped,
// and an empty text gives no lines.
std::vector<std::string> LignesCommentaire(std::string_view c) {
  std::vector<std::string> lignes;
  std::size_t i = 0;
  while (i < c.size()) {
    // A run of line breaks: between two lines, each CR after its first adds an empty line.
    std::size_t cr = 0;
    const bool apresLigne = !lignes.empty();
    while (i < c.size() && (c[i] == '\r' || c[i] == '\n')) {
      if (c[i] == '\r') ++cr;
      ++i;
    }
    if (i >= c.size()) break;
    // Only CRs are counted, so a CR LF pair is one break: "a", two CR LF pairs and "b" give "a", "
    // ", "b". With two bare LFs instead, cr is 0 and no blank line is added.
    if (apresLigne)
      for (std::size_t k = 1; k < cr; ++k) lignes.emplace_back(" ");
    std::string ligne;
    while (i < c.size() && c[i] != '\r' && c[i] != '\n') {
      // A tab adds at least one space and fills up to the next multiple of 8: after "ab" it adds
      // 6, after 8 characters it adds 8.
      if (c[i] == '\t') {
        do ligne += ' ';
        while (ligne.size() % 8 != 0);
      } else {
        ligne += c[i];
      }
      ++i;
    }
    // The cut comes after the tabs are expanded, so their spaces count towards the 255; the rest
    // of the line is dropped, not wrapped.
    if (ligne.size() > 255) ligne.resize(255);
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

}  // namespace velmaris
