#include "framework/figure_host/tutor_figure_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>

#include "framework/editors/figure_text_window.h"
#include "framework/base/icons.h"
#include "framework/base/private_messages.h"
#include "framework/base/styled_dialogs.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/qt_text.h"
#include "record/figure_record.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

constexpr std::string_view kMarqueFocus = "\xA4@\xA4 ";

// The system's caption colours: active, inactive, and their texts.
const QColor kLegendeActive(0, 0, 128);
const QColor kLegendeInactive(255, 255, 255);
const QColor kTexteActif(255, 255, 255);
const QColor kTexteInactif(0, 0, 0);

TFigureCaptionFrame* NouveauCadre(QWidget* parent, const platform::Rect& rectangle) {
  return new TFigureCaptionFrame(parent, rectangle);
}

}  // namespace

TFigureCaptionFrame::TFigureCaptionFrame(QWidget* parent, const platform::Rect& r) : QWidget(parent) {
  setProperty(platform::qt::kFrameProperty, true);
  setAutoFillBackground(false);
  normale_ = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  setGeometry(normale_);
}

int TFigureCaptionFrame::HauteurLegende() { return platform::GetSystemMetrics(platform::SM_CYCAPTION); }

QRect TFigureCaptionFrame::RectangleBoite() const {
  const int h = HauteurLegende();
  return QRect(width() - h - 1, 1, h - 1, h - 2);
}

void TFigureCaptionFrame::SetClient(TTutorFigureWindow* client) {
  client_ = client;
  client_->installEventFilter(this);
  PlaceClient();
}

void TFigureCaptionFrame::PlaceClient() {
  if (!client_) return;
  const int h = HauteurLegende();
  client_->setGeometry(0, h, width(), std::max(1, height() - h));
}

void TFigureCaptionFrame::resizeEvent(QResizeEvent*) { PlaceClient(); }

void TFigureCaptionFrame::BasculeMaximisation() {
  if (!client_) return;
  if (maximisee_) {
    maximisee_ = false;
    setGeometry(normale_);
  } else {
    normale_ = geometry();
    // The window tells where and how large it becomes.
    platform::MinMaxInfo limites;
    if (QWidget* p = parentWidget()) limites.maxSize = {p->width(), p->height()};
    limites.maxTrackSize = limites.maxSize;
    {
      PretMessage pret(&limites);
      client_->Send(platform::WM_GETMINMAXINFO, 0, pret.Cle());
    }
    maximisee_ = true;
    setGeometry(limites.maxPosition.x, limites.maxPosition.y, limites.maxSize.x, limites.maxSize.y);
  }
  update();
}

void TFigureCaptionFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = HauteurLegende();
  const bool active = client_ && client_->legendeMarquee;
  p.fillRect(QRect(0, 0, width(), h), active ? kLegendeActive : kLegendeInactive);
  p.setPen(Qt::black);
  p.drawRect(QRect(0, 0, width() - 1, h - 1));
  if (client_) {
    p.setPen(active ? kTexteActif : kTexteInactif);
    const QRect texte(4, 0, RectangleBoite().left() - 8, h);
    p.drawText(texte, Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine,
               platform::ToQString(platform::GetWindowText(client_->hwnd())));
  }
  // The maximise box: an arrow up, or up and down once maximised.
  const QRect b = RectangleBoite();
  p.fillRect(b, QColor(192, 192, 192));
  p.setPen(Qt::black);
  p.drawRect(b.adjusted(0, 0, -1, -1));
  p.setBrush(Qt::black);
  const QPoint c = b.center();
  const int a = std::max(2, b.height() / 4);
  if (maximisee_) {
    p.drawPolygon(QPolygon({QPoint(c.x() - a, c.y() - 1), QPoint(c.x() + a, c.y() - 1), QPoint(c.x(), c.y() - a - 1)}));
    p.drawPolygon(QPolygon({QPoint(c.x() - a, c.y() + 1), QPoint(c.x() + a, c.y() + 1), QPoint(c.x(), c.y() + a + 1)}));
  } else {
    p.drawPolygon(QPolygon({QPoint(c.x() - a, c.y() + a / 2), QPoint(c.x() + a, c.y() + a / 2), QPoint(c.x(), c.y() - a / 2 - 1)}));
  }
}

void TFigureCaptionFrame::mousePressEvent(QMouseEvent* e) {
  if (!client_) return;
  if (e->button() == Qt::LeftButton && RectangleBoite().contains(e->position().toPoint())) {
    BasculeMaximisation();
    return;
  }
  // A click on the caption gives the window the focus, as the system does.
  platform::SetFocus(client_->hwnd());
}

void TFigureCaptionFrame::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && e->position().y() < HauteurLegende() &&
      !RectangleBoite().contains(e->position().toPoint()))
    BasculeMaximisation();
}

