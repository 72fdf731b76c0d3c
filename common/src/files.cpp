#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/message_boxes.h"
#include "common/text_editing.h"
#include "platform/cp1252.h"

namespace common {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongueurFigureMax = 60000;

std::optional<std::uint64_t> PlaceLibreSysteme(const std::string& dossier) {
  struct statvfs info {};
  if (::statvfs(dossier.c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

ssize_t EcritSysteme(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

SystemeFichiers& Systeme() {
  static SystemeFichiers systeme;
  return systeme;
}

bool PlusDePlace(int error) { return error == ENOSPC || error == EDQUOT; }

// A name for a temporary file beside the target, different at each call.
std::string NomTemporaire(const fs::path& cible) {
  static unsigned compteur = 0;
  return (cible.parent_path() / ("." + cible.filename().string() + "." +
                                 std::to_string(::getpid()) + "." + std::to_string(compteur++) +
                                 ".tmp"))
      .string();
}

// A temporary file beside the target, created exclusively, with the target's permissions when
// it exists. -1 when none can be made; errno tells why.
int CreeTemporaire(const fs::path& cible, std::string& nom) {
  struct stat ancien {};
  const mode_t mode = ::stat(cible.c_str(), &ancien) == 0 ? (ancien.st_mode & 0777) : 0666;
  for (int essai = 0; essai < 100; ++essai) {
    nom = NomTemporaire(cible);
    const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SynchroniseDossier(const fs::path& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file that a write to nom replaces: a link is followed, a bare name lies in the
// current directory.
fs::path CibleReelle(std::string_view nom) {
  fs::path cible(platform::Cp1252ToUtf8(nom));
  std::error_code erreur;
  if (fs::is_symlink(cible, erreur)) {
    fs::path lien = fs::canonical(cible, erreur);
    if (!erreur) cible = lien;
  }
  if (cible.parent_path().empty()) cible = fs::path(".") / cible;
  return cible;
}

// Writes every byte, then flushes them to the disk and closes fd; 0, or the errno of the
// first failure (ENOSPC for a write that makes no progress).
int EcritTout(int fd, std::string_view contenu, ssize_t (*ecrit)(int, const void*, std::size_t)) {
  const char* data = contenu.data();
  std::size_t reste = contenu.size();
  int erreur = 0;
  while (reste > 0) {
    const ssize_t n = ecrit(fd, data, reste);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      erreur = n == 0 ? ENOSPC : errno;
      break;
    }
    data += n;
    reste -= static_cast<std::size_t>(n);
  }
  // Some file systems only find out at the flush that the room is missing.
  if (erreur == 0 && ::fsync(fd) != 0 && errno != EINVAL) erreur = errno;
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  return erreur;
}

EcritureSure EcritSur(const fs::path& cible, std::string_view contenu,
                      std::string_view suffixeCopie);

// The old file under the copy's name: a second link to it, which the rename of the new file
// leaves on the old bytes; where the file system has no links, a copy of its bytes.
void GardeCopie(const fs::path& cible, const fs::path& copie) {
  struct stat ancien {};
  if (::stat(cible.c_str(), &ancien) != 0 || !S_ISREG(ancien.st_mode)) return;
  for (int essai = 0; essai < 100; ++essai) {
    const std::string lien = NomTemporaire(copie);
    if (::link(cible.c_str(), lien.c_str()) == 0) {
      if (::rename(lien.c_str(), copie.c_str()) != 0) ::unlink(lien.c_str());
      return;
    }
    if (errno != EEXIST) break;
  }
  std::ifstream entree(cible, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(entree)), {});
  if (!entree.bad()) EcritSur(copie, octets, {});
}

EcritureSure EcritSur(const fs::path& cible, std::string_view contenu,
                      std::string_view suffixeCopie) {
  EcritureSure resultat;
  std::string temporaire;
  const int fd = CreeTemporaire(cible, temporaire);
  if (fd < 0) {
    resultat.resultat = PlusDePlace(errno) ? kPlaceInsuffisante : kErreurEcriture;
    return resultat;
  }
  resultat.commencee = true;
  const auto ecrit = Systeme().ecrit ? Systeme().ecrit : EcritSysteme;
  const int erreur = EcritTout(fd, contenu, ecrit);
  if (erreur != 0) {
    resultat.resultat = PlusDePlace(erreur) ? kPlaceInsuffisante : kErreurEcriture;
    resultat.codeSuppression = ::unlink(temporaire.c_str()) == 0 ? 0 : errno;
    return resultat;
  }
  if (!suffixeCopie.empty()) GardeCopie(cible, cible.string() + std::string(suffixeCopie));
  if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
    resultat.resultat = kErreurEcriture;
    resultat.codeSuppression = ::unlink(temporaire.c_str()) == 0 ? 0 : errno;
    return resultat;
  }
  SynchroniseDossier(cible.parent_path());
  struct stat info {};
  if (::stat(cible.c_str(), &info) != 0) resultat.resultat = kErreurEcriture;
  return resultat;
}

constexpr std::string_view kSeparateurs = "\\:/";

bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void FixeSystemeFichiers(const SystemeFichiers& systeme) { Systeme() = systeme; }

bool FichierExiste(std::string_view nom) {
  struct stat info {};
  return !nom.empty() && ::stat(platform::Cp1252ToUtf8(nom).c_str(), &info) == 0;
}

std::string NomFichierSansChemin(std::string_view chemin) {
  chemin = chemin.substr(0, 80);
  const std::size_t separateur = chemin.find_last_of(kSeparateurs);
  if (separateur != std::string_view::npos) chemin.remove_prefix(separateur + 1);
  return std::string(chemin.substr(0, chemin.find('.')));
}

int GenreFichier(std::string_view nom) {
  if (nom.empty()) return kFichierIllisible;
  const std::string chemin = platform::Cp1252ToUtf8(nom);
  struct stat info {};
  if (::stat(chemin.c_str(), &info) != 0) return kFichierIllisible;
  const bool sansEcriture = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return sansEcriture || ::access(chemin.c_str(), W_OK) != 0 ? kFichierLectureSeule
                                                              : kFichierModifiable;
}

bool ChangeRepertoireCourant(std::string_view chemin) {
  chemin = chemin.substr(0, kLongueurTexte);
  const std::size_t separateur = chemin.find_last_of(kSeparateurs);
  if (separateur == std::string_view::npos) return true;
  std::string dossier(chemin.substr(0, separateur + 1));
  const char dernier = dossier.back();
  if (dernier == '\\' || dernier == '/') dossier.pop_back();
  if (dossier.empty()) {
    // A lone '\' names no directory of its own; a lone '/' is the root.
    if (dernier != '/') return true;
    dossier = "/";
  } else if (dossier.back() == ':') {
    dossier += '\\';
  }
  return ::chdir(platform::Cp1252ToUtf8(dossier).c_str()) == 0;
}

bool EstNomFichierValide(std::string_view nom) {
  const std::size_t separateur = nom.find_last_of(kSeparateurs);
  if (separateur != std::string_view::npos) nom.remove_prefix(separateur + 1);
  if (nom.empty() || !EstLettre(nom.front())) return false;
  const std::size_t point = nom.find('.');
  if (point != std::string_view::npos && nom.find('.', point + 1) != std::string_view::npos)
    return false;
  for (char c : nom.substr(0, point))
    if (!EstLettre(c) && !EstChiffre(c) && c != '_') return false;
  return true;
}

EcritureSure EcritFichierSur(std::string_view nom, std::string_view contenu,
                             std::string_view suffixeCopie) {
  if (nom.empty()) return {kErreurEcriture, false, 0};
  return EcritSur(CibleReelle(nom), contenu, suffixeCopie);
}

std::optional<std::uint64_t> PlaceLibrePour(std::string_view nom) {
  if (nom.empty()) return std::nullopt;
  const auto place_libre = Systeme().place_libre ? Systeme().place_libre : PlaceLibreSysteme;
  return place_libre(CibleReelle(nom).parent_path().string());
}

int EcritFichierFigure(std::string_view nom, std::string_view texte) {
  texte = texte.substr(0, texte.find('\0')).substr(0, kLongueurFigureMax);
  if (nom.empty()) return kErreurEcriture;
  // The old file stays until the new one is complete, so the whole text needs room.
  std::string contenu(texte);
  contenu.push_back('\0');
  const std::optional<std::uint64_t> libre = PlaceLibrePour(nom);
  if (libre && *libre < contenu.size()) return kPlaceInsuffisante;

  const EcritureSure ecriture = EcritFichierSur(nom, contenu);
  if (ecriture.resultat == kPlaceInsuffisante && ecriture.commencee)
    AfficheBoite(std::to_string(ecriture.codeSuppression), "Place insuffisante");
  return ecriture.resultat;
}

}  // namespace common
