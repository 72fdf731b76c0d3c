/*
 * Reads and writes the editor's text files and turns what can go wrong into a state or a result
 * code, leaving the messages to the caller. Reading is bounded by the size limit, and writing
 * checks the free space before it goes through the common safe writer.
 */
#include "framework/editors/figure_text_files.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>
#include <filesystem>
#include <vector>

#include "common/files.h"
#include "platform/cp1252.h"

namespace velmaris {

std::string TexteDesOctets(std::string_view octets) {
  std::string texte;
  texte.reserve(octets.size());
  for (std::size_t debut = 0; debut < octets.size(); debut += kTailleMorceauLecture) {
    const std::string_view morceau = octets.substr(debut, kTailleMorceauLecture);
    // Without a zero the whole chunk is taken. In 5000 bytes with a zero at offset 100, the first
    // 100 bytes and the 904 of the second chunk are kept.
    texte += morceau.substr(0, morceau.find('\0'));
  }
  return texte;
}

FichierTexteLu LitFichierTexte(std::string_view chemin) {
  FichierTexteLu lu;
  std::ifstream entree(platform::Cp1252ToUtf8(chemin), std::ios::binary);
  if (!entree) return lu;
  // One byte more than allowed tells a file that is too large, even one that grows meanwhile.
  std::string octets(kTailleFichierTexteMax + 1, '\0');
  entree.read(octets.data(), static_cast<std::streamsize>(octets.size()));
  // A file shorter than the buffer ends the read with eof and fail set, which is the normal case;
  // only bad means a real reading error. gcount then tells how much was read.
  if (entree.bad()) return lu;
  octets.resize(static_cast<std::size_t>(entree.gcount()));
  if (octets.size() > kTailleFichierTexteMax) {
    lu.etat = LectureTexte::TropGrand;
    return lu;
  }
  lu.texte = TexteDesOctets(octets);
  lu.etat = LectureTexte::Lu;
  return lu;
}

std::string TexteSelectionAEcrire(std::string_view selection) {
  std::string texte(selection);
  if (!texte.ends_with("\r\n")) texte += "\r\n";
  return texte;
}

int EcritFichierTexte(std::string_view chemin, std::string_view texte, bool remplaceExistant) {
  if (chemin.empty()) return kErreurEcritureTexte;
  std::uint64_t ancien = 0;
  if (remplaceExistant) {
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(platform::Cp1252ToUtf8(chemin), erreur);
    // If the old size cannot be had, it counts as 0, which makes the check below stricter.
    if (!erreur) ancien = taille;
  }
  const std::optional<std::uint64_t> libre = common::PlaceLibrePour(chemin);
  // When the free space is unknown the check is skipped and the writer's own result decides. With
  // 1000 bytes free and an old file of 500, a text of 1400 bytes passes and one of 1600 does not.
  if (libre && *libre + ancien < texte.size()) return kPlaceInsuffisanteTexte;
  const common::EcritureSure ecriture = common::EcritFichierSur(chemin, texte);
  if (ecriture.resultat == common::kPlaceInsuffisante) return kPlaceInsuffisanteTexte;
  if (ecriture.resultat != common::kFigureEcrite) return kErreurEcritureTexte;
  return kTexteEcrit;
}

}  // namespace velmaris
