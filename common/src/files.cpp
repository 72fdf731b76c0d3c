#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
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

FigureFileSystem& Systeme() {
  static FigureFileSystem systeme;
  return systeme;
}

bool PlusDePlace(int error) { return error == ENOSPC || error == EDQUOT; }

// A temporary file beside the target, created exclusively, with the target's permissions when
// it exists. -1 when none can be made; errno tells why.
int CreeTemporaire(const fs::path& cible, std::string& nom) {
  struct stat ancien {};
  const mode_t mode = ::stat(cible.c_str(), &ancien) == 0 ? (ancien.st_mode & 0777) : 0666;
  static unsigned compteur = 0;
  for (int essai = 0; essai < 100; ++essai) {
    nom = (cible.parent_path() / ("." + cible.filename().string() + "." +
                                  std::to_string(::getpid()) + "." +
                                  std::to_string(compteur++) + ".tmp"))
              .string();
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

constexpr std::string_view kSeparateurs = "\\:/";

bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void FixeFigureFileSystem(const FigureFileSystem& systeme) { Systeme() = systeme; }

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

int EcritFichierFigure(std::string_view nom, std::string_view texte) {
  texte = texte.substr(0, texte.find('\0')).substr(0, kLongueurFigureMax);
  if (nom.empty()) return kErreurEcriture;
  const FigureFileSystem& systeme = Systeme();
  const auto place_libre = systeme.place_libre ? systeme.place_libre : PlaceLibreSysteme;
  const auto ecrit = systeme.ecrit ? systeme.ecrit : EcritSysteme;

  fs::path cible(platform::Cp1252ToUtf8(nom));
  // A link is followed so that the file it names is replaced, not the link.
  std::error_code erreur;
  if (fs::is_symlink(cible, erreur)) {
    fs::path lien = fs::canonical(cible, erreur);
    if (!erreur) cible = lien;
  }
  if (cible.parent_path().empty()) cible = fs::path(".") / cible;

  // The old file stays until the new one is complete, so the whole text needs room.
  std::string contenu(texte);
  contenu.push_back('\0');
  const std::optional<std::uint64_t> libre = place_libre(cible.parent_path().string());
  if (libre && *libre < contenu.size()) return kPlaceInsuffisante;

  std::string temporaire;
  const int fd = CreeTemporaire(cible, temporaire);
  if (fd < 0) return PlusDePlace(errno) ? kPlaceInsuffisante : kErreurEcriture;

  const char* data = contenu.data();
  std::size_t reste = contenu.size();
  bool place_manque = false;
  bool echec = false;
  while (reste > 0) {
    const ssize_t n = ecrit(fd, data, reste);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (n < 0 && PlusDePlace(errno))) {
      place_manque = true;
      break;
    }
    if (n < 0) {
      echec = true;
      break;
    }
    data += n;
    reste -= static_cast<std::size_t>(n);
  }
  // Some file systems only find out at the flush that the room is missing.
  if (!place_manque && !echec && ::fsync(fd) != 0) {
    if (PlusDePlace(errno))
      place_manque = true;
    else if (errno != EINVAL)
      echec = true;
  }
  if (::close(fd) != 0 && !place_manque) {
    if (PlusDePlace(errno))
      place_manque = true;
    else
      echec = true;
  }

  if (place_manque) {
    const int code = ::unlink(temporaire.c_str()) == 0 ? 0 : errno;
    AfficheBoite(std::to_string(code), "Place insuffisante");
    return kPlaceInsuffisante;
  }
  if (echec || ::rename(temporaire.c_str(), cible.c_str()) != 0) {
    ::unlink(temporaire.c_str());
    return kErreurEcriture;
  }
  SynchroniseDossier(cible.parent_path());
  struct stat info {};
  return ::stat(cible.c_str(), &info) == 0 ? kFigureEcrite : kErreurEcriture;
}

}  // namespace common
