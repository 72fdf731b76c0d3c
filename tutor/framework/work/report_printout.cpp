/*
 * Records each picture and each text of a report as a metafile block with a height, then fills
 * printed pages with whole blocks in entry order. The constructor does all the recording and
 * wrapping, so the report is not read again while printing. PrintPage works out the usable height
 * and the blocks of its page, and leaves in BlocSuivant the block that HasNextPage tests.
 * HasNextPage therefore answers for the page printed last, whatever number it is given.
 */
#include "framework/work/report_printout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/text_editing.h"
#include "framework/base/routines.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

// Every page is this many units wide at any printer resolution; PrintPage derives the height from
// the paper's proportions.
constexpr int kLargeurPage = 680;

}  // namespace

// "abc de" gives 3, leaving the blank to the next line, while "abc-de" gives 4. A piece whose only
// blank comes first also gives 0, which the caller takes as no cut.
int CoupureMot(std::string_view morceau) {
  const std::size_t blanc = morceau.rfind(' ');
  const std::size_t tiret = morceau.rfind('-');
  if (blanc == std::string_view::npos && tiret == std::string_view::npos) return 0;
  std::size_t p = blanc == std::string_view::npos ? tiret
                  : tiret == std::string_view::npos ? blanc
                                                    : std::max(blanc, tiret);
  // A dash stays at the end of the line; a blank does not.
  return static_cast<int>(p + 1) - (morceau[p] == ' ' ? 1 : 0);
}

int ImprimeLignesCoupees(platform::Hdc dc, std::string_view texte, double x, double y,
                         int largeur) {
  // A width of at least 1 makes each pass remove a character, so the loop ends.
  largeur = std::max(1, largeur);
  const auto w = static_cast<std::size_t>(largeur);
  int n = 0;
  double ligne = std::round(y);
  std::string reste(texte);
  while (reste.size() > w) {
    std::size_t coupure = w;
    // A blank just past the width means that the first w characters already end on a whole word.
    // Otherwise, at width 5, "abc defg" is cut at 3 and drawn as "abc" and "defg", which returns
    // 2.
    if (reste[w] != ' ') {
      const int c = CoupureMot(std::string_view(reste).substr(0, w));
      if (c > 0) coupure = static_cast<std::size_t>(c);
    }
    scribano::EMESSG(dc, std::string_view(reste).substr(0, coupure), x, ligne);
    reste.erase(0, coupure);
    if (!reste.empty() && reste.front() == ' ') reste.erase(0, 1);
    ligne += scribano::HAUT();
    ++n;
  }
  if (!reste.empty()) {
    scribano::EMESSG(dc, reste, x, ligne);
    ++n;
  }
  return n;
}

TReportPrintout::TReportPrintout(std::string_view titre, const TReport& rapport)
    : TPrintout(titre) {
  const int L = scribano::HAUT();
  for (int i = 1; i <= rapport.NbEntrees; ++i) {
    const TReportEntry& entree = *EntreeCompteRendu(rapport, i);
    if (entree.Image) {
      const platform::Hdc dc = platform::CreateMetaFile();
      // Replaying the picture into a new metafile gives the block its own copy to delete; the
      // report keeps its handle.
      platform::PlayMetaFile(dc, entree.Image);
      AjouteBloc(platform::CloseMetaFile(dc), entree.Hauteur + L);
    }
    // The text goes up to its first zero, as a zero-ended text would.
    const std::string_view texte(entree.Texte.c_str());
    // An entry without text gets no text block, so its title is not printed either.
    if (!entree.AvecTexte || texte.empty()) continue;
    const platform::Hdc dc = platform::CreateMetaFile();
    double t = 0;
    if (!entree.Titre.empty()) {
      scribano::SETTEXTECOUL(dc, kCouleurTitreEntree);
      scribano::SETFONTTYPE(kTypeTitreEntree);
      scribano::EMESSG(dc, entree.Titre, scribano::LARG(), 0);
      t = Arrondi(1.5 * L);
    }
    scribano::SETFONTTYPE(0);
    scribano::SETTEXTECOUL(dc, 0);
    std::size_t debut = 0;
    while (debut < texte.size()) {
      // Lines end at a carriage return, with or without a line feed after it; the last one may
      // have neither. An empty line takes no height.
      std::size_t fin = std::min(texte.find('\r', debut), texte.size());
      std::size_t suite = fin;
      if (fin - debut > common::kLongueurTexte) {
        // A longer line goes on as the next one rather than being lost.
        fin = suite = debut + common::kLongueurTexte;
      } else if (fin < texte.size()) {
        suite = fin + 1;
        if (suite < texte.size() && texte[suite] == '\n') ++suite;
      }
      const std::string_view ligne = texte.substr(debut, fin - debut);
      if (!ligne.empty()) t += L * ImprimeLignesCoupees(dc, ligne, 6, t, LargeurLigne);
      debut = suite;
    }
    // The rectangle comes last because its extent depends on t, known only once the text is
    // wrapped.
    scribano::DESSINERECTANGLE(dc, 0, 1.2 * L, 500, t + 4, 1, 0);
    AjouteBloc(platform::CloseMetaFile(dc), Arrondi(t) + L);
  }
}

