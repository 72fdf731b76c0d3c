/*
 * Records the credits once as a metafile and shows them in a fixed-size window that replays the
 * picture on each paint. The layout flows downwards: each panel starts from the bottom of the one
 * before, computed from measured font heights. The window does not close itself; a close command
 * or the loss of activation posts a request to the main window. Its destructor then releases the
 * window and the picture.
 */
#include "framework/program/about_box.h"

#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Hdc;

// The text is a view, so it must outlive the call that draws it; the literals used here do.
struct LigneCredit {
  std::string_view texte;  // Windows-1252, with the text library's mark-up
  std::uint8_t taille;
};

// A panel framed by a white rectangle of width 2 and a grey and black edge below and right.
void EncadrePanneau(Hdc dc, int x1, int y1, int x2, int y2) {
  // The edges lie outside the rectangle, up to 3 pixels beyond x2 and y2: a panel ending at 386
  // reaches 389. Leave that room when placing a neighbour.
  scribano::DESSINERECTANGLE(dc, x1, y1, x2, y2, 2, 15);
  scribano::DESSINESEGMENT(dc, x1 + 2, y2 + 2, x2 + 2, y2 + 2, 1, 8);
  scribano::DESSINESEGMENT(dc, x2 + 2, y1 + 2, x2 + 2, y2 + 2, 1, 8);
  scribano::DESSINESEGMENT(dc, x1 + 1, y2 + 3, x2 + 3, y2 + 3, 1, 0);
  scribano::DESSINESEGMENT(dc, x2 + 3, y1 + 1, x2 + 3, y2 + 3, 1, 0);
}

// Returns the y where a next line would start, which the caller uses to size the frame and place
// the next panel.
int EcritLignes(Hdc dc, std::initializer_list<LigneCredit> lignes, int y) {
  for (const LigneCredit& l : lignes) {
    // The size is selected before LARG and HAUT are read, because both measure the current font.
    // With a height of 13, the next line starts 16 pixels lower.
    scribano::SELECTFONTTAILLE(dc, l.taille);
    scribano::EMESSGSTYLE(dc, l.texte, scribano::LARG(), y, 0, 0);
    y += scribano::HAUT() + 3;
  }
  return y;
}

}  // namespace

// The caller owns the returned picture and must delete it.
platform::Hmetafile EnregistreCredits() {
  const Hdc dc = platform::CreateMetaFile();
  // Without a transparent background, the second drawing of the name would wipe out the shadow
  // under it.
  platform::SetBkMode(dc, platform::TRANSPARENT);

  // Title panel: the name with its shadow, the version and its date.
  scribano::SELECTFONTTAILLEETTYPE(dc, 4, 2);
  // Measured while the large title font is selected; the switch to size 0 below would give another
  // height.
  const int hautTitre = scribano::HAUT();
  // The shadow is drawn first, 2 pixels right and down, so that the name in colour 15 covers it.
  scribano::SETTEXTECOUL(dc, 4);
  scribano::EMESSG(dc, "VELMARIS ", 130, 9);
  scribano::SETTEXTECOUL(dc, 15);
  scribano::EMESSG(dc, "VELMARIS ", 128, 7);
  scribano::SELECTFONTTAILLE(dc, 0);
  scribano::SETTEXTECOUL(dc, 4);
  const int y1 = 7 + hautTitre + 8;
  scribano::EMESSG(dc, "        Version 1", 145, y1);
  scribano::EMESSG(dc, "       (Juin 1998)", 145, y1 + scribano::HAUT() + 2);
  const int basTitre = y1 + 2 * scribano::HAUT() + 10;
  scribano::DESSINERECTANGLE(dc, 6, 2, 388, basTitre, 1, 12);
  scribano::DESSINERECTANGLE(dc, 8, 4, 386, basTitre - 2, 2, 15);
  scribano::DESSINESEGMENT(dc, 10, basTitre + 2, 390, basTitre + 2, 4, 7);
  scribano::DESSINESEGMENT(dc, 390, 6, 390, basTitre + 2, 4, 7);

  // First credit panel: what the program is and what it is made of. Marked-up lines are in
  // size 0, where the mark-up's normal font is the line's own.
  scribano::SELECTFONTTYPE(dc, 0);
  // Colour 4 is still selected from the version lines and would carry over into the credits.
  scribano::SETTEXTECOUL(dc, 0);
  const int haut1 = basTitre + 16;
  int y = EcritLignes(
      dc,
      {{platform::Ansi<"$gT$Nuteur de $gG$Néométrie dans l'$gE$Nspace">(), 0},
       {platform::Ansi<"Exercices d'intersections et de constructions dans les">(), 1},
       {platform::Ansi<"tétraèdres, les pyramides, les cubes et les prismes,">(), 1},
       {platform::Ansi<"avec un exemple guidé.">(), 1},
       {platform::Ansi<"Figures par TRIGONEL, textes et formules par SCRIBANO.">(), 1}},
      haut1 + 8);
  // The frame comes after the text because its bottom depends on the y that EcritLignes returned.
  EncadrePanneau(dc, 6, haut1, 386, y + 6);

  // Second credit panel: the makers and where to write to them.
  const int haut2 = y + 20;
  y = EcritLignes(
      dc,
      {{platform::Ansi<"$gC$Nonception et $gR$Néalisation : l'$gA$Ntelier Velmaris">(), 0},
       {platform::Ansi<"Textes et exercices : l'équipe pédagogique du projet,">(), 1},
       {platform::Ansi<"avec les enseignants qui les ont essayés en classe.">(), 1},
       {platform::Ansi<"Atelier Velmaris, 1 place des Polyèdres, 00000 Solide">(), 1},
       {platform::Ansi<"Courrier électronique : contact@velmaris.example">(), 1}},
      haut2 + 8);
  EncadrePanneau(dc, 6, haut2, 386, y + 6);

  scribano::SELECTFONTTAILLE(dc, 0);
  // Closing ends the recording and yields the picture; dc must not be drawn on after this.
  const platform::Hmetafile image = platform::CloseMetaFile(dc);
  scribano::SETFONTTAILLE(0);
  return image;
}

