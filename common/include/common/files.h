#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// File names are Windows-1252 texts; they are converted at the system boundary.

// The file's attributes can be read.
bool FichierExiste(std::string_view nom);

// The path cut to 80 characters, without everything up to its last '\', ':' or '/', and
// without everything from its first '.' on.
std::string NomFichierSansChemin(std::string_view chemin);

// What GenreFichier answers.
inline constexpr int kFichierIllisible = 0;     // no such file or directory, or a bad path
inline constexpr int kFichierModifiable = 1;
inline constexpr int kFichierLectureSeule = 2;  // no write permission bit, or not writable by us

// The kind of a file or directory from its attributes only.
int GenreFichier(std::string_view nom);

// Makes the directory part of the path (everything up to its last '\', ':' or '/') current.
// A path without one changes nothing and answers true; "X:" stands for "X:\" and "/" for the
// root. False when the directory cannot be entered.
bool ChangeRepertoireCourant(std::string_view chemin);

// The check of a file name typed for a save: the name without everything up to its last '\',
// ':' or '/' begins with an ASCII letter, holds at most one dot, and before its dot (in the
// whole name when it has none) only ASCII letters, digits and '_'.
bool EstNomFichierValide(std::string_view nom);

// Results of EcritFichierFigure and of EcritFichierSur.
inline constexpr int kFigureEcrite = 0;
inline constexpr int kErreurEcriture = 1;
inline constexpr int kPlaceInsuffisante = 2;

// What EcritFichierSur found.
struct EcritureSure {
  int resultat = kFigureEcrite;  // kFigureEcrite, kErreurEcriture or kPlaceInsuffisante
  bool commencee = false;        // the new file was created: the failure came while writing it
  int codeSuppression = 0;       // errno of deleting the unfinished file, 0 when it went
};

// Writes contenu to a temporary file beside nom, flushes it to the disk and renames it over
// nom only once every byte was written: on any failure the old file stays as it was and no
// temporary file is left. A link is followed so that the file it names is replaced. With a
// suffixeCopie, the old file, when there is one, stays beside the new one under its name
// followed by the suffix (a copy of the same name made before is replaced); a copy that cannot
// be made does not stop the write.
EcritureSure EcritFichierSur(std::string_view nom, std::string_view contenu,
                             std::string_view suffixeCopie = {});

// Writes the figure text (up to its first zero byte, at most 60000 characters) and one zero
// byte, safely as above. Not enough room is found before the write from the free space, or
// during it, which a box tells.
int EcritFichierFigure(std::string_view nom, std::string_view texte);

// Bytes free for the user on the file system that holds (or would hold) the file nom, through
// the same system call as the writers; nullopt when unknown.
std::optional<std::uint64_t> PlaceLibrePour(std::string_view nom);

// What the writers ask of the system, so that tests can simulate a full disk or a failing
// write. A null member means the system's own call.
struct SystemeFichiers {
  // Bytes free for the user on the file system of folder; nullopt when unknown.
  std::optional<std::uint64_t> (*place_libre)(const std::string& dossier) = nullptr;
  // As write(2).
  ssize_t (*ecrit)(int fd, const void* data, std::size_t size) = nullptr;
};
void FixeSystemeFichiers(const SystemeFichiers& systeme);

}  // namespace common
