// Phrase files (*.pr3): a text read from disk is inserted into the editor's text, then saved
// again as a selection. Rules: the phrase saved ends with CR LF and is the text read, with CR
// LF added only when it did not end so; written and read back, it is the same phrase again.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "framework/editors/figure_text_files.h"
#include "fuzz_support.h"

namespace {

std::string Fichier(const char* role) {
  return (std::filesystem::temp_directory_path() /
          ("phrase_file_fuzz_" + std::to_string(::getpid()) + role + ".pr3"))
      .string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const std::string entree = Fichier("_in"), sortie = Fichier("_out");
  std::ofstream(entree, std::ios::binary | std::ios::trunc) << octets;
  const velmaris::FichierTexteLu lu = velmaris::LitFichierTexte(entree);
  std::filesystem::remove(entree);
  if (lu.etat != velmaris::LectureTexte::Lu) {
    fuzz::Verifie(size > velmaris::kTailleFichierTexteMax, "only a file too large is refused");
    return 0;
  }
  const std::string phrase = velmaris::TexteSelectionAEcrire(lu.texte);
  fuzz::Verifie(phrase.ends_with("\r\n"), "a saved phrase ends with CR LF");
  fuzz::Verifie(phrase == lu.texte || phrase == lu.texte + "\r\n", "the phrase is the text read");
  fuzz::Verifie(velmaris::EcritFichierTexte(sortie, phrase, false) == velmaris::kTexteEcrit,
                "the phrase is written");
  const velmaris::FichierTexteLu relu = velmaris::LitFichierTexte(sortie);
  std::filesystem::remove(sortie);
  fuzz::Verifie(relu.etat == velmaris::LectureTexte::Lu && relu.texte == phrase,
                "the phrase reads back the same",
                [&] { return fuzz::Lisible(relu.texte) + "\nfor\n" + fuzz::Lisible(phrase); });
  return 0;
}
