/*
 * Shows a report in a scrolling window where its entries can be edited, selected, copied and
 * printed. The constructor lays the entries out once in document pixels; painting, hit tests and
 * the placing of edits then use the scroller's offset to reach client positions. An entry's text
 * has two homes, the report and an edit that exists while its area is near the window, so
 * RangeTexte must carry the text back before an edit is deleted or the report is read. Long lines
 * are shown split by invisible marks, which are taken out on the way back. Closing goes through
 * the main window when there is one.
 */
#include "framework/pupil_work/report_window.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "framework/base/program_strings.h"
#include "framework/pupil_work/report_printout.h"
#include "framework/base/routines.h"
#include "framework/editors/search_edit_window.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/qt_text.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// Pixels per line of entry text. The constructor's layout and the edit heights in MetAJourEditions
// both multiply it by NbLignes, so they must keep sharing it: 3 lines give an area 72 pixels high.
constexpr int kLigneTexte = 24;
// Hundredths of a millimetre per picture unit on the clipboard.
constexpr int kEchellePressePapiers = 27;

// The right and bottom edges are outside, so bands that touch share no point and an empty
// rectangle holds none. EntreeSousPoint relies on the latter for entries without a picture.
bool Contient(const platform::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The edit lays out a paragraph whole at each key: a paragraph of tens of thousands of
// characters would take tens of milliseconds a key. A long line is therefore shown as
// paragraphs of at most kParagrapheMax characters, cut after a blank where there is one; the
// first of each pair ends with kSuite, an invisible mark, and the pair stands for one line of
// the text.
constexpr int kParagrapheMax = 1000;
constexpr QChar kSuite(0x200B);

// Callers pass positions such as p - 2 near the start of the text; a negative one counts as no
// mark.
bool EstSuite(const QTextDocument* d, int position) {
  return position >= 0 && d->characterAt(position) == kSuite;
}

// The text shown for the report's text (lines separated by LF).
QString VersParagraphes(const QString& texte) {
  QString sortie;
  sortie.reserve(texte.size() + texte.size() / kParagrapheMax * 2 + 2);
  qsizetype debut = 0;
  // The bound is inclusive so that an empty text, or the empty line after a final LF, still gets
  // its pass; the last pass sets debut to size + 1 and ends the loop.
  while (debut <= texte.size()) {
    qsizetype fin = texte.indexOf(QChar('\n'), debut);
    if (fin < 0) fin = texte.size();
    qsizetype p = debut;
    while (fin - p > kParagrapheMax) {
      const qsizetype blanc = texte.lastIndexOf(QChar(' '), p + kParagrapheMax - 1);
      // A blank counts only in the second half of the piece, which keeps pieces above 500
      // characters. With the last blank at p + 700 the cut falls at p + 701, the blank staying in
      // the first piece; with none, or one at p + 200, it falls at p + 1000. A line of 2500
      // characters without blanks becomes pieces of 1000, 1000 and 500.
      const qsizetype coupe = blanc >= p + kParagrapheMax / 2 ? blanc + 1 : p + kParagrapheMax;
      sortie += QStringView(texte).mid(p, coupe - p);
      sortie += kSuite;
      sortie += QChar('\n');
      p = coupe;
    }
    sortie += QStringView(texte).mid(p, fin - p);
    if (fin < texte.size()) sortie += QChar('\n');
    debut = fin + 1;
  }
  return sortie;
}

// The text a shown one stands for: the marks and the breaks after them go.
QString DepuisParagraphes(QString texte) {
  // The pair goes first, since it joins two pieces of one line. Removing the marks first would
  // leave their breaks behind as real line ends.
  texte.replace(QString(kSuite) + QChar('\n'), QString());
  // A mark may have lost its break through editing; it must still not reach the report.
  texte.remove(kSuite);
  return texte;
}

// The bytes a piece of the edit's text takes in the report: a line break is CR LF; a mark
// and the break after it take none.
std::size_t Octets(const QString& texte) {
  std::size_t n = 0;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const QChar c = texte[i];
    if (c == kSuite) {
      // selectedText gives U+2029 between paragraphs where other texts have LF, so both count as
      // the break that belongs to a mark.
      if (i + 1 < texte.size() && (texte[i + 1] == QChar('\n') || texte[i + 1] == QChar::ParagraphSeparator))
        ++i;
      continue;
    }
    // "ab", a break and "c" make 2 + 2 + 1 = 5 bytes; other characters count one byte each.
    n += c == QChar('\n') || c == QChar('\r') || c == QChar::ParagraphSeparator ? 2 : 1;
  }
  return n;
}

