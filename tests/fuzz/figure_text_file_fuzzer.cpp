// Figure files (*.ofg) opened in the figure-text editor: read from disk, then shown in pages.
// Rules: a file of more than 60000 bytes is refused; a file read gives a text without a zero
// byte, its bytes themselves when it holds none; the pages met going forward from the first
// make up the text, each at most 8192 characters; going back from the last page reaches the
// first; a line shown lies within its page.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "framework/editors/figure_text_files.h"
#include "framework/editors/paged_text.h"
#include "fuzz_support.h"

namespace {

std::string Fichier() {
  return (std::filesystem::temp_directory_path() /
          ("figure_text_file_fuzz_" + std::to_string(::getpid()) + ".ofg"))
      .string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const std::string chemin = Fichier();
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
  const velmaris::FichierTexteLu lu = velmaris::LitFichierTexte(chemin);
  std::filesystem::remove(chemin);
  if (size > velmaris::kTailleFichierTexteMax) {
    fuzz::Verifie(lu.etat == velmaris::LectureTexte::TropGrand, "a file too large is refused");
    return 0;
  }
  fuzz::Verifie(lu.etat == velmaris::LectureTexte::Lu, "the file is read");
  fuzz::Verifie(lu.texte.find('\0') == std::string::npos, "the text holds no zero byte");
  if (octets.find('\0') == std::string_view::npos)
    fuzz::Verifie(lu.texte == octets, "a file without zero bytes is its text");

  velmaris::TTextePagine t;
  t.Charge(lu.texte);
  std::string pages = t.TextePage;
  int tours = 0;
  while (t.DebutApresPage) {
    t.ChargePageSuivante();
    fuzz::Verifie(t.TextePage.size() <= velmaris::kTaillePage, "a page holds at most 8192");
    pages += t.TextePage;
    fuzz::Verifie(++tours <= 60000, "the forward walk ends");
  }
  fuzz::Verifie(pages == lu.texte, "the pages make up the text",
                [&] { return fuzz::Lisible(pages) + "\nfor\n" + fuzz::Lisible(lu.texte); });
  tours = 0;
  while (t.FinAvantPage) {
    t.ChargePagePrecedente();
    fuzz::Verifie(++tours <= 60000, "the backward walk ends");
  }
  fuzz::Verifie(t.DebutPage() == 0, "going back reaches the first page");
  for (int ligne : {1, 2, 50, 500, 5000}) {
    const auto s = t.MontreLigne(ligne);
    fuzz::Verifie(s.debut <= s.fin && s.fin <= t.TextePage.size(), "the line lies in its page");
  }
  return 0;
}
