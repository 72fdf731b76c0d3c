/*
 * Builds the popup in which the user types the answers a TCreationDialog asks for, and keeps that
 * record and the controls in step. Child controls handle few keys themselves: they send the box a
 * message whose wParam tells which control it was, and WindowProc passes it on to the focus, tab,
 * button or validation method. SauveSaisie writes the controls into the dialogue and ChargeSaisie
 * reads them back, so a save must come before the figure window is told to use the answers. The
 * figure window is answered through Signale, with a code in lParam for the end of input.
 */
#include "framework/figure_host/input_box.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "framework/base/private_messages.h"
#include "language/creation_dialog.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/qt_text.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// Pixel spacings shared by the constructor's layout and the header frame drawn in WM_PAINT, so
// both follow a change here.
constexpr int kMarge = 5;
constexpr int kEcart = 3;
constexpr int kHauteurChamp = 25;
// The two combos send these ids in the same wParam that carries a line number for an answer field.
// They must stay above nombreLignes + 1, at most 11, or FocusLigne would take a combo for a line.
constexpr unsigned kIdChoix = 35;
constexpr unsigned kIdFinale = 36;

// Counts bytes, not displayed width; a text of n bytes or fewer comes back unchanged.
std::string Coupe(std::string texte, std::size_t n) {
  if (texte.size() > n) texte.resize(n);
  return texte;
}

// Pixel size of a formula text in a font type of size 0.
void Mesure(const std::string& texte, std::uint8_t type, int& largeur, int& hauteur) {
  // The library's current font is shared state, so the caller's size and type are saved here and
  // put back after measuring. Extents are counted from the base row: a top of -10 and a bottom of
  // 4 give a height of 14.
  const std::uint8_t taille = scribano::GETFONTTAILLE(), ancien = scribano::GETFONTTYPE();
  scribano::SETFONTTAILLEETTYPE(0, type);
  std::int16_t haut = 0, bas = 0, l = 0;
  std::uint8_t ok = 0;
  scribano::ENCOMBREMENTEXPG(texte, haut, bas, l, ok);
  scribano::SETFONTTAILLEETTYPE(taille, ancien);
  largeur = l;
  hauteur = bas - haut;
}

// Keys of a control that the box acts on; true when the event was one of them.
bool TouchesDeControle(TutorWindow* boite, QEvent* e, Wparam id, bool fleches) {
  // Called from the controls' event(), before Qt's own handling, because QWidget::event uses Tab
  // to move the focus and a key handler would come too late. A true result means the control must
  // not process the key again.
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  unsigned message = 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: message = WM_SAISIEENTREE; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: message = WM_SAISIETAB; break;
    case Qt::Key_Escape: message = WM_SAISIEECHAP; break;
    case Qt::Key_F1: message = WM_SAISIEAIDE; break;
    case Qt::Key_F4:
      // F4 without Alt leaves message at 0, so the control receives it normally.
      if (k->modifiers() & Qt::AltModifier) message = WM_SAISIEECHAP;
      break;
    case Qt::Key_Up:
      // Answer fields pass fleches as true to move between lines; combos pass false and keep the
      // arrows for changing their choice.
      if (fleches) message = WM_SAISIEHAUT;
      break;
    case Qt::Key_Down:
      if (fleches) message = WM_SAISIEBAS;
      break;
    default: break;
  }
  if (message == 0) return false;
  boite->Send(message, id, 0);
  return true;
}

}  // namespace

// ---- Panes and controls -------------------------------------------------------------------

TFormulaStatic::TFormulaStatic(QWidget* parent, std::string texte, std::uint8_t typeFonte,
                               std::uint8_t couleur, bool gris)
    : TutorWindow(parent, GenreFenetre::Enfant),
      texte_(std::move(texte)),
      type_(typeFonte),
      couleur_(couleur),
      gris_(gris) {}

// Changes nothing on screen by itself: the colour is read at the next paint. FocusLigne uses 4 for
// the prompt of the current line and 1 for the one being left.
void TFormulaStatic::FixeCouleur(std::uint8_t couleur) {
  couleur_ = couleur;
  platform::InvalidateRect(hwnd(), nullptr, true);
}

void TFormulaStatic::FixeTexte(std::string texte) {
  texte_ = std::move(texte);
  platform::InvalidateRect(hwnd(), nullptr, true);
}