// The edit of an entry's text, which takes no more than the saved-work file keeps: a key, a
// paste, a drop or an input-method text that would go past it is refused with a message, and
// the text stays as it was (as one holding a character the program's texts lack).
class EditionEntree final : public TEditionTexte {
 public:
  using TEditionTexte::TEditionTexte;

  // The two conversions must stay mirror images of those in Texte: editor form first and split
  // second here, joined first and converted second there.
  void FixeTexte(std::string_view texte) { setPlainText(VersParagraphes(VersEditeur(texte))); }
  std::string Texte() const { return DepuisEditeur(DepuisParagraphes(toPlainText())); }

 protected:
  // Moves the cursor past a mark and its break before the base class handles the key, so that
  // Backspace or Delete takes a real character. Without this the key would erase the mark or the
  // break, and the line would look unchanged or lose its split. Keys with a modifier or a
  // selection go straight to the base class.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->modifiers() == Qt::NoModifier && !textCursor().hasSelection()) {
      // The marks are not the pupil's: a key that erases takes the character beyond them.
      const QTextDocument* d = document();
      QTextCursor c = textCursor();
      int p = c.position();
      if (e->key() == Qt::Key_Backspace) {
        // Just after the mark, one step back is enough; at the start of the next piece, the break
        // and the mark are both behind the cursor, hence two. With "abc", mark, break, "def" and
        // the cursor before d, p goes from 5 to 3 and Backspace erases c.
        if (EstSuite(d, p - 1)) p -= 1;
        else if (EstSuite(d, p - 2) && d->characterAt(p - 1) == QChar::ParagraphSeparator) p -= 2;
      } else if (e->key() == Qt::Key_Delete) {
        // The mirror case: before the mark, two steps reach the next piece; between the mark and
        // its break, one does.
        if (EstSuite(d, p)) p += 2;
        else if (EstSuite(d, p - 1)) p += 1;
      }
      if (p != c.position()) {
        c.setPosition(p);
        setTextCursor(c);
      }
    }
    TEditionTexte::keyPressEvent(e);
  }
  // Copied text leaves without the marks, so that pasting it elsewhere, or back here, brings in no
  // hidden characters or false line ends.
  QMimeData* createMimeDataFromSelection() const override {
    auto* donnees = new QMimeData;
    donnees->setText(DepuisParagraphes(textCursor().selection().toPlainText()));
    return donnees;
  }
  // The document's counts are its own: no copy of the text is made.
  bool Accepte(const QString& texte) override {
    if (!TEditionTexte::Accepte(texte)) return false;
    const QTextDocument* d = document();
    std::size_t marques = 0;
    // A block's length counts its separator, so position + length - 2 is its last real character,
    // where a split piece carries its mark. An empty first block gives -1, which EstSuite refuses.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
      if (EstSuite(d, b.position() + b.length() - 2)) ++marques;
    // characterCount includes a final separator, taken off here; adding blockCount - 1 makes each
    // break count two bytes. A mark and its break were thus counted as three and are withdrawn. A
    // line of 1500 characters shown in two blocks: 1503 - 1 + 2 - 1 - 3 = 1500.
    const auto longueur =
        static_cast<std::size_t>(d->characterCount() - 1 + d->blockCount() - 1) - 3 * marques;
    const std::size_t choisi = textCursor().hasSelection() ? Octets(textCursor().selectedText()) : 0;
    // The selection is about to be replaced, so its bytes are free for the new text. The min keeps
    // the unsigned subtraction from wrapping.
    if (longueur - std::min(longueur, choisi) + Octets(texte) <= kLongueurTexteEntreeMax) return true;
    common::AfficheBoiteStyle(
        platform::Ansi<"Ce texte a atteint sa longueur maximale\r(65534 caractères) : "
                       "le compte-rendu n'en garde pas plus.">(),
        "Compte-rendu", platform::MB_ICONEXCLAMATION);
    return false;
  }
};

// Keeps the main window's caption up to its first colon, or whole when it has none; without a main
// window the caption starts at the colon.
std::string Legende(TutorWindow* principale) {
  std::string legende = principale ? platform::GetWindowText(principale->hwnd()) : std::string();
  legende = legende.substr(0, legende.find(':'));
  return legende + " : Compte-rendu";
}

}  // namespace

