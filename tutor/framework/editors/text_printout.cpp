/*
 * Lays a plain text out in pages, records each as a metafile and replays them on the printer.
 * SetPrintParams comes first: it measures the font on the printer's context and has Compose fill
 * ImagesPages and NbPagesTexte. When the selection is printed, BeginDocument composes again and
 * replaces those pages; HasNextPage and PrintPage use whichever set was recorded last. Layout and
 * replay both need the mapping of FixeRepere and the same font.
 */
#include "framework/editors/text_printout.h"

#include <algorithm>
#include <cmath>

#include "common/message_boxes.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace velmaris {
namespace {

constexpr int kRetrait = 30;
constexpr std::size_t kLigneMax = 255;

}  // namespace

TTextPrintout::TTextPrintout(std::string_view titre, std::string_view texte, std::string_view selection)
    : TPrintout(titre), TexteImprime(texte), TexteSelection(selection.substr(0, 19999)) {
  PoliceTexte.height = 15;
  PoliceTexte.weight = 400;
  PoliceTexte.char_set = platform::ANSI_CHARSET;
  PoliceTexte.out_precision = 4;
  PoliceTexte.quality = 2;
  PoliceTexte.pitch_and_family = 2;
  platform::SetFaceName(PoliceTexte, "Times New Roman");
}

TTextPrintout::~TTextPrintout() { LibereImages(); }

void TTextPrintout::LibereImages() {
  for (platform::Hmetafile& image : ImagesPages) {
    if (image) platform::DeleteMetaFile(image);
    // Null handles and a zero count make a second call harmless; Compose and the destructor both
    // call this.
    image = platform::Hmetafile();
  }
  NbPagesTexte = 0;
}

void TTextPrintout::FixeRepere() {
  const int largeur = std::max(1, TaillePage.x);
  // The mode must come before the extents, which GDI ignores in its fixed modes. Both axes get the
  // same scale: a page of 4800 by 6800 gives 680 by 963 units.
  platform::SetMapMode(Dc, platform::MM_ANISOTROPIC);
  platform::SetWindowExt(Dc, kLargeurPage,
                         static_cast<int>(std::lround(kLargeurPage * static_cast<double>(TaillePage.y) / largeur)));
  platform::SetViewportExt(Dc, largeur, TaillePage.y);
  platform::SetViewportOrg(Dc, Marge, Marge);
}

void TTextPrintout::SetPrintParams(platform::Hdc dc, platform::Point taillePage) {
  // Comes first because FixeRepere and Largeur work from Dc and TaillePage, not from the
  // arguments.
  TPrintout::SetPrintParams(dc, taillePage);
  const int largeur = std::max(1, taillePage.x);
  Marge = static_cast<int>(std::lround(largeur * 0.05));
  const int etat = platform::SaveDC(dc);
  FixeRepere();
  // The 0.1 takes off two margins of 5%: 4800 by 6800 leaves 895 units, or 49 lines of 18.
  const int hauteurUtile = static_cast<int>(
      std::lround((static_cast<double>(taillePage.y) / largeur - 0.1) * kLargeurPage));
  LargeurUtile = 612;
  const platform::Hfont police = platform::CreateFontIndirect(PoliceTexte);
  platform::SelectObject(dc, police);
  platform::TextMetric tm;
  platform::GetTextMetrics(dc, &tm);
  HauteurLigne = std::max(1, tm.tmHeight + tm.tmExternalLeading);
  // Takes (2 * average + maximum) / 3 as a character's width: 6 and 15 give 9, so 68 characters.
  // The floor of 5 keeps CarParLigne - 4 positive in Compose.
  CarParLigne = std::max(5, 612 * 3 / std::max(1, 2 * tm.tmAveCharWidth + tm.tmMaxCharWidth));
  LignesParPage = hauteurUtile / HauteurLigne;
  Compose(TexteImprime);
  // Takes the font out of the context, which has to happen before it is deleted.
  platform::RestoreDC(dc, etat);
  platform::DeleteObject(police);
  if (Tronque)
    common::AfficheBoiteStyle(platform::Ansi<"Le texte dépasse 30 pages :\nseules les 30 premières "
                                             "seront imprimées.">(),
                              Titre, platform::MB_ICONEXCLAMATION);
}

int TTextPrintout::Largeur(std::string_view texte) const { return platform::GetTextExtent(Dc, texte).x; }

