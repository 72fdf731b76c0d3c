/*
 * Checks the pupil's object X against a hidden solution and turns the outcome into a verdict. A
 * check searches for X, tests it on the current figure, then on moved configurations, and reduces
 * this to a code that the text functions put into words and TermineVerdict completes. The searches
 * share one record and the tests another, with a single result that each test overwrites, so a
 * result must be read before the next test runs.
 */
#include "modules/answer_check.h"

#include "language/object_names.h"
#include "platform/cp1252.h"
#include "record/object_accessors.h"
#include "trigonel/trigonel.h"

namespace velmaris {

using namespace trigonel;

// With 12 initial objects and 15 now, it returns the phrases of 13, 14 and 15, each cut to 255
// characters. A null figure gives an empty list.
std::vector<std::string> PhrasesObjetsEleve(TFigure* figure, unsigned nombreObjetsInitial) {
  std::vector<std::string> phrases;
  if (figure == nullptr) return phrases;
  for (unsigned i = nombreObjetsInitial + 1; i <= figure->nbObjets; ++i) {
    std::string phrase = PHRASEOBJETSANSATTRIBUTS(figure, static_cast<std::uint8_t>(i));
    if (phrase.size() > 255) phrase.resize(255);
    phrases.push_back(std::move(phrase));
  }
  return phrases;
}

std::string NomInutilise(const TFigure& figure, std::string_view base) {
  const auto pris = [&](const std::string& nom) {
    for (TNumeroObjet n = 1; n <= figure.nbObjets; ++n)
      if (NomObjetEst(n, figure, nom)) return true;
    return false;
  };
  if (!pris(std::string(base))) return std::string(base);
  // The base's letters and a number, from the base's own on, within the length of a name.
  const std::size_t lettres = base.find_first_of("0123456789");
  const std::string prefixe(base.substr(0, lettres));
  // A taken "P3" is followed by "P4", "P5" and so on; a taken "P" has no number and goes on with
  // "P0".
  unsigned k =
      lettres == std::string_view::npos ? 0 : static_cast<unsigned>(std::stoul(std::string(base.substr(lettres))));
  for (;; ++k) {
    const std::string nom = prefixe + std::to_string(k);
    // The length limit ends the search by giving back base itself.
    if (nom.size() > kLongueurNomMax) return std::string(base);
    if (!pris(nom)) return nom;
  }
}

// The codes for a lower-case x and an invalid X come from noms because callers may number them
// differently; they must match those given to Ouverture. The text is UTF-8, which TermineVerdict
// converts.
std::string TexteCommun(std::uint8_t code, const TNomsVerdict& noms) {
  if (code == 1) return std::string(noms.aucun);
  if (code == noms.minuscule)
    return "  Il n'y a aucun objet nommé X mais il y en a un nommé x.\rPeut-être avez-vous oublié la majuscule.";
  if (code == noms.invalide) return " Réponse refusée, " + std::string(noms.objet) + " n'est pas valide.";
  if (code == 16)
    return "Faux, votre construction n'est pas toujours valide.\rLorsqu'on modifie les objets libres,\rdans "
           "certains cas, " +
           std::string(noms.objet) + " n'est pas\rvalide alors que la solution l'est, elle.";
  if (code == 17)
    return "Faux, " + std::string(noms.votre) +
           " coïncide avec la solution\rchaque fois que celle-ci existe. Mais il y a\rdes cas de figures où la "
           "solution n'existe pas\ralors que " +
           std::string(noms.votre) + " existe.";
  return {};
}

std::string TexteRefuseeIci(std::string_view objet, std::string_view place, std::string_view ce,
                            std::string_view faux) {
  return " Réponse refusée. " + std::string(objet) + " est " + std::string(place) +
         " dans le cas\rde figure actuel. Mais, avez-vous lu la règle du jeu ?\r En modifiant les valeurs des "
         "variables, le logiciel\ra détecté des cas de figures où " +
         std::string(ce) + " est " + std::string(faux) + ".";
}

// The caller sets verdict.code first: it decides whether the advice is added or the report fields
// are filled.
void TermineVerdict(TVerdictReponse& verdict, std::string_view texte, std::string_view vue, const TFinVerdict& fin,
                    TFigure* figure, unsigned nombreObjetsInitial) {
  std::string t(texte);
  if (verdict.code > 0) t += fin.conseil;
  verdict.texte = platform::Utf8ToCp1252(t);
  verdict.ligneVue = platform::Utf8ToCp1252(vue);
  if (verdict.code != 0) return;
  verdict.titreCompteRendu = platform::Utf8ToCp1252(fin.titre);
  // Empty report lines are dropped, while the lines that end the situation are all kept. Both are
  // copied into strings, so the verdict does not depend on the views in fin.
  for (std::string_view l : fin.lignesCompteRendu)
    if (!l.empty()) verdict.lignesCompteRendu.emplace_back(l);
  verdict.phrasesEleve = PhrasesObjetsEleve(figure, nombreObjetsInitial);
  for (std::string_view l : fin.lignesApresSucces) verdict.lignesApresSucces.emplace_back(l);
}

TVerificationReponse::TVerificationReponse(TFigure* figure) : figure_(figure) {
  NEWTEST(figure_, test_, parametres_, resultat_);
  NEWCHERCHE(figure_, cherche_);
}

TVerificationReponse::~TVerificationReponse() { Libere(); }

// Also run by the destructor, hence the null tests. No search or test may follow it, since they
// use these records.
void TVerificationReponse::Libere() {
  if (test_ != nullptr || parametres_ != nullptr || resultat_ != nullptr) DISPOSETEST(test_, parametres_, resultat_);
  if (cherche_ != nullptr) DISPOSECHERCHE(cherche_);
}

// The construction codes left in the record also take part in the search, so they must be clear
// for a search by name and kind alone.
bool TVerificationReponse::Cherche(std::string_view nom, std::uint8_t genre) {
  cherche_->Noms.affecte(nom);
  cherche_->genre = genre;
  CHERCHEOBJ(cherche_);
  return cherche_->NombreTrouves > 0;
}

std::optional<std::uint8_t> TVerificationReponse::Ouverture(std::uint8_t genre, std::string_view solution,
                                                            std::uint8_t code, std::uint8_t precision,
                                                            TCodesOuverture codes) {
  if (auto code = Recherche(genre, codes)) return code;
  const std::string noms = std::string(kNomReponse) + ";" + std::string(solution);
  const TResultat& r = Maintenant(code, noms, precision);
  // Doubt is tested before truth, so an X that is invalid now gets its own code instead of sending
  // the caller to look for a reason.
  if (r.Douteux == 1) return codes.invalide;
  if (r.Vrai != 1) return std::nullopt;
  Toujours(code, noms, precision);
  return CodeApresVariation();
}

std::optional<std::uint8_t> TVerificationReponse::Recherche(std::uint8_t genre, TCodesOuverture codes) {
  // Searching first for any kind separates a missing X (1) from one of the wrong kind (2): a line
  // named X where a point is wanted gives 2. The lower-case name is tried only when there is no X.
  if (!Cherche(kNomReponse, kGenreQuelconque))
    return Cherche(kNomMinuscule, kGenreQuelconque) ? codes.minuscule : std::uint8_t{1};
  if (!Cherche(kNomReponse, genre)) return std::uint8_t{2};
  return std::nullopt;
}

// Reads the shared result, so no other test may come between Toujours and this call. In
// "X;solution", place 2 is the solution: its absence gives 17, and another invalid item gives 16.
// A comparison that fails gives 5 before validity is considered.
std::uint8_t TVerificationReponse::CodeApresVariation() const {
  if (resultat_->Vrai != 1) return 5;
  if (resultat_->ObjetInvalide == 1) return resultat_->Place == 2 ? 17 : 16;
  return 0;
}

bool TVerificationReponse::XConstruitPar(std::uint8_t genre, std::initializer_list<unsigned> constructions) {
  cherche_->codes.reset();
  for (unsigned c : constructions) cherche_->codes.set(c);
  const bool trouve = Cherche(kNomReponse, genre);
  // Cleared again so that later searches are not limited to these constructions.
  cherche_->codes.reset();
  return trouve;
}

// The reference returned is to the shared result: a later call to this method or to Toujours
// changes what it shows.
const TResultat& TVerificationReponse::Maintenant(std::uint8_t code, std::string_view noms, std::uint8_t precision) {
  test_->Code = code;
  test_->Precision = precision;
  test_->Noms.affecte(noms);
  TESTVAL(test_, resultat_);
  return *resultat_;
}

const TResultat& TVerificationReponse::Toujours(std::uint8_t code, std::string_view noms, std::uint8_t precision) {
  test_->Code = code;
  test_->Precision = precision;
  test_->Noms.affecte(noms);
  TESTVAR(test_, parametres_, resultat_);
  return *resultat_;
}

}  // namespace velmaris