void DessineImageDecalee(platform::Hdc dc, platform::Hmetafile image, platform::Point decalage,
                         int x, int y) {
  const platform::Point ecart{decalage.x - x, decalage.y - y};
  // The saved state brackets the moved origin and whatever the picture's own records change in the
  // context, so the next picture starts from a clean one.
  const int etat = platform::SaveDC(dc);
  // A picture at y = 300 in a document scrolled by 100 has ecart.y = -200, so the origin moves
  // down by 200, the picture's place in the window.
  platform::OffsetViewportOrg(dc, -ecart.x, -ecart.y);
  if (ecart.x == 0 && ecart.y == 0) {
    platform::PlayMetaFile(dc, image);
  } else {
    platform::EnumMetaFile(
        dc, image,
        [ecart](platform::Hdc d, platform::HandleTable& table, platform::MetaRecord& r, int n) {
          if (r.function != platform::META_OFFSETCLIPRGN || r.params.size() < 2) {
            platform::PlayMetaFileRecord(d, table, r, n);
            return 1;
          }
          // The words hold y, then x.
          const std::uint16_t dy = r.params[0], dx = r.params[1];
          // The words are signed 16-bit values stored unsigned: 0xFFFF means -1 and must be
          // widened as such before the subtraction. With ecart.y = -200 an offset of 10 becomes
          // 210.
          r.params[0] = static_cast<std::uint16_t>(static_cast<std::int16_t>(dy) - ecart.y);
          r.params[1] = static_cast<std::uint16_t>(static_cast<std::int16_t>(dx) - ecart.x);
          platform::PlayMetaFileRecord(d, table, r, n);
          // The record came by reference, so its own offsets are put back; otherwise a shift could
          // remain in it and add to the next one.
          r.params[0] = dy;
          r.params[1] = dx;
          return 1;
        });
  }
  platform::RestoreDC(dc, etat);
}

