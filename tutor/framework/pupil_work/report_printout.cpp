#include "framework/pupil_work/report_printout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/base/routines.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

constexpr int kLargeurPage = 680;

}  // namespace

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

std::vector<std::string> LignesCoupees(std::string_view texte, int largeur) {
  const auto w = static_cast<std::size_t>(std::max(1, largeur));
  std::vector<std::string> lignes;
  std::string_view reste = texte;
  while (reste.size() > w) {
    std::size_t coupure = w;
    if (reste[w] != ' ') {
      const int c = CoupureMot(reste.substr(0, w));
      if (c > 0) coupure = static_cast<std::size_t>(c);
    }
    lignes.emplace_back(reste.substr(0, coupure));
    reste.remove_prefix(coupure);
    if (!reste.empty() && reste.front() == ' ') reste.remove_prefix(1);
  }
  if (!reste.empty()) lignes.emplace_back(reste);
  return lignes;
}

int ImprimeLignesCoupees(platform::Hdc dc, std::string_view texte, double x, double y,
                         int largeur) {
  const std::vector<std::string> lignes = LignesCoupees(texte, largeur);
  double ligne = std::round(y);
  for (const std::string& l : lignes) {
    scribano::EMESSG(dc, l, x, ligne);
    ligne += scribano::HAUT();
  }
  return static_cast<int>(lignes.size());
}

TReportPrintout::TReportPrintout(std::string_view titre, const TReport& rapport)
    : TPrintout(titre) {
  const int L = scribano::HAUT();
  for (int i = 1; i <= rapport.NbEntrees; ++i) {
    const TReportEntry& entree = *EntreeCompteRendu(rapport, i);
    if (entree.Image) {
      const platform::Hdc dc = platform::CreateMetaFile();
      platform::PlayMetaFile(dc, entree.Image);
      Bloc bloc;
      bloc.Image = platform::CloseMetaFile(dc);
      bloc.Hauteur = entree.Hauteur + L;
      AjouteBloc(std::move(bloc));
    }
    // The text goes up to its first zero, as a zero-ended text would.
    const std::string_view texte(entree.Texte.c_str());
    if (!entree.AvecTexte || texte.empty()) continue;
    Bloc bloc;
    bloc.Texte = true;
    bloc.Titre = entree.Titre;
    // Line by line up to each CR (an LF after it skipped); a blank line prints nothing.
    std::size_t debut = 0;
    while (debut < texte.size()) {
      const std::size_t fin = std::min(texte.find('\r', debut), texte.size());
      std::size_t suite = fin;
      if (fin < texte.size()) {
        suite = fin + 1;
        if (suite < texte.size() && texte[suite] == '\n') ++suite;
      }
      for (std::string& l : LignesCoupees(texte.substr(debut, fin - debut), LargeurLigne))
        bloc.Lignes.push_back(std::move(l));
      debut = suite;
    }
    DessineTexte(bloc, true);
    AjouteBloc(std::move(bloc));
  }
}

TReportPrintout::~TReportPrintout() {
  for (const Bloc& bloc : Blocs) platform::DeleteMetaFile(bloc.Image);
}

void TReportPrintout::DessineTexte(Bloc& bloc, bool avecTitre) {
  const int L = scribano::HAUT();
  const platform::Hdc dc = platform::CreateMetaFile();
  // The lines start below the title's place on every piece of an entry, so that they line up
  // with the frame; an entry without a title has its lines from the top.
  int t = bloc.Titre.empty() ? 0 : Arrondi(1.5 * L);
  if (avecTitre && !bloc.Titre.empty()) {
    scribano::SETTEXTECOUL(dc, kCouleurTitreEntree);
    scribano::SETFONTTYPE(kTypeTitreEntree);
    scribano::EMESSG(dc, bloc.Titre, scribano::LARG(), 0);
  }
  scribano::SETFONTTYPE(0);
  scribano::SETTEXTECOUL(dc, 0);
  for (const std::string& ligne : bloc.Lignes) {
    scribano::EMESSG(dc, ligne, 6, t);
    t += L;
  }
  scribano::DESSINERECTANGLE(dc, 0, 1.2 * L, 500, t + 4, 1, 0);
  bloc.Image = platform::CloseMetaFile(dc);
  bloc.Hauteur = t + L;
}

void TReportPrintout::AjouteBloc(Bloc bloc) {
  Blocs.push_back(std::move(bloc));
  NbBlocs = static_cast<int>(Blocs.size());
}

void TReportPrintout::CoupeTextesLongs() {
  if (coupePour_ == HauteurUtile) return;
  coupePour_ = HauteurUtile;
  const int L = std::max(1, static_cast<int>(scribano::HAUT()));
  // The pages as FinDePage fills them: somme is the height taken on the current page.
  int somme = 0;
  auto place = [&](int hauteur) { somme = somme > 0 && somme + hauteur <= HauteurUtile ? somme + hauteur : hauteur; };
  std::vector<Bloc> blocs;
  for (Bloc& bloc : Blocs) {
    if (!bloc.Texte || bloc.Hauteur <= HauteurUtile) {
      place(bloc.Hauteur);
      blocs.push_back(std::move(bloc));
      continue;
    }
    // The first piece takes the rest of the current page when a few lines fit there; each
    // other piece a page, at least one line so that printing advances.
    const int haut = bloc.Titre.empty() ? 0 : Arrondi(1.5 * L);
    const auto parPage = static_cast<std::size_t>(std::max(1, (HauteurUtile - haut - L) / L));
    const int resteLignes = somme > 0 ? (HauteurUtile - somme - haut - L) / L : 0;
    std::size_t parPiece = resteLignes >= 3 ? static_cast<std::size_t>(resteLignes) : parPage;
    platform::DeleteMetaFile(bloc.Image);
    for (std::size_t premiere = 0; premiere < bloc.Lignes.size(); premiere += parPiece, parPiece = parPage) {
      Bloc piece;
      piece.Texte = true;
      piece.Titre = bloc.Titre;
      const auto fin = std::min(bloc.Lignes.size(), premiere + parPiece);
      piece.Lignes.assign(bloc.Lignes.begin() + static_cast<std::ptrdiff_t>(premiere),
                          bloc.Lignes.begin() + static_cast<std::ptrdiff_t>(fin));
      DessineTexte(piece, premiere == 0);
      place(piece.Hauteur);
      blocs.push_back(std::move(piece));
    }
  }
  Blocs = std::move(blocs);
  NbBlocs = static_cast<int>(Blocs.size());
}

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
  const double rapport = kLargeurPage * TaillePage.y / largeur;
  const int etat = platform::SaveDC(dc);
  platform::SetMapMode(dc, platform::MM_ANISOTROPIC);
  platform::SetViewportExt(dc, TaillePage.x, TaillePage.y);
  platform::SetWindowExt(dc, kLargeurPage, Arrondi(rapport));
  HauteurUtile = Arrondi(rapport - 6 * L);
  CoupeTextesLongs();
  platform::SetViewportOrg(dc, 50 * scribano::LARG(), 3 * L);

  int premier = 1;
  for (int p = 1; p < page; ++p) premier = FinDePage(premier);
  const int fin = FinDePage(premier);
  for (int b = premier; b < fin; ++b) {
    const Bloc& bloc = Blocs[static_cast<std::size_t>(b - 1)];
    platform::PlayMetaFile(dc, bloc.Image);
    platform::OffsetWindowOrg(dc, 0, -bloc.Hauteur);
  }
  BlocSuivant = fin;
  platform::RestoreDC(dc, etat);
}

}  // namespace velmaris
