#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

namespace velmaris {

// The class library's scroller: a window's view on a larger document, counted in units of
// XUnit by YUnit pixels, with positions 0..XRange and 0..YRange. Only the vertical direction
// has a scroll bar; it lies along the right edge of the window's client area.
//
// The bar tells the window what it asks by WM_VSCROLL (an SB_ code, the thumb's position in
// lParam's low word) followed by WM_VSCROLL SB_ENDSCROLL, as Windows' scroll bars do; so does
// the mouse wheel over the window. The window's handler does what it must before scrolling
// and then calls VScroll, the class library's handling. Scrolling moves the window's child
// controls with the document and repaints the window.
class TutorScroller : public QObject {
 public:
  TutorScroller(TutorWindow& fenetre, int xUnit, int yUnit, int xRange, int yRange);
  ~TutorScroller() override;

  // Ranges below 0 are 0; the position is kept within them.
  void SetRange(int xRange, int yRange);
  void ScrollTo(int x, int y);
  void ScrollBy(int dx, int dy) { ScrollTo(XPos + dx, YPos + dy); }
  void VScroll(platform::Wparam code, platform::Lparam lParam);

  // The scroll offsets in pixels.
  platform::Point Decalage() const { return {XPos * XUnit, YPos * YUnit}; }
  // The document rectangle r as it lies in the client area.
  platform::Rect VersClient(const platform::Rect& r) const;

  QScrollBar* Barre() const { return barre_; }

  int XUnit, YUnit;
  int XRange = 0, YRange = 0;
  int XPos = 0, YPos = 0;

 protected:
  bool eventFilter(QObject* cible, QEvent* e) override;

 private:
  void Demande(platform::Wparam code, int position);
  void PlaceBarre();
  void MetAJourBarre();
  int Page() const;

  TutorWindow& fenetre_;
  QPointer<QScrollBar> barre_;
  bool suivi_ = false;  // the thumb is being dragged
};

}  // namespace velmaris