TReportWindow::TReportWindow(TutorWindow* principale, TReport* rapport, std::uint8_t premiere)
    : TutorWindow(new TutorFrame(principale), GenreFenetre::Enfant),
      Rapport(rapport),
      EntreeInitiale(premiere),
      principale_(principale),
      cadre_(parentWidget()) {
  // The base class has been built inside a new frame, which is this window's parent; the frame has
  // to know its client before the calls below work on the window.
  static_cast<TutorFrame*>(parentWidget())->SetClient(this);
  platform::SetWindowText(hwnd(), Legende(principale));

  MenuCompteRendu = platform::CreateMenu();
  const platform::Hmenu fichier = platform::CreatePopupMenu();
  platform::AppendMenu(fichier, platform::MF_STRING, texte::kImprimerCompteRendu,
                       common::ChaineRessource(texte::kImprimerCompteRendu));
  platform::AppendMenu(fichier, platform::MF_STRING, texte::kFermerCompteRendu,
                       common::ChaineRessource(texte::kFermerCompteRendu));
  platform::AppendMenu(MenuCompteRendu, platform::MF_POPUP, fichier,
                       common::ChaineRessource(texte::kMenuFichierCompteRendu));
  const platform::Hmenu editer = platform::CreatePopupMenu();
  platform::AppendMenu(editer, platform::MF_STRING, texte::kCopierCompteRendu,
                       common::ChaineRessource(texte::kCopierCompteRendu));
  platform::AppendMenu(MenuCompteRendu, platform::MF_POPUP, editer,
                       common::ChaineRessource(texte::kMenuEditerCompteRendu));
  platform::SetMenu(hwnd(), MenuCompteRendu);

  using platform::GetSystemMetrics;
  const int legende = GetSystemMetrics(platform::SM_CYCAPTION);
  const int menu = GetSystemMetrics(platform::SM_CYMENU);
  // Places the window 10 pixels inside a 640 by 480 area centred on the screen, below the caption
  // and menu heights. On a 1024 by 768 screen x is 192 + 10 = 202.
  PlaceFenetreAvecLegende(this, (GetSystemMetrics(platform::SM_CXSCREEN) - 640) / 2 + 10,
                          legende + (GetSystemMetrics(platform::SM_CYSCREEN) - 480) / 2 + menu + 10,
                          largeur_, hauteur_);

  // The entries one below the other, in document pixels.
  const int L = scribano::HAUT();
  const int C = scribano::LARG();
  int y = 0;
  const int n = rapport ? rapport->NbEntrees : 0;
  // Walks y down the document. With L = 16, a picture 100 high, a one-line title and 3 text lines:
  // picture at 0, title at 100 + 24 = 124, text at 148, its end at 148 + 72 + 16 = 236, next entry
  // at 252.
  for (int i = 1; i <= n; ++i) {
    const TReportEntry& e = *EntreeCompteRendu(*rapport, i);
    const auto k = static_cast<std::size_t>(i);
    HautImage[k] = static_cast<std::int16_t>(y);
    if (e.Image) y += e.Hauteur;
    ImageTitre[k] = platform::Hmetafile();
    // -1 stands for an entry without a text area.
    HautTexte[k] = -1;
    if (e.AvecTexte) {
      if (!e.Titre.empty()) {
        y += Arrondi(1.5 * L);
        const platform::Hdc dc = platform::CreateMetaFile();
        const std::uint8_t couleur = scribano::COULEURTEXTE();
        scribano::SETTEXTECOUL(dc, kCouleurTitreEntree);
        scribano::SETFONTTYPE(kTypeTitreEntree);
        std::string_view reste = e.Titre;
        // Titles separate lines by CR, with or without an LF after it; the LF is skipped so that
        // it is not drawn at the head of the next line.
        for (;;) {
          const std::size_t cr = reste.find('\r');
          scribano::EMESSG(dc, reste.substr(0, cr), C, y);
          if (cr == std::string_view::npos) break;
          reste.remove_prefix(cr + 1);
          if (!reste.empty() && reste.front() == '\n') reste.remove_prefix(1);
          y += L;
        }
        // Colour and font type belong to scribano rather than to this picture, so both are set
        // again for whoever draws next.
        scribano::SETTEXTECOUL(dc, couleur);
        ImageTitre[k] = platform::CloseMetaFile(dc);
        scribano::SETFONTTYPE(0);
        y += Arrondi(1.5 * L);
      }
      HautTexte[k] = static_cast<std::int16_t>(y);
      y += e.NbLignes * kLigneTexte + L;
    }
    // An entry with neither picture nor text took no height and gets no gap either.
    if (y != HautImage[k]) y += L;
    // The band spans the window's width and one line below the picture. Without a picture it is
    // empty, so the entry can be neither hit by a click nor selected.
    CadreEntree[k] = e.Image ? platform::Rect{0, HautImage[k], largeur_, HautImage[k] + e.Hauteur + L}
                             : platform::Rect{0, HautImage[k], 0, HautImage[k]};
  }
  hauteurDocument_ = y;

  // The scroll range in steps of 2 * L. hauteur_ includes frame, caption and menu, so these are
  // added back to get what the client area lacks. With L = 16, a document of 1000 and 44 pixels of
  // borders: (1000 + 32 - 440 + 44) / 32 = 19 steps.
  const int plage = (hauteurDocument_ + 2 * L - hauteur_ + GetSystemMetrics(platform::SM_CYFRAME) +
                     legende + menu) /
                    (2 * L);
  defileur_ = new TutorScroller(*this, C, 2 * L, 150, plage);
}

TReportWindow::~TReportWindow() {
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  DisposeEntrees();
  // This window is a child of the frame, so the frame cannot be deleted from inside the child's
  // destructor; cadre_ is null if it has already gone.
  if (cadre_) cadre_->deleteLater();
}

// Runs on WM_DESTROY and again from the destructor. A second run finds null edits, pictures and
// menu, because each is cleared as it is released.
void TReportWindow::DisposeEntrees() {
  // Must come first: text typed in a live edit is lost once the edit is deleted.
  RangeTextes();
  for (int i = 1; i <= kEntreesMax; ++i) {
    auto& edition = Edition[static_cast<std::size_t>(i)];
    delete edition.data();
    edition = nullptr;
  }
  for (platform::Hmetafile& image : ImageTitre) {
    if (image) platform::DeleteMetaFile(image);
    image = platform::Hmetafile();
  }
  if (MenuCompteRendu) {
    if (hwnd()) platform::SetMenu(hwnd(), platform::Hmenu());
    platform::DestroyMenu(MenuCompteRendu);
    MenuCompteRendu = platform::Hmenu();
  }
}

void TReportWindow::SetupWindow() {
  // Pixels become scroll steps, rounded down, so the entry's top is not scrolled out of view. With
  // steps of 32, an entry at 250 gives step 7, offset 224, and shows 26 pixels down.
  if (EntreeInitiale >= 1 && EntreeInitiale <= kEntreesMax)
    defileur_->ScrollTo(0, HautImage[EntreeInitiale] / defileur_->YUnit);
  // After the scroll, since the edits are created for the offset it has set.
  MetAJourEditions();
}

