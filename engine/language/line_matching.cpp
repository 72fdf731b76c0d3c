#include "language/line_matching.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <limits>

#include "common/text_editing.h"

namespace trigonel {

namespace {

constexpr std::size_t kPositions = kLongueurLigne + 1;

// The change of bracket depth that each character makes.
constexpr std::array<std::int8_t, 256> kSautProfondeur = [] {
  std::array<std::int8_t, 256> t{};
  t['('] = t['['] = 1;
  t[')'] = t[']'] = -1;
  return t;
}();

// What every template's matching needs to know about one upper-cased line.
struct LignePreparee {
  std::string_view texte;
  int n = 0;
  // Bracket depth before position i (i = 0..n).
  std::array<std::int16_t, kPositions> profondeur;
  // First position at or after i that is not a blank (n when none).
  std::array<std::uint8_t, kPositions> nonBlancSuivant;
  // First position j > i whose depth is below the depth at i (n + 1 when none): a slot that
  // starts at i must end before it, or it closes a bracket it did not open.
  std::array<std::uint16_t, kPositions> plusBasSuivant;
  // Lowest depth after position e: min of profondeur[e+1..n] (e = 0..n-1).
  std::array<std::int16_t, kPositions> profondeurMinApres;

  explicit LignePreparee(std::string_view t) : texte(t), n(static_cast<int>(t.size())) {
    profondeur[0] = 0;
    int crochets = 0;
    for (int i = 0; i < n; ++i) {
      const int saut = kSautProfondeur[static_cast<unsigned char>(t[i])];
      crochets |= saut;
      profondeur[i + 1] = static_cast<std::int16_t>(profondeur[i] + saut);
    }
    nonBlancSuivant[n] = static_cast<std::uint8_t>(n);
    for (int i = n - 1; i >= 0; --i)
      nonBlancSuivant[i] = t[i] != ' ' ? static_cast<std::uint8_t>(i) : nonBlancSuivant[i + 1];
    if (crochets == 0) {
      // Most lines have no brackets: one depth everywhere, no lower depth anywhere.
      std::fill_n(profondeurMinApres.begin(), n, std::int16_t{0});
      std::fill_n(plusBasSuivant.begin(), n + 1, static_cast<std::uint16_t>(n + 1));
      return;
    }
    std::int16_t plusBas = std::numeric_limits<std::int16_t>::max();
    for (int e = n - 1; e >= 0; --e) {
      plusBas = std::min(plusBas, profondeur[e + 1]);
      profondeurMinApres[e] = plusBas;
    }
    // Next lower depth, by a stack of positions whose next lower one is not known yet.
    std::array<std::uint8_t, kPositions> pile;
    int haut = 0;
    for (int j = 0; j <= n; ++j) {
      while (haut > 0 && profondeur[j] < profondeur[pile[haut - 1]])
        plusBasSuivant[pile[--haut]] = static_cast<std::uint16_t>(j);
      pile[haut++] = static_cast<std::uint8_t>(j);
    }
    while (haut > 0) plusBasSuivant[pile[--haut]] = static_cast<std::uint16_t>(n + 1);
  }

  // The rest of the line from e on is balanced (e < n).
  bool FinEquilibree(int e) const {
    return profondeur[n] == profondeur[e] && profondeurMinApres[e] >= profondeur[e];
  }
};

struct Plage {
  std::uint8_t debut;
  std::uint8_t fin;
};

// Matches one template against one line. The result is the one of the plain backtracking
// search (each piece at its occurrences from left to right, a slot accepted when it is
// balanced and not blank, first complete placement wins), found without its exponential
// cost:
// - a slot from s to p is balanced exactly when p has the depth of s and no lower depth
//   lies between them, so the candidates of a slot are the occurrences of the next piece at
//   the depth of s, after the first non-blank and before the next lower depth;
// - whether an occurrence of piece k leads to a complete placement does not depend on where
//   its slot started: it is computed once, and the occurrences found hopeless are skipped
//   by pointers that jump over them;
// - whether piece k placed after a slot starting at s succeeds is remembered per (k, s).
// The work is bounded by pieces x positions, whatever the commas and brackets.
class Appareilleur {
 public:
  Appareilleur(const TPhraseTemplate& t, const LignePreparee& l)
      : t_(t), l_(l), debutCreneau_(t.CommenceParCreneau()), finCreneau_(t.FinitParCreneau()),
        dernier_(t.nbMorceaux - 1) {}