Lresult TFormulaStatic::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  if (message != platform::WM_PAINT) return DefaultProc(message, wParam, lParam);
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  platform::Rect r;
  platform::GetClientRect(hwnd(), &r);
  // The grey background is the brush the box itself is filled with, so a prompt pane does not
  // stand out from it.
  const int fond = gris_ ? platform::LTGRAY_BRUSH : platform::WHITE_BRUSH;
  platform::FillRect(dc, r, static_cast<platform::Hbrush>(platform::GetStockObject(fond)));
  platform::SetBkMode(dc, platform::TRANSPARENT);
  // Font and text colour are saved before drawing and restored before EndPaint, so this pane's
  // style does not leak into the next drawing.
  const std::uint8_t taille = scribano::GETFONTTAILLE(), type = scribano::GETFONTTYPE();
  const std::uint8_t couleur = scribano::GETTEXTECOUL(dc);
  scribano::SELECTFONTTAILLEETTYPE(dc, 0, type_);
  scribano::SETTEXTECOUL(dc, couleur_);
  std::int16_t haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  // The drawing position is counted in rows, not pixels. With a top extent of -12 and a row height
  // of 16 the base row becomes 0.75, which brings the top of the text to pixel 0. The max keeps a
  // zero row height from dividing.
  scribano::ENCOMBREMENTEXPG(texte_, haut, bas, largeur, ok);
  // The row that puts the text's top at the pane's top.
  const double ligne = -static_cast<double>(haut) / std::max<int>(1, scribano::HAUT());
  scribano::EXPFORMTYPCOL(dc, texte_, 0, ligne, type_, couleur_);
  scribano::SELECTFONTTAILLEETTYPE(dc, taille, type);
  scribano::SETTEXTECOUL(dc, couleur);
  platform::EndPaint(hwnd(), &ps);
  return 0;
}

TLineEdit::TLineEdit(TutorWindow* boite, int ligne) : QLineEdit(boite), boite_(boite), ligne_(ligne) {}

bool TLineEdit::event(QEvent* e) {
  if (TouchesDeControle(boite_, e, static_cast<Wparam>(ligne_), true)) return true;
  return QLineEdit::event(e);
}

// The base class runs first because QLineEdit may select the text itself when focus comes by Tab;
// FocusLigne then has the last word on cursor and selection.
void TLineEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  boite_->Send(WM_CHAMPFOCUS, static_cast<Wparam>(ligne_), 0);
}

TChoiceCombo::TChoiceCombo(TutorWindow* boite, int id) : QComboBox(boite), boite_(boite), id_(id) {}

bool TChoiceCombo::event(QEvent* e) {
  if (TouchesDeControle(boite_, e, static_cast<Wparam>(id_), false)) return true;
  return QComboBox::event(e);
}

// The combo's id makes FocusLigne close the expression window and hide "E", then stop, so
// ligneCourante still names the last answer line.
void TChoiceCombo::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  boite_->Send(WM_CHAMPFOCUS, static_cast<Wparam>(id_), 0);
}

TBoxButton::TBoxButton(TutorWindow* boite, unsigned id, const QString& legende)
    : QPushButton(legende, boite), boite_(boite), id_(id) {
  // The default look follows the focus through event() instead of Qt's automatic choice. A click
  // sends the same message as Enter on the button, so both reach ActionBouton; the space bar gets
  // there too, through clicked.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { boite_->Send(WM_SAISIEENTREE, id_, 0); });
}

bool TBoxButton::event(QEvent* e) {
  if (e->type() == QEvent::FocusIn) setDefault(true);
  if (e->type() == QEvent::FocusOut) setDefault(false);
  if (TouchesDeControle(boite_, e, id_, false)) return true;
  return QPushButton::event(e);
}

TExpressionButton::TExpressionButton(QWidget* parent, int numero, std::string texte)
    : TutorWindow(parent, GenreFenetre::Enfant), numero_(numero), texte_(std::move(texte)) {}

// Reports on release of the mouse button, with the template's number from 1 to 9; the box does the
// insertion.
Lresult TExpressionButton::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  if (message == platform::WM_LBUTTONUP) {
    if (TutorWindow* boite = TutorWindow::FromHwnd(platform::GetParent(hwnd())))
      boite->Send(WM_BOUTONEXPRESSION, static_cast<Wparam>(numero_), 0);
    return 0;
  }
  if (message != platform::WM_PAINT) return DefaultProc(message, wParam, lParam);
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  platform::Rect r;
  platform::GetClientRect(hwnd(), &r);
  platform::FillRect(dc, r, static_cast<platform::Hbrush>(platform::GetStockObject(platform::WHITE_BRUSH)));
  scribano::DESSINERECTANGLE(dc, 0, 0, r.right - 1, r.bottom - 1, 1, 11);
  // The same delimited string is measured and drawn, otherwise the centring would be computed for
  // another width.
  const std::string formule = "\\" + texte_ + "\\";
  int l = 0, h = 0;
  Mesure(formule, 1, l, h);
  // Centring is done in pixels, then turned into character cells: a 14-pixel formula in a 30-pixel
  // pane leaves 8 pixels, or column 1 with 8-pixel cells. A formula larger than the pane starts at
  // 0 instead of a negative position.
  const double c = std::max(0.0, (r.right - l) / 2.0) / std::max<int>(1, scribano::LARG());
  const double y = std::max(0.0, (r.bottom - h) / 2.0) / std::max<int>(1, scribano::HAUT());
  scribano::EXPFORMTAILLETYPCOL(dc, formule, c, y, 0, 1, 11);
  platform::EndPaint(hwnd(), &ps);
  return 0;
}

