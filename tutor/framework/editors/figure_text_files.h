#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The editor's text files: figure files (*.ofg, the whole text) and phrase files (*.pr3, a
// piece of text saved from a selection). Both are Windows-1252 text, lines ended by CR LF, with
// no header and no final zero byte; a zero byte that the engine's own writer puts at the end
// reads alike.
namespace velmaris {

// The longest text a file may hold, and the longest whole text of the editor.
inline constexpr std::size_t kTailleFichierTexteMax = 60000;
// Files are read in chunks of this many bytes.
inline constexpr std::size_t kTailleMorceauLecture = 4096;

// The text that a file's bytes give: each chunk of kTailleMorceauLecture bytes is taken up to
// its first zero byte, so a zero drops the rest of its chunk only.
std::string TexteDesOctets(std::string_view octets);

enum class LectureTexte { Lu, TropGrand, Illisible };

struct FichierTexteLu {
  LectureTexte etat = LectureTexte::Illisible;
  std::string texte;
};

// Reads the file, opened for reading only. More than kTailleFichierTexteMax bytes: TropGrand.
FichierTexteLu LitFichierTexte(std::string_view chemin);

// What a save of a selection writes: the text followed by CR LF unless it ends with CR LF.
std::string TexteSelectionAEcrire(std::string_view selection);

// Results of EcritFichierTexte.
inline constexpr int kTexteEcrit = 0;
inline constexpr int kErreurEcritureTexte = 1;
inline constexpr int kPlaceInsuffisanteTexte = 2;
inline constexpr int kMemoireInsuffisanteTexte = 3;

// Writes the text exactly, through the safe writer: the old file stays whole until the new one
// is complete. Not enough room when the free space of the target's file system, with the old
// file's size added when it is replaced (remplaceExistant), is below the text's size.
int EcritFichierTexte(std::string_view chemin, std::string_view texte, bool remplaceExistant);

}  // namespace velmaris
