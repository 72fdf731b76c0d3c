#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/printing.h"
#include "framework/pupil_work/report.h"
#include "platform/types.h"

namespace velmaris {

// Breaks text into lines of at most largeur characters, cut after the last blank or dash
// that fits (or at largeur when a word is longer), and draws them by EMESSG from (x, y) down,
// one line height apart. Returns how many lines it drew.
int ImprimeLignesCoupees(platform::Hdc dc, std::string_view texte, double x, double y,
                         int largeur);
// The lines ImprimeLignesCoupees draws, in order.
std::vector<std::string> LignesCoupees(std::string_view texte, int largeur);
// Where a line whose first n characters are piece may be cut: after the nearest dash to the
// end, or before the nearest blank; 0 when the piece has neither.
int CoupureMot(std::string_view morceau);

// The report cut into blocks (one per picture, one per text), each recorded as a picture with
// its height; each page takes whole blocks from the top, in entry order. A text taller than a
// page goes on over the following pages: once the page is known, its block is cut between
// lines into blocks that each fit a page, the title on the first.
class TReportPrintout : public TPrintout {
 public:
  struct Bloc {
    platform::Hmetafile Image;
    int Hauteur = 0;  // document units: the pictures' screen pixels
    // A text block's own lines, so that it can be cut; none for a picture.
    std::string Titre;
    std::vector<std::string> Lignes;
    bool Texte = false;
  };

  TReportPrintout(std::string_view titre, const TReport& rapport);
  ~TReportPrintout() override;

  bool HasNextPage(int page) override;
  void PrintPage(int page) override;

  std::vector<Bloc> Blocs;
  int NbBlocs = 0;
  int BlocSuivant = 1;  // the first block of the next page, from 1
  std::uint8_t LargeurLigne = 60;
  int HauteurUtile = 0;

 private:
  void AjouteBloc(Bloc bloc);
  // Records a text block's picture and height: the title (when avecTitre), its lines, the
  // frame.
  static void DessineTexte(Bloc& bloc, bool avecTitre);
  // Cuts every text block taller than HauteurUtile into blocks that fit.
  void CoupeTextesLongs();
  // The block after the last one of a page that starts at premier: a page takes blocks while
  // they fit in HauteurUtile, and always its first one.
  int FinDePage(int premier) const;

  int coupePour_ = 0;  // the HauteurUtile the texts were cut for
};

}  // namespace velmaris
