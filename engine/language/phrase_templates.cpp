/*
 * Compiles the phrase templates from the string table into fixed pieces separated by slot marks,
 * and finds pairs where an earlier template also fits the text of a later one. Each template is
 * known by its longest piece; an index of these keys tells in one pass over a text which templates
 * could fit, and the full piece-by-piece comparison runs only on those. The compiled block is a
 * single shared object, built once and kept until it is freed. InitialiseUniteLecture rebuilds it
 * and then reports the conflicts.
 */
#include "language/phrase_templates.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "common/message_boxes.h"
#include "common/module_strings.h"
#include "common/text_editing.h"
#include "language/style_words.h"
#include "platform/string_table.h"

namespace trigonel {

namespace {

constexpr std::size_t kSeauxLongues = 4096;

// The characters next to which blanks do not count.
bool EstSansBlancs(char c) { return c == ':' || c == '(' || c == ')' || c == ',' || c == '#' || c == '='; }

// Keeps the low 12 bits: 'A' (65) and 'B' (66) give 4160 ^ 66 = 4098, so bucket 2. Different pairs
// can share a bucket, so Cherche still has to compare the characters.
std::size_t Seau(unsigned char a, unsigned char b) { return ((a << 6) ^ b) % kSeauxLongues; }

std::unique_ptr<TPhraseTemplateBlock>& Bloc() {
  static std::unique_ptr<TPhraseTemplateBlock> bloc;
  return bloc;
}

}  // namespace

// Works in place: w never passes i, so no unread character is overwritten. With c = '(' the text
// "a  (  b" becomes "a  (b" after the first pass and "a(b" after the second.
void SupprimeBlancsAutour(std::string& text, char c) {
  // Blanks after c (a whole run, since each deletion brings the next blank next to c).
  std::size_t w = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && w > 0 && text[w - 1] == c) continue;
    text[w++] = text[i];
  }
  text.resize(w);
  // For a blank, the first pass has already reduced each run to one blank, and the second would
  // find nothing to remove.
  if (c == ' ') return;
  // Blanks before c.
  w = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != ' ') {
      text[w++] = text[i++];
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] == ' ') ++j;
    if (j < text.size() && text[j] == c) {
      i = j;
      continue;
    }
    while (i < j) text[w++] = text[i++];
  }
  text.resize(w);
}

// One pass doing what OteBlancsAuxBouts and SupprimeBlancsAutour with each character of
// kCaracteresSansBlancs do in turn: once runs of blanks are single blanks, a blank goes
// exactly when a neighbour is one of the six characters, and removing it makes no new
// neighbours for the other blanks.
void NormalisePhrase(std::string& text) {
  const std::size_t n = text.size();
  std::size_t w = 0;
  for (std::size_t i = 0; i < n;) {
    if (text[i] != ' ') {
      text[w++] = text[i++];
      continue;
    }
    std::size_t j = i;
    while (j < n && text[j] == ' ') ++j;
    // The tests on w and j drop the blanks at both ends: " a  b ( c " gives "a b(c".
    if (w > 0 && j < n && !EstSansBlancs(text[w - 1]) && !EstSansBlancs(text[j])) text[w++] = ' ';
    i = j;
  }
  text.resize(w);
}

// This is the highest number, not the number of slots: a template whose only slot is #3 gives 3,
// and one without slots gives 0.
unsigned TPhraseTemplate::PlusGrandNumero() const {
  unsigned plusGrand = 0;
  for (std::size_t k = 0; k < nbCreneaux; ++k) plusGrand = std::max<unsigned>(plusGrand, numerosCreneaux[k]);
  return plusGrand;
}

