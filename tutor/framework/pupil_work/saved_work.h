#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pupil_work/report.h"
#include "platform/types.h"

// The saved-work file (*.TRV): the report with its pictures, titles and texts, and the
// progress record, as little-endian fields:
//   identity length L (16 bits, the text's length + 1), identity and a zero byte;
//   entry count N (8 bits, 0-60);
//   N entries: picture size S (32 bits, signed; 0 without a picture), then when S > 0 the
//     picture's metafile bytes (which may run past the metafile's own length), height and
//     width (16 bits each); has-text byte; when it is not 0, title length (16 bits, + 1),
//     title and zero, line count (8 bits), text length (16 bits, + 1), text and zero;
//   the 65 bytes of the progress record.
namespace velmaris {

inline constexpr std::size_t kTailleProgression = 65;
inline constexpr std::size_t kLongueurIdentite = 80;
inline constexpr std::string_view kMasqueTravail = "*.TRV";
// A save keeps the file it replaces under its name followed by this.
inline constexpr std::string_view kSuffixeCopieTravail = ".bak";

// The file chooser's dialogs and help contexts of the saved-work commands.
inline constexpr std::uint16_t kDialogueCharger = 32520;
inline constexpr std::uint16_t kDialogueEnregistrerSous = 32521;
inline constexpr std::uint16_t kAideChargerTravail = 24332;
inline constexpr std::uint16_t kAideSauverTravail = 24334;

// What the saved-work commands use of the main window, which owns it.
struct TTravail {
  std::string NomTravail;  // the saved-work file of the run, empty until one is loaded or saved
  std::string Identite;    // the kind of work, at most 80 characters
  std::uint8_t Modifie = 0;
  std::uint8_t Module = 0;         // the module opened last, 0 none yet
  TReport* CompteRendu = nullptr;  // the main window's; its progress link is read and written
  platform::Hwnd Fenetre;          // the main window: owner of the chooser, told to close its
                                   // module after a load, repainted
};

// The file's bytes for a report; the progress comes from the report's link (zeros past it).
std::vector<std::uint8_t> OctetsTravail(const TReport& rapport, std::string_view identite);

// A work read whole from a file's bytes, before it replaces the one in memory.
struct TTravailLu {
  std::uint8_t NbEntrees = 0;
  std::array<TReportEntry, kEntreesMax> Entrees{};  // pictures owned until taken
  std::array<std::uint8_t, kTailleProgression> Progression{};
  TTravailLu() = default;
  TTravailLu(const TTravailLu&) = delete;
  TTravailLu& operator=(const TTravailLu&) = delete;
  ~TTravailLu();
};

// The identity at the head of the bytes (up to its zero, cut to 80 characters) and the offset
// after it; nullopt when the bytes are too short.
std::optional<std::pair<std::string, std::size_t>> LitIdentite(
    std::span<const std::uint8_t> octets);
// Reads what follows the identity. False when any field is missing or does not fit: an entry
// count over 60, a picture size below 0 or past the file's end, picture bytes that are no
// metafile (or shorter than the metafile says), a title or text whose bytes hold no zero, a
// title longer than 255 characters. Bytes after the progress record are left alone.
bool LitCorpsTravail(std::span<const std::uint8_t> octets, std::size_t debut, TTravailLu& lu);

// The first entry (from 1) whose title or text is longer than the file's length words hold;
// 0 when every one fits.
int EntreeTropLongue(const TReport& rapport);

// Writes the work to travail.NomTravail. A failure is told and leaves the old file as it was
// and Modifie as it is; so does a text too long for the file (EntreeTropLongue). Texts typed
// in an open report window must reach the report first.
bool EcritTravail(TTravail& travail);

enum class Chargement {
  Fait,
  Echec,    // the file is of another kind or cannot be read; it was told
  Abandon,  // the user refused the confirmation
};
// Reads the file nom into the report and the progress record. Only a whole work replaces the
// one in memory: on any failure nothing of it changes.
Chargement LitTravail(TTravail& travail, std::string_view nom);

// Commands 502, 503 and 504; 502 and 503 answer 1 when the work was saved.
platform::Lresult SauveTravail(TTravail& travail);
platform::Lresult SauveTravailSous(TTravail& travail);
void ChargeTravail(TTravail& travail);

// The dialogs that the saved-work file talks through, so that tests can answer them. Unset
// members are the program's own: the styled dialogs and the file chooser.
struct DialoguesTravail {
  std::function<void(std::string_view texte, std::string_view titre, unsigned icone)> message;
  std::function<int(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                    unsigned icone)>
      okAnnuler;
  // The chooser on dialog ressource over the name nom; true when the user confirms.
  std::function<bool(platform::Hwnd proprietaire, std::uint16_t ressource, std::string& nom,
                     std::uint16_t aide, std::string_view legende)>
      choisitFichier;
};
void FixeDialoguesTravail(DialoguesTravail dialogues);

}  // namespace velmaris
