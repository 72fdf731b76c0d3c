/*
 * Searches a figure for objects by names, antecedents or expressions and hands the matches to the
 * host. CHERCHEOBJ takes a record made by NEWCHERCHE, LanceRecherche routes it to one of three
 * searches that fill a set of object numbers, and RemplitTrouves copies that set into the record.
 * Errors travel through a byte passed by reference, 0 meaning none. The flag silencieux is shared
 * state: CHERCHEOBJ sets it from the record first, because the name checks and the error box read
 * it.
 */
#include "motion/object_search.h"

#include <array>
#include <vector>

#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/text_editing.h"
#include "language/figure_lifecycle.h"
#include "language/object_names.h"
#include "motion/live_records.h"
#include "motion/search_refinements.h"
#include "platform/cp1252.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

using platform::Ansi;
namespace e = erreur_recherche;

constexpr std::uint8_t kGenreMax = 26;
constexpr unsigned kCodeTroncDeCone = constructions::kTroncDeCone;

// Belongs to the file, not to a record: it keeps the value of the last CHERCHEOBJ that received a
// live record, even after that call returns.
bool silencieux = false;

TRecordsVivants<TCherche>& Recherches() {
  static TRecordsVivants<TCherche> records;
  return records;
}

// The codes a search accepts, as ranges.
constexpr std::array<std::array<unsigned, 2>, 19> kCodesRecherche = {{
    {1, 11},    {13, 24},   {26, 32},   {34, 44},   {46, 52},   {54, 55},   {57, 58},
    {60, 75},   {77, 95},   {111, 112}, {115, 118}, {120, 122}, {149, 153}, {173, 173},
    {176, 179}, {181, 181}, {185, 185}, {191, 191}, {195, 195},
}};

std::string_view TexteErreur(std::uint8_t erreur) {
  switch (erreur) {
    case e::kGenreInconnu: return Ansi<"Cherche^.genre proposé n'existant pas">();
    case e::kPasUnSeulCode:
      return Ansi<"Pour une recherche à l'aide des antécédents ou des expressions, Cherche^.codesdoit comporter UN "
                  "code exactement.">();
    case e::kNomsMalConstruits:
      return Ansi<"Liste Cherche^.Noms mal construite :\n\rCertains noms ne conviennent pas(/Genre cherché), OU la "
                  "liste comporte des blancs ou un mauvais séparateur.">();
    case e::kAntecedentsMalConstruits:
      return Ansi<"Liste Cherche^.Ante mal construite :\n\rCertains noms ne conviennent pas, OU la liste comporte "
                  "des blancs ou un mauvais séparateur.">();
    case e::kNombreAntecedents: return Ansi<"La liste Cherche^.Ante n'a pas le bon nombre d'éléments.">();
    case e::kNombreExpressions: return Ansi<"La liste Cherche^.Exp n'a pas le bon nombre d'éléments.">();
    case e::kExpressionAnormale: return Ansi<"Une donnée \"anormale\" dans La liste Cherche^.Exp.">();
    case e::kCodesRefuses: return Ansi<"Certains éléments de Cherche^.Codes ne conviennent pas.">();
    case e::kGenreEtCodeIncompatibles: return "Cherche^.genre et Cherche^.code incompatibles.";
    case e::kPasParExpressions:
      return Ansi<"CherchObj ne fait pas la recherche d'objets du code \n\rindiqué en fonction des expressions "
                  "antécédentes.">();
    case e::kPasParAntecedents:
      return Ansi<"CherchObj ne fait pas la recherche des barycentres \n\rni des polygones définis par sommets en "
                  "fonction des antécédents.">();
    default: return "";
  }
}

void AfficheErreurRecherche(std::uint8_t erreur) {
  if (!silencieux) common::AfficheBoite(TexteErreur(erreur), "Echec de la recherche par ChercheObj");
}

// Puts the slots back to their defaults, numbers at 255, so that results of an earlier run on the
// same record do not show behind a shorter list.
void VideTrouves(TCherche& c) {
  c.Trouves.fill(TSearchResult{});
  c.NombreTrouves = 0;
}

