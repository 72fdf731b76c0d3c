/*
 * Numbers the menu tree and works on sets of permitted options. The item tables are the source:
 * ConstruitChemins walks them once, at first use, and fills for each listed id its path, such as
 * 2-1-3, its set of commands and its place in a sorted order. Path lookups and set operations then
 * read these results. An option is either a command, standing for itself, or a popup, standing for
 * the commands beneath it at any depth.
 */
#include "language/figure_menu_tree.h"

#include <algorithm>
#include <utility>

#include "language/line_support.h"

namespace trigonel {

namespace {

constexpr std::uint16_t S = kSeparateurMenu;

struct TPopupMenu {
  std::uint16_t id;
  std::span<const std::uint16_t> articles;
};

// Each popup's items; a popup among them has its own row.
constexpr std::uint16_t kCreer[] = {216, 217, 230, 218, 219, 92, 93, 233, S, 229, S, 236, S, 235};
// A place in a row becomes a number in the path, so an inserted item renumbers those after it.
// Item 13 is third here, in popup 216, the first item of popup 212, which is numbered 2: its path
// is 2-1-3.
constexpr std::uint16_t kPoint[] = {220, 221, 13, 72, 224, 225, 240, 18, 222, 24, 223};
constexpr std::uint16_t kPointLibre[] = {1, 52, 6, 5, 4, 7, 8, 2, 112, 182, 200};
constexpr std::uint16_t kPointRepere[] = {3, 9, 10, 11};
constexpr std::uint16_t kDroiteCercle[] = {14, 15};
constexpr std::uint16_t kDeuxCercles[] = {16, 17};
constexpr std::uint16_t kDroiteSphere[] = {196, 197};
constexpr std::uint16_t kCentres[] = {19, 20, 21, 22, 23};
constexpr std::uint16_t kPointImage[] = {35, S, 28, 29, 36, S, 27, 153, S, 33, S, 30, 31, S, 32, 37, 186};
constexpr std::uint16_t kLigne[] = {226, 46, 47, 231, 227, 57, 228};
constexpr std::uint16_t kDroites[] = {38, 39, 40, 73, 176, 42, 43, 44, 111, 185};
constexpr std::uint16_t kPolygone[] = {60, 34, 203, 208, 209};
constexpr std::uint16_t kCercle[] = {48, 49, 55, 50, 51, 118, 204};
constexpr std::uint16_t kCourbe[] = {26, 58, 12};
constexpr std::uint16_t kPlan[] = {198, 199, 62, 183, 63, 41, 61, 91, 184};
constexpr std::uint16_t kTransformation[] = {179, 65, 66, S, 64, 152, S, 67, 68, S, 69, 70, S, 71};
constexpr std::uint16_t kNumerique[] = {75, 115, S, 74, 116, S, 232, 89, S, 90, 149, 150, 151};
constexpr std::uint16_t kCalculGeometrique[] = {77, 80, 79, 78, 81, 84, 83, S, 82, 85, 86, 177, 87, 88, 178, 202};
constexpr std::uint16_t kVecteur[] = {94, 95};
constexpr std::uint16_t kSolide[] = {237, 117, 181, 191, 195, 121};
constexpr std::uint16_t kPolyedre[] = {173, 120, 122, 54, 205, 206, 207};
constexpr std::uint16_t kAffichage[] = {96, 76, 97, 98, 210};
constexpr std::uint16_t kCommande[] = {101, 102, 103, 113, 119, 114, S, 104, 106, 105, S, 239, S, 100, 25, S, 190};
constexpr std::uint16_t kChangementVue[] = {53, 59, 99, 45};
constexpr std::uint16_t kPiloter[] = {123, 163, S, 144, 145, S, 108, 109, 110, S, 147, 148, S, 160};
constexpr std::uint16_t kAfficher[] = {131, 129, 130, S, 124, 125, S, 126, 132, 128, 165, S,
                                       133, 134, S, 175, 174, S, 193};
constexpr std::uint16_t kDivers[] = {136, 137, 164, S, 139, 127, 140, 138, S, 142, S, 234, 146, 159, 162};
constexpr std::uint16_t kFiltrer[] = {155, 156, 158, 157};
constexpr std::uint16_t kEditer[] = {171, 172, 154, S, 166, 168, S, 141, 170, S, 180};
constexpr std::uint16_t kVues[] = {135, S, 143, 56, 189, 192, S, 107, 169, S, 194, S, 187, 188};

constexpr TPopupMenu kPopups[] = {
    {211, kEditer},         {212, kCreer},           {213, kPiloter},        {214, kAfficher},
    {215, kDivers},         {216, kPoint},           {217, kLigne},          {218, kTransformation},
    {219, kNumerique},      {220, kPointLibre},      {221, kPointRepere},    {222, kCentres},
    {223, kPointImage},     {224, kDroiteCercle},    {225, kDeuxCercles},    {226, kDroites},
    {227, kCercle},         {228, kCourbe},          {229, kSolide},         {230, kPlan},
    {231, kPolygone},       {232, kCalculGeometrique}, {233, kVecteur},      {234, kFiltrer},
    {235, kCommande},       {236, kAffichage},       {237, kPolyedre},       {238, kVues},
    {239, kChangementVue},  {240, kDroiteSphere},
};
// ArticlesPopup finds a row by subtracting kPremierPopupMenu from the id, so the rows must follow
// the ids in order and without gaps; the assertion checks their number.
static_assert(std::size(kPopups) == kDernierPopupMenu - kPremierPopupMenu + 1);

// In menu-bar order; the first is numbered 2.
constexpr std::uint16_t kPrincipaux[] = {212, 213, 214, 215, 211, 238};
constexpr unsigned kPremierNumeroPrincipal = 2;

// The one item whose number is not its place: the frame Rxyz's switch, 8th of "&Afficher".
constexpr std::uint16_t kOptionRepereRxyz = 128;
constexpr std::string_view kCheminRepereRxyz = "4-18";

// The first two tables are indexed by id. An empty path marks an id that is in no menu, and only
// the first nombreOrdonnes places of ordonnes count.
struct TCheminsOptions {
  std::array<std::string, 256> chemins;
  std::array<TEnsemble, 256> membres;
  std::uint16_t nombreOrdonnes = 0;
  std::array<std::uint16_t, 256> ordonnes{};
};

// The numbers of the popup's items below the prefix, and the members of every popup; gives
// the popup's own members.
TEnsemble Numerote(TCheminsOptions& t, std::uint16_t popup, const std::string& prefixe) {
  TEnsemble membres;
  unsigned place = 0;
  for (const std::uint16_t id : ArticlesPopup(popup)) {
    // A separator takes no number: in kNumerique, 74 stands after one and is still third.
    if (id == kSeparateurMenu) continue;
    const std::string chemin = prefixe + "-" + std::to_string(++place);
    t.chemins[id] = chemin;
    if (EstPopupMenu(id)) {
      membres |= Numerote(t, id, chemin);
    } else {
      t.membres[id].set(id);
      membres.set(id);
    }
  }
  t.membres[popup] = membres;
  return membres;
}

// The sort key of an option number: "10".."15" as 'A'..'F', hyphens dropped.
std::string CleTri(std::string chemin) {
  // One character a level makes keys compare in menu order: 2-10 becomes 2A, after 29, where 210
  // would fall between 21 and 22. The hyphens go last, or 2-1-1 would turn into 211 and its 11 be
  // read as eleven. Letters stop at 15, the length of the longest row, kCalculGeometrique, without
  // its separators.
  static constexpr std::pair<std::string_view, char> kChiffres[] = {
      {"10", 'A'}, {"11", 'B'}, {"12", 'C'}, {"13", 'D'}, {"14", 'E'}, {"15", 'F'}};
  for (const auto& [nombre, lettre] : kChiffres)
    for (std::size_t p = chemin.find(nombre); p != std::string::npos; p = chemin.find(nombre))
      chemin.replace(p, nombre.size(), 1, lettre);
  std::erase(chemin, '-');
  return chemin.substr(0, kLongueurOptionMax);
}

TCheminsOptions ConstruitChemins() {
  TCheminsOptions t;
  unsigned place = kPremierNumeroPrincipal;
  for (const std::uint16_t popup : kPrincipaux) {
    const std::string chemin = std::to_string(place++);
    t.chemins[popup] = chemin;
    Numerote(t, popup, chemin);
  }
  // By its place this item would be 4-8. The change comes before the keys are made, so the sort
  // uses 418, just after 41 and before 42.
  t.chemins[kOptionRepereRxyz] = kCheminRepereRxyz;

  std::array<std::string, 256> cles;
  for (unsigned id = 1; id < t.chemins.size(); ++id) {
    if (t.chemins[id].empty()) continue;
    cles[t.nombreOrdonnes] = CleTri(t.chemins[id]);
    t.ordonnes[t.nombreOrdonnes++] = static_cast<std::uint16_t>(id);
  }
  // Keys and ids are exchanged together to stay paired. A popup's key is the start of its items'
  // keys, so a popup comes before what it holds, and ListeOptionsInterdites relies on that.
  for (unsigned j = 0; j < t.nombreOrdonnes; ++j)
    for (unsigned k = j + 1; k < t.nombreOrdonnes; ++k)
      if (cles[k] < cles[j]) {
        std::swap(cles[j], cles[k]);
        std::swap(t.ordonnes[j], t.ordonnes[k]);
      }
  return t;
}

// Built at the first call and kept. Nothing that ConstruitChemins uses may call this, since
// entering a static's initialisation again is undefined.
const TCheminsOptions& Chemins() {
  static const TCheminsOptions t = ConstruitChemins();
  return t;
}

// An unknown path changes only erreur. On success erreur is not written, so the caller sets it
// beforehand.
void ChangeOption(std::string_view chemin, TEnsemble& options, std::uint16_t& erreur, bool ajoute) {
  const std::uint16_t id = OptionDeChemin(chemin);
  if (id == 0) {
    erreur = message_ligne::kOptionIncorrecte;
    return;
  }
  TEnsemble membres;
  MembresOption(id, membres);
  if (ajoute)
    options |= membres;
  else
    options &= ~membres;
}

}  // namespace

std::span<const std::uint16_t> PopupsPrincipaux() { return kPrincipaux; }

std::span<const std::uint16_t> ArticlesPopup(std::uint16_t id) {
  if (!EstPopupMenu(id)) return {};
  return kPopups[id - kPremierPopupMenu].articles;
}

bool EstPopupMenu(std::uint16_t id) { return id >= kPremierPopupMenu && id <= kDernierPopupMenu; }

bool EstCommandeMenu(std::uint16_t id) { return !EstPopupMenu(id) && !CheminOptionMenu(id).empty(); }

std::string CheminOptionMenu(std::uint16_t id) { return id < 256 ? Chemins().chemins[id] : std::string(); }

std::uint16_t OptionDeChemin(std::string_view chemin) {
  const auto& chemins = Chemins().chemins;
  for (unsigned id = 1; id < chemins.size(); ++id)
    if (chemins[id] == chemin) return static_cast<std::uint16_t>(id);
  return 0;
}

void MembresOption(std::uint16_t id, TEnsemble& membres) {
  membres = id < 256 ? Chemins().membres[id] : TEnsemble();
}

// One permitted command is enough to show the popups above it: 13 alone shows 216 and 212.
void PopupsVisibles(const TEnsemble& permises, TEnsemble& visibles) {
  visibles.reset();
  for (std::uint16_t id = kPremierPopupMenu; id <= kDernierPopupMenu; ++id)
    if ((Chemins().membres[id] & permises).any()) visibles.set(id);
}

void ListeOrdonneeOptions(std::uint16_t& nombre, std::array<std::uint16_t, 256>& ids) {
  const TCheminsOptions& t = Chemins();
  nombre = t.nombreOrdonnes;
  ids = t.ordonnes;
}

// A popup with no permitted command is listed once, and its commands are then added to the working
// set w so that they are not listed again below it. With 14 and 15 forbidden, only their popup 224
// appears; with 14 alone, 14 appears itself. Listing stops when ids is full, at 250.
void ListeOptionsInterdites(const TEnsemble& autorisees, std::uint8_t& nombre, std::array<std::uint16_t, 250>& ids) {
  const TCheminsOptions& t = Chemins();
  TEnsemble w = autorisees;
  nombre = 0;
  for (unsigned k = 0; k < t.nombreOrdonnes && nombre < ids.size(); ++k) {
    const std::uint16_t id = t.ordonnes[k];
    if (EstCommandeMenu(id)) {
      if (!w.test(id)) ids[nombre++] = id;
    } else if ((t.membres[id] & w).none()) {
      ids[nombre++] = id;
      w |= t.membres[id];
    }
  }
}

// A popup's path takes out all its commands at once: 2-1-5 is popup 224 and removes 14 and 15.
void RetireOption(std::string_view chemin, TEnsemble& options, std::uint16_t& erreur) {
  ChangeOption(chemin, options, erreur, false);
}

void AjouteOption(std::string_view chemin, TEnsemble& options, std::uint16_t& erreur) {
  ChangeOption(chemin, options, erreur, true);
}

}  // namespace trigonel
