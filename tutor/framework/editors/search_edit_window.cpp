/*
 * Puts one multiline edit control in a framed window and runs find and replace on it. Text takes
 * two forms: in the control a line break is one '\n', in the program's strings it is CR LF, so
 * offsets are converted on each crossing. A menu command reaches Commande, which may open
 * TSearchBox; on OK the box fills Recherche, and ExecuteRecherche passes those settings and a new
 * TZoneEditeur to the search loop. The zone keeps its own copy of the text during that search, so
 * a change made past it calls for RelitTexte.
 */
#include "framework/editors/search_edit_window.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "framework/base/dialog_units.h"
#include "framework/base/program_strings.h"
#include "framework/base/routines.h"
#include "framework/base/styled_dialogs.h"
#include "platform/cp1252.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/window.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// A replace-all that asks nothing runs on its own: the hourglass shows meanwhile.
bool RemplaceToutSansQuestion(const TSearchSettings& r) {
  return r.EstRemplacement && r.RemplaceTout && !r.AvecAcquiescement;
}

// The offset in the CR LF text of a position in the control's text.
std::size_t VersDecalage(const QString& texte, int position) {
  // Each '\n' before the position adds one for its CR: in "ab\ncd" position 3, the 'c', gives
  // offset 4 in "ab\r\ncd". The clamp matters because left() returns the whole text for a negative
  // count.
  const int n = std::clamp(position, 0, static_cast<int>(texte.size()));
  return static_cast<std::size_t>(n + texte.left(n).count(QChar('\n')));
}

// The position in the control's text of an offset in the CR LF text; an offset between CR and
// LF goes to the line's end.
int VersPosition(const QString& texte, std::size_t decalage) {
  std::size_t d = 0;
  int p = 0;
  while (p < texte.size() && d < decalage) {
    // In "ab\ncd" offset 3 lies between CR and LF: at p = 2, d would go from 2 to 4, past 3, so
    // the loop stops and gives position 2. An offset past the end gives the text's length.
    d += texte[p] == QChar('\n') ? 2 : 1;
    if (d > decalage) break;
    ++p;
  }
  return p;
}

}  // namespace

QString VersEditeur(std::string_view texte) {
  QString t = platform::ToQString(texte);
  // The pairs must go before the lone CRs: in the other order each CR LF would become two line
  // breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

std::string DepuisEditeur(const QString& texte) {
  std::string t;
  t.reserve(static_cast<std::size_t>(texte.size()) + 64);
  for (char c : platform::FromQString(texte)) {
    // A CR is added whatever comes before the '\n', so the input must have bare '\n' breaks, as
    // toPlainText gives them; a CR LF text would come out with CR CR LF.
    if (c == '\n') t += '\r';
    t += c;
  }
  return t;
}

bool RepresentableWindows1252(const QString& texte) {
  // The conversion answers '?' for a character the code page lacks, so a real '?' has to be let
  // through before the test.
  for (const QChar c : texte)
    if (c != QChar('?') && platform::UnicodeToCp1252(c.unicode()) == '?') return false;
  return true;
}

// Works out what the key would insert and asks Accepte before the base class sees the event.
// Control characters are left out, so Backspace or Ctrl+C give an empty texte and pass unchecked.
void TEditionTexte::keyPressEvent(QKeyEvent* e) {
  QString texte;
  // Enter's own text is a CR, which the filter below would drop; Accepte can be overridden and
  // gets the break as the control stores it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    texte = QStringLiteral("\n");
  } else {
    // Ctrl+V and Shift+Ins go through insertFromMimeData.
    for (const QChar c : e->text())
      if (c == QChar('\t') || c.unicode() >= 0x20) texte += c;
  }
  if (!texte.isEmpty() && !Accepte(texte)) return;
  QPlainTextEdit::keyPressEvent(e);
}

