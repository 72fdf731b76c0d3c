#pragma once

// The phrase templates of the figure language, compiled once at library start, and the
// normalisation shared by templates and lines.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trigonel {

inline constexpr unsigned kPremierModele = 2000;
inline constexpr unsigned kDernierModele = 2306;
inline constexpr std::size_t kNombreModeles = kDernierModele - kPremierModele + 1;
inline constexpr std::size_t kLongueurModele = 170;  // compiled text, characters
inline constexpr std::size_t kMaxCreneaux = 12;      // slots, and fixed pieces
inline constexpr char kMarqueCreneau = '\\';          // a slot inside a compiled text
inline constexpr std::string_view kTitreOrdrePhrases = "Ordre des phrases incorrect";

// Removes the blanks next to every occurrence of c (with c = blank: every run of blanks
// becomes one blank).
void SupprimeBlancsAutour(std::string& text, char c);

// Outer blanks removed, runs of blanks reduced to one, no blank next to : ( ) , # =.
// Case is kept; callers upper-case with common::MetEnMajuscules.
void NormalisePhrase(std::string& text);

// One compiled template. Positions and indices are 0-based.
struct TPhraseTemplate {
  std::uint8_t nbCreneaux = 0;
  std::uint8_t nbMorceaux = 0;
  std::uint8_t longueurTexte = 0;
  // Normalised, upper-cased, every slot mark "#n" replaced by one backslash.
  std::array<char, kLongueurModele> texteModele{};
  // Slot number (1-9) of the 1st, 2nd, ... slot in order of appearance.
  std::array<std::uint8_t, kMaxCreneaux> numerosCreneaux{};
  std::array<std::uint8_t, kMaxCreneaux> debutsMorceaux{};
  std::array<std::uint8_t, kMaxCreneaux> longueursMorceaux{};
  // Longest fixed piece; on equal lengths the later one.
  std::uint8_t morceauLePlusLong = 0;

  std::string_view Texte() const { return {texteModele.data(), longueurTexte}; }
  std::string_view Morceau(std::size_t k) const {
    return Texte().substr(debutsMorceaux[k], longueursMorceaux[k]);
  }
  std::string_view MorceauCle() const { return Morceau(morceauLePlusLong); }
  bool CommenceParCreneau() const { return longueurTexte > 0 && texteModele[0] == kMarqueCreneau; }
  bool FinitParCreneau() const {
    return longueurTexte > 0 && texteModele[longueurTexte - 1] == kMarqueCreneau;
  }
  // The highest slot number; above nbCreneaux when a number is skipped.
  unsigned PlusGrandNumero() const;
};

// Compiles one template text (Windows-1252). A text that cannot be a template (a '#' not
// followed by a digit 1-9, more than kMaxCreneaux slots) compiles like an empty text: one
// empty piece, never matched.
TPhraseTemplate CompileModele(std::string_view text);

struct TexteModele {
  unsigned id;
  std::string_view texte;  // Windows-1252
};

// Finds, for a text, which key pieces (the longest piece of each template) occur in it,
// in one pass over the text instead of one search per template.
class IndexMorceauxCles {
 public:
  void Construit(const std::array<TPhraseTemplate, kNombreModeles>& modeles);
  // Marks in `presents` (indexed by template) every template whose key piece occurs in text.
  void Cherche(std::string_view text, std::bitset<kNombreModeles>& presents) const;

 private:
  struct Cle {
    std::string_view morceau;  // points into the block's compiled texts
    std::vector<std::uint16_t> modeles;
  };
  // For the keys of the long buckets, in their order: the first four characters of the key
  // (as many as it has, then zeros) and the mask of those that count, compared before the rest.
  struct Tete {
    std::uint32_t caracteres;
    std::uint32_t masque;
    std::uint16_t cle;
  };
  std::vector<Cle> cles_;
  // Keys of one character by that character; longer keys by their first two characters.
  std::array<std::vector<std::uint16_t>, 256> courtes_;
  std::vector<Tete> longues_;  // keys sorted by bucket of their first two characters
  std::vector<std::uint32_t> debutsLongues_;  // 65537 offsets into longues_
};

// The 307 templates, the record of id k at index k - kPremierModele.
struct TPhraseTemplateBlock {
  TPhraseTemplateBlock() = default;
  TPhraseTemplateBlock(const TPhraseTemplateBlock&) = delete;  // the index points into it
  TPhraseTemplateBlock& operator=(const TPhraseTemplateBlock&) = delete;

  std::array<TPhraseTemplate, kNombreModeles> modeles;
  IndexMorceauxCles index;

  const TPhraseTemplate& Modele(unsigned id) const { return modeles.at(id - kPremierModele); }
};

// A block from the given texts; ids outside 2000-2306 are ignored, missing ids are empty.
std::unique_ptr<TPhraseTemplateBlock> CompileBlocModeles(std::span<const TexteModele> textes);

// Position of the first occurrence of the piece in the text at or after start; npos when
// none (an empty piece never occurs).
std::size_t PositionDepuis(std::size_t start, std::string_view piece, std::string_view text);

// Whether template e would capture the sentences of the later template l.
bool ComparePhrases(const TPhraseTemplate& e, const TPhraseTemplate& l);

struct ConflitOrdre {
  unsigned anterieur;
  unsigned posterieur;
};
// Every pair where an earlier template would capture a later one.
std::vector<ConflitOrdre> ConflitsOrdrePhrases(const TPhraseTemplateBlock& block);

// A box titled "Ordre des phrases incorrect" for each conflict, with the texts of both.
void MontreConflitsOrdre(const TPhraseTemplateBlock& block, std::string_view (*texte)(unsigned id));

// The library's block (null before start-up and after release).
const TPhraseTemplateBlock* BlocModeles();
// Builds the block from the engine's string table; does nothing when it exists.
void CompileModelesPhrases();
void LibereModelesPhrases();
// The start-up check: a box for each conflict of the library's block.
void VerifieOrdrePhrases();
// Start-up of this unit: style words, block, order check.
void InitialiseUniteLecture();

}  // namespace trigonel