bool TFigureCaptionFrame::eventFilter(QObject* objet, QEvent* e) {
  if (objet == client_) {
    switch (e->type()) {
      case QEvent::WindowTitleChange: update(); break;
      case QEvent::ShowToParent: show(); break;
      case QEvent::HideToParent: hide(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(objet, e);
}

TTutorFigureWindow::TTutorFigureWindow(QWidget* parent, trigonel::TFigure* figure,
                                       std::string_view titre, const platform::Rect& rectangle)
    : TFigureHostWindow(NouveauCadre(parent, rectangle), figure, titre, rectangle) {
  cadre_ = static_cast<TFigureCaptionFrame*>(parentWidget());
  cadre_->SetClient(this);
  // The frame goes with its window, however that one is destroyed.
  QObject::connect(this, &QObject::destroyed, cadre_, &QObject::deleteLater);
}

TTutorFigureWindow::~TTutorFigureWindow() {
  if (cadre_) {
    removeEventFilter(cadre_);
    cadre_->hide();
  }
  FermeAnnexes(false);
  if (possedeFigure && figure) {
    figure->fenetre = {};
    trigonel::DETRUITFIGUREVU(figure);
    figure = nullptr;
  }
}

std::string TTutorFigureWindow::Legende() const {
  const std::string legende = platform::GetWindowText(hwnd());
  if (legendeMarquee && legende.starts_with(kMarqueFocus)) return legende.substr(kMarqueFocus.size());
  return legende;
}

bool TTutorFigureWindow::CanClose() {
  if (!editeurTexte) return true;
  AfficheMessage(platform::Ansi<"fermez la fenêtre de\rl'éditeur de texte.">(), "Avant de fermer,", IDI_HAND);
  return false;
}

void TTutorFigureWindow::FermeAnnexesFigure() {
  // The lists, the history and the editors grey the figure menu while they are open: closed
  // all at once here, they give it back as their own closing does.
  const bool menuGrise = fenetreRappel || listeSelection || listeOptions || fenetreHistorique || editeurTexte ||
                         editeurCommentaire;
  // The figure shows every object again, as the history's Annuler leaves it.
  if (fenetreHistorique && figure) trigonel::ABANDONNEHISTORIQUE(figure);
  FermeAnnexes(true);
  if (menuGrise) platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureActive, 0);
}

void TTutorFigureWindow::FermeAnnexes(bool demandeEnregistrement) {
  // A changed figure text would be lost with its editor: the user may save it first.
  if (demandeEnregistrement)
    if (auto* editeur = dynamic_cast<TFigureTextWindow*>(editeurTexte)) editeur->ProposeEnregistrementAvantFermeture();
  FermeBoiteSaisie();
  FermeFenetreStyle();
  FermePopup(fenetreRappel);
  FermePopup(listeSelection);
  FermePopup(listeOptions);
  for (TutorWindow** popup : {&fenetreInfo, &fenetrePas, &fenetreHistorique, &editeurTexte, &editeurCommentaire})
    FermePopup(*popup);
}

Lresult TTutorFigureWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP:
    case platform::WM_MOUSEMOVE: {
      const platform::Hwnd moi = hwnd();
      const platform::Hwnd parent = platform::GetParent(moi);
      TFigureHostWindow::WindowProc(message, wParam, lParam);
      if (platform::IsWindow(parent)) platform::SendMessage(parent, message, kSourisRelayee, lParam);
      return 0;
    }
    case platform::WM_SETFOCUS:
      if (!legendeMarquee) {
        legendeMarquee = true;
        const std::string legende = platform::GetWindowText(hwnd()).substr(0, 80);
        platform::SetWindowText(hwnd(), std::string(kMarqueFocus) + legende);
      }
      return DefaultProc(message, wParam, lParam);
    case platform::WM_KILLFOCUS:
      if (legendeMarquee) {
        legendeMarquee = false;
        const std::string legende = platform::GetWindowText(hwnd()).substr(0, 80);
        const std::size_t blanc = legende.find(' ');
        platform::SetWindowText(hwnd(), blanc == std::string::npos ? legende : legende.substr(blanc + 1));
      }
      return DefaultProc(message, wParam, lParam);
    case platform::WM_GETMINMAXINFO:
      // Maximised, it covers its exercise window exactly.
      if (auto* limites = RecordPrete<platform::MinMaxInfo>(lParam)) {
        if (QWidget* exercice = cadre_ ? cadre_->parentWidget() : nullptr) {
          limites->maxSize = {exercice->width(), exercice->height()};
          limites->maxTrackSize = limites->maxSize;
        }
        limites->maxPosition = {0, 0};
      }
      return 0;
    case platform::WM_CLOSE:
      if (CanClose()) return DefaultProc(message, wParam, lParam);
      return 0;
    default: return TFigureHostWindow::WindowProc(message, wParam, lParam);
  }
}

}  // namespace velmaris