TExpressionWindow::TExpressionWindow(TutorWindow* boite, const std::string& expression, int x, int y)
    : TutorWindow(boite, GenreFenetre::Popup), boite_(boite) {
  platform::SetWindowText(hwnd(), Coupe(common::ChaineRessource(6165), 15));
  int l = 0, h = 0;
  Mesure(expression, 0, l, h);
  // At least 80 pixels wide: a 40-pixel expression gets a 60-pixel pane placed at x = 10. The
  // height includes the caption, which is why the button's position subtracts it.
  const int largeur = std::max(l + 20, 80), hauteur = h + 70;
  Texte = new TFormulaStatic(this, expression, 0, 1, false);
  Texte->setGeometry((largeur - (l + 20)) / 2, 5, l + 20, h + 5);
  BoutonOk = new QPushButton(platform::ToQString(Coupe(common::ChaineRessource(6112), 2)), this);
  BoutonOk->setGeometry((largeur - 30) / 2, hauteur - platform::GetSystemMetrics(platform::SM_CYCAPTION) - 60 + 30,
                        30, 30);
  // The window does not close itself. It tells the box, which destroys it and clears
  // fenetreExpression; closing by any other route would leave that pointer dangling.
  QObject::connect(BoutonOk, &QPushButton::clicked, BoutonOk,
                   [this] { boite_->Send(WM_EXPRESSIONFERMEE, 0, 0); });
  PlaceFenetreAvecLegende(this, x, y, largeur, hauteur);
}

Lresult TExpressionWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  // Handled without the default procedure, so the caption's close button takes the same path as
  // Ok.
  if (message == platform::WM_CLOSE) {
    boite_->Send(WM_EXPRESSIONFERMEE, 0, 0);
    return 0;
  }
  return DefaultProc(message, wParam, lParam);
}

// ---- The box ------------------------------------------------------------------------------

