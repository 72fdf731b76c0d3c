#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/base/printing.h"
#include "framework/work/report.h"
#include "platform/types.h"

namespace velmaris {

// Breaks text into lines of at most largeur characters, cut after the last blank or dash
// that fits (or at largeur when a word is longer), and draws them by EMESSG from (x, y) down,
// one line height apart. Returns how many lines it drew.
int ImprimeLignesCoupees(platform::Hdc dc, std::string_view texte, double x, double y,
                         int largeur);
// Where a line whose first n characters are piece may be cut: after the nearest dash to the
// end, or before the nearest blank; 0 when the piece has neither.
int CoupureMot(std::string_view morceau);

// The report cut into blocks (one per picture, one per text), each recorded as a picture with
// its height; each page takes whole blocks from the top, in entry order.
class TReportPrintout : public TPrintout {
 public:
  static constexpr int kBlocsMax = 2 * kEntreesMax;

  struct Bloc {
    platform::Hmetafile Image;
    std::int16_t Hauteur = 0;  // document units: the pictures' screen pixels
  };

  TReportPrintout(std::string_view titre, const TReport& rapport);
  ~TReportPrintout() override;

  bool HasNextPage(int page) override;
  void PrintPage(int page) override;

  std::array<Bloc, kBlocsMax> Blocs{};
  std::int16_t NbBlocs = 0;
  std::int16_t BlocSuivant = 1;  // the first block of the next page, from 1
  std::uint8_t LargeurLigne = 60;
  std::int16_t HauteurUtile = 0;

 private:
  void AjouteBloc(platform::Hmetafile image, int hauteur);
  // The block after the last one of a page that starts at premier: a page takes blocks while
  // they fit in HauteurUtile, and always its first one.
  int FinDePage(int premier) const;
};

}  // namespace velmaris
