// The windows around a figure that the figure window opens but does not build itself: the
// style palette, the object information, piloting-step and history windows and the two
// editors. Until a window is built here, its command finds it cannot be made.
#include "framework/figure_host_window.h"

namespace velmaris {

TutorWindow* TFigureHostWindow::CreeFenetreStyle() { return nullptr; }

TutorWindow* TFigureHostWindow::CreeFenetreInfo(const std::string&, int, int, int) { return nullptr; }

TutorWindow* TFigureHostWindow::CreeFenetrePas(double, int, int, int) { return nullptr; }

void TFigureHostWindow::ActualiseFenetrePas(double, int) {}

TutorWindow* TFigureHostWindow::CreeFenetreHistorique(const std::string&, bool) { return nullptr; }

void TFigureHostWindow::ActualiseFenetreHistorique(const std::string&, bool) {}

TutorWindow* TFigureHostWindow::CreeEditeurTexte(const std::string&, const std::string&) { return nullptr; }

std::string TFigureHostWindow::TexteEditeur() { return {}; }

void TFigureHostWindow::MontreLigneEditeur(int) {}

TutorWindow* TFigureHostWindow::CreeEditeurCommentaire(const std::string&, const std::string&) { return nullptr; }

std::string TFigureHostWindow::TexteCommentaire() { return {}; }

}  // namespace velmaris