TReportPrintout::~TReportPrintout() {
  for (int i = 0; i < NbBlocs; ++i) platform::DeleteMetaFile(Blocs[static_cast<std::size_t>(i)].Image);
}

// Takes ownership of image: it is kept for the destructor, or deleted at once when the table is
// full.
void TReportPrintout::AjouteBloc(platform::Hmetafile image, int hauteur) {
  if (NbBlocs >= kBlocsMax) {
    platform::DeleteMetaFile(image);
    return;
  }
  Blocs[static_cast<std::size_t>(NbBlocs++)] = {image, static_cast<std::int16_t>(hauteur)};
}

// With 900 usable units and heights 400, 450 and 200, a page starting at block 1 holds 850 and the
// result is 3. Past the last block it returns premier, which makes an empty page.
int TReportPrintout::FinDePage(int premier) const {
  if (premier > NbBlocs) return premier;
  auto hauteur = [this](int b) { return Blocs[static_cast<std::size_t>(b - 1)].Hauteur; };
  // A block taller than the page is printed alone on it, so that the printout advances.
  int somme = hauteur(premier);
  int b = premier + 1;
  for (; b <= NbBlocs && somme + hauteur(b) <= HauteurUtile; ++b) somme += hauteur(b);
  return b;
}

bool TReportPrintout::HasNextPage(int) { return BlocSuivant <= NbBlocs; }

void TReportPrintout::PrintPage(int page) {
  const platform::Hdc dc = Dc;
  const int L = scribano::HAUT();
  const double largeur = std::max(1, TaillePage.x);
  // Paper of 2040 by 2970 pixels gives a height of 990 units, so both axes keep the same scale.
  const double rapport = kLargeurPage * TaillePage.y / largeur;
  const int etat = platform::SaveDC(dc);
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  platform::SetViewportExt(dc, TaillePage.x, TaillePage.y);
  platform::SetWindowExt(dc, kLargeurPage, Arrondi(rapport));
  // Must be set before the FinDePage calls below, which measure pages against it.
  HauteurUtile = static_cast<std::int16_t>(Arrondi(rapport - 6 * L));
  platform::SetViewportOrg(dc, 50 * scribano::LARG(), 3 * L);

  // Earlier pages are measured again from block 1, so a page's content does not depend on which
  // pages were printed before it.
  int premier = 1;
  for (int p = 1; p < page; ++p) premier = FinDePage(premier);
  const int fin = FinDePage(premier);
  for (int b = premier; b < fin; ++b) {
    const Bloc& bloc = Blocs[static_cast<std::size_t>(b - 1)];
    platform::PlayMetaFile(dc, bloc.Image);
    // Each block is recorded from its own y 0; moving the window origin up by its height makes the
    // next one land below it.
    platform::OffsetWindowOrg(dc, 0, -bloc.Hauteur);
  }
  BlocSuivant = static_cast<std::int16_t>(fin);
  platform::RestoreDC(dc, etat);
}

}  // namespace velmaris