TInputBox::TInputBox(TutorWindow* fenetreFigure, trigonel::TCreationDialog* d, int x, int y)
    : TutorWindow(fenetreFigure, GenreFenetre::Popup), dialogue(d), fenetreFigure_(fenetreFigure) {
  using trigonel::TCreationDialog;
  // The order matters: template button n inserts entry n - 1.
  textesExpression = {"PI",     "rac(a)",       "abs(a)",
                      "dist(A,B)", "vec(u)",     "vec(A,B)",
                      "norm(vec(u))", "vec(u)&vec(v)", std::string(platform::Ansi<"vec(u)§vec(v)">())};
  TCreationDialog& r = *dialogue;
  r.boiteConstruite = 1;
  ligneCourante = r.ligneCourante;
  // In the dialogue, lignes[0] is the choice row, 1 to nombreLignes are the answers and
  // nombreLignes + 1 is the final row. With the limit of 10 the highest index used is 11.
  nombreLignes = std::min<int>(r.nombreLignes, 10);
  finaleAffichee = r.ligneFinaleVisible != 0;
  for (int i = 1; i <= nombreLignes; ++i)
    if (r.lignes[static_cast<std::size_t>(i)].boutonsExpression != 0) avecExpressions = true;

  const std::string titre = common::ChaineRessource(r.titre);
  platform::SetWindowText(hwnd(), titre);
  // Starting width from the title, 6.4 pixels a character: 20 characters give 128. The rows below
  // can only widen it, through elargit.
  int largeur = static_cast<int>(std::lround(static_cast<double>(titre.size()) * 8 * 0.8));
  int yCourant = kMarge;
  auto elargit = [&](int droite) { largeur = std::max(largeur, droite + kMarge); };

  // Header, inside three nested frames.
  if (r.texteEntete != 0) {
    std::string texte = common::ChaineRessource(r.texteEntete);
    const std::string argument(r.argumentEntete.texte());
    if (!argument.empty()) {
      // The argument replaces what runs from the first '#' to the end of the "#1" mark. "Objet
      // #1:" with argument "A" becomes "Objet A :". When there is a '#' but no "#1", the text
      // after the '#' is dropped.
      const std::size_t diese = texte.find('#');
      if (diese != std::string::npos) {
        const std::size_t suite = texte.find("#1");
        texte = texte.substr(0, diese) + argument + " " +
                (suite == std::string::npos ? std::string() : texte.substr(suite + 2));
      }
    }
    // The finished header is stored back over its argument, so from here on argumentEntete holds
    // the whole text shown.
    texte = Coupe(texte, trigonel::kLongueurArgumentEntete);
    r.argumentEntete.affecte(texte);
    int l = 0, h = 0;
    Mesure(texte, 2, l, h);
    entete = new TFormulaStatic(this, texte, 2, 0, true);
    entete->setGeometry(kMarge + 3 * kEcart, yCourant + kEcart + 4, l + 4, 16);
    elargit(kMarge + 6 * kEcart + l + 4);
    // This advance of 31 pixels is the height of the outer frame in WM_PAINT, from 5 to 36; a
    // change to one needs the same change to the other.
    yCourant += 25 + 2 * kEcart;
  }

  // Choice rows.
  const int celluleLargeur = std::max<int>(1, scribano::LARG());
  // Makes a prompt and returns in droite where its control may start. With no prompt (id 0) droite
  // is x0 and the control takes its place; a 40-pixel prompt at x0 = 5 gives 5 + 40 + 2 + 3 = 50.
  auto invite = [&](unsigned id, int x0, int y0, int& droite) -> TFormulaStatic* {
    if (id == 0) {
      droite = x0;
      return nullptr;
    }
    const std::string texte = Coupe(common::ChaineRessource(id), 80);
    int l = 0, h = 0;
    Mesure(texte, 2, l, h);
    auto* p = new TFormulaStatic(this, texte, 2, 1, true);
    p->setGeometry(x0, y0 + 4, l + 2, std::max(h, 16));
    droite = x0 + l + 2 + kEcart;
    return p;
  };
  // Sized here from the longest choice between semicolons, but filled later by SetupWindow.
  // "oui;non;aucun" has a longest choice of 5, so the width is 9 cells; the minimum is 8. An empty
  // text makes one pass of length 0 and ends.
  auto combo = [&](int id, const trigonel::TCreationDialogLine& ligne, int x0, int y0, int& droite) {
    auto* c = new TChoiceCombo(this, id);
    int plusLong = 4;
    const std::string choix(ligne.reponse.texte());
    for (std::size_t a = 0; a <= choix.size();) {
      std::size_t b = choix.find(';', a);
      if (b == std::string::npos) b = choix.size();
      plusLong = std::max<int>(plusLong, static_cast<int>(b - a));
      a = b + 1;
    }
    const int w = (plusLong + 4) * celluleLargeur;
    c->setGeometry(x0, y0, w, 24);
    droite = x0 + w + kEcart;
    return c;
  };
  const bool avecChoix = r.genreLigneSupplementaire != trigonel::ligne_supplementaire::kAucune;
  const bool avecFinale = r.ligneFinalePresente != 0;
  const auto& finale = r.lignes[static_cast<std::size_t>(nombreLignes + 1)];
  if (avecChoix || avecFinale) yCourant += kEcart;
  if (avecChoix) {
    int droite = kMarge;
    inviteChoix = invite(r.lignes[0].invite, kMarge, yCourant, droite);
    listeChoix = combo(kIdChoix, r.lignes[0], droite, yCourant, droite);
    // The final row shares the choice row only when that row exists; otherwise listeFinale stays
    // null and the next block gives it a row of its own.
    if (avecFinale && r.ligneFinaleADroite != 0) {
      // Answer lines use invites from 1 up, so slot 0 is free for the final row's prompt; the
      // choice row's prompt has its own member.
      invites[0] = invite(finale.invite, droite + kEcart, yCourant, droite);
      listeFinale = combo(kIdFinale, finale, droite, yCourant, droite);
    }
    elargit(droite);
    yCourant += 24 + 2 * kEcart;
  }
  if (avecFinale && listeFinale == nullptr) {
    int droite = kMarge;
    invites[0] = invite(finale.invite, kMarge, yCourant, droite);
    listeFinale = combo(kIdFinale, finale, droite, yCourant, droite);
    elargit(droite);
    yCourant += 24 + 2 * kEcart;
  }

  // Answer lines.
  int plusLong = 4;
  // The longest answer sets one width for the fields of all lines.
  for (int i = 1; i <= nombreLignes; ++i)
    plusLong = std::max<int>(plusLong, r.lignes[static_cast<std::size_t>(i)].longueurMax);
  const int largeurChamp = (plusLong + 1) * celluleLargeur;
  const int hautLignes = yCourant + kEcart;
  yCourant = hautLignes + kEcart;
  int droiteLignes = kMarge;
  for (int i = 1; i <= nombreLignes; ++i) {
    const auto& ligne = r.lignes[static_cast<std::size_t>(i)];
    // A line whose longueurMax is 0 takes the two-row layout even if uneLigne is set.
    const bool uneLigne = ligne.uneLigne != 0 && ligne.longueurMax != 0;
    int droite = kMarge + kEcart;
    invites[static_cast<std::size_t>(i)] = invite(ligne.invite, kMarge + kEcart, yCourant, droite);
    auto* champ = new TLineEdit(this, i);
    // The field accepts one character more than longueurMax, so 12 allows 13; a zero length allows
    // 3.
    champ->setMaxLength(ligne.longueurMax == 0 ? 3 : ligne.longueurMax + 1);
    champ->setText(platform::ToQString(ligne.reponse.texte()));
    if (uneLigne) {
      champ->setGeometry(droite, yCourant, largeurChamp, kHauteurChamp);
      droiteLignes = std::max(droiteLignes, droite + largeurChamp);
      yCourant += kHauteurChamp + kEcart;
    } else {
      droiteLignes = std::max(droiteLignes, droite);
      // The field sits 16 pixels under the top of its prompt and is 25 high, hence the step of 41
      // plus the gap.
      champ->setGeometry(kMarge + kEcart, yCourant + 16, largeurChamp, kHauteurChamp);
      droiteLignes = std::max(droiteLignes, kMarge + kEcart + largeurChamp);
      yCourant += 41 + kEcart;
    }
    // Fields are numbered from 0 and prompts from 1: line i is champs[i - 1] but invites[i].
    // Champ() hides the shift.
    champs[static_cast<std::size_t>(i - 1)] = champ;
    premiereVisite[static_cast<std::size_t>(i - 1)] = true;
  }
  nombreChamps = nombreLignes;
  // "E" and "R" right of the lines, centred.
  {
    // The block is at least 40 pixels high so that two buttons fit beside a single line. There,
    // with both buttons, each is (40 - 9) / 2 = 15 high and the first starts 3 pixels down.
    const int hauteurBloc = std::max(yCourant - hautLignes, 2 * 20);
    const int n = avecExpressions ? 2 : 1;
    const int h = std::min(60, (hauteurBloc - (n + 1) * kEcart) / n);
    int y0 = hautLignes + (hauteurBloc - (n * h + (n - 1) * kEcart)) / 2;
    const int x0 = droiteLignes + kEcart;
    if (avecExpressions) {
      boutons[0] = new TBoxButton(this, kIdBoutonE, "E");
      boutons[0]->setGeometry(x0, y0, 18, h);
      // Shown by FocusLigne when the current line accepts expressions.
      boutons[0]->hide();
      y0 += h + kEcart;
    }
    boutons[1] = new TBoxButton(this, kIdBoutonR, "R");
    boutons[1]->setGeometry(x0, y0, 18, h);
    elargit(x0 + 18);
    yCourant = hautLignes + hauteurBloc + kEcart;
  }

  // Aide, Annuler, Ok.
  yCourant += kEcart;
  const int yBoutons = yCourant;
  yCourant += 20 + kMarge;
  // Room for three 60-pixel buttons and four margins, 200 pixels, even when Aide is absent.
  int largeurBoutons = 3 * 60 + 4 * kMarge;
  // Expression templates.
  int yExpressions = 0;
  if (avecExpressions) {
    yCourant += kEcart;
    yExpressions = yCourant;
    for (int n = 0; n < 9; ++n) {
      auto* b = new TExpressionButton(this, n + 1, textesExpression[static_cast<std::size_t>(n)]);
      b->setGeometry(kMarge + n * (30 + kEcart), yExpressions, 30, 22);
      boutonsExpression[static_cast<std::size_t>(n)] = b;
    }
    elargit(kMarge + 9 * (30 + kEcart));
    yCourant += 22 + kMarge;
  }
  largeur = std::max(largeur, largeurBoutons);
  std::vector<TBoxButton*> rangee;
  // Without a help command no button is made and slot 2 stays null, so loops over boutons test the
  // pointer.
  if (r.commandeAide != 0)
    rangee.push_back(boutons[2] = new TBoxButton(this, kIdBoutonAide,
                                                 platform::ToQString(Coupe(common::ChaineRessource(6113), 8))));
  rangee.push_back(boutons[3] = new TBoxButton(this, kIdBoutonAnnuler,
                                               platform::ToQString(Coupe(common::ChaineRessource(6114), 8))));
  rangee.push_back(boutons[4] = new TBoxButton(this, kIdBoutonOk,
                                               platform::ToQString(Coupe(common::ChaineRessource(6112), 8))));
  const int n = static_cast<int>(rangee.size());
  // The buttons are spread evenly: at width 200, three leave gaps of 5, while two leave gaps of 26
  // and start at 26 and 112.
  const int espace = (largeur - n * 60) / (n + 1);
  for (int i = 0; i < n; ++i) rangee[static_cast<std::size_t>(i)]->setGeometry(espace + i * (60 + espace), yBoutons, 60, 20);

  largeur_ = largeur;
  hauteur_ = yCourant;
  PlaceFenetreAvecLegende(this, x, y, largeur_,
                          hauteur_ + platform::GetSystemMetrics(platform::SM_CYCAPTION));
}