// "point #1 sur #2" is first normalised to "POINT#1 SUR#2", then stored as POINT, mark, SUR, mark,
// with slot numbers 1 and 2 kept apart. A malformed slot mark or too many pieces gives the empty
// template instead.
TPhraseTemplate CompileModele(std::string_view source) {
  std::string t(source);
  NormalisePhrase(t);
  t = common::MetEnMajuscules(t);
  if (t.size() > kLongueurModele) t.resize(kLongueurModele);

  const TPhraseTemplate vide = [] {
    TPhraseTemplate m;
    m.nbMorceaux = 1;
    return m;
  }();
  TPhraseTemplate m;
  std::string sortie;
  // Offsets are taken in the output, where a slot is one mark, not in the source, where it is two
  // characters: SUR above starts at 6, not 8.
  auto ajouteMorceau = [&](std::string_view morceau) {
    if (m.nbMorceaux == kMaxCreneaux) return false;
    m.debutsMorceaux[m.nbMorceaux] = static_cast<std::uint8_t>(sortie.size());
    m.longueursMorceaux[m.nbMorceaux] = static_cast<std::uint8_t>(morceau.size());
    ++m.nbMorceaux;
    sortie += morceau;
    return true;
  };

  std::size_t d = t.find('#');
  if (d == std::string::npos) {
    ajouteMorceau(t);
  } else {
    if (d > 0) ajouteMorceau(std::string_view(t).substr(0, d));
    while (true) {
      // t[d] is the '#' of a slot mark.
      if (d + 1 >= t.size() || t[d + 1] < '1' || t[d + 1] > '9' || m.nbCreneaux == kMaxCreneaux)
        return vide;
      // A slot number is a single digit from 1 to 9; a second digit would be read as the start of
      // the next piece.
      m.numerosCreneaux[m.nbCreneaux++] = static_cast<std::uint8_t>(t[d + 1] - '0');
      sortie += kMarqueCreneau;
      std::size_t debut = d + 2;
      if (debut >= t.size()) break;  // a slot ends the text
      // Normalising has left at most one blank here, so a single step is enough.
      if (t[debut] == ' ') ++debut;
      const std::size_t g = t.find('#', debut);
      const std::size_t fin = g == std::string::npos ? t.size() : g;
      if (!ajouteMorceau(std::string_view(t).substr(debut, fin - debut))) return vide;
      if (g == std::string::npos) break;
      d = g;
    }
  }
  m.longueurTexte = static_cast<std::uint8_t>(sortie.size());
  std::copy(sortie.begin(), sortie.end(), m.texteModele.begin());
  // On equal lengths the later piece wins because of the >=: lengths 3, 5 and 5 select index 2.
  m.morceauLePlusLong = 0;
  for (std::uint8_t k = 1; k < m.nbMorceaux; ++k)
    if (m.longueursMorceaux[k] >= m.longueursMorceaux[m.morceauLePlusLong]) m.morceauLePlusLong = k;
  return m;
}