// Makes the edits that the current offset calls for and drops those that have left, storing their
// text first. Positions are taken from HautTexte less the offset: a text at 500 scrolled by 128
// gets its edit at 372.
void TReportWindow::MetAJourEditions() {
  if (!Rapport) return;
  const int s = defileur_->Decalage().y;
  for (int i = 1; i <= Rapport->NbEntrees; ++i) {
    const TReportEntry& e = *EntreeCompteRendu(*Rapport, i);
    if (!e.AvecTexte) continue;
    const auto k = static_cast<std::size_t>(i);
    const int b = HautTexte[k] - s;
    const int h = e.NbLignes * kLigneTexte;
    const bool visible = (0 < b && b < hauteur_) || (0 < b + h && b + h < hauteur_);
    if (visible) {
      // A live edit is kept as it is: it may hold typing that the report does not have yet.
      if (Edition[k]) continue;
      auto* edition = new EditionEntree(this);
      edition->setProperty("id", IdEdition(i));
      edition->setGeometry(5, b,
                           largeur_ - 2 * platform::GetSystemMetrics(platform::SM_CXVSCROLL) - 50,
                           h);
      edition->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      edition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      edition->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      // The text goes in before textChanged is connected, so that filling an edit is not reported
      // as a change by the pupil.
      edition->FixeTexte(e.Texte);
      connect(edition, &QPlainTextEdit::textChanged, this, [this] {
        if (QuandTexteModifie) QuandTexteModifie();
      });
      edition->show();
      Edition[k] = edition;
    } else if (Edition[k]) {
      RangeTexte(i);
      delete Edition[k].data();
      Edition[k] = nullptr;
    }
  }
}

// An entry without an edit needs nothing, as its text was stored when the edit went. The cast
// holds because MetAJourEditions fills Edition with EditionEntree objects.
void TReportWindow::RangeTexte(int i) {
  TReportEntry* e = Rapport ? EntreeCompteRendu(*Rapport, i) : nullptr;
  if (!e) return;
  if (auto* edition = static_cast<EditionEntree*>(Edition[static_cast<std::size_t>(i)].data()))
    e->Texte = edition->Texte();
}

void TReportWindow::RangeTextes() {
  if (!Rapport) return;
  for (int i = 1; i <= Rapport->NbEntrees; ++i) RangeTexte(i);
}

int TReportWindow::EntreeSousPoint(int x, int y) const {
  const int n = Rapport ? Rapport->NbEntrees : 0;
  for (int i = 1; i <= n; ++i)
    if (Contient(defileur_->VersClient(CadreEntree[static_cast<std::size_t>(i)]), x, y)) return i;
  return 0;
}

// Inverting twice restores the pixels, so the same call selects and deselects without a repaint.
// It must therefore be paired exactly with changes of EntreeChoisie.
void TReportWindow::InverseBande(int i) {
  const platform::Hdc dc = platform::GetDC(hwnd());
  platform::InvertRect(dc, defileur_->VersClient(CadreEntree[static_cast<std::size_t>(i)]));
  platform::ReleaseDC(hwnd(), dc);
}

// Moves or clears the selection. With entry 2 chosen, a click on 3 inverts both and leaves 3
// chosen; a second click on 3 clears it. A click outside the bands changes nothing. ClicAttendu is
// reset to 0 when the window is deactivated.
void TReportWindow::ChoisitEntree(int x, int y) {
  // The click that brings the window back does not select.
  if (!ClicAttendu) {
    ClicAttendu = 1;
    return;
  }
  const int i = EntreeSousPoint(x, y);
  if (i == 0) return;
  if (i == EntreeChoisie) {
    InverseBande(i);
    EntreeChoisie = 0;
    return;
  }
  if (EntreeChoisie) InverseBande(EntreeChoisie);
  InverseBande(i);
  EntreeChoisie = static_cast<std::uint8_t>(i);
}

void TReportWindow::CopieEntreeChoisie() {
  const TReportEntry* e = Rapport ? EntreeCompteRendu(*Rapport, EntreeChoisie) : nullptr;
  if (!e || !platform::OpenClipboard(hwnd())) return;
  platform::EmptyClipboard();
  // The picture is replayed into a new metafile whose window extent is its own size, so that a
  // program pasting it can scale it to any viewport. At 27 hundredths of a millimetre per unit, a
  // width of 400 is announced as 10800, or 108 mm.
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  platform::SetWindowOrg(dc, 0, 0);
  platform::SetWindowExt(dc, e->Largeur, e->Hauteur);
  if (e->Image) platform::PlayMetaFile(dc, e->Image);
  platform::SetClipboardMetaFilePict({platform::MM_ANISOTROPIC, e->Largeur * kEchellePressePapiers,
                                      e->Hauteur * kEchellePressePapiers,
                                      platform::CloseMetaFile(dc)});
  platform::CloseClipboard();
}