// "(AB)", "[AB)" or "[AB]" around two acceptable point names.
bool EstNomEntreCrochets(std::string_view nom) {
  // front() and back() need a non-empty string.
  if (nom.size() < 2) return false;
  const char debut = nom.front(), fin = nom.back();
  if (!((debut == '(' && fin == ')') || (debut == '[' && (fin == ')' || fin == ']')))) return false;
  // For "[AB)" reste starts as "AB". ExtraitNomObjet has to run before the checks because it takes
  // the first name out, and what stays in reste must pass as the second point.
  std::string reste(nom.substr(1, nom.size() - 2));
  const std::string premier = common::ExtraitNomObjet(reste);
  return VerifieNomObjet(genres::kPoint, premier) && VerifieNomObjet(genres::kPoint, reste);
}

// "Vec(" and ")" around an acceptable vector name.
bool EstNomVecteur(std::string_view nom) {
  constexpr std::string_view kDebut = "Vec(";
  // "Vec(u)" has 6 characters: the size test passes, and the 6 - 4 - 1 = 1 character from position
  // 4 is "u".
  if (nom.size() <= kDebut.size() || !nom.starts_with(kDebut) || nom.back() != ')') return false;
  return VerifieNomObjet(genres::kVecteur, nom.substr(kDebut.size(), nom.size() - kDebut.size() - 1));
}

// A line may carry its own name or two points in brackets; segments and half-lines pass only in
// the bracketed form, and vectors only as Vec(...).
bool EstNomPourGenre(std::uint8_t genre, std::string_view nom) {
  switch (genre) {
    case genres::kDroite: return VerifieNomObjet(genre, nom) || EstNomEntreCrochets(nom);
    case genres::kSegment:
    case genres::kDemiDroite: return EstNomEntreCrochets(nom);
    case genres::kVecteur: return EstNomVecteur(nom);
    default: return VerifieNomObjet(genre, nom);
  }
}

TEnsemble ObjetsSelonCodeOuGenre(const TFigure& figure, std::uint8_t code, std::uint8_t genre) {
  TEnsemble s;
  for (unsigned i = 1; i <= figure.nbObjets; ++i) {
    const TObjectEntry& e = figure.EntreesObjets[i];
    // A given code decides alone and genre is then ignored. Validity is not looked at, so invalid
    // objects are taken too and RemplitTrouves reports their state.
    const bool pris = code != kCodeQuelconque ? e.construction == code
                                              : genre == kGenreQuelconque || e.genre == genre;
    if (pris) s.set(i);
  }
  return s;
}

TEnsemble ChercheNom(const TFigure& figure, std::uint8_t code, std::uint8_t genre, std::string_view nom,
                     bool verifieForme, std::uint8_t& erreur) {
  TEnsemble s;
  if (nom.empty()) return ObjetsSelonCodeOuGenre(figure, code, genre);
  const TNumeroObjet n = DonneNumeroObjetNomme(nom, figure);
  if (n != 0) {
    const std::uint8_t sien = figure.EntreesObjets[n].construction;
    // An object that exists with another code or genre gives an empty set, not an error.
    const bool pris = sien == code || (code == kCodeQuelconque &&
                                       (genre == kGenreQuelconque || genre == LitGenreConstruction(sien)));
    if (pris) s.set(n);
    return s;
  }
  if (silencieux) return s;
  // Without verifieForme the name is still checked, but with 255, so it passes if its form suits
  // one of the genres that EstNomAcceptable tries.
  const std::uint8_t g = !verifieForme                ? kGenreQuelconque
                         : code != kCodeQuelconque ? LitGenreConstruction(code)
                                                   : genre;
  if (!EstNomAcceptable(g, nom)) erreur = e::kNomsMalConstruits;
  return s;
}

