#pragma once

#include <QPointer>
#include <QWidget>

#include "framework/figure_host/figure_host_window.h"

namespace velmaris {

class TTutorFigureWindow;

// The caption of a figure window inside its exercise window: the window's title on the active
// or inactive caption colour, and a box that maximises it within the limits it gives in
// WM_GETMINMAXINFO (lParam the key of a lent platform::MinMaxInfo) and restores it.
class TFigureCaptionFrame : public QWidget {
 public:
  TFigureCaptionFrame(QWidget* parent, const platform::Rect& rectangle);
  void SetClient(TTutorFigureWindow* client);
  bool Maximisee() const { return maximisee_; }
  // Maximises or restores, as the box does.
  void BasculeMaximisation();
  static int HauteurLegende();
  QRect RectangleBoite() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void PlaceClient();
  TTutorFigureWindow* client_ = nullptr;
  QRect normale_;
  bool maximisee_ = false;
};

// wParam of a mouse message that the figure window passes on to its exercise window.
inline constexpr platform::Wparam kSourisRelayee = 40;

// The figure window of an exercise: a captioned child of the exercise window that owns its
// figure, marks its caption while it has the focus, stays inside its parent when maximised and
// passes its mouse messages on to the exercise window.
class TTutorFigureWindow : public TFigureHostWindow {
 public:
  TTutorFigureWindow(QWidget* parent, trigonel::TFigure* figure, std::string_view titre,
                     const platform::Rect& rectangle);
  ~TTutorFigureWindow() override;

  // Refused, with a message, while the figure-text editor is open.
  bool CanClose() override;
  // The caption without the focus mark, for the titles of the windows opened around the figure.
  std::string Legende() const override;
  TFigureCaptionFrame* Cadre() const { return cadre_.data(); }
  // Closes every window opened around the figure.
  void FermeAnnexesFigure();

  bool legendeMarquee = false;
  bool possedeFigure = true;

 protected:
  void FermeAnnexes(bool demandeEnregistrement);

 private:
  QPointer<TFigureCaptionFrame> cadre_;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
};

}  // namespace velmaris