void TEditionTexte::insertFromMimeData(const QMimeData* source) {
  // One unsuitable character refuses the whole paste or drop; nothing goes in by halves. Data
  // without text is left to the base class.
  if (source && source->hasText() && !Accepte(source->text())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

void TEditionTexte::inputMethodEvent(QInputMethodEvent* e) {
  // Only committed text is checked: a composition still in progress has an empty commit string and
  // goes on to the base class.
  if (!e->commitString().isEmpty() && !Accepte(e->commitString())) {
    e->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(e);
}

// The callers drop refused input in silence, so an override that refuses for a reason of its own
// must show its message before it returns false.
bool TEditionTexte::Accepte(const QString& texte) {
  if (RepresentableWindows1252(texte)) return true;
  common::AfficheBoiteStyle(
      platform::Ansi<"Ce texte contient un caractère que le programme\rne peut pas garder : il "
                     "n'est pas inséré.">(),
      platform::Ansi<"Caractère refusé">(), platform::MB_ICONEXCLAMATION);
  return false;
}

// A value of ressource other than kDialogueRemplacer gives the find layout, in which Remplace,
// Tout and Acquiescement stay null. The rectangles are in dialog units measured from police, so
// the font is set before du is built from it.
TSearchBox::TSearchBox(QWidget* parent, std::uint16_t ressource, TSearchSettings& reglages)
    : QDialog(parent), reglages_(reglages) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(11);
  setFont(police);
  const Unites du(police);
  const bool remplacer = ressource == kDialogueRemplacer;
  setWindowTitle(remplacer ? QStringLiteral("Remplacer") : QStringLiteral("Chercher"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  if (remplacer) {
    setFixedSize(du.X(215), du.Y(111));
    if (parent) move(parent->mapToGlobal(QPoint(du.X(36), du.Y(43))));
  } else {
    setFixedSize(du.X(205), du.Y(60));
    if (parent) move(parent->mapToGlobal(QPoint(du.X(3), du.Y(78))));
  }
  auto place = [](auto* controle, QRect rect) {
    controle->setGeometry(rect);
    return controle;
  };
  auto champ = [&](QRect rect, const std::string& texte) {
    auto* e = place(new QLineEdit(this), rect);
    e->setMaxLength(static_cast<int>(kLongueurChampRecherche));
    e->setText(platform::ToQString(texte));
    return e;
  };
  auto caseACocher = [&](const char* texte, QRect rect, bool coche) {
    auto* c = place(new QCheckBox(QString::fromUtf8(texte), this), rect);
    c->setChecked(coche);
    return c;
  };
  const char* respect = "Respect Majuscules et minuscules";
  QPushButton* ok;
  QPushButton* annuler;
  if (remplacer) {
    // Tab goes through the controls in the order they are created, so moving one of these lines
    // changes the keyboard path.
    place(new QLabel(QStringLiteral("Rechercher:"), this), du.Rect(10, 9, 46, 11));
    Cherche = champ(du.Rect(57, 8, 138, 12), reglages.TexteCherche);
    place(new QLabel(QStringLiteral("Remplacer par:"), this), du.Rect(3, 27, 53, 11));
    Remplace = champ(du.Rect(57, 24, 138, 12), reglages.TexteRemplace);
    Casse = caseACocher(respect, du.Rect(58, 44, 125, 12), reglages.RespecteCasse);
    Tout = caseACocher("Remplacer tout", du.Rect(58, 57, 62, 12), reglages.RemplaceTout);
    Acquiescement =
        caseACocher("Avec acquiescement", du.Rect(58, 70, 83, 12), reglages.AvecAcquiescement);
    ok = place(new QPushButton(QStringLiteral("&OK"), this), du.Rect(56, 91, 32, 14));
    annuler = place(new QPushButton(QStringLiteral("&Annuler"), this), du.Rect(130, 91, 32, 14));
  } else {
    place(new QLabel(QStringLiteral("Rechercher:"), this), du.Rect(5, 7, 41, 12));
    Cherche = champ(du.Rect(49, 7, 149, 12), reglages.TexteCherche);
    Casse = caseACocher(respect, du.Rect(63, 21, 124, 13), reglages.RespecteCasse);
    ok = place(new QPushButton(QStringLiteral("&OK"), this), du.Rect(47, 37, 32, 14));
    annuler = place(new QPushButton(QStringLiteral("&Annuler"), this), du.Rect(116, 37, 32, 14));
  }
  ok->setDefault(true);
  // OK runs the override that saves the fields; Annuler goes to QDialog's own reject, which leaves
  // the settings untouched.
  connect(ok, &QPushButton::clicked, this, &TSearchBox::accept);
  connect(annuler, &QPushButton::clicked, this, &TSearchBox::reject);
  Cherche->setFocus();
  Cherche->selectAll();
}

int TSearchBox::Execute() {
  setWindowModality(Qt::ApplicationModal);
  // Blocks until the dialog closes. Escape or the title bar's close button ends in kBoutonAnnuler
  // too.
  return exec() == QDialog::Accepted ? kBoutonOk : kBoutonAnnuler;
}

void TSearchBox::accept() {
  reglages_.TexteCherche = platform::FromQString(Cherche->text()).substr(0, kLongueurChampRecherche);
  reglages_.RespecteCasse = Casse->isChecked();
  // Null in the find layout: a find keeps the replacement text and the two options of the last
  // replace.
  if (Remplace) {
    reglages_.TexteRemplace =
        platform::FromQString(Remplace->text()).substr(0, kLongueurChampRecherche);
    reglages_.RemplaceTout = Tout->isChecked();
    reglages_.AvecAcquiescement = Acquiescement->isChecked();
  }
  QDialog::accept();
}

// The new frame is this window's parent widget, which is where cadre_ gets it from. parent_ is a
// plain pointer, so the figure window must outlive the editor.
TSearchEditWindow::TSearchEditWindow(TutorWindow* parent, std::string_view titre)
    : TutorWindow(new TutorFrame(parent), GenreFenetre::Enfant),
      Editeur(new TEditionTexte(this)),
      parent_(parent),
      cadre_(parentWidget()) {
  static_cast<TutorFrame*>(parentWidget())->SetClient(this);
  platform::SetWindowText(hwnd(), titre);
  Editeur->setProperty("id", 200);
  Editeur->setLineWrapMode(QPlainTextEdit::NoWrap);
  Editeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Editeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Editeur->setTabChangesFocus(false);
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(13);
  Editeur->setFont(police);
  Editeur->setGeometry(-1, -1, width() + 2, height() + 2);
  Editeur->show();
  menu_ = platform::CreateMenu();
}

TSearchEditWindow::~TSearchEditWindow() {
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  // The window goes first; IsMenu then tells whether the menu still exists, so that it is not
  // destroyed twice.
  if (menu_ && platform::IsMenu(menu_)) platform::DestroyMenu(menu_);
  // The frame is this object's parent: deleting it at once would delete its child again from
  // inside the child's destructor. cadre_ reads null if the frame is already gone.
  if (cadre_) cadre_->deleteLater();
}

std::string TSearchEditWindow::TexteEditeur() const { return DepuisEditeur(Editeur->toPlainText()); }

void TSearchEditWindow::FixeTexteEditeur(std::string_view texte) {
  // setPlainText drops the undo history, whereas RemplaceSelection makes an edit that can be
  // undone.
  Editeur->setPlainText(VersEditeur(texte));
}

// selectionStart is the lower end whichever way the user dragged. Each call copies the whole text
// to convert one position, which is costly inside a loop.
std::size_t TSearchEditWindow::DebutSelection() const {
  return VersDecalage(Editeur->toPlainText(), Editeur->textCursor().selectionStart());
}

std::size_t TSearchEditWindow::FinSelection() const {
  return VersDecalage(Editeur->toPlainText(), Editeur->textCursor().selectionEnd());
}

void TSearchEditWindow::SelectionneTexte(std::size_t debut, std::size_t fin) {
  const QString texte = Editeur->toPlainText();
  SelectionnePositions(VersPosition(texte, debut), VersPosition(texte, fin));
}

void TSearchEditWindow::SelectionnePositions(int debut, int fin, bool montre) {
  QTextCursor curseur = Editeur->textCursor();
  // The first call moves cursor and anchor together, the second leaves the anchor behind, which
  // makes the selection. Both positions must lie within the document: Qt ignores one that does
  // not. The cursor is a copy, so the control changes only at setTextCursor.
  curseur.setPosition(debut);
  curseur.setPosition(fin, QTextCursor::KeepAnchor);
  Editeur->setTextCursor(curseur);
  if (montre) Editeur->ensureCursorVisible();
}

void TSearchEditWindow::RemplaceSelection(std::string_view texte) {
  // With nothing selected this inserts at the cursor. The cursor is a copy but edits the control's
  // own document.
  Editeur->textCursor().insertText(VersEditeur(texte));
}

bool TSearchEditWindow::EditeurModifie() const { return Editeur->document()->isModified(); }

void TSearchEditWindow::FixeEditeurModifie(bool modifie) { Editeur->document()->setModified(modifie); }

// An empty document still has one block, so the result is at least 1.
int TSearchEditWindow::NombreLignes() const { return Editeur->document()->blockCount(); }

bool TSearchEditWindow::DemandeReglages(std::uint16_t ressource) {
  TSearchBox boite(cadre_ ? cadre_.data() : this, ressource, Recherche);
  return boite.Execute() == kBoutonOk;
}

void TSearchEditWindow::OuvreRecherche() {
  if (!DemandeReglages(kDialogueChercher)) return;
  // Set after OK because the dialog does not write it: a cancelled dialog leaves the kind of
  // search that RechercheSuivante repeats.
  Recherche.EstRemplacement = false;
  ExecuteRecherche();
}

void TSearchEditWindow::OuvreRemplacement() {
  if (!DemandeReglages(kDialogueRemplacer)) return;
  Recherche.EstRemplacement = true;
  ExecuteRecherche();
}

// Uses Recherche as it stands: after a replace, EstRemplacement is still true and the replacement
// runs again.
void TSearchEditWindow::RechercheSuivante() { ExecuteRecherche(); }

void TSearchEditWindow::ExecuteRecherche() {
  // A new zone for each run reads the text again, so edits made since the last search are seen. An
  // override can pass LanceRecherche a zone of its own.
  TZoneEditeur zone(*this);
  LanceRecherche(zone);
}

void TSearchEditWindow::LanceRecherche(TZoneEditeur& zone) {
  // The optional lets the hourglass outlive the if below and last through the search.
  std::optional<Sablier> sablier;
  if (RemplaceToutSansQuestion(Recherche)) sablier.emplace();
  // The qualified name reaches the free function; without it the member of the same name would be
  // called.
  velmaris::ExecuteRecherche(Recherche, zone);
  // The zone selects without scrolling, so the view moves once here and not at each occurrence.
  Editeur->ensureCursorVisible();
}

void TSearchEditWindow::EnvoieAuParent(unsigned message, Wparam wParam, Lparam lParam) {
  if (parent_ && parent_->hwnd()) platform::SendMessage(parent_->hwnd(), message, wParam, lParam);
}

void TSearchEditWindow::AjusteTaille(int longueurMin, int retraitLargeur, int hauteurLigne,
                                     int decalageX) {
  // Lines count 7 pixels a character and at most 16 lines count for the height. With a longest
  // line of 60, 10 lines of 20 pixels, retraitLargeur 20 and a 640 by 480 parent, the width is
  // min(620, 420) = 420 and the height min(296, 416) = 296.
  int longueur = longueurMin;
  for (QTextBlock b = Editeur->document()->begin(); b.isValid(); b = b.next())
    longueur = std::max(longueur, static_cast<int>(b.text().size()));
  const int lignes = NombreLignes();
  const int largeurFigure = parent_ ? parent_->width() : 640;
  const int hauteurFigure = parent_ ? parent_->height() : 480;
  const int largeur = std::min(largeurFigure - retraitLargeur, longueur * 7);
  const int hauteur = std::min(std::min(lignes, 16) * hauteurLigne + 96, hauteurFigure - 64);
  const QPoint origine = parent_ ? parent_->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  if (cadre_) {
    cadre_->move(origine.x() + decalageX, origine.y() + 64);
    // The minimums come last and win over the parent's limits: a parent 100 high allows 36, and
    // the frame still gets 60.
    cadre_->resize(std::max(largeur, 100), std::max(hauteur, 60));
    cadre_->showNormal();
  }
}

void TSearchEditWindow::AjouteMenusEdition(platform::Hmenu barre, bool toutSupprimer) {
  using platform::AppendMenu;
  using platform::MF_STRING;
  // Commande receives these ids, so a new entry needs a case there. It handles
  // kCommandeToutSupprimer even when the entry is not shown.
  const platform::Hmenu editer = platform::CreatePopupMenu();
  AppendMenu(editer, MF_STRING, kCommandeAnnuler, "&Annuler\bAlt+BkSp");
  AppendMenu(editer, platform::MF_SEPARATOR, 0u, "");
  AppendMenu(editer, MF_STRING, kCommandeCouper, "&Couper\bShift+Del");
  AppendMenu(editer, MF_STRING, kCommandeCopier, "C&opier\bCtrl+Ins");
  AppendMenu(editer, MF_STRING, kCommandeColler, "Co&ller\bShift+Ins");
  AppendMenu(editer, MF_STRING, kCommandeSupprimer, "&Supprimer\bDel");
  if (toutSupprimer) AppendMenu(editer, MF_STRING, kCommandeToutSupprimer, "&Tout supprimer\bCtrl+Del");
  AppendMenu(barre, platform::MF_POPUP, editer, "&Editer");
  const platform::Hmenu chercher = platform::CreatePopupMenu();
  AppendMenu(chercher, MF_STRING, kCommandeTrouver, "&Trouver...");
  AppendMenu(chercher, MF_STRING, kCommandeRemplacer, "&Remplacer...");
  AppendMenu(chercher, MF_STRING, kCommandeSuivant, "&Suivant");
  AppendMenu(barre, platform::MF_POPUP, chercher, "&Chercher");
}

Lresult TSearchEditWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_SIZE: {
      const Lresult r = DefaultProc(message, wParam, lParam);
      // lParam carries the new width and height. The control reaches one pixel past each side, so
      // 300 by 200 gives 302 by 202 and its outer edge is clipped.
      Editeur->setGeometry(-1, -1, platform::LoWord(lParam) + 2, platform::HiWord(lParam) + 2);
      return r;
    }
    case platform::WM_SETFOCUS:
      Editeur->setFocus();
      return 0;
    case platform::WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so they are masked before the
      // comparison.
      if ((wParam & 0xFFF0) != platform::SC_CLOSE) return DefaultProc(message, wParam, lParam);
      if (CanClose()) {
        // With a parent the window is not destroyed here: the parent does the closing on the
        // command. It may delete this object, so nothing after the call touches a member.
        if (parent_)
          EnvoieAuParent(platform::WM_COMMAND, CommandeFermeture(), 0);
        else
          platform::DestroyWindow(hwnd());
      }
      return 0;
    case platform::WM_CLOSE:
      // Sent through SC_CLOSE so that CanClose is asked and the parent told on this path too.
      return Send(platform::WM_SYSCOMMAND, platform::SC_CLOSE, 0);
    case platform::WM_DESTROY:
      // The frame goes with its client.
      if (cadre_) cadre_->hide();
      return DefaultProc(message, wParam, lParam);
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

std::optional<Lresult> TSearchEditWindow::Commande(unsigned id, Lparam) {
  switch (id) {
    case kCommandeAnnuler: Editeur->undo(); return 0;
    case kCommandeCouper: Editeur->cut(); return 0;
    case kCommandeCopier: Editeur->copy(); return 0;
    // The paste passes through insertFromMimeData, and so through Accepte.
    case kCommandeColler: Editeur->paste(); return 0;
    // Does nothing without a selection, unlike the Del key, which then takes the next character.
    case kCommandeSupprimer: Editeur->textCursor().removeSelectedText(); return 0;
    case kCommandeToutSupprimer: {
      QTextCursor curseur = Editeur->textCursor();
      // Removing a selection of the whole document keeps the undo history, so kCommandeAnnuler can
      // bring the text back.
      curseur.select(QTextCursor::Document);
      curseur.removeSelectedText();
      return 0;
    }
    case kCommandeTrouver: OuvreRecherche(); return 0;
    case kCommandeRemplacer: OuvreRemplacement(); return 0;
    case kCommandeSuivant: RechercheSuivante(); return 0;
    default: return std::nullopt;
  }
}

TZoneEditeur::TZoneEditeur(TSearchEditWindow& fenetre) : fenetre_(fenetre) {}

const std::string& TZoneEditeur::Texte() {
  // Reads the control only when the copy is stale. The two markers count within the old copy, so
  // they restart with it.
  if (!lu_) {
    texte_ = fenetre_.TexteEditeur();
    lu_ = true;
    repereDecalage_ = 0;
    reperePosition_ = 0;
  }
  return texte_;
}

// Asked of the control and not taken from fin_, so it is right before the first Selectionne too.
std::size_t TZoneEditeur::FinSelection() { return fenetre_.FinSelection(); }

int TZoneEditeur::Position(std::size_t decalage) {
  Texte();
  decalage = std::min(decalage, texte_.size());
  // The marker pairs an offset with its position and only counts forward; an earlier offset
  // restarts from the beginning.
  if (decalage < repereDecalage_) {
    repereDecalage_ = 0;
    reperePosition_ = 0;
  }
  // Each line break is CR LF here and one character in the control.
  for (std::size_t i = repereDecalage_; i < decalage; ++i)
    if (texte_[i] != '\n') ++reperePosition_;
  repereDecalage_ = decalage;
  // Between CR and LF: the line's end.
  const bool entreCrLf = decalage > 0 && decalage < texte_.size() && texte_[decalage - 1] == '\r' &&
                         texte_[decalage] == '\n';
  // In "ab\r\ncd" offset 4 counts a, b and CR, giving 3; offset 3 counts the same three and gives
  // 2. The correction stays out of reperePosition_, so later counts go on correctly.
  return reperePosition_ - (entreCrLf ? 1 : 0);
}

void TZoneEditeur::Selectionne(std::size_t debut, std::size_t fin) {
  debut_ = debut;
  fin_ = fin;
  // debut is counted before fin so that the marker moves forward, and its position is kept for
  // RemplaceSelection to return to.
  positionDebut_ = Position(debut);
  // Scrolled into view once the search ends.
  fenetre_.SelectionnePositions(positionDebut_, Position(fin), false);
}

void TZoneEditeur::RemplaceSelection(std::string_view texte) {
  fenetre_.RemplaceSelection(texte);
  // The copy is patched only if it is current, the range fits and the new text has no line break:
  // VersEditeur turns a lone CR or LF into a break that reads back as CR LF, so the copy would
  // differ from the control.
  if (lu_ && debut_ <= fin_ && fin_ <= texte_.size() && texte.find_first_of("\r\n") == std::string_view::npos) {
    texte_.replace(debut_, fin_ - debut_, texte);
    // The text before the replacement is as it was: the count goes on from its start.
    repereDecalage_ = debut_;
    reperePosition_ = positionDebut_;
    // Replacing 10 to 13 by five characters sets fin_ to 15 and the marker to 10, so asking for 15
    // next counts only those five.
    fin_ = debut_ + texte.size();
  } else {
    lu_ = false;
  }
}

int TZoneEditeur::DemandeRemplacement() {
  // Selectionne does not scroll, so the occurrence is brought into view before the user is asked
  // about it.
  fenetre_.Editeur->ensureCursorVisible();
  return platform::MessageBox(fenetre_.hwnd(), common::ChaineRessource(texte::kRemplacerOccurrence),
                              common::ChaineRessource(texte::kChercherRemplacer),
                              platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
}

void TZoneEditeur::SignalePasTrouve(const std::string& texte) {
  // texte is the whole message; only the box's title is added here.
  platform::MessageBox(fenetre_.hwnd(), texte, common::ChaineRessource(texte::kChercherRemplacer),
                       platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

}  // namespace velmaris
