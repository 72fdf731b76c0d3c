/*
 * Turns scroll bar actions and wheel notches into WM_VSCROLL messages for the window, and carries
 * out the scrolling when the window hands them back through VScroll. The changes of position go
 * through ScrollTo, which clamps, shifts the child controls, invalidates the window and brings the
 * bar into line. XPos and YPos are the reference: the bar only mirrors YPos and is set back to it
 * after each of its own actions.
 */
#include "framework/base/scroller.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "platform/desktop.h"
#include "platform/window.h"

namespace velmaris {

using platform::Wparam;

// Units below 1 become 1 because Page and the wheel handling divide by YUnit.
TutorScroller::TutorScroller(TutorWindow& fenetre, int xUnit, int yUnit, int xRange, int yRange)
    : QObject(&fenetre),
      XUnit(std::max(1, xUnit)),
      YUnit(std::max(1, yUnit)),
      fenetre_(fenetre),
      barre_(new QScrollBar(Qt::Vertical, &fenetre)) {
  barre_->setFocusPolicy(Qt::NoFocus);
  connect(barre_, &QAbstractSlider::actionTriggered, this, [this](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: Demande(platform::SB_LINEDOWN, 0); break;
      case QAbstractSlider::SliderSingleStepSub: Demande(platform::SB_LINEUP, 0); break;
      case QAbstractSlider::SliderPageStepAdd: Demande(platform::SB_PAGEDOWN, 0); break;
      case QAbstractSlider::SliderPageStepSub: Demande(platform::SB_PAGEUP, 0); break;
      case QAbstractSlider::SliderToMinimum: Demande(platform::SB_TOP, 0); break;
      case QAbstractSlider::SliderToMaximum: Demande(platform::SB_BOTTOM, 0); break;
      case QAbstractSlider::SliderMove:
        // While suivi_ is set, Demande sends no SB_ENDSCROLL, so a drag is one long scroll for the
        // window. The release clears it before the last request, which therefore does get its
        // SB_ENDSCROLL.
        suivi_ = true;
        Demande(platform::SB_THUMBTRACK, barre_->sliderPosition());
        break;
      default: break;
    }
    // The window decides where the view goes; the bar shows it.
    if (barre_) barre_->setSliderPosition(YPos);
  });
  connect(barre_, &QAbstractSlider::sliderReleased, this, [this] {
    suivi_ = false;
    Demande(platform::SB_THUMBPOSITION, barre_->sliderPosition());
  });
  fenetre.installEventFilter(this);
  SetRange(xRange, yRange);
  PlaceBarre();
}

TutorScroller::~TutorScroller() {
  fenetre_.removeEventFilter(this);
  delete barre_.data();
}

void TutorScroller::SetRange(int xRange, int yRange) {
  XRange = std::max(0, xRange);
  YRange = std::max(0, yRange);
  // A shrunken range pulls the position in: YPos 40 with a new YRange of 25 scrolls to 25.
  // ScrollTo returns early when the position is unchanged, so the bar still needs its own update
  // for the new range.
  ScrollTo(XPos, YPos);
  MetAJourBarre();
}

void TutorScroller::ScrollTo(int x, int y) {
  x = std::clamp(x, 0, XRange);
  y = std::clamp(y, 0, YRange);
  if (x == XPos && y == YPos) return;
  const QPoint delta((XPos - x) * XUnit, (YPos - y) * YUnit);
  XPos = x;
  YPos = y;
  // The child controls go with the document, as the system's scrolling moves them.
  for (QObject* o : fenetre_.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // The bar stays at its edge, and child objects that are windows of their own are not part of
    // the document.
    if (!w || w == barre_ || w->isWindow()) continue;
    w->move(w->pos() + delta);
  }
  platform::InvalidateRect(fenetre_.hwnd(), nullptr, true);
  MetAJourBarre();
}

void TutorScroller::VScroll(Wparam code, platform::Lparam lParam) {
  switch (code) {
    case platform::SB_LINEUP: ScrollBy(0, -1); break;
    case platform::SB_LINEDOWN: ScrollBy(0, 1); break;
    case platform::SB_PAGEUP: ScrollBy(0, -Page()); break;
    case platform::SB_PAGEDOWN: ScrollBy(0, Page()); break;
    case platform::SB_THUMBPOSITION:
    case platform::SB_THUMBTRACK:
      ScrollTo(XPos, static_cast<std::int16_t>(platform::LoWord(lParam)));
      break;
    case platform::SB_TOP: ScrollTo(XPos, 0); break;
    case platform::SB_BOTTOM: ScrollTo(XPos, YRange); break;
    default: break;
  }
}

platform::Rect TutorScroller::VersClient(const platform::Rect& r) const {
  const platform::Point d = Decalage();
  return {r.left - d.x, r.top - d.y, r.right - d.x, r.bottom - d.y};
}

bool TutorScroller::eventFilter(QObject* cible, QEvent* e) {
  if (cible != &fenetre_) return false;
  if (e->type() == QEvent::Resize) {
    PlaceBarre();
    MetAJourBarre();
  } else if (e->type() == QEvent::Wheel && YRange > 0) {
    // Qt counts 120 per wheel notch. A smaller turn gives 0 and scrolls nothing, but the event is
    // still consumed.
    const int crans = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
    // A notch covers about 48 pixels and at least one line: YUnit 16 gives 3 lines, so two notches
    // send six line messages and then a single SB_ENDSCROLL.
    const int lignes = std::max(1, 48 / YUnit);
    for (int i = 0; i < std::abs(crans) * lignes; ++i)
      platform::SendMessage(fenetre_.hwnd(), platform::WM_VSCROLL,
                            crans > 0 ? platform::SB_LINEUP : platform::SB_LINEDOWN, 0);
    if (crans != 0)
      platform::SendMessage(fenetre_.hwnd(), platform::WM_VSCROLL, platform::SB_ENDSCROLL, 0);
    return true;
  }
  return false;
}

void TutorScroller::Demande(Wparam code, int position) {
  const platform::Hwnd h = fenetre_.hwnd();
  platform::SendMessage(h, platform::WM_VSCROLL, code,
                        platform::MakeLong(static_cast<std::uint16_t>(position), 0));
  if (!suivi_ && platform::IsWindow(h))
    platform::SendMessage(h, platform::WM_VSCROLL, platform::SB_ENDSCROLL, 0);
}

void TutorScroller::PlaceBarre() {
  if (!barre_) return;
  const int largeur = platform::GetSystemMetrics(platform::SM_CXVSCROLL);
  barre_->setGeometry(fenetre_.width() - largeur, 0, largeur, fenetre_.height());
}

void TutorScroller::MetAJourBarre() {
  if (!barre_) return;
  // Without the blocker, setRange and setValue would announce the change to whoever listens to the
  // bar.
  const QSignalBlocker bloque(barre_);
  barre_->setRange(0, YRange);
  barre_->setPageStep(Page());
  barre_->setValue(YPos);
  // As the system's scroll bars, an empty range hides the bar.
  barre_->setVisible(YRange > 0);
}

// Whole lines in view, 300 pixels at YUnit 16 giving 18. The minimum of 1 keeps paging moving in a
// very low window.
int TutorScroller::Page() const { return std::max(1, fenetre_.height() / YUnit); }

}  // namespace velmaris