// The expression window keeps a pointer to this box, so it goes first.
TInputBox::~TInputBox() {
  delete fenetreExpression;
  fenetreExpression = nullptr;
}

void TInputBox::SetupWindow() {
  // Empty choices are skipped: "a;;b" gives two entries. The cut at 80 matches the one in
  // SauveSaisie.
  auto remplit = [](TChoiceCombo* c, std::string_view choix) {
    for (std::size_t a = 0; a < choix.size();) {
      std::size_t b = choix.find(';', a);
      if (b == std::string_view::npos) b = choix.size();
      if (b > a) c->addItem(platform::ToQString(choix.substr(a, std::min<std::size_t>(b - a, 80))));
      a = b + 1;
    }
    c->setCurrentIndex(0);
  };
  // These rows' reponse holds the list of choices until the first SauveSaisie replaces it with the
  // chosen text. The combos must therefore be filled before any save, and ChargeSaisie does not
  // refill them.
  if (listeChoix) remplit(listeChoix, dialogue->lignes[0].reponse.texte());
  if (listeFinale) {
    remplit(listeFinale, dialogue->lignes[static_cast<std::size_t>(nombreLignes + 1)].reponse.texte());
    // The final row is built even when hidden, so its place is reserved and ChargeSaisie can
    // simply show it later.
    if (!finaleAffichee) {
      listeFinale->hide();
      if (invites[0]) invites[0]->hide();
    }
  }
  listeDemandee = false;
  lignePrecedente = ligneCourante;
}

