/*
 * Finds and replaces text, on one page or across a paged text. ExecuteRecherche runs the loop and
 * reaches the text only through TZoneRecherche. When a page has no further match it asks the zone
 * to move on; TZonePages then puts its own edited buffer back into the shared TTextePagine before
 * loading the next page. The page search and the look-ahead both use ChercheTexte, so they follow
 * the same case rule.
 */
#include "framework/editors/find_replace.h"

#include <array>

#include "common/resource_texts.h"
#include "framework/editors/paged_text.h"
#include "platform/message_box.h"

namespace velmaris {

namespace {

constexpr unsigned kPasTrouve = 6186;

constexpr std::array<char, 256> TableMinuscules() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    int m = c;
    // 0xD7 is the multiplication sign, which has no lower case; É (0xC9) becomes é (0xE9).
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) m = c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) m = c + 0x10;  // Š Œ Ž
    if (c == 0x9F) m = 0xFF;                                // Ÿ
    table[static_cast<std::size_t>(c)] = static_cast<char>(m);
  }
  return table;
}
constexpr std::array<char, 256> kMinuscules = TableMinuscules();

}  // namespace

// The cast keeps accented characters from giving a negative index where char is signed.
char MinusculeAnsi(char c) { return kMinuscules[static_cast<unsigned char>(c)]; }

std::size_t ChercheTexte(std::string_view texte, std::string_view motif, std::size_t depuis,
                         bool respecteCasse) {
  if (motif.empty() || depuis > texte.size()) return std::string_view::npos;
  if (respecteCasse) return texte.find(motif, depuis);
  const char premiere = MinusculeAnsi(motif[0]);
  for (std::size_t i = depuis; i + motif.size() <= texte.size(); ++i) {
    if (MinusculeAnsi(texte[i]) != premiere) continue;
    std::size_t k = 1;
    while (k < motif.size() && MinusculeAnsi(texte[i + k]) == MinusculeAnsi(motif[k])) ++k;
    if (k == motif.size()) return i;
  }
  return std::string_view::npos;
}

bool MotifApresPage(const TTextePagine& texte, const TSearchSettings& reglages) {
  return texte.DebutApresPage &&
         ChercheTexte(texte.TexteComplet, reglages.TexteCherche, *texte.DebutApresPage,
                      reglages.RespecteCasse) != std::string_view::npos;
}

TZonePages::TZonePages(TTextePagine& texte) : texte_(texte), page_(texte.TextePage) {}

void TZonePages::Selectionne(std::size_t debut, std::size_t fin) {
  debut_ = debut;
  fin_ = fin;
}

void TZonePages::RemplaceSelection(std::string_view texte) {
  page_.replace(debut_, fin_ - debut_, texte);
  debut_ += texte.size();
  fin_ = debut_;
}

bool TZonePages::PasseAPageSuivante(const TSearchSettings& reglages) {
  // The look-ahead comes first, so without a later match the page stays put. Remet must precede
  // the load, which takes the next page from the whole text. Each call moves one page;
  // ExecuteRecherche calls again while the page lacks the motif.
  if (!MotifApresPage(texte_, reglages) || !Remet()) return false;
  texte_.ChargePageSuivante();
  page_ = texte_.TextePage;
  debut_ = fin_ = 0;
  return true;
}

bool TZonePages::Remet() { return texte_.RemetPage(page_); }

int TZonePages::DemandeRemplacement() { return platform::IDYES; }

std::string TextePasTrouve(std::string_view motif) {
  return "\"" + std::string(motif.substr(0, 60)) + "\" " + common::ChaineRessource(kPasTrouve);
}

void ExecuteRecherche(const TSearchSettings& reglages, TZoneRecherche& zone) {
  const bool toutRemplacer = reglages.EstRemplacement && reglages.RemplaceTout;
  std::size_t depuis = zone.FinSelection();
  for (;;) {
    const std::size_t trouve =
        ChercheTexte(zone.Texte(), reglages.TexteCherche, depuis, reglages.RespecteCasse);
    if (trouve == std::string_view::npos) {
      if (zone.PasseAPageSuivante(reglages)) {
        depuis = 0;
        continue;
      }
      if (!toutRemplacer) zone.SignalePasTrouve(TextePasTrouve(reglages.TexteCherche));
      return;
    }
    const std::size_t fin = trouve + reglages.TexteCherche.size();
    zone.Selectionne(trouve, fin);
    if (!reglages.EstRemplacement) return;
    depuis = fin;
    const int reponse =
        reglages.AvecAcquiescement ? zone.DemandeRemplacement() : platform::IDYES;
    // Replacements already made are kept, and the current occurrence stays selected.
    if (reponse == platform::IDCANCEL) return;
    if (reponse == platform::IDYES) {
      zone.RemplaceSelection(reglages.TexteRemplace);
      // Resuming after the inserted text keeps a replacement that contains the motif from matching
      // again: "a" replaced by "aa" at 10 resumes at 12.
      depuis = trouve + reglages.TexteRemplace.size();
    }
    if (!toutRemplacer) return;
  }
}

}  // namespace velmaris
