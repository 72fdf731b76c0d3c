#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

// The class library's printer object and printout protocol: the printer makes the printer's
// context, shows its abort window and calls the printout page by page.
namespace velmaris {

// The option of BeginDocument that asks for the selection alone.
inline constexpr unsigned kOptionSelection = 8;

class TPrintout {
 public:
  explicit TPrintout(std::string_view titre) : Titre(titre) {}
  virtual ~TPrintout() = default;
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  // Once the document has started: the printer's context and its page size in device pixels.
  virtual void SetPrintParams(platform::Hdc dc, platform::Point taillePage) {
    Dc = dc;
    TaillePage = taillePage;
  }
  // Once the parameters are set: the pages and options the user chose.
  virtual void BeginDocument(int /*premiere*/, int /*derniere*/, unsigned /*options*/) {}
  // The pages the print dialog offers, once the parameters are set; false when the printout
  // does not know them before printing.
  virtual bool GetDialogInfo(int& /*pages*/) const { return false; }
  // False when there is no selection; else the dialog offers to print it alone
  // (kOptionSelection), pages first to last.
  virtual bool GetSelection(int& /*premiere*/, int& /*derniere*/) const { return false; }
  bool AUneSelection() const {
    int premiere = 0, derniere = 0;
    return GetSelection(premiere, derniere);
  }
  virtual bool HasNextPage(int page) = 0;
  virtual void PrintPage(int page) = 0;

  std::string Titre;
  // The file of the work printed, empty when it has none: a PDF of it is proposed under its
  // name (else under the title), in its folder.
  std::string Document;
  platform::Hdc Dc;
  platform::Point TaillePage{};
};

// The name proposed for the PDF of a printout: its document's with the extension .PDF, else
// its title's.
std::string NomPdfPropose(const TPrintout& impression);

// Where a printout goes: the platform's default printer (or a PDF file when
// VELMARIS_PRINT_PDF names one), or what a test puts in its place.
class PiloteImprimante {
 public:
  virtual ~PiloteImprimante() = default;
  // A context to measure pages and to print on; 0 when there is no printer.
  virtual platform::Hdc CreeContexte();
  // The context the printout goes to, chosen with the user where there is a choice, and the
  // options the user added (kOptionSelection); 0 when there is nothing to print on, or when
  // the user cancelled (annule is set then). By default, CreeContexte's.
  virtual platform::Hdc ChoisitContexte(TutorWindow* parent, const TPrintout& impression,
                                        unsigned& options, bool& annule);
  // Each answers > 0 on success, as the print escapes do.
  virtual int DebutDocument(platform::Hdc dc, std::string_view titre);
  virtual int DebutPage(platform::Hdc dc);
  virtual int FinPage(platform::Hdc dc);
  virtual int FinDocument(platform::Hdc dc);
  virtual int AbandonDocument(platform::Hdc dc);
  // The printer set-up dialog over the owner; false when cancelled.
  virtual bool Configure(platform::Hwnd proprietaire);
};

// The program's printing: without a printer of the system, each print asks for a PDF file in
// the program's file chooser; with printers, the print dialog lets the user pick one of them
// or a PDF file, and it offers a printout's selection alone. VELMARIS_PRINT_PDF, when set,
// prints the whole printout to its file without asking.
class PiloteSysteme : public PiloteImprimante {
 public:
  // The default printer, or the one the printers' dialog showed first; without any, a PDF
  // context that only measures (the pages of a PDF print).
  platform::Hdc CreeContexte() override;
  platform::Hdc ChoisitContexte(TutorWindow* parent, const TPrintout& impression,
                                unsigned& options, bool& annule) override;

  // The system's printers, the default first.
  virtual std::vector<std::string> Imprimantes();
  virtual platform::Hdc CreeContexteImprimante(std::string_view nom);
  virtual platform::Hdc CreeContextePdf(std::string_view chemin);

  // Where the last print went: the printer's name or the PDF file's path.
  std::string DerniereSortie;
};

// The print dialog's choice: a printer of the list (from 0) or a PDF file, and whether the
// selection alone.
inline constexpr int kSortiePdf = -1;
struct ChoixImpression {
  int sortie = kSortiePdf;
  bool selection = false;
};
// The print dialog over the parent: the printers, the default one chosen, and "Un fichier
// PDF"; with selection, whether to print the whole text or the selection (chosen). The
// choice, or nullopt when cancelled.
std::optional<ChoixImpression> ChoisitSortieImpression(TutorWindow* parent, std::string_view titre,
                                                       const std::vector<std::string>& imprimantes,
                                                       bool selection);
// The program's file chooser in its save form for a PDF, starting from nom, asking before it
// replaces a file; false when the user cancelled.
bool ChoisitFichierPdf(TutorWindow* parent, std::string& nom);

class TImprimante {
 public:
  TImprimante();
  explicit TImprimante(std::unique_ptr<PiloteImprimante> pilote);

  enum class Resultat { Imprime, Abandonne, PasDImprimante, Erreur };

  // Prints every page the printout has, to the printer or PDF file the pilot chooses, with the
  // parent disabled and an abort window open meanwhile. A failure other than the user's
  // cancel is told in a box.
  // options go to the printout's BeginDocument, with those the user chose.
  Resultat Imprime(TutorWindow* parent, TPrintout& impression, unsigned options = 0);

  // The printer set-up dialog over the parent (not while a print runs): the paper and the
  // orientation of the next prints. False when cancelled.
  bool Configure(TutorWindow* parent);

  // A context of the printer, which the caller deletes; 0 when there is no printer.
  platform::Hdc CreeContexte() { return pilote_->CreeContexte(); }

  // Set while a print runs: cancels it before its next page (what the abort window's button
  // does).
  void Abandonne() { abandon_ = true; }
  bool EnCours() const { return enCours_; }

 private:
  std::unique_ptr<PiloteImprimante> pilote_;
  bool abandon_ = false;
  bool enCours_ = false;
};

}  // namespace velmaris