void ChercheParNoms(const TFigure& figure, const TEnsemble& codes, std::uint8_t genre, std::string_view noms,
                    TEnsemble& s, std::uint8_t& erreur) {
  if ((genre < 1 || genre > kGenreMax) && genre != kGenreQuelconque) {
    erreur = e::kGenreInconnu;
    return;
  }
  std::vector<std::uint8_t> liste;
  // Stops at 254 because 255 is kCodeQuelconque and would turn a search by code into a search by
  // genre.
  for (unsigned c = 1; c <= 254; ++c)
    if (codes.test(c)) liste.push_back(static_cast<std::uint8_t>(c));
  bool memeGenre = true;
  for (std::uint8_t c : liste) {
    if (!EstCodeRecherche(c)) {
      erreur = e::kCodesRefuses;
      return;
    }
    if (genre != kGenreQuelconque && LitGenreConstruction(c) != genre) {
      erreur = e::kGenreEtCodeIncompatibles;
      return;
    }
    memeGenre = memeGenre && LitGenreConstruction(c) == LitGenreConstruction(liste.front());
  }
  // Without a genre to check names against, a name of any form passes.
  bool verifieForme = !silencieux;
  if (genre == kGenreQuelconque && (codes.none() || !memeGenre)) verifieForme = false;
  if (codes.none()) {
    s = ChercheListeNoms(figure, kCodeQuelconque, genre, noms, verifieForme, erreur);
    return;
  }
  for (std::uint8_t c : liste) {
    // An object has one construction code, so it can enter s only in the pass for that code, even
    // though the whole list of names is searched again for the next one.
    s |= ChercheListeNoms(figure, c, genre, noms, verifieForme, erreur);
    if (erreur != 0) return;
  }
}

void LanceRecherche(TCherche& c, TEnsemble& s) {
  s.reset();
  VideTrouves(c);
  c.Erreur = 0;
  TFigure& figure = *c.Figure;
  if (!c.Exp.vide() || !c.Ante.vide()) {
    // Read before the count is known; the value matters only when exactly one code is set, which
    // the first test below enforces.
    const auto code = static_cast<std::uint8_t>(common::TrouvePremierElement(c.codes));
    // Expressions win over antecedents when both are given, and ChercheParExpressions then
    // receives both lists. The genre field plays no part in this branch.
    if (c.codes.count() != 1)
      c.Erreur = e::kPasUnSeulCode;
    else if ((code == constructions::kCourbeParametree || code == constructions::kFonctionNumerique) &&
             !c.Exp.vide())
      c.Erreur = e::kPasParExpressions;
    else if (code == constructions::kBarycentre && !c.Ante.vide())
      c.Erreur = e::kPasParAntecedents;
    else if (!c.Exp.vide())
      ChercheParExpressions(figure, code, c.Noms.texte(), c.Ante.texte(), c.Exp.texte(), s, c.Erreur);
    else
      ChercheParAntecedents(figure, code, c.Noms.texte(), c.Ante.texte(), s, c.Erreur);
  } else {
    ChercheParNoms(figure, c.codes, c.genre, c.Noms.texte(), s, c.Erreur);
  }
  if (c.Erreur != 0) AfficheErreurRecherche(c.Erreur);
}

void RemplitTrouves(TCherche& c, const TEnsemble& s) {
  const TFigure& figure = *c.Figure;
  unsigned k = 0;
  // Goes by increasing number and stops at kTrouvesMax; further matches are left out. For the set
  // {3, 7}, Trouves[0] gets 3, Trouves[1] gets 7 and NombreTrouves is 2.
  for (unsigned i = 1; i <= figure.nbObjets && k < kTrouvesMax; ++i) {
    if (!s.test(i)) continue;
    const auto n = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = figure.EntreesObjets[n];
    TSearchResult& r = c.Trouves[k++];
    r.NumeroTrouve = n;
    r.GenreTrouve = e.genre;
    r.CodeTrouve = e.construction;
    r.NomTrouve.affecte(LitNomEcrit(n, figure));
    r.InvalideTrouve = e.nonvalide;
  }
  c.NombreTrouves = static_cast<std::uint8_t>(k);
}

}  // namespace

