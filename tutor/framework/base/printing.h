#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

// The class library's printer object and printout protocol: the printer makes the printer's
// context, shows its abort window and calls the printout page by page.
namespace velmaris {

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
  virtual bool HasNextPage(int page) = 0;
  virtual void PrintPage(int page) = 0;

  std::string Titre;
  platform::Hdc Dc;
  platform::Point TaillePage{};
};

// Where a printout goes: a real printer (through the platform's printer, or a PDF file when
// VELMARIS_PRINT_PDF names one), or what a test puts in its place.
class PiloteImprimante {
 public:
  virtual ~PiloteImprimante() = default;
  // 0 when there is no printer.
  virtual platform::Hdc CreeContexte();
  // Each answers > 0 on success, as the print escapes do.
  virtual int DebutDocument(platform::Hdc dc, std::string_view titre);
  virtual int DebutPage(platform::Hdc dc);
  virtual int FinPage(platform::Hdc dc);
  virtual int FinDocument(platform::Hdc dc);
  virtual int AbandonDocument(platform::Hdc dc);
  // The printer set-up dialog over the owner; false when cancelled.
  virtual bool Configure(platform::Hwnd proprietaire);
};

class TImprimante {
 public:
  TImprimante();
  explicit TImprimante(std::unique_ptr<PiloteImprimante> pilote);

  enum class Resultat { Imprime, Abandonne, PasDImprimante, Erreur };

  // Prints every page the printout has, with the parent disabled and an abort window open
  // meanwhile. A failure other than the user's cancel is told in a box.
  // options go to the printout's BeginDocument.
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
