#include "language/parameter_text.h"

#include <vector>

#include "common/text_editing.h"
#include "compute/expression_compiler.h"
#include "language/phrase_templates.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"

namespace trigonel {

namespace {

constexpr char kSeparateurListe = static_cast<char>(255);

bool EstMajuscule(char c) { return c >= 'A' && c <= 'Z'; }

// A parameter slot as the decoder reads it.
struct CreneauLu {
  std::string texte;  // coded text
  bool compile = false;
  unsigned nbMuettes = 0;
  std::vector<TNumeroObjet> objets;
};

CreneauLu LitCreneau(const TFigure& f, unsigned creneau) {
  CreneauLu c;
  if (creneau < 1 || creneau > kCreneauxMax) return c;
  const TParameterSlot& s = f.CreneauxParametres[creneau];
  for (unsigned k = 0; k < s.longueurReference; ++k) {
    const std::size_t i = static_cast<std::size_t>(s.indiceReference) + k;
    if (i < 1 || i > kReferencesMax) break;
    c.texte += f.ObjetsReferences[i];
  }
  if (s.longueurCode == 0 || s.indiceCode < 1 || s.indiceCode + 2u > kOctetsCodeMax) return c;
  c.compile = true;
  const unsigned nbObjets = f.CodesExpressions[s.indiceCode + 1u];
  c.nbMuettes = f.CodesExpressions[s.indiceCode + 2u];
  for (unsigned k = 0; k < nbObjets && s.indiceCode + 3u + k <= kOctetsCodeMax; ++k)
    c.objets.push_back(f.CodesExpressions[s.indiceCode + 3u + k]);
  return c;
}

// What one capital letter of a coded text stands for.
struct Sens {
  std::string texte;     // a reserved letter's text
  TNumeroObjet objet = 0;  // or an object
};

std::uint8_t GenreDe(const TFigure& f, TNumeroObjet n) { return n <= f.nbObjets ? f.EntreesObjets[n].genre : 0; }

bool EstPointLettre(const TFigure& f, const std::vector<Sens>& sens, char c) {
  if (!EstMajuscule(c)) return false;
  const auto i = static_cast<std::size_t>(c - 'A');
  return i < sens.size() && sens[i].objet != 0 && GenreDe(f, sens[i].objet) == genres::kPoint;
}

// u_(n-1)^2 becomes (u_(n-1))^2: a term of a sequence that a postfix operator follows.
void ParentheseTermeSuite(std::string& t) {
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != ')' || (t[i + 1] != '!' && t[i + 1] != '^')) continue;
    int profondeur = 0;
    std::size_t ouvre = std::string::npos;
    for (std::size_t j = i + 1; j-- > 0;) {
      if (t[j] == ')') ++profondeur;
      if (t[j] == '(' && --profondeur == 0) {
        ouvre = j;
        break;
      }
    }
    if (ouvre == std::string::npos || ouvre < 2 || t[ouvre - 1] != '_') continue;
    t.insert(i + 1, ")");
    t.insert(ouvre - 2, "(");
    i += 2;
  }
}

// The text as the figure-text reader takes it back: it normalises every line (runs of blanks,
// blanks next to : ( ) , # =), and a coded text may hold blanks that the source had next to
// brackets typed [ ], which the compiler codes ( ). Blanks do not change what it computes.
std::string CommeRelu(std::string texte) {
  NormalisePhrase(texte);
  return texte;
}

void AjouteNomListe(std::string& liste, const std::string& nom) {
  if (!liste.empty()) liste += ',';
  liste += nom;
}