  bool AppareilleCreneaux() {
    for (int k = 0; k <= dernier_; ++k) {
      if (!Occurrences(k)) return false;  // every placement needs every piece
      std::fill_n(etats_[k].begin(), l_.n + 1, kInconnu);
    }
    bool succes;
    if (debutCreneau_) {
      succes = Reussit(0, 0);
    } else {
      // The first piece opens the line.
      const Occ& o = occ_[0];
      succes = o.nb > 0 && o.premiereAZero >= 0 && Mene(0, o.premiereAZero);
    }
    if (!succes) return false;
    // Follow the remembered choices.
    int s = 0;
    for (int k = 0; k <= dernier_; ++k) {
      const int pos = (k == 0 && !debutCreneau_) ? 0 : choix_[k][s];
      if (debutCreneau_ || k > 0)
        plages_[debutCreneau_ ? k : k - 1] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(pos)};
      s = pos + t_.longueursMorceaux[k];
    }
    if (finCreneau_) plages_[t_.nbCreneaux - 1] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(l_.n)};
    return true;
  }

  const std::array<Plage, kMaxCreneaux>& Plages() const { return plages_; }

 private:
  static constexpr std::int8_t kInconnu = 0, kOui = 1, kNon = 2;

  // The occurrences of one piece, sorted by depth, then position.
  struct Occ {
    int nb = 0;
    int premiereAZero = -1;  // index of the occurrence at position 0
    std::array<std::uint8_t, kPositions> pos;
    std::array<std::int8_t, kPositions> mene;      // leads to a complete placement
    std::array<std::uint16_t, kPositions> suivant;  // next index not known hopeless
  };

  bool Occurrences(int k) {
    const std::string_view morceau = t_.Morceau(static_cast<std::size_t>(k));
    Occ& o = occ_[k];
    o.nb = 0;
    o.premiereAZero = -1;
    if (morceau.empty()) return false;
    for (std::size_t p = l_.texte.find(morceau); p != std::string_view::npos; p = l_.texte.find(morceau, p + 1))
      o.pos[o.nb++] = static_cast<std::uint8_t>(p);
    const auto parProfondeur = [this](std::uint8_t a, std::uint8_t b) {
      return l_.profondeur[a] < l_.profondeur[b];
    };
    if (!std::is_sorted(o.pos.begin(), o.pos.begin() + o.nb, parProfondeur))
      std::stable_sort(o.pos.begin(), o.pos.begin() + o.nb, parProfondeur);
    for (int i = 0; i < o.nb; ++i) {
      o.mene[i] = kInconnu;
      o.suivant[i] = static_cast<std::uint16_t>(i);
      if (o.pos[i] == 0) o.premiereAZero = i;
    }
    o.suivant[o.nb] = static_cast<std::uint16_t>(o.nb);
    return o.nb > 0;
  }

  int Suivant(Occ& o, int i) {
    int racine = i;
    while (o.suivant[racine] != racine) racine = o.suivant[racine];
    while (o.suivant[i] != racine) {
      const int prochain = o.suivant[i];
      o.suivant[i] = static_cast<std::uint16_t>(racine);
      i = prochain;
    }
    return racine;
  }

  // Whether the occurrence i of piece k is followed by a complete placement of the rest.
  bool Mene(int k, int i) {
    Occ& o = occ_[k];
    if (o.mene[i] == kInconnu) {
      const int apres = o.pos[i] + t_.longueursMorceaux[k];
      bool oui;
      if (apres >= l_.n)
        oui = k == dernier_ && !finCreneau_;
      else if (k == dernier_)
        oui = finCreneau_ && l_.FinEquilibree(apres);
      else
        oui = Reussit(k + 1, apres);
      o.mene[i] = oui ? kOui : kNon;
    }
    return o.mene[i] == kOui;
  }

  // Whether piece k, after a slot starting at s, leads to a complete placement.
  bool Reussit(int k, int s) {
    std::int8_t& etat = etats_[k][s];
    if (etat != kInconnu) return etat == kOui;
    etat = kNon;
    Occ& o = occ_[k];
    const std::int16_t d = l_.profondeur[s];
    const int debut = l_.nonBlancSuivant[s] + 1;
    const int fin = l_.plusBasSuivant[s] - 1;
    // The occurrences at depth d, from the first at or after debut.
    const auto lignePos = [&](std::uint8_t p) { return std::make_pair(l_.profondeur[p], static_cast<int>(p)); };
    const std::uint8_t* premier =
        std::lower_bound(o.pos.data(), o.pos.data() + o.nb, std::make_pair(d, debut),
                         [&](std::uint8_t p, const std::pair<std::int16_t, int>& v) { return lignePos(p) < v; });
    for (int i = static_cast<int>(premier - o.pos.data());;) {
      i = Suivant(o, i);
      if (i >= o.nb || l_.profondeur[o.pos[i]] != d || o.pos[i] > fin) return false;
      if (Mene(k, i)) {
        choix_[k][s] = o.pos[i];
        etat = kOui;
        return true;
      }
      o.suivant[i] = static_cast<std::uint16_t>(i + 1);
    }
  }

