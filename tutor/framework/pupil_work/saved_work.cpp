/*
 * Saves a pupil's work to a file and loads it back, with the dialogs and messages around both.
 * OctetsTravail and the Lit functions are two sides of one format and must change together:
 * identity, entry count, entries, then a progress block of fixed size, with numbers stored low
 * byte first. Saving checks text lengths, builds the bytes in memory and writes them in one call.
 * Loading parses the file into a separate TTravailLu and replaces the work in memory once the
 * whole body has been read, so a failed load leaves it unchanged.
 */
#include "framework/pupil_work/saved_work.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "common/files.h"
#include "framework/base/file_chooser.h"
#include "framework/base/icons.h"
#include "framework/base/private_messages.h"
#include "framework/base/routines.h"
#include "framework/base/styled_dialogs.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/metafile.h"
#include "platform/window.h"

namespace velmaris {
namespace {

using platform::Ansi;

// The length in bytes of a standard metafile header; shorter data cannot be a picture.
constexpr std::size_t kEnTeteMetafichier = 18;
// Title length without its closing zero; LitEntree adds one because the stored length counts it.
constexpr std::size_t kLongueurTitre = 255;

constexpr std::string_view kTitreSauver = "Sauver un travail";
constexpr std::string_view kTitreCharger = "Charger un travail";

// One set of replaceable dialogs for the whole program, built on first use. A member left empty
// makes the matching helper below fall back on the real dialog.
DialoguesTravail& Dialogues() {
  static DialoguesTravail dialogues;
  return dialogues;
}

void Message(std::string_view texte, std::string_view titre, unsigned icone) {
  if (Dialogues().message)
    Dialogues().message(texte, titre, icone);
  else
    AfficheMessage(texte, titre, icone);
}

int OkAnnuler(std::string_view texte, std::string_view titre, std::uint16_t defaut,
              unsigned icone) {
  if (Dialogues().okAnnuler) return Dialogues().okAnnuler(texte, titre, defaut, icone);
  return DemandeOkAnnuler(texte, titre, defaut, icone);
}

// nom goes in as the starting name or mask and comes back as the choice; it has meaning for the
// caller only when the result is true.
bool ChoisitFichier(platform::Hwnd proprietaire, std::uint16_t ressource, std::string& nom,
                    std::uint16_t aide, std::string_view legende) {
  if (Dialogues().choisitFichier)
    return Dialogues().choisitFichier(proprietaire, ressource, nom, aide, legende);
  TFileChooser choix(TutorWindow::FromHwnd(proprietaire), ressource, nom, aide);
  choix.Legende = legende;
  return choix.Execute() == kBoutonOk;
}

// Stored texts end at their first zero, so whatever follows one is dropped before measuring,
// comparing or writing: "ab", zero, "c" counts as "ab". A text without a zero is kept whole.
std::string_view JusquAuZero(std::string_view texte) { return texte.substr(0, texte.find('\0')); }

// Builds the file's bytes without depending on the machine's byte order: Mot(602), 0x025A, gives
// 5A 02, and Long(70000), 0x00011170, gives 70 11 01 00.
class Ecrivain {
 public:
  void Octet(std::uint8_t v) { octets.push_back(v); }
  void Mot(std::uint16_t v) {
    Octet(static_cast<std::uint8_t>(v & 0xFF));
    Octet(static_cast<std::uint8_t>(v >> 8));
  }
  void Long(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    Mot(static_cast<std::uint16_t>(u & 0xFFFF));
    Mot(static_cast<std::uint16_t>(u >> 16));
  }
  // The length word counts the closing zero: "abc" becomes 04 00 61 62 63 00. The text must have
  // at most 65534 bytes, or the word would wrap; callers cut it beforehand.
  void Texte(std::string_view texte) {
    Mot(static_cast<std::uint16_t>(texte.size() + 1));
    octets.insert(octets.end(), texte.begin(), texte.end());
    Octet(0);
  }
  std::vector<std::uint8_t> octets;
};

// Each reading checks first that the bytes are there.
class Lecteur {
 public:
  // The start is held to the end of the data, so Reste cannot wrap below zero.
  Lecteur(std::span<const std::uint8_t> octets, std::size_t position)
      : octets_(octets), position_(std::min(position, octets.size())) {}