// Decodes a coded text whose letter k stands for sens[k]; other characters are copied.
// With mark-up, the formula span with its scalar list (after `scalaires`) and function list.
std::string Decode(const TFigure& f, std::string texte, const std::vector<Sens>& sens, bool balisage,
                   std::string scalaires, const std::string& prefixe = {}) {
  if (balisage) {
    RemplaceCarreParPuissance(texte);
    for (std::size_t a = 0; a + 1 < texte.size(); ++a) {
      if (!EstPointLettre(f, sens, texte[a]) || !EstPointLettre(f, sens, texte[a + 1])) continue;
      const std::string distance = std::string("dist(") + texte[a] + ',' + texte[a + 1] + ')';
      texte.replace(a, 2, distance);
    }
  }
  std::string resultat = prefixe;
  for (const char c : texte) {
    const auto i = static_cast<std::size_t>(c - 'A');
    if (!EstMajuscule(c) || i >= sens.size()) {
      resultat += c;
      continue;
    }
    if (sens[i].objet == 0) {
      resultat += sens[i].texte;
      continue;
    }
    resultat += LitNomObjet(sens[i].objet, f);
    if (balisage && GenreDe(f, sens[i].objet) == genres::kSuite) resultat += '_';
  }
  if (!balisage) return CommeRelu(std::move(resultat));

  ParentheseTermeSuite(resultat);
  std::string fonctions;
  for (const Sens& s : sens) {
    if (s.objet == 0) continue;
    const std::uint8_t g = GenreDe(f, s.objet);
    if (g == genres::kReel || g == genres::kSuite) AjouteNomListe(scalaires, LitNomObjet(s.objet, f));
    if (g == genres::kFonction) AjouteNomListe(fonctions, LitNomObjet(s.objet, f));
  }
  std::string span = "\\" + resultat;
  if (!scalaires.empty()) span += std::string(1, kSeparateurListe) + "s:" + scalaires;
  if (!fonctions.empty()) span += std::string(1, kSeparateurListe) + "f:" + fonctions;
  return span + "\\";
}

void AjouteObjets(std::vector<Sens>& sens, const CreneauLu& c) {
  for (TNumeroObjet o : c.objets) sens.push_back({{}, o});
}

unsigned CreneauDeParametre(const TFigure& f, TNumeroObjet n, unsigned parametre) {
  return static_cast<unsigned>(f.EntreesObjets[n].indiceParametres) + parametre - 1;
}

}  // namespace

std::string LettreMuette(const TFigure& figure, TNumeroObjet n, unsigned parametre) {
  const CreneauLu c = LitCreneau(figure, CreneauDeParametre(figure, n, parametre));
  return c.texte.substr(0, 1);
}

std::string DecodeDefinition(const TFigure& figure, TNumeroObjet n, unsigned parametre, TGenreDefinition genre,
                             bool balisage, bool analyse) {
  CreneauLu c = LitCreneau(figure, CreneauDeParametre(figure, n, parametre));
  std::vector<Sens> sens;
  std::string scalaires;
  std::string prefixe;
  switch (genre) {
    case TGenreDefinition::kFonction: {
      const std::string muette = c.texte.substr(0, 1);
      c.texte.erase(0, 1);
      sens.push_back({muette, 0});
      scalaires = muette;
      break;
    }
    case TGenreDefinition::kSuite: {
      const std::string nom = LitNomObjet(n, figure);
      const std::string terme = balisage ? nom + "_" : nom;
      const std::uint8_t code = figure.EntreesObjets[n].construction;
      sens.push_back({"n", 0});
      if (code == constructions::kSuiteRecurrenteOrdre1 || code == constructions::kSuiteRecurrenteOrdre2)
        sens.push_back({terme + "(n-1)", 0});
      if (code == constructions::kSuiteRecurrenteOrdre2) sens.push_back({terme + "(n-2)", 0});
      scalaires = "n," + nom;
      if (!analyse) prefixe = terme + "(n)=";
      break;
    }
    case TGenreDefinition::kEquationPlan:
      if (c.texte.starts_with("XYZ")) c.texte.erase(0, 3);
      sens = {{"X", 0}, {"Y", 0}, {"Z", 0}};
      scalaires = "X,Y,Z";
      break;
  }
  AjouteObjets(sens, c);
  return Decode(figure, c.texte, sens, balisage, scalaires, prefixe);
}

std::string FormeTexteParametre(const TFigure& figure, unsigned creneau, bool balisage) {
  CreneauLu c = LitCreneau(figure, creneau);
  if (!c.compile) {
    std::string t = balisage ? "\\" + c.texte + "\\" : CommeRelu(c.texte);
    return common::LimiteTexte(t);
  }
  // Dummy letters, if any, stand in front of the coded text: they are given back in the
  // source form "x;...", which compiles again to the same slot.
  std::vector<Sens> sens;
  std::string prefixe;
  std::string scalaires;
  if (c.nbMuettes > 0 && c.texte.size() >= c.nbMuettes) {
    const std::string muettes = c.texte.substr(0, c.nbMuettes);
    c.texte.erase(0, c.nbMuettes);
    for (const char m : muettes) {
      sens.push_back({std::string(1, m), 0});
      AjouteNomListe(scalaires, std::string(1, m));
    }
    prefixe = muettes + ";";
  }
  AjouteObjets(sens, c);
  return common::LimiteTexte(Decode(figure, c.texte, sens, balisage, scalaires, balisage ? std::string{} : prefixe));
}

}  // namespace trigonel
