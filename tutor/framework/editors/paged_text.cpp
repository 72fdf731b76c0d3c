/*
 * Keeps a long text whole while exposing one page of it for editing. FinAvantPage and
 * DebutApresPage bound the page: the first is empty when the page starts the text, the second when
 * it reaches the end. The moves cut TextePage afresh from TexteComplet, so an edited page must go
 * through RemetPage first or its changes are lost. Each change of page ends by recounting the
 * lines.
 */
#include "framework/editors/paged_text.h"

#include <algorithm>

#include "common/text_editing.h"

namespace velmaris {

namespace {

constexpr std::string_view kFinLigne = "\r\n";

int PairesFinLigne(std::string_view texte) {
  return common::CompteOccurrencesChaine(kFinLigne, texte);
}

// Appends the part, with CR LF before it when the text so far neither is empty nor ends with
// CR LF and the part does not start with one.
void Joint(std::string& texte, std::string_view partie) {
  if (!texte.empty() && !texte.ends_with(kFinLigne) && !partie.starts_with(kFinLigne))
    texte += kFinLigne;
  texte += partie;
}

}  // namespace

void TTextePagine::Charge(std::string_view texte) {
  TexteComplet.assign(texte.substr(0, kTexteCompletMax));
  FinAvantPage.reset();
  Pagine = TexteComplet.size() > kTaillePage;
  // An offset of 0 with no FinAvantPage makes the first page load as if it were the next one.
  DebutApresPage = 0;
  ChargePageSuivante();
}

bool TTextePagine::RemetPage(std::string_view page) {
  if (page.size() > kPageMax) return false;
  std::string texte = FinAvantPage ? TexteComplet.substr(0, *FinAvantPage + 1) : std::string();
  Joint(texte, page);
  std::optional<std::size_t> apres;
  if (DebutApresPage) {
    const std::string_view suite = std::string_view(TexteComplet).substr(*DebutApresPage);
    Joint(texte, suite);
    // Counting back from the end puts a CR LF added by Joint inside the page, not in the text
    // after it.
    apres = texte.size() - suite.size();
  }
  // Tested before any member is assigned, so a refusal leaves the text and page as they were.
  if (texte.size() > kTexteCompletMax) return false;
  TexteComplet = std::move(texte);
  TextePage = TexteComplet.substr(DebutPage(), (apres ? *apres : TexteComplet.size()) - DebutPage());
  DebutApresPage = apres;
  CompteLignes();
  return true;
}

void TTextePagine::CompteLignes() {
  LignesAvantPage = PairesFinLigne(std::string_view(TexteComplet).substr(0, DebutPage()));
  LignesPage = PairesFinLigne(TextePage) + (DebutApresPage ? 1 : 0);
}

void TTextePagine::ChargePageSuivante() {
  if (!DebutApresPage) return;
  const std::size_t debut = *DebutApresPage;
  if (debut > 0) FinAvantPage = debut - 1;
  const std::string_view reste = std::string_view(TexteComplet).substr(debut);
  if (reste.size() <= kTaillePage) {
    TextePage.assign(reste);
    DebutApresPage.reset();
  } else {
    std::string_view page = reste.substr(0, kTaillePage);
    // The cut falls before the last CR, so the next page starts with that CR LF: with it at 8100,
    // this page has 8100 characters. A CR at 0 is not used, as it would give an empty page and no
    // progress; the page then takes all 8192.
    const std::size_t retour = page.rfind('\r');
    if (retour != std::string_view::npos && retour > 0) page = page.substr(0, retour);
    TextePage.assign(page);
    DebutApresPage = debut + page.size();
  }
  CompteLignes();
}

void TTextePagine::ChargePagePrecedente() {
  if (!FinAvantPage) return;
  const std::string_view texte = TexteComplet;
  if (texte.size() <= kTaillePage) {
    TextePage = TexteComplet;
    FinAvantPage.reset();
    DebutApresPage.reset();
  } else if (*FinAvantPage + 1 <= kTaillePage) {
    // The previous page is the first: it takes whole lines as long as they fit.
    std::size_t fin = *FinAvantPage + 1;
    // With a boundary at 5000 and later CRs at 7000, 8190 and 8300, the page grows to 8190.
    while (fin < texte.size()) {
      const std::size_t retour = texte.find('\r', fin + 1);
      const std::size_t suivante = retour == std::string_view::npos ? texte.size() : retour;
      if (suivante > kTaillePage) break;
      fin = suivante;
    }
    TextePage.assign(texte.substr(0, fin));
    FinAvantPage.reset();
    if (fin < texte.size())
      DebutApresPage = fin;
    else
      DebutApresPage.reset();
  } else {
    const std::size_t fin = *FinAvantPage + 1;
    // Takes the 8192 characters before the current page, then drops the partial first line with
    // its CR LF. With fin at 20000 the window starts at 11808; a CR LF at index 40 moves the start
    // to 11850.
    std::string_view page = texte.substr(fin - kTaillePage, kTaillePage);
    const std::size_t retour = page.find('\r');
    if (retour != std::string_view::npos && retour + 1 < page.size()) {
      std::size_t coupe = retour + 1;
      if (page[coupe] == '\n' && coupe + 1 < page.size()) ++coupe;
      page.remove_prefix(coupe);
    }
    TextePage.assign(page);
    const std::size_t debut = fin - page.size();
    if (debut > 0)
      FinAvantPage = debut - 1;
    else
      FinAvantPage.reset();
    DebutApresPage = fin;
  }
  CompteLignes();
}

void TTextePagine::ChargePremierePage() {
  FinAvantPage.reset();
  DebutApresPage = 0;
  ChargePageSuivante();
}

void TTextePagine::ChargeDernierePage() {
  if (TexteComplet.empty()) {
    ChargePremierePage();
    return;
  }
  // Places an imaginary page just past the end, so that the previous page is the last one. An
  // empty text is handled above because size() - 1 would wrap.
  FinAvantPage = TexteComplet.size() - 1;
  ChargePagePrecedente();
  // The step back left this at the end of the text, which would count as a following page and add
  // 1 to LignesPage.
  DebutApresPage.reset();
  TextePage = TexteComplet.substr(DebutPage());
  CompteLignes();
}

TTextePagine::Selection TTextePagine::MontreLigne(int n) {
  const std::string_view texte = TexteComplet;
  std::size_t debut = 0;
  for (int ligne = 1; ligne < n; ++ligne) {
    const std::size_t fin = texte.find(kFinLigne, debut);
    if (fin == std::string_view::npos) break;
    debut = fin + kFinLigne.size();
  }
  while (FinAvantPage && debut < DebutPage()) ChargePagePrecedente();
  while (DebutApresPage && debut >= FinPage()) ChargePageSuivante();
  // find gives npos, the largest value, on a last line without CR LF; the minimum then falls back
  // to the end of the text.
  const std::size_t fin = std::min(std::min(texte.find(kFinLigne, debut), texte.size()), FinPage());
  return {debut - DebutPage(), std::max(fin, debut) - DebutPage()};
}

}  // namespace velmaris