TAboutWindow::TAboutWindow(TutorWindow* principale)
    : TutorWindow(principale, GenreFenetre::Popup), ImageCredits(EnregistreCredits()),
      principale_(principale) {
  // With CustomizeWindowHint the title bar holds just what is listed, so there is no minimise or
  // maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Qt skips its own background erase, which obliges the paint handler to fill the whole area it
  // is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  platform::SetWindowText(hwnd(), "A propos d' VELMARIS");
  // Centres the box: on a 1024 by 768 screen, x is 312 and y is 197.
  const int x = (platform::GetSystemMetrics(platform::SM_CXSCREEN) - kLargeurAPropos) / 2;
  const int y = (platform::GetSystemMetrics(platform::SM_CYSCREEN) - kHauteurAPropos) / 2;
  PlaceFenetreAvecLegende(this, x, y, kLargeurAPropos, kHauteurAPropos);
  // Fixed after the placement, when size() is final. The picture has fixed coordinates and would
  // not follow a resize.
  setFixedSize(size());
}

TAboutWindow::~TAboutWindow() {
  // The window goes before the picture, so no paint can replay a deleted metafile.
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  if (ImageCredits) platform::DeleteMetaFile(ImageCredits);
}

// Posted rather than sent, because the main window answers by disposing of this object while its
// handler could still be running. The code travels in the high word of lParam. A deactivation can
// follow a close command, so the request may arrive more than once.
void TAboutWindow::DemandeFermeture() {
  if (principale_ && principale_->hwnd())
    platform::PostMessage(principale_->hwnd(), platform::WM_COMMAND, kCommandeAPropos,
                          platform::MakeLong(0, kCodeFermeAPropos));
}

platform::Lresult TAboutWindow::WindowProc(unsigned message, platform::Wparam wParam,
                                           platform::Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::FillRect(dc, ps.paint, platform::GetStockObject(platform::LTGRAY_BRUSH));
      scribano::DESSINERECTANGLE(dc, 0, 0, width() - 2, height() - 2, 2, 7);
      platform::PlayMetaFile(dc, ImageCredits);
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_SYSCOMMAND:
      // The system uses the low four bits of this wParam itself, so they are masked off: 0xF063
      // still counts as 0xF060. Returning 0 keeps the default handling from closing the window
      // here.
      if ((wParam & 0xFFF0) == platform::SC_CLOSE) {
        DemandeFermeture();
        return 0;
      }
      return DefaultProc(message, wParam, lParam);
    case platform::WM_ACTIVATE:
      if (wParam == platform::WA_INACTIVE) DemandeFermeture();
      return DefaultProc(message, wParam, lParam);
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

}  // namespace velmaris