  std::size_t Reste() const { return octets_.size() - position_; }
  // Gives a view into the source bytes, not a copy, so these must outlive it. On failure neither
  // the position nor sortie changes. The other readings all pass through here.
  bool Octets(std::size_t n, std::span<const std::uint8_t>& sortie) {
    if (n > Reste()) return false;
    sortie = octets_.subspan(position_, n);
    position_ += n;
    return true;
  }
  bool Octet(std::uint8_t& v) {
    std::span<const std::uint8_t> b;
    if (!Octets(1, b)) return false;
    v = b[0];
    return true;
  }
  bool Mot(std::uint16_t& v) {
    std::span<const std::uint8_t> b;
    if (!Octets(2, b)) return false;
    v = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool Long(std::int32_t& v) {
    std::uint16_t bas = 0, haut = 0;
    if (!Mot(bas) || !Mot(haut)) return false;
    // Assembled unsigned, then made signed: four FF bytes read as -1, which is why LitEntree tests
    // for a negative size.
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(bas) |
                                  (static_cast<std::uint32_t>(haut) << 16));
    return true;
  }
  // A length word counting the zero, then the text and its zero; longueurMax counts the zero
  // too. Bytes without a zero are refused: the text they hold would not fit the length word
  // on the next save.
  bool Texte(std::size_t longueurMax, std::string& texte) {
    std::uint16_t longueur = 0;
    std::span<const std::uint8_t> b;
    if (!Mot(longueur) || longueur == 0 || longueur > longueurMax || !Octets(longueur, b))
      return false;
    const std::string_view octets(reinterpret_cast<const char*>(b.data()), b.size());
    const std::size_t zero = octets.find('\0');
    if (zero == std::string_view::npos) return false;
    // The text stops at the first zero, but the full counted length has been consumed, so the next
    // field is still read from its right place.
    texte = octets.substr(0, zero);
    return true;
  }