// Null outside 1 to nombreLignes, so callers may pass a line number they have not checked if they
// test the result.
TLineEdit* TInputBox::Champ(int ligne) const {
  return ligne >= 1 && ligne <= nombreLignes ? champs[static_cast<std::size_t>(ligne - 1)] : nullptr;
}

TBoxButton* TInputBox::Bouton(unsigned id) const {
  for (TBoxButton* b : boutons)
    if (b && b->Id() == id) return b;
  return nullptr;
}

bool TInputBox::LigneAExpressions(int ligne) const {
  return ligne >= 1 && ligne <= nombreLignes &&
         dialogue->lignes[static_cast<std::size_t>(ligne)].boutonsExpression != 0;
}

void TInputBox::Signale(unsigned message, Wparam wParam, Lparam lParam) {
  platform::SendMessage(fenetreFigure_->hwnd(), message, wParam, lParam);
}

// Sets ligneCourante before giving the focus, so that FocusLigne sees a return to the same line
// and restores the saved cursor instead of treating it as a new visit.
void TInputBox::ChargeSaisie() {
  saisieChargee = true;
  const int ligne = dialogue->ligneCourante;
  // A missing or out-of-range line falls back to the first: with 3 lines, 0 and 4 both give 1.
  ligneCourante = ligne == 0 || ligne > nombreLignes ? 1 : ligne;
  const bool avant = finaleAffichee;
  finaleAffichee = dialogue->ligneFinaleVisible != 0;
  for (int i = 1; i <= nombreLignes; ++i)
    Champ(i)->setText(platform::ToQString(dialogue->lignes[static_cast<std::size_t>(i)].reponse.texte()));
  // The final row can appear during input, when the dialogue turns it on; nothing here hides it
  // again.
  if (!avant && finaleAffichee && listeFinale) {
    listeFinale->show();
    if (invites[0]) invites[0]->show();
  }
  if (TFormulaStatic* p = invites[static_cast<std::size_t>(std::clamp(lignePrecedente, 0, 10))]) p->FixeCouleur(1);
  if (TLineEdit* c = Champ(ligneCourante)) c->setFocus(Qt::OtherFocusReason);
}

// Without a selection both bounds are the cursor position, which InsereExpression then treats as a
// plain insertion point.
void TInputBox::SauveSaisie() {
  saisieChargee = false;
  trigonel::TCreationDialog& r = *dialogue;
  r.ligneCourante = static_cast<std::uint8_t>(ligneCourante);
  if (TLineEdit* c = Champ(ligneCourante)) {
    const int debut = c->hasSelectedText() ? c->selectionStart() : c->cursorPosition();
    const int fin = c->hasSelectedText() ? c->selectionEnd() : c->cursorPosition();
    r.debutSelection = static_cast<std::uint16_t>(debut);
    r.finSelection = static_cast<std::uint16_t>(fin);
  }
  for (int i = 1; i <= nombreLignes; ++i)
    r.lignes[static_cast<std::size_t>(i)].reponse.affecte(
        Coupe(platform::FromQString(Champ(i)->text()), trigonel::kLongueurReponse));
  if (listeChoix) r.lignes[0].reponse.affecte(Coupe(platform::FromQString(listeChoix->currentText()), 80));
  // A hidden final row is not saved, so its reponse keeps the list of choices.
  if (listeFinale && finaleAffichee)
    r.lignes[static_cast<std::size_t>(nombreLignes + 1)].reponse.affecte(
        Coupe(platform::FromQString(listeFinale->currentText()), 80));
}

void TInputBox::FermeExpression() {
  if (!fenetreExpression) return;
  TExpressionWindow* f = fenetreExpression;
  // Cleared before the window is destroyed: if the focus returns to a field meanwhile, FocusLigne
  // calls this method again and must find nothing to close.
  fenetreExpression = nullptr;
  platform::DestroyWindow(f->hwnd());
}