bool EstCodeRecherche(unsigned code) {
  for (const auto& [debut, fin] : kCodesRecherche)
    if (code >= debut && code <= fin) return true;
  return false;
}

bool RechercheSilencieuse() { return silencieux; }

TEnsemble ChercheListeNoms(const TFigure& figure, std::uint8_t code, std::uint8_t genre, std::string_view noms,
                           bool verifieForme, std::uint8_t& erreur) {
  // The loop below would find nothing for an empty list, whereas it stands for all objects of the
  // code or genre.
  if (noms.empty()) return ChercheNom(figure, code, genre, "", verifieForme, erreur);
  TEnsemble s;
  std::string reste(noms);
  // erreur has to be 0 on entry, or no name is searched. The loop relies on ExtraitElementListe
  // taking an element off reste at each turn, and the first bad name stops it.
  while (!reste.empty() && erreur == 0) {
    std::string nom;
    common::ExtraitElementListe(nom, reste);
    s |= ChercheNom(figure, code, genre, std::string_view(nom).substr(0, kNomRechercheMax), verifieForme, erreur);
  }
  return s;
}

bool EstNomAcceptable(std::uint8_t genre, std::string_view nom) {
  nom = nom.substr(0, kNomRechercheMax);
  if (genre != kGenreQuelconque) return EstNomPourGenre(genre, nom);
  for (std::uint8_t g : {genres::kCercle, genres::kPoint, genres::kSegment, genres::kFonction, genres::kVecteur})
    if (EstNomPourGenre(g, nom)) return true;
  return false;
}

std::string Permute12(std::string_view liste) {
  const auto premier = liste.find(';');
  if (premier == std::string_view::npos) return std::string(liste);
  const auto second = liste.find(';', premier + 1);
  const std::string_view e1 = liste.substr(0, premier);
  // For "A;B;C", premier is 1 and second is 3, so e2 has 3 - 1 - 1 = 1 character, "B", and the
  // result is "B;A" followed by ";C". With two elements, npos as the length takes the rest.
  const std::string_view e2 = liste.substr(premier + 1, second == std::string_view::npos ? second : second - premier - 1);
  std::string resultat = std::string(e2) + ";" + std::string(e1);
  if (second != std::string_view::npos) resultat += liste.substr(second);
  return resultat;
}

void NEWCHERCHE(TFigure* figure, TCherche*& cherche) {
  cherche = Recherches().Cree();
  cherche->Figure = figure;
}

void DISPOSECHERCHE(TCherche*& cherche) { Recherches().Libere(cherche); }

void CHERCHEOBJ(TCherche*& cherche) {
  // An unknown pointer is refused before it is read, and nothing is written.
  if (!Recherches().Contient(cherche)) return;
  TCherche& c = *cherche;
  silencieux = c.Silencieux != 0;
  // A figure that is no longer live gives zero objects and error 0, with no box.
  if (!EstFigureVivante(c.Figure)) {
    VideTrouves(c);
    c.Erreur = 0;
    return;
  }
  TEnsemble s;
  LanceRecherche(c, s);
  if (c.Erreur != 0) return;
  // A truncated cone is the same solid described from its other base.
  if (c.codes.test(kCodeTroncDeCone) && (!c.Ante.vide() || !c.Exp.vide())) {
    // Works on a copy so that the host's lists keep their order. Both lists are swapped alike,
    // which keeps expressions and antecedents in step.
    TCherche inverse = c;
    if (!c.Ante.vide()) inverse.Ante.affecte(Permute12(c.Ante.texte()));
    if (!c.Exp.vide()) inverse.Exp.affecte(Permute12(c.Exp.texte()));
    TEnsemble s2;
    LanceRecherche(inverse, s2);
    // A union of sets, so a cone found both ways is listed once.
    s |= s2;
  }
  RemplitTrouves(c, s);
}

}  // namespace trigonel
