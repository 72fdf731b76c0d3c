#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/editors/paged_text.h"

// Find and replace in the editors' texts. One case rule serves every search: without
// RespecteCasse both texts are compared in lower case by the Windows-1252 rule, accented
// capitals included.
namespace velmaris {

struct TSearchSettings {
  std::string TexteCherche;   // at most 80 characters
  bool RespecteCasse = false;
  std::string TexteRemplace;  // at most 80 characters
  bool RemplaceTout = false;
  bool AvecAcquiescement = false;
  bool EstRemplacement = false;
};

inline constexpr std::size_t kLongueurChampRecherche = 80;

// The Windows-1252 lower case of one character.
char MinusculeAnsi(char c);

// The first occurrence of motif in texte at or after depuis; npos when there is none or the
// motif is empty.
std::size_t ChercheTexte(std::string_view texte, std::string_view motif, std::size_t depuis,
                         bool respecteCasse);

// What the search acts on: an edit control's text and selection, with the boxes it shows.
class TZoneRecherche {
 public:
  virtual ~TZoneRecherche() = default;
  virtual const std::string& Texte() = 0;
  virtual std::size_t FinSelection() = 0;
  virtual void Selectionne(std::size_t debut, std::size_t fin) = 0;
  // Puts the text in place of the selection.
  virtual void RemplaceSelection(std::string_view texte) = 0;
  // Nothing found on this page: true when a later page holds the motif and is now shown, the
  // selection at its top.
  virtual bool PasseAPageSuivante(const TSearchSettings&) { return false; }
  // The question "Remplacer cette occurrence ?": IDYES, IDNO or IDCANCEL.
  virtual int DemandeRemplacement() = 0;
  // The "pas trouvé." box with its text.
  virtual void SignalePasTrouve(const std::string& texte) = 0;
};

// The whole text after the page holds the motif (by the same case rule as the search).
bool MotifApresPage(const TTextePagine& texte, const TSearchSettings& reglages);

// A paged text searched through a page buffer of its own (what the edit control holds): a
// search that finds nothing on the page moves on to the next page that holds the motif. The
// boxes are left to a descendant.
class TZonePages : public TZoneRecherche {
 public:
  explicit TZonePages(TTextePagine& texte);
  const std::string& Texte() override { return page_; }
  std::size_t FinSelection() override { return fin_; }
  void Selectionne(std::size_t debut, std::size_t fin) override;
  void RemplaceSelection(std::string_view texte) override;
  bool PasseAPageSuivante(const TSearchSettings& reglages) override;
  int DemandeRemplacement() override;
  void SignalePasTrouve(const std::string&) override {}

  // Puts the page buffer back into the whole text; false when it is refused as too long.
  [[nodiscard]] bool Remet();
  std::size_t DebutSelection() const { return debut_; }

 private:
  TTextePagine& texte_;
  std::string page_;
  std::size_t debut_ = 0, fin_ = 0;
};

// The text of the box that tells the motif was not found.
std::string TextePasTrouve(std::string_view motif);

// The search loop: selects the next occurrence from the selection's end; a replace replaces it
// (after the question when asked) and, with RemplaceTout, goes on to the end.
void ExecuteRecherche(const TSearchSettings& reglages, TZoneRecherche& zone);

}  // namespace velmaris