 private:
  std::span<const std::uint8_t> octets_;
  std::size_t position_;
};

// The picture's bytes as the report keeps them; 0 when they hold no metafile, or less of one
// than its header says.
platform::Hmetafile Image(std::span<const std::uint8_t> octets) {
  if (octets.size() < kEnTeteMetafichier) return {};
  // The header holds the metafile's size in 16-bit words, as a 32-bit number at bytes 6 to 9.
  const std::uint32_t mots = static_cast<std::uint32_t>(octets[6] | (octets[7] << 8)) |
                             (static_cast<std::uint32_t>(octets[8] | (octets[9] << 8)) << 16);
  // The product is taken in 64 bits: 0x80000000 words would double to 0 in 32 bits and pass as
  // small. A header saying 100 words needs at least 200 bytes; spare bytes after them are
  // accepted.
  if (mots * std::uint64_t{2} > octets.size() || mots * std::uint64_t{2} < kEnTeteMetafichier)
    return {};
  return platform::SetMetaFileBits(std::vector<std::uint8_t>(octets.begin(), octets.end()));
}

// Reads one entry in the order OctetsTravail writes it. After a failure the entry may already own
// a picture, which ~TTravailLu releases.
bool LitEntree(Lecteur& lecteur, TReportEntry& entree) {
  std::int32_t taille = 0;
  // The sign is tested before the cast, since a negative size would turn into a huge unsigned one.
  if (!lecteur.Long(taille) || taille < 0 || static_cast<std::size_t>(taille) > lecteur.Reste())
    return false;
  // Height and width are in the file only when there is a picture; reading them after a size of 0
  // would shift the fields that follow.
  if (taille > 0) {
    std::span<const std::uint8_t> octets;
    std::uint16_t hauteur = 0, largeur = 0;
    if (!lecteur.Octets(static_cast<std::size_t>(taille), octets)) return false;
    entree.Image = Image(octets);
    if (!entree.Image || !lecteur.Mot(hauteur) || !lecteur.Mot(largeur)) return false;
    entree.Hauteur = static_cast<std::int16_t>(hauteur);
    entree.Largeur = static_cast<std::int16_t>(largeur);
  }
  std::uint8_t avecTexte = 0;
  if (!lecteur.Octet(avecTexte)) return false;
  // An entry without text ends at this flag: no title, line count or text follows.
  if (avecTexte == 0) return true;
  entree.AvecTexte = 1;
  return lecteur.Texte(kLongueurTitre + 1, entree.Titre) && lecteur.Octet(entree.NbLignes) &&
         lecteur.Texte(kLongueurTexteEntreeMax + 1, entree.Texte);
}

std::optional<std::vector<std::uint8_t>> LitFichier(std::string_view nom) {
  // Opened at its end so that tellg gives the size; seekg then goes back to the start for the
  // read. An empty file gives an empty vector, which LitIdentite then refuses.
  std::ifstream entree(platform::Cp1252ToUtf8(nom), std::ios::binary | std::ios::ate);
  if (!entree) return std::nullopt;
  const std::streamoff taille = entree.tellg();
  if (taille < 0) return std::nullopt;
  std::vector<std::uint8_t> octets(static_cast<std::size_t>(taille));
  entree.seekg(0);
  if (!entree.read(reinterpret_cast<char*>(octets.data()), taille)) return std::nullopt;
  return octets;
}

void MessageIllisible() {
  Message("Impossible de lire ce fichier.", kTitreCharger, IDI_EXCLAMATION);
}

// The work in memory gives way to the work read.
void Remplace(TTravail& travail, TTravailLu& lu) {
  TReport& rapport = *travail.CompteRendu;
  VideCompteRendu(rapport);
  for (int n = 1; n <= lu.NbEntrees; ++n) {
    TReportEntry& source = lu.Entrees[static_cast<std::size_t>(n - 1)];
    *EntreeCompteRendu(rapport, n) = std::move(source);
    // The picture now belongs to the report; without clearing the handle here, ~TTravailLu would
    // delete it under the report.
    source.Image = platform::Hmetafile();
  }
  rapport.NbEntrees = lu.NbEntrees;
  if (rapport.Progression)
    std::copy_n(lu.Progression.begin(),
                std::min<std::size_t>(rapport.TailleProgression, kTailleProgression),
                rapport.Progression);
}

}  // namespace

void FixeDialoguesTravail(DialoguesTravail dialogues) { Dialogues() = std::move(dialogues); }

// Releases the pictures that Remplace did not take, as after a body that failed partway.
TTravailLu::~TTravailLu() {
  for (TReportEntry& e : Entrees)
    if (e.Image) platform::DeleteMetaFile(e.Image);
}

// Builds the whole file. An entry with no picture and no text takes 5 bytes: a size of 0 in four,
// then a flag of 0. With title "A", 3 lines and text "ok" it takes 4 + 1 + 4 + 1 + 5 = 15.
std::vector<std::uint8_t> OctetsTravail(const TReport& rapport, std::string_view identite) {
  Ecrivain sortie;
  // Cut by the same rule that LitTravail applies to the current identity, so that a long one still
  // matches its own file.
  sortie.Texte(JusquAuZero(identite).substr(0, kLongueurIdentite));
  const int n = std::min<int>(rapport.NbEntrees, kEntreesMax);
  sortie.Octet(static_cast<std::uint8_t>(n));
  for (int i = 1; i <= n; ++i) {
    const TReportEntry& e = *EntreeCompteRendu(rapport, i);
    const std::vector<std::uint8_t> image =
        e.Image ? platform::CopyMetaFileBits(e.Image) : std::vector<std::uint8_t>{};
    // A picture that gives no bytes, or more than the signed size field can count, is stored as
    // absent, without its dimensions.
    if (image.empty() ||
        image.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      sortie.Long(0);
    } else {
      sortie.Long(static_cast<std::int32_t>(image.size()));
      sortie.octets.insert(sortie.octets.end(), image.begin(), image.end());
      sortie.Mot(static_cast<std::uint16_t>(e.Hauteur));
      sortie.Mot(static_cast<std::uint16_t>(e.Largeur));
    }
    sortie.Octet(e.AvecTexte ? 1 : 0);
    if (!e.AvecTexte) continue;
    // EcritTravail refuses a work whose texts do not fit (EntreeTropLongue); the cut only
    // keeps the length words true for other callers.
    sortie.Texte(JusquAuZero(e.Titre).substr(0, kLongueurTitre));
    sortie.Octet(e.NbLignes);
    sortie.Texte(JusquAuZero(e.Texte).substr(0, kLongueurTexteEntreeMax));
  }
  // The block has the same length whatever the report holds, padded with zeros, because
  // LitCorpsTravail asks for exactly kTailleProgression bytes.
  for (std::size_t k = 0; k < kTailleProgression; ++k)
    sortie.Octet(rapport.Progression && k < rapport.TailleProgression ? rapport.Progression[k] : 0);
  // A member of a local is not moved implicitly on return; without std::move the bytes would be
  // copied.
  return std::move(sortie.octets);
}

// Returns the identity and the position where the body starts. That position comes from the stored
// length, not from the cut text: "ABC" has a length word of 4, so the body starts at 2 + 4 = 6.
std::optional<std::pair<std::string, std::size_t>> LitIdentite(
    std::span<const std::uint8_t> octets) {
  Lecteur lecteur(octets, 0);
  std::uint16_t longueur = 0;
  std::span<const std::uint8_t> texte;
  if (!lecteur.Mot(longueur) || !lecteur.Octets(longueur, texte)) return std::nullopt;
  const std::string_view identite(reinterpret_cast<const char*>(texte.data()), texte.size());
  return std::pair{std::string(JusquAuZero(identite).substr(0, kLongueurIdentite)),
                   std::size_t{2} + longueur};
}

bool LitCorpsTravail(std::span<const std::uint8_t> octets, std::size_t debut, TTravailLu& lu) {
  Lecteur lecteur(octets, debut);
  std::uint8_t n = 0;
  // The count is checked before it is used to index Entrees, which has room for a limited number
  // of entries.
  if (!lecteur.Octet(n) || n > kEntreesMax) return false;
  lu.NbEntrees = n;
  for (int i = 0; i < n; ++i)
    if (!LitEntree(lecteur, lu.Entrees[static_cast<std::size_t>(i)])) return false;
  std::span<const std::uint8_t> progression;
  // A file that ends before the full progress block is refused; bytes after it are ignored.
  if (!lecteur.Octets(kTailleProgression, progression)) return false;
  std::copy(progression.begin(), progression.end(), lu.Progression.begin());
  return true;
}

// Returns the number, from 1, of the first entry whose title or text would be cut on saving, or 0
// when they all fit. Lengths are measured up to the first zero, as they are written.
int EntreeTropLongue(const TReport& rapport) {
  const int n = std::min<int>(rapport.NbEntrees, kEntreesMax);
  for (int i = 1; i <= n; ++i) {
    const TReportEntry& e = *EntreeCompteRendu(rapport, i);
    if (e.AvecTexte && (JusquAuZero(e.Titre).size() > kLongueurTitre ||
                        JusquAuZero(e.Texte).size() > kLongueurTexteEntreeMax))
      return i;
  }
  return 0;
}

// Writes to NomTravail, which must already be set. Modifie is cleared on success alone, so after a
// failure the work still counts as unsaved.
bool EcritTravail(TTravail& travail) {
  if (!travail.CompteRendu) return false;
  if (const int trop = EntreeTropLongue(*travail.CompteRendu)) {
    // Nothing is written rather than a cut text: the pupil shortens it and saves again.
    std::string texte(Ansi<"Le texte de l'entrée ">());
    texte += std::to_string(trop);
    texte += Ansi<" du compte-rendu est trop long\rpour le fichier (65534 caractères au plus) "
                  ":\rle travail n'a pas été sauvé.">();
    Message(texte, kTitreSauver, IDI_EXCLAMATION);
    return false;
  }
  // Held in an optional so that the hourglass can be ended before a message waits for the pupil.
  std::optional<Sablier> sablier(std::in_place);
  // Asked before the write, as afterwards it would no longer tell whether an earlier file was
  // there.
  const bool ancien = common::FichierExiste(travail.NomTravail);
  const std::vector<std::uint8_t> octets = OctetsTravail(*travail.CompteRendu, travail.Identite);
  const common::EcritureSure ecriture = common::EcritFichierSur(
      travail.NomTravail, {reinterpret_cast<const char*>(octets.data()), octets.size()},
      kSuffixeCopieTravail);
  sablier.reset();
  if (ecriture.resultat == common::kFigureEcrite) {
    travail.Modifie = 0;
    return true;
  }
  // Separates a file that could not be started from a write that failed on the way, which gets the
  // messages below.
  if (!ecriture.commencee) {
    Message(Ansi<"Impossible de créer ce fichier.">(), kTitreSauver, IDI_EXCLAMATION);
    return false;
  }
  std::string texte(
      ecriture.resultat == common::kPlaceInsuffisante
          ? Ansi<"Place insuffisante sur le disque :\rle travail n'a pas été sauvé.">()
          : Ansi<"Erreur pendant l'écriture :\rle travail n'a pas été sauvé.">());
  if (ancien) texte += Ansi<"\rLe fichier déjà enregistré reste intact.">();
  Message(texte, kTitreSauver, IDI_EXCLAMATION);
  return false;
}

// Checks readability and identity before asking for confirmation, so the pupil is not asked about
// a file that belongs elsewhere. Echec means a message has been shown, except when there is no
// report; Abandon means the pupil declined.
Chargement LitTravail(TTravail& travail, std::string_view nom) {
  if (!travail.CompteRendu) return Chargement::Echec;
  std::optional<Sablier> sablier(std::in_place);
  const std::optional<std::vector<std::uint8_t>> octets = LitFichier(nom);
  const auto identite = octets ? LitIdentite(*octets) : std::nullopt;
  if (!identite) {
    sablier.reset();
    MessageIllisible();
    return Chargement::Echec;
  }
  if (identite->first != JusquAuZero(travail.Identite).substr(0, kLongueurIdentite)) {
    sablier.reset();
    Message(Ansi<"Ce fichier ne correspond pas\rau logiciel utilisé.">(), kTitreCharger,
            IDI_EXCLAMATION);
    return Chargement::Echec;
  }

  // Stays empty when no module is open and the report has no entry: nothing would be lost, so
  // nothing is asked.
  std::string_view question;
  if (travail.Module != 0)
    question = Ansi<
        "  Le chargement d'un travail\rANNULERA le travail entamé.\r  Le travail choisi prendra sa "
        "\rplace.\r \r   Confirmez le chargement du \rtravail choisi en cliquant sur \rOk, ou "
        "annulez.">();
  else if (travail.CompteRendu->NbEntrees >= 1)
    question = Ansi<
        "  Vous aviez déjà chargé un\rtravail.\r Le travail choisi va prendre \rsa place.\r \r   "
        "Confirmez le chargement du \rtravail choisi en cliquant sur \rOk, ou annulez.">();
  if (!question.empty()) {
    sablier.reset();
    // Cancel is the default button, so a hasty Enter keeps the current work. The hourglass is off
    // during the question and starts again for the parsing.
    if (OkAnnuler(question, kTitreCharger, kBoutonAnnuler, kIconeChargerTravail) != kBoutonOk)
      return Chargement::Abandon;
    sablier.emplace();
  }

  // Read whole before anything changes, so that a damaged file leaves the work as it was.
  TTravailLu lu;
  if (!LitCorpsTravail(*octets, identite->second, lu)) {
    sablier.reset();
    MessageIllisible();
    return Chargement::Echec;
  }
  Remplace(travail, lu);
  // The work in memory now equals the file, so it has nothing left to save.
  travail.Modifie = 0;
  if (travail.Module != 0) platform::SendMessage(travail.Fenetre, WM_FERMEMODULE, 0, 0);
  // Marks the whole window for repainting, and UpdateWindow has it done before returning.
  platform::InvalidateRect(travail.Fenetre, nullptr, true);
  platform::UpdateWindow(travail.Fenetre);
  return Chargement::Fait;
}

// Returns 1 when the work was written and 0 otherwise, whether through failure or a cancelled
// dialog. A work without a name goes through the dialog first.
platform::Lresult SauveTravail(TTravail& travail) {
  if (travail.NomTravail.empty()) return SauveTravailSous(travail);
  return EcritTravail(travail) ? 1 : 0;
}

platform::Lresult SauveTravailSous(TTravail& travail) {
  std::string nom = travail.NomTravail.empty() ? std::string(kMasqueTravail) : travail.NomTravail;
  // Refusing to replace an existing file opens the dialog again with the name just chosen; a new
  // name or an Ok leaves the loop, and cancelling the dialog ends the save.
  for (;;) {
    if (!ChoisitFichier(travail.Fenetre, kDialogueEnregistrerSous, nom, kAideSauverTravail,
                        "Sauver le travail dans : "))
      return 0;
    if (!common::FichierExiste(nom)) break;
    if (OkAnnuler(Ansi<"Ce fichier existe déjà.\r  Le remplacer ?">(), nom, kBoutonAnnuler,
                  kIconeRemplacerFichier) == kBoutonOk)
      break;
  }
  // Set before the write, because EcritTravail takes its target from here.
  travail.NomTravail = nom;
  return EcritTravail(travail) ? 1 : 0;
}

// Comes back to the dialog after a missing or unreadable file, until a work is loaded or the pupil
// gives up. The name starts from the mask on each pass.
void ChargeTravail(TTravail& travail) {
  for (;;) {
    std::string nom(kMasqueTravail);
    if (!ChoisitFichier(travail.Fenetre, kDialogueCharger, nom, kAideChargerTravail, {})) return;
    if (!common::FichierExiste(nom)) {
      Message("  Le fichier \r" + nom + "\rn'existe pas !)", "Erreur de chargement",
              IDI_EXCLAMATION);
      continue;
    }
    switch (LitTravail(travail, nom)) {
      case Chargement::Fait:
        // The name is taken over on success alone, so a failed load does not redirect the next
        // save to the wrong file.
        travail.NomTravail = nom;
        return;
      case Chargement::Abandon:
        return;
      case Chargement::Echec:
        // Leaves the switch, not the loop: LitTravail has told the pupil why, and the dialog opens
        // again.
        break;
    }
  }
}

}  // namespace velmaris
