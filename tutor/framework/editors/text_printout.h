#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/base/printing.h"
#include "platform/gdi.h"
#include "platform/metafile.h"

namespace velmaris {

// A plain text printed in Times New Roman, the title at the top of its first page. The pages
// are laid out once the printer's context is known, each recorded as a picture in page units
// (680 across the page), and replayed one per printed page. At most kPagesMax pages: a longer
// text is cut there, and the user is told before printing.
class TTextPrintout : public TPrintout {
 public:
  static constexpr int kPagesMax = 30;
  static constexpr int kLargeurPage = 680;
  // The flag of BeginDocument that asks for the selection.
  static constexpr unsigned kImprimeSelection = kOptionSelection;

  // selection: the editor's selected text, empty when none.
  TTextPrintout(std::string_view titre, std::string_view texte, std::string_view selection);
  ~TTextPrintout() override;

  void SetPrintParams(platform::Hdc dc, platform::Point taillePage) override;
  bool GetDialogInfo(int& pages) const override;
  bool GetSelection(int& premiere, int& derniere) const override;
  void BeginDocument(int premiere, int derniere, unsigned options) override;
  bool HasNextPage(int page) override;
  void PrintPage(int page) override;

  platform::LogFont PoliceTexte;
  int Marge = 0;  // device units
  std::string TexteImprime;
  std::string TexteSelection;
  std::array<platform::Hmetafile, kPagesMax> ImagesPages{};
  int NbPagesTexte = 0;
  int LargeurUtile = 612;
  int CarParLigne = 0;
  int LignesParPage = 0;
  int HauteurLigne = 0;
  // Text was left over after the last page.
  bool Tronque = false;

 private:
  void FixeRepere();
  void Compose(std::string_view texte);
  void LibereImages();
  int Largeur(std::string_view texte) const;
};

}  // namespace velmaris