// Runs whenever a field or combo receives the focus. It moves the highlight, decides the cursor
// and sets "E" for the new line.
void TInputBox::FocusLigne(int n) {
  saisieChargee = false;
  FermeExpression();
  if (boutons[0]) boutons[0]->hide();
  // Combo ids stop here, leaving the current line unchanged for the buttons that act on it.
  if (n == 0 || n > nombreLignes + 1) return;
  TLineEdit* champ = Champ(n);
  if (n == ligneCourante) {
    // The focus came back to the same line, for example after another window was active, so the
    // cursor returns to the end of the saved selection.
    if (champ) champ->setCursorPosition(dialogue->finSelection);
  } else {
    lignePrecedente = ligneCourante;
    if (TFormulaStatic* p = invites[static_cast<std::size_t>(std::clamp(lignePrecedente, 0, 10))]) p->FixeCouleur(1);
    if (champ) {
      // On arriving from another line for the first time the proposed answer is selected, so
      // typing replaces it; later visits put the cursor at the end. The line current at opening
      // takes the branch above and keeps its mark until it is entered from another line.
      bool& premiere = premiereVisite[static_cast<std::size_t>(n - 1)];
      if (premiere) {
        champ->selectAll();
        premiere = false;
      } else {
        champ->end(false);
      }
    }
    // Once "R" has asked for the list, a change of line asks again for that line's kind of data,
    // until WM_LISTEFERMEE.
    if (listeDemandee)
      Signale(WM_LISTESAISIE, dialogue->lignes[static_cast<std::size_t>(n)].genreDonnee, 0);
  }
  ligneCourante = n;
  if (TFormulaStatic* p = invites[static_cast<std::size_t>(std::clamp(n, 0, 10))]) p->FixeCouleur(4);
  if (boutons[0] && LigneAExpressions(n)) boutons[0]->show();
}

void TInputBox::Valide() {
  FermeExpression();
  int vide = 0;
  for (int i = 1; i <= nombreLignes && vide == 0; ++i)
    if (Champ(i)->text().isEmpty()) vide = i;
  if (vide != 0) {
    const bool change = vide != ligneCourante;
    // Must precede the save, which records the line in the dialogue and clears saisieChargee. The
    // focus on the box then makes WM_SETFOCUS reload, and ChargeSaisie goes to the empty line.
    ligneCourante = vide;
    SauveSaisie();
    if (change) platform::SetFocus(hwnd());
    common::AfficheBoiteRessources(6162, 6163, platform::MB_ICONEXCLAMATION);
    return;
  }
  SauveSaisie();
  if (TFormulaStatic* p = invites[static_cast<std::size_t>(std::clamp(ligneCourante, 0, 10))]) p->FixeCouleur(4);
  Signale(WM_FINSAISIE, 0, kSaisieOk);
}

void TInputBox::ActionBouton(unsigned id) {
  switch (id) {
    case kIdBoutonE:
      // Ignored while a result is already displayed. The result window is opened later, by
      // WM_EXPRESSIONPRETE.
      if (fenetreExpression || !LigneAExpressions(ligneCourante)) return;
      SauveSaisie();
      Signale(WM_FINSAISIE, 0, kSaisieExpression);
      return;
    case kIdBoutonR:
      FermeExpression();
      SauveSaisie();
      listeDemandee = true;
      // The clamp keeps the index inside the 12 entries the box uses.
      Signale(WM_LISTESAISIE, dialogue->lignes[static_cast<std::size_t>(std::clamp(ligneCourante, 0, 11))].genreDonnee, 0);
      return;
    case kIdBoutonAide:
      FermeExpression();
      SauveSaisie();
      Signale(WM_FINSAISIE, 0, kSaisieAide);
      return;
    case kIdBoutonAnnuler:
      // Cancelling does not save first, unlike the other buttons.
      FermeExpression();
      Signale(WM_FINSAISIE, 0, kSaisieAnnulee);
      return;
    case kIdBoutonOk: Valide(); return;
    default: return;
  }
}

// Tab moves round a ring: field, "E" if the line accepts expressions, "R", Aide, Annuler, Ok,
// final combo, choice combo, then the field again. Controls that are absent or hidden are passed
// over.
void TInputBox::Tabulation(QWidget* depuis) {
  std::vector<QWidget*> suite;
  for (TBoxButton* b : boutons)
    if (b && (b->Id() != kIdBoutonE || LigneAExpressions(ligneCourante))) suite.push_back(b);
  QWidget* champ = Champ(ligneCourante);
  const bool finale = listeFinale && finaleAffichee;
  // Where the ring goes after Ok: the final combo if shown, else the choice combo, else straight
  // back to the field.
  QWidget* apresBoutons = finale ? static_cast<QWidget*>(listeFinale)
                                 : (listeChoix ? static_cast<QWidget*>(listeChoix) : champ);
  QWidget* cible = nullptr;
  if (depuis == listeChoix) {
    cible = champ;
  } else if (depuis == listeFinale) {
    cible = listeChoix ? static_cast<QWidget*>(listeChoix) : champ;
  } else {
    const auto i = std::find(suite.begin(), suite.end(), depuis);
    // A control that is not one of the buttons is the answer field, so the next stop is the first
    // button.
    if (i == suite.end())
      cible = suite.empty() ? champ : suite.front();
    else
      cible = i + 1 == suite.end() ? apresBoutons : *(i + 1);
  }
  if (cible) cible->setFocus(Qt::TabFocusReason);
}