void IndexMorceauxCles::Construit(const std::array<TPhraseTemplate, kNombreModeles>& modeles) {
  cles_.clear();
  for (auto& s : courtes_) s.clear();
  std::unordered_map<std::string_view, std::uint16_t> parTexte;
  for (std::size_t i = 0; i < modeles.size(); ++i) {
    const std::string_view cle = modeles[i].MorceauCle();
    // A template without a key stays out of the index, so Cherche never reports it.
    if (cle.empty()) continue;
    // Templates with the same key share one entry, so the text is searched once for all of them.
    auto [it, nouvelle] = parTexte.emplace(cle, static_cast<std::uint16_t>(cles_.size()));
    if (nouvelle) cles_.push_back({cle, {}});
    cles_[it->second].modeles.push_back(static_cast<std::uint16_t>(i));
  }
  std::vector<std::vector<std::uint16_t>> seaux(kSeauxLongues);
  for (std::size_t c = 0; c < cles_.size(); ++c) {
    const std::string_view m = cles_[c].morceau;
    if (m.size() == 1)
      courtes_[static_cast<unsigned char>(m[0])].push_back(static_cast<std::uint16_t>(c));
    else
      seaux[Seau(static_cast<unsigned char>(m[0]), static_cast<unsigned char>(m[1]))].push_back(
          static_cast<std::uint16_t>(c));
  }
  longues_.clear();
  // Keys of bucket s lie in longues_ from debutsLongues_[s] up to debutsLongues_[s + 1]; the extra
  // last entry gives the final bucket its end.
  debutsLongues_.assign(kSeauxLongues + 1, 0);
  for (std::size_t s = 0; s < kSeauxLongues; ++s) {
    debutsLongues_[s] = static_cast<std::uint32_t>(longues_.size());
    for (const std::uint16_t c : seaux[s]) {
      const std::string_view m = cles_[c].morceau;
      // A key shorter than four characters leaves zeros in the mask: for "DE" only the first two
      // bytes count. Key and text are both loaded with memcpy, so byte order does not affect the
      // comparison.
      std::array<unsigned char, 4> tete{}, masque{};
      for (std::size_t k = 0; k < 4 && k < m.size(); ++k) {
        tete[k] = static_cast<unsigned char>(m[k]);
        masque[k] = 0xFF;
      }
      Tete t{0, 0, c};
      std::memcpy(&t.caracteres, tete.data(), 4);
      std::memcpy(&t.masque, masque.data(), 4);
      longues_.push_back(t);
    }
  }
  debutsLongues_[kSeauxLongues] = static_cast<std::uint32_t>(longues_.size());
}

// The text must be upper-cased and normalised like the templates, since keys are compared byte for
// byte.
void IndexMorceauxCles::Cherche(std::string_view text, std::bitset<kNombreModeles>& presents) const {
  presents.reset();
  std::array<bool, kNombreModeles> trouvee{};  // at most one key per template
  std::array<std::uint16_t, kNombreModeles> trouvees;
  std::size_t nbTrouvees = 0;
  auto marque = [&](std::uint16_t c) {
    if (!trouvee[c]) {
      trouvee[c] = true;
      trouvees[nbTrouvees++] = c;
    }
  };
  const std::size_t n = text.size();
  if (debutsLongues_.empty()) return;
  for (std::size_t i = 0; i < n; ++i) {
    const auto a = static_cast<unsigned char>(text[i]);
    for (std::uint16_t c : courtes_[a]) marque(c);
    // The last character can only match a key of one character; a bucket needs two.
    if (i + 1 == n) break;
    const std::size_t s = Seau(a, static_cast<unsigned char>(text[i + 1]));
    if (debutsLongues_[s] == debutsLongues_[s + 1]) continue;
    // The next four characters (zeros past the end), against each key's first four.
    std::uint32_t quatre = 0;
    // Near the end a direct copy of four bytes would read beyond the text.
    if (n - i >= 4) {
      std::memcpy(&quatre, text.data() + i, 4);
    } else {
      std::array<unsigned char, 4> suite{};
      std::memcpy(suite.data(), text.data() + i, n - i);
      std::memcpy(&quatre, suite.data(), 4);
    }
    for (std::uint32_t k = debutsLongues_[s]; k < debutsLongues_[s + 1]; ++k) {
      const Tete& t = longues_[k];
      if ((quatre & t.masque) != t.caracteres || trouvee[t.cle]) continue;
      const std::string_view m = cles_[t.cle].morceau;
      // The length test must come first: it keeps memcmp from running past the end of the text.
      if (m.size() <= n - i && (m.size() <= 4 || std::memcmp(m.data() + 4, text.data() + i + 4, m.size() - 4) == 0))
        marque(t.cle);
    }
  }
  for (std::size_t k = 0; k < nbTrouvees; ++k)
    for (std::uint16_t modele : cles_[trouvees[k]].modeles) presents.set(modele);
}