void TReportWindow::Paint() {
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  platform::FillRect(dc, ps.paint,
                     static_cast<platform::Hbrush>(platform::GetStockObject(platform::WHITE_BRUSH)));
  const platform::Point d = defileur_->Decalage();
  const int n = Rapport ? Rapport->NbEntrees : 0;
  for (int i = 1; i <= n; ++i) {
    const TReportEntry& e = *EntreeCompteRendu(*Rapport, i);
    const auto k = static_cast<std::size_t>(i);
    const platform::Rect bande = defileur_->VersClient(CadreEntree[k]);
    if (e.Image && RectanglesSeCoupent(bande, ps.paint)) {
      // The picture has its origin at its own top, so it is placed at HautImage; titles were
      // recorded at their document height and are replayed from (0, 0).
      DessineImageDecalee(dc, e.Image, d, 0, HautImage[k]);
      // The fresh drawing is not inverted, so the selection has to be applied again after it.
      if (i == EntreeChoisie) platform::InvertRect(dc, bande);
    }
    // The title lies between the picture and the text area.
    const platform::Rect titre = defileur_->VersClient(
        {0, HautImage[k] + (e.Image ? e.Hauteur : 0), largeur_, HautTexte[k]});
    if (ImageTitre[k] && RectanglesSeCoupent(titre, ps.paint)) DessineImageDecalee(dc, ImageTitre[k], d, 0, 0);
  }
  platform::EndPaint(hwnd(), &ps);
}

void TReportWindow::Imprime() {
  if (!Rapport) return;
  // The printout reads the report, not the edits, so pending typing is stored first.
  RangeTextes();
  TReportPrintout impression("Compte-rendu", *Rapport);
  impression.Document = NomDocument;
  Imprimante.Imprime(this, impression);
}

// Without a main window to dispose of this one, it destroys itself. Since the object may be gone
// on return, callers must touch no member afterwards; the message and command handlers just return
// 0.
void TReportWindow::Ferme() {
  RangeTextes();
  // The main window disposes of this window at once: nothing of it is touched afterwards.
  if (principale_)
    platform::SendMessage(principale_->hwnd(), platform::WM_COMMAND, kCommandeCompteRendu,
                          platform::MakeLong(0, kCodeFermeCompteRendu));
  else
    platform::DestroyWindow(hwnd());
}

Lresult TReportWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT:
      Paint();
      return 0;
    case platform::WM_VSCROLL:
      MetAJourEditions();
      defileur_->VScroll(wParam, lParam);
      return 0;
    case platform::WM_ACTIVATE:
      if (wParam == platform::WA_INACTIVE) ClicAttendu = 0;
      return DefaultProc(message, wParam, lParam);
    case platform::WM_LBUTTONDOWN:
      // The coordinates are signed: a point left of or above the client area must come out
      // negative, not near 65535.
      ChoisitEntree(static_cast<std::int16_t>(platform::LoWord(lParam)),
                    static_cast<std::int16_t>(platform::HiWord(lParam)));
      return 0;
    case platform::WM_SYSCOMMAND:
      // Windows uses the low four bits of the command itself, so they are masked off before the
      // comparison.
      if ((wParam & 0xFFF0) != platform::SC_CLOSE) return DefaultProc(message, wParam, lParam);
      Ferme();
      return 0;
    case platform::WM_CLOSE:
      Ferme();
      return 0;
    case platform::WM_DESTROY:
      // Done before the default handling, while the edits still exist and can give up their text.
      DisposeEntrees();
      // Destroyed with its main window, the frame goes too.
      if (cadre_) cadre_->hide();
      return DefaultProc(message, wParam, lParam);
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

std::optional<Lresult> TReportWindow::Commande(unsigned id, Lparam) {
  switch (id) {
    case texte::kFermerCompteRendu:
      Ferme();
      return 0;
    case texte::kCopierCompteRendu:
      CopieEntreeChoisie();
      return 0;
    case texte::kImprimerCompteRendu:
      Imprime();
      return 0;
    case texte::kConfigurerImprimante:
      Imprimante.Configure(this);
      return 0;
    default:
      // No value means the command was not handled here.
      return std::nullopt;
  }
}

}  // namespace velmaris
