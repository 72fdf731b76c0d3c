#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The figure-text editor's whole text and the page of it that the edit control shows. A text
// longer than kTaillePage characters is shown in pages cut at line breaks; every operation
// that needs the whole text first puts the page back.
namespace velmaris {

inline constexpr std::size_t kTaillePage = 8192;
// The longest page the edit control may hand back, and the longest whole text.
inline constexpr std::size_t kPageMax = 19999;
inline constexpr std::size_t kTexteCompletMax = 60000;

class TTextePagine {
 public:
  std::string TexteComplet;
  std::string TextePage;
  // Offsets in TexteComplet: the last character before the page and the first after it.
  std::optional<std::size_t> FinAvantPage;
  std::optional<std::size_t> DebutApresPage;
  int LignesAvantPage = 0;  // CR LF pairs before the page
  int LignesPage = 0;       // CR LF pairs of the page, plus 1 when a page follows
  bool Pagine = false;

  // A new whole text (at most kTexteCompletMax characters: the caller refuses longer ones),
  // shown from its first page.
  void Charge(std::string_view texte);

  // Puts the edited page back into the whole text, joined by CR LF where a page boundary has no
  // line break. False, with nothing changed, when the page or the whole text would be longer
  // than its limit.
  [[nodiscard]] bool RemetPage(std::string_view page);

  void ChargePageSuivante();
  void ChargePagePrecedente();
  void ChargePremierePage();
  void ChargeDernierePage();

  // Where the page starts and ends in TexteComplet.
  std::size_t DebutPage() const { return FinAvantPage ? *FinAvantPage + 1 : 0; }
  std::size_t FinPage() const { return DebutApresPage ? *DebutApresPage : TexteComplet.size(); }

  // Moves to the page where line n (from 1) of the whole text starts and gives the line's
  // selection in the page: its start and its end without CR LF (cut at the page's end). The page
  // is assumed put back. A line beyond the text gives the last line.
  struct Selection {
    std::size_t debut, fin;
  };
  Selection MontreLigne(int n);

 private:
  void CompteLignes();
};

}  // namespace velmaris