// Largeur measures on Dc, so the caller must have set the mapping and selected the font there.
void TTextPrintout::Compose(std::string_view t) {
  LibereImages();
  Tronque = false;
  std::size_t pos = 0;
  const int lignesParPage = std::max(LignesParPage, 4);
  for (int i = 1; i <= kPagesMax && (i == 1 || pos < t.size()); ++i) {
    const platform::Hdc mf = platform::CreateMetaFile();
    int j = 1;
    if (i == 1) {
      platform::TextOut(mf, kRetrait, HauteurLigne, Titre);
      j = 3;
    }
    bool pleine = false;
    while (pos < t.size() && !pleine && j < lignesParPage) {
      const std::size_t finLigne = std::min(t.find("\r\n", pos), t.size());
      std::string_view ligne = t.substr(pos, std::min(finLigne - pos, kLigneMax));
      // Where the next line starts: past the line break, or right after the piece when kLigneMax
      // cut it. A line of 300 gives 255, then 45.
      std::size_t suite = pos + ligne.size();
      if (suite < t.size() && t[suite] == '\r') ++suite;
      if (suite < t.size() && t[suite] == '\n') ++suite;
      if (Largeur(ligne) <= LargeurUtile) {
        platform::TextOut(mf, 0, j * HauteurLigne, ligne);
        ++j;
        pos = suite;
        continue;
      }
      // The wrap's estimate of the lines it needs moves the line to the next page.
      if (j > (i == 1 ? 3 : 1) && lignesParPage - j < static_cast<int>(ligne.size()) / CarParLigne) {
        // pos has not moved, so the next page starts with this line. The test on j exempts the
        // first text line of a page; otherwise a line too long for any page would be put off again
        // and again.
        pleine = true;
        break;
      }
      int x = 0;
      std::size_t debut = pos;  // where the rest of the line starts in t
      while (!ligne.empty()) {
        if (j >= lignesParPage) {
          // Past the page's end: the rest of the line starts the next page.
          pleine = true;
          break;
        }
        const int place = LargeurUtile - x;
        std::size_t n = 0;
        // Looks backwards for the longest piece that ends in a blank or hyphen and fits:
        // "rouge-vert bleu" is cut after 11 characters, or else after 6.
        for (std::size_t k = ligne.size() >= 2 ? ligne.size() - 2 : 0; k >= 1 && n == 0; --k)
          if ((ligne[k] == ' ' || ligne[k] == '-') && Largeur(ligne.substr(0, k + 1)) <= place) n = k + 1;
        if (n == 0) {
          // No blank or hyphen gives a piece that fits: a piece of fixed length, shortened
          // while it is still too wide.
          n = std::min(ligne.size(), static_cast<std::size_t>(std::max(1, CarParLigne - 4)));
          while (n > 1 && Largeur(ligne.substr(0, n)) > place) --n;
        }
        platform::TextOut(mf, x, j * HauteurLigne, ligne.substr(0, n));
        ++j;
        ligne.remove_prefix(n);
        debut += n;
        x = kRetrait;
        // The search above never takes the whole rest, so a rest that fits is drawn here;
        // otherwise its last word would be split off.
        if (!ligne.empty() && j < lignesParPage && Largeur(ligne) <= LargeurUtile - kRetrait) {
          platform::TextOut(mf, kRetrait, j * HauteurLigne, ligne);
          ++j;
          ligne = {};
        }
      }
      pos = ligne.empty() ? suite : debut;
    }
    ImagesPages[static_cast<std::size_t>(i - 1)] = platform::CloseMetaFile(mf);
    NbPagesTexte = i;
  }
  // Text can be left only when the loop stopped at kPagesMax.
  Tronque = pos < t.size();
}

bool TTextPrintout::GetDialogInfo(int& pages) const {
  pages = NbPagesTexte;
  return true;
}

bool TTextPrintout::GetSelection(int& premiere, int& derniere) const {
  if (TexteSelection.empty()) return false;
  premiere = 1;
  // The selection is not laid out until BeginDocument, so the upper limit stands in and
  // HasNextPage stops at the real count.
  derniere = kPagesMax;
  return true;
}

void TTextPrintout::BeginDocument(int, int, unsigned options) {
  if (!(options & kImprimeSelection) || !Dc) return;
  const int etat = platform::SaveDC(Dc);
  FixeRepere();
  const platform::Hfont police = platform::CreateFontIndirect(PoliceTexte);
  platform::SelectObject(Dc, police);
  Compose(TexteSelection);
  platform::RestoreDC(Dc, etat);
  platform::DeleteObject(police);
}

bool TTextPrintout::HasNextPage(int page) { return page - 1 < NbPagesTexte; }

void TTextPrintout::PrintPage(int page) {
  if (page < 1 || page > NbPagesTexte) return;
  const int etat = platform::SaveDC(Dc);
  FixeRepere();
  const platform::Hfont police = platform::CreateFontIndirect(PoliceTexte);
  platform::SelectObject(Dc, police);
  // Compose selects no font into the recording, so the picture takes the font and mapping just set
  // on Dc.
  platform::PlayMetaFile(Dc, ImagesPages[static_cast<std::size_t>(page - 1)]);
  platform::RestoreDC(Dc, etat);
  platform::DeleteObject(police);
}

}  // namespace velmaris