void TInputBox::InsereExpression(int numero) {
  if (!LigneAExpressions(ligneCourante) || numero < 1 || numero > 9) return;
  // Brings the dialogue's text and selection up to date, since the insertion works on them and not
  // on the field.
  SauveSaisie();
  trigonel::TCreationDialog& r = *dialogue;
  auto& ligne = r.lignes[static_cast<std::size_t>(ligneCourante)];
  const std::string reponse(ligne.reponse.texte());
  const std::string& texte = textesExpression[static_cast<std::size_t>(numero - 1)];
  // The selected characters count too, although they will be replaced. With a limit of 20, "2+x"
  // and "rac(a)" need 9; with the x selected the result is "2+rac(a)" and the cursor goes to 8.
  if (ligne.longueurMax >= reponse.size() + texte.size()) {
    // The bounds are held within the answer and in order, so substr cannot start past its end.
    const std::size_t debut = std::min<std::size_t>(r.debutSelection, reponse.size());
    const std::size_t fin = std::clamp<std::size_t>(r.finSelection, debut, reponse.size());
    ligne.reponse.affecte(reponse.substr(0, debut) + texte + reponse.substr(fin));
    r.debutSelection = r.finSelection = static_cast<std::uint16_t>(debut + texte.size());
  }
  // Run even when the template did not fit, which reloads the answer unchanged.
  ChargeSaisie();
}

// The expression's text is read from the dialogue, so it must be stored there before this message.
// When there is no result the focus just returns to the field.
void TInputBox::ExpressionPrete(bool prete) {
  if (!prete) {
    if (TLineEdit* c = Champ(ligneCourante)) c->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Placed against the box's top right corner: a box at (100, 80) and 300 wide puts it at (395,
  // 95).
  const QPoint coin = pos();
  fenetreExpression = new TExpressionWindow(this, std::string(dialogue->expression.texte()),
                                            coin.x() + width() - 5, coin.y() + 15);
  fenetreExpression->MakeWindow();
}

Lresult TInputBox::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  const int n = static_cast<int>(wParam);
  switch (message) {
    // Saving on leaving and reloading on return lets another window change the dialogue meanwhile
    // and have the change appear in the fields.
    case platform::WM_ACTIVATE:
      if (wParam == platform::WA_INACTIVE)
        SauveSaisie();
      else
        ChargeSaisie();
      return 0;
    case platform::WM_SETFOCUS:
      // The flag avoids a second load when activation has just done one.
      if (!saisieChargee) ChargeSaisie();
      return 0;
    case platform::WM_CLOSE:
      ActionBouton(kIdBoutonAnnuler);
      return 0;
    case WM_CHAMPFOCUS: FocusLigne(n); return 0;
    case WM_SAISIEENTREE:
      // Enter on a button performs that button's action; on an answer field it validates the box.
      if (n >= static_cast<int>(kIdBoutonE) && n <= static_cast<int>(kIdBoutonOk))
        ActionBouton(wParam);
      else
        Valide();
      return 0;
    case WM_SAISIETAB: {
      // Turns the sender's id back into its control, the form Tabulation needs to find the place
      // in the ring.
      QWidget* depuis = n == static_cast<int>(kIdChoix)    ? static_cast<QWidget*>(listeChoix)
                        : n == static_cast<int>(kIdFinale) ? static_cast<QWidget*>(listeFinale)
                        : n >= static_cast<int>(kIdBoutonE) && n <= static_cast<int>(kIdBoutonOk)
                            ? static_cast<QWidget*>(Bouton(wParam))
                            : static_cast<QWidget*>(Champ(n));
      Tabulation(depuis);
      return 0;
    }
    case WM_SAISIEECHAP: ActionBouton(kIdBoutonAnnuler); return 0;
    case WM_SAISIEAIDE:
      if (dialogue->commandeAide != 0) ActionBouton(kIdBoutonAide);
      return 0;
    case WM_SAISIEHAUT:
    case WM_SAISIEBAS: {
      if (nombreChamps == 0) return 0;
      int cible = message == WM_SAISIEHAUT ? n - 1 : n + 1;
      if (cible < 1) cible = nombreChamps;
      if (cible > nombreChamps) cible = 1;
      Champ(cible)->setFocus(Qt::OtherFocusReason);
      return 0;
    }
    case WM_BOUTONEXPRESSION: InsereExpression(n); return 0;
    case WM_EXPRESSIONPRETE: ExpressionPrete(wParam != 0); return 0;
    case WM_EXPRESSIONFERMEE:
      FermeExpression();
      if (TLineEdit* c = Champ(ligneCourante)) c->setFocus(Qt::OtherFocusReason);
      return 0;
    case WM_LISTEFERMEE: listeDemandee = false; return 0;
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::Rect r;
      platform::GetClientRect(hwnd(), &r);
      platform::FillRect(dc, r, static_cast<platform::Hbrush>(platform::GetStockObject(platform::LTGRAY_BRUSH)));
      if (entete) {
        // Each frame lies 2 pixels inside the one before: tops at 5, 7 and 9, bottoms at 36, 34
        // and 32, with the middle one in a different colour.
        for (int k = 0; k < 3; ++k)
          scribano::DESSINERECTANGLE(dc, kMarge + k * 2, kMarge + k * 2, r.right - kMarge - k * 2,
                                     kMarge + 25 + 2 * kEcart - k * 2, 1, k == 1 ? 15 : 8);
      }
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    default: return DefaultProc(message, wParam, lParam);
  }
}

}  // namespace velmaris