std::unique_ptr<TPhraseTemplateBlock> CompileBlocModeles(std::span<const TexteModele> textes) {
  auto bloc = std::make_unique<TPhraseTemplateBlock>();
  // Ids that textes does not supply keep this empty template, which has no key. The index is built
  // last, from the finished templates.
  for (auto& m : bloc->modeles) m = CompileModele({});
  for (const TexteModele& t : textes)
    if (t.id >= kPremierModele && t.id <= kDernierModele)
      bloc->modeles[t.id - kPremierModele] = CompileModele(t.texte);
  bloc->index.Construit(bloc->modeles);
  return bloc;
}

// An empty piece counts as not found, where find would return start. The start may lie one past
// the end when a piece closed the text.
std::size_t PositionDepuis(std::size_t start, std::string_view piece, std::string_view text) {
  if (piece.empty() || start > text.size()) return std::string_view::npos;
  return text.find(piece, start);
}

// The mark in l stands for what a user would type there. POINT, mark fits POINT, mark, SUR, mark,
// since its final slot can take all the rest. Identical texts are not a conflict.
bool ComparePhrases(const TPhraseTemplate& e, const TPhraseTemplate& l) {
  const std::string_view texteL = l.Texte();
  if (PositionDepuis(0, e.MorceauCle(), texteL) == std::string_view::npos) return false;
  if (e.Texte() == texteL) return false;
  std::size_t pos = 0;
  for (std::size_t k = 0; k < e.nbMorceaux; ++k) {
    const std::size_t r = PositionDepuis(pos, e.Morceau(k), texteL);
    if (r == std::string_view::npos) return false;
    if (k == 0 && !e.CommenceParCreneau() && r > 0) return false;
    // The extra 1 makes a slot take at least one character: A, mark, B does not fit "AB", because
    // B is searched from position 2.
    pos = r + e.longueursMorceaux[k] + 1;
  }
  return !(pos < texteL.size() && !e.FinitParCreneau());
}

std::vector<ConflitOrdre> ConflitsOrdrePhrases(const TPhraseTemplateBlock& block) {
  std::vector<ConflitOrdre> conflits;
  std::bitset<kNombreModeles> presents;
  for (std::size_t l = 1; l < kNombreModeles; ++l) {
    block.index.Cherche(block.modeles[l].Texte(), presents);
    for (std::size_t e = 0; e < l; ++e)
      if (presents[e] && ComparePhrases(block.modeles[e], block.modeles[l]))
        conflits.push_back({static_cast<unsigned>(kPremierModele + e), static_cast<unsigned>(kPremierModele + l)});
  }
  return conflits;
}

// Null until the templates are compiled; the pointer is no longer valid after
// LibereModelesPhrases.
const TPhraseTemplateBlock* BlocModeles() { return Bloc().get(); }

void CompileModelesPhrases() {
  if (Bloc()) return;
  std::array<TexteModele, kNombreModeles> textes;
  for (unsigned id = kPremierModele; id <= kDernierModele; ++id)
    textes[id - kPremierModele] = {id, platform::FindString(common::ModuleStrings(), id)};
  Bloc() = CompileBlocModeles(textes);
}

void LibereModelesPhrases() { Bloc().reset(); }

void MontreConflitsOrdre(const TPhraseTemplateBlock& block, std::string_view (*texte)(unsigned id)) {
  for (const ConflitOrdre& c : ConflitsOrdrePhrases(block)) {
    std::string message(texte(c.anterieur));
    message += "\r\n";
    message += texte(c.posterieur);
    common::AfficheBoite(message, kTitreOrdrePhrases);
  }
}

void VerifieOrdrePhrases() {
  if (!Bloc()) return;
  MontreConflitsOrdre(*Bloc(), [](unsigned id) { return platform::FindString(common::ModuleStrings(), id); });
}

// The old block must go first, because CompileModelesPhrases returns at once when one exists; the
// check comes last, as it needs the new block.
void InitialiseUniteLecture() {
  EnregistreMotsStyle();
  LibereModelesPhrases();
  CompileModelesPhrases();
  VerifieOrdrePhrases();
}

}  // namespace trigonel