  const TPhraseTemplate& t_;
  const LignePreparee& l_;
  const bool debutCreneau_;
  const bool finCreneau_;
  const int dernier_;
  std::array<Occ, kMaxCreneaux> occ_;
  std::array<std::array<std::int8_t, kPositions>, kMaxCreneaux> etats_;
  std::array<std::array<std::uint8_t, kPositions>, kMaxCreneaux> choix_;
  std::array<Plage, kMaxCreneaux> plages_{};
};

void VideCreneaux(TParsedLine& line) {
  for (auto& c : line.creneaux) c.clear();
}

bool Essaie(const TPhraseTemplate& t, const LignePreparee& prep, TParsedLine& line) {
  const std::string_view texte = t.Texte();
  if (t.nbCreneaux == 0) {
    if (t.MorceauCle().empty() || prep.texte != texte) return false;
  } else {
    if (PositionDepuis(0, t.MorceauCle(), prep.texte) == std::string_view::npos) return false;
    Appareilleur a(t, prep);
    if (!a.AppareilleCreneaux()) return false;
    VideCreneaux(line);
    for (std::size_t s = 0; s < t.nbCreneaux; ++s) {
      const Plage p = a.Plages()[s];
      std::string& creneau = line.Creneau(t.numerosCreneaux[s]);
      creneau.assign(line.ligneNormalisee, p.debut, p.fin - p.debut);
      common::OteBlancsAuxBouts(creneau);
    }
  }
  line.nbCreneaux = t.nbCreneaux;
  for (std::size_t k = 0; k < kMaxCreneaux; ++k) {
    if (k < t.nbMorceaux) line.morceaux[k].assign(t.Morceau(k));
    else line.morceaux[k].clear();
  }
  line.morceauCle = t.MorceauCle();
  return true;
}

bool PrepareLigne(TParsedLine& line) {
  line.resultat = kLigneExecutee;
  line.nbCreneaux = 0;
  line.modele = 0;
  VideCreneaux(line);
  if (line.ligne.size() > kLongueurLigne) {
    line.ligneNormalisee.clear();
    line.ligneMajuscules.clear();
    return false;
  }
  line.ligneNormalisee = line.ligne;
  NormalisePhrase(line.ligneNormalisee);
  // MetEnMajuscules in place: the line is within the length of texts.
  line.ligneMajuscules.assign(line.ligneNormalisee);
  for (char& c : line.ligneMajuscules)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return true;
}

}  // namespace

bool ParenthesesEquilibrees(std::string_view text) {
  int compteur = 0;
  for (char c : text) {
    if (c == '(' || c == '[') {
      ++compteur;
    } else if (c == ')' || c == ']') {
      if (compteur == 0) return false;
      --compteur;
    }
  }
  return compteur == 0;
}

void AnalysePhrase(const TPhraseTemplateBlock& block, TParsedLine& line) {
  if (!PrepareLigne(line)) {
    line.resultat = kPhraseIncorrecte;
    return;
  }
  const LignePreparee prep(line.ligneMajuscules);
  std::bitset<kNombreModeles> presents;
  block.index.Cherche(line.ligneMajuscules, presents);
  // In template order, over the few templates whose key piece the line holds.
  for (std::size_t i = presents._Find_first(); i < kNombreModeles; i = presents._Find_next(i)) {
    if (Essaie(block.modeles[i], prep, line)) {
      line.modele = static_cast<std::uint16_t>(kPremierModele + i);
      return;
    }
  }
  line.resultat = kPhraseIncorrecte;
}

void AnalysePhrase(TParsedLine& line) {
  if (const TPhraseTemplateBlock* block = BlocModeles()) {
    AnalysePhrase(*block, line);
  } else {
    PrepareLigne(line);
    line.resultat = kPhraseIncorrecte;
  }
}

bool EssaieModele(const TPhraseTemplateBlock& block, unsigned id, TParsedLine& line) {
  if (id < kPremierModele || id > kDernierModele || line.ligneMajuscules.size() > kLongueurLigne ||
      line.ligneMajuscules.size() != line.ligneNormalisee.size())
    return false;
  const LignePreparee prep(line.ligneMajuscules);
  return Essaie(block.Modele(id), prep, line);
}

void JointCreneaux(TParsedLine& line) {
  line.donnees.clear();
  if (line.nbCreneaux == 0) return;
  // By slot number up to the last filled one, so that a template that skips a number
  // still passes its later slots.
  for (unsigned numero = 1; numero <= kMaxCreneaux; ++numero) {
    std::string creneau = line.Creneau(numero);
    if (numero > 1 && creneau.empty()) continue;
    common::ChangePointsVirgulesEnVirgules(creneau);
    if (numero > 1) line.donnees += ';';
    line.donnees += creneau;
  }
}

}  // namespace trigonel
