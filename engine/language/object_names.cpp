/*
 * Checks the names given to new objects and turns written names into object numbers of a figure.
 * ResoutNomObjet is the centre: it gives the number of an existing object, or the object count
 * plus one for a name still to be created, and the readers of references and of new names add
 * their own conditions to its answer. Errors travel in the result word, which is both input and
 * output, so calls can be chained and the first error survives. The texts quoted in messages go
 * through the shared message parameters, which a later check may overwrite.
 */
#include "language/object_names.h"

#include <array>

#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "platform/message_box.h"

namespace trigonel {

namespace {

using namespace lecture;

// Searched in this order; the first one found is the one quoted.
constexpr std::array<std::string_view, 20> kMotsReserves = {
    "MIN", "MAX", "NORM", "DIST", "ANP", "CNP", "ABS", "COS", "SIN", "TAN",
    "EXP", "INT", "LN",   "PI",   "SQRT", "VEC", "ET", "OU", "NON", "RAC",
};

// Only unaccented ASCII letters count, whatever the locale, so an accented letter is refused in a
// name.
constexpr bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
constexpr bool EstPrime(char c) { return c == '"' || c == '\''; }

std::string_view Coupe(std::string_view t, std::size_t n) { return t.substr(0, n); }

std::string_view SansBlancsAuxBouts(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// These kinds follow the strictest pattern: a letter, then a digit or a prime, then digits only.
bool GenreDroit(std::uint8_t genre) {
  return genre == genres::kPoint || genre == genres::kDroite || genre == genres::kDemiDroite ||
         genre == genres::kVecteur;
}

// The description of the object that already bears a name, in the first parameter; the
// result becomes 538.
void DecritObjetExistant(const TFigure& figure, TNumeroObjet n, std::uint16_t& resultat) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  std::string texte = LitNomObjet(n, figure);
  // An object with forbidden access does not reveal its kind, only its name and the access text.
  if (!EstAccesInterdit(e)) AjouteNomDeGenre(texte, e.genre);
  if (EstAccesInterdit(e)) {
    texte += "\r\n" + common::ChaineRessource(kTexteAccesInterdit);
  } else if (resultat != kNeConvientPas) {
    // The incoming result is read here before it is replaced below, so the caller has to pass the
    // reason it found: for an unsuitable kind the protection is not mentioned. Built-in objects
    // count as protected even without the flag.
    if ((EstProtege(e) || n < kPremierObjetUtilisateur) && !EstProtegeSaufRedefinition(e))
      texte += "\r\n" + common::ChaineRessource(kTexteProtege);
  }
  ParametreMessage1.affecte(texte);
  resultat = kObjetExistant;
}

}  // namespace

bool GenresCompatibles(std::uint8_t a, std::uint8_t b) {
  if (a == b) return true;
  // The three solids of revolution stand for one another, so the name of a cone is accepted where
  // a cylinder is expected, and a cone can be redefined as a cylinder.
  auto solideDeRevolution = [](std::uint8_t g) {
    return g == genres::kCylindre || g == genres::kCone || g == genres::kTroncDeCone;
  };
  return solideDeRevolution(a) && solideDeRevolution(b);
}

bool ContientNomReserve(std::string_view nom) {
  std::string majuscules(nom);
  for (char& c : majuscules)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (std::string_view mot : kMotsReserves) {
    // The word is looked for anywhere in the name, not only as the whole name: "Aln" is refused
    // for LN. "SINT" holds both SIN and INT and quotes SIN, which comes first in the table.
    if (majuscules.find(mot) != std::string::npos) {
      ParametreMessage2.affecte(mot);
      return true;
    }
  }
  return false;
}

void ControleNomObjet(std::uint8_t genre, std::string_view nom, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  nom = Coupe(nom, kNomRechercheMax);
  // The length is tested after the cut and before any character is read, which makes nom[0] valid
  // below. An empty name gets the same message as one that is too long.
  if (nom.empty() || nom.size() > kLongueurNomMax) {
    resultat = kNomTropLong;
    return;
  }
  if (!EstLettre(nom[0])) {
    resultat = kNomSansLettre;
    return;
  }
  // A sequence takes a single letter, and not the lower-case n; the capital N passes.
  if (genre == genres::kSuite && (nom.size() > 1 || nom[0] == 'n')) {
    resultat = kNomSuite;
    return;
  }
  // One letter is enough, and no reserved word is that short, so the remaining checks can be
  // skipped.
  if (nom.size() == 1) return;
  const char deuxieme = nom[1];
  // The second character depends on the kind. For a point, "A1" and "A'" pass and "AB" fails; for
  // a function, "f1" and "fg" pass and "f'" fails.
  bool bon;
  if (genre == genres::kFonction)
    bon = EstLettre(deuxieme) || EstChiffre(deuxieme);
  else if (GenreDroit(genre) || genre == genres::kPolygone)
    bon = EstPrime(deuxieme) || EstChiffre(deuxieme);
  else
    bon = EstPrime(deuxieme) || EstChiffre(deuxieme) || EstLettre(deuxieme);
  if (!bon) {
    ParametreMessage1.affecte(nom);
    resultat = kDeuxiemeCaractere;
    return;
  }
  for (std::size_t i = 2; i < nom.size(); ++i) {
    const char c = nom[i];
    // Points, lines, half-lines and vectors take digits only; the other kinds also take
    // letters and primes (a circle may be named A'').
    const bool ok = GenreDroit(genre) ? EstChiffre(c) : (EstChiffre(c) || EstLettre(c) || EstPrime(c));
    if (!ok) {
      ParametreMessage1.affecte(nom);
      // The length limit leaves only indexes 2 and 3 here, hence two messages. A point named "A''"
      // stops at index 2 and reports the third character.
      resultat = i == 2 ? kTroisiemeCaractere : kQuatriemeCaractere;
      return;
    }
  }
  // Only kinds that accept letters after the first one can match a reserved word.
  if (ContientNomReserve(nom)) {
    ParametreMessage1.affecte(nom);
    resultat = kNomReserve;
  }
}

// A refusal still fills the message parameters, although only the verdict is returned.
bool VerifieNomObjet(std::uint8_t genre, std::string_view nom) {
  std::uint16_t resultat = 0;
  ControleNomObjet(genre, nom, resultat);
  return resultat == 0;
}

void RetireVec(std::string& texte, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  // The length is tested first so that texte[3] exists. Case is ignored, but a blank before the
  // parenthesis is not accepted.
  const bool forme = texte.size() >= 5 && common::MetEnMajuscules(texte.substr(0, 3)) == "VEC" && texte[3] == '(' &&
                     texte.back() == ')';
  if (forme) {
    // Five characters go, "vec(" and ")": "vec(AB)" has 7, so 2 are kept from index 4, giving
    // "AB". "vec()" leaves an empty text without an error, which ResoutNomObjet reports as a
    // missing datum.
    texte = texte.substr(4, texte.size() - 5).substr(0, kNomRechercheMax);
    return;
  }
  ParametreMessage1.affecte(texte);
  resultat = kEcrireVec;
}

void ResoutNomObjet(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau,
                    TNumeroObjet& numero, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  nom = SansBlancsAuxBouts(nom);
  if (nom.empty()) {
    resultat = kDonneeManquante;
    return;
  }
  TNumeroObjet n = DonneNumeroObjetNomme(nom, figure);
  if (n == 0) n = TrouveObjetDeGenre(nom, genres::kVecteur, figure);
  // An object named by its points does not own the written name, so it is set aside and the name
  // is treated as new.
  if (n != 0 && EstNommeParSesPoints(figure.EntreesObjets[n].construction)) n = 0;
  if (n == 0) n = static_cast<TNumeroObjet>(figure.nbObjets + 1);
  // The number is set before the checks, because LitNomNouvelObjet uses it to describe the object
  // when they fail.
  numero = n;
  if (n <= figure.nbObjets) {
    const TObjectEntry& e = figure.EntreesObjets[n];
    // Lines at file level, 0 or 1, may name objects whose access is forbidden; higher levels may
    // not.
    if (niveau > niveau::kFichier && EstAccesInterdit(e)) {
      ParametreMessage1.affecte(LitNomObjet(n, figure));
      resultat = kAccesInterdit;
    } else if (!GenresCompatibles(e.genre, genre)) {
      std::string texte = LitNomObjet(n, figure);
      AjouteNomDeGenre(texte, e.genre);
      ParametreMessage1.affecte(texte);
      resultat = kNeConvientPas;
    }
    return;
  }
  // With 12 objects, a new name has received number 13 by now and only has to obey the naming
  // rules.
  ControleNomObjet(genre, nom, resultat);
}

void LitReferenceObjet(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau,
                       TNumeroObjet& numero, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  ResoutNomObjet(figure, genre, nom, niveau, numero, resultat);
  // An unknown name has already passed the rules for new names, so a badly formed one reports its
  // form and only a well-formed one reports that it is unknown.
  if (!EstErreur(resultat) && numero > figure.nbObjets) {
    ParametreMessage1.affecte(SansBlancsAuxBouts(nom));
    resultat = kNomInconnu;
  }
  // A result of 0 also guarantees that the number lies within the existing entries, which the
  // access to the table needs.
  if (resultat == 0 && niveau == niveau::kDialogue && figure.EntreesObjets[numero].nonvalide != 0) {
    ParametreMessage1.affecte(SansBlancsAuxBouts(nom));
    resultat = kAntecedentNonValide;
  }
}

void LitNomPoint(const TFigure& figure, std::string_view nom, std::uint8_t niveau, TNumeroObjet& numero,
                 std::uint16_t& resultat) {
  LitReferenceObjet(figure, genres::kPoint, nom, niveau, numero, resultat);
}

void TrouveObjetNomme(const TFigure& figure, std::string_view nom, std::uint8_t niveau, TNumeroObjet& numero,
                      std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  numero = DonneNumeroObjetNomme(nom, figure);
  // The parameter is filled even on success, so a message prepared earlier by the caller loses its
  // first text.
  ParametreMessage1.affecte(nom);
  if (numero == 0)
    resultat = kNomInconnu;
  else if (niveau > niveau::kFichier && EstAccesInterdit(figure.EntreesObjets[numero]))
    resultat = kAccesInterdit;
}

void TrouveObjetLibre(const TFigure& figure, std::string_view nom, std::uint8_t niveau, TNumeroObjet& numero,
                      std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  TrouveObjetNomme(figure, nom, niveau, numero, resultat);
  if (!EstErreur(resultat) && !EstObjetLibre(figure.EntreesObjets[numero])) {
    ParametreMessage1.affecte(nom);
    resultat = kPasLibre;
  }
}

void VerifieNomUnique(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  nom = SansBlancsAuxBouts(nom);
  for (unsigned i = 1; i <= figure.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = figure.EntreesObjets[n];
    if (e.genre == genres::kSegment || e.genre == genres::kDemiDroite) continue;
    // An object of a compatible kind is no conflict here, so the search goes on to the next
    // object.
    if (!NomObjetEst(n, figure, nom) || GenresCompatibles(e.genre, genre)) continue;
    ParametreMessage1.affecte(nom);
    resultat = kObjetExistant;
    DecritObjetExistant(figure, n, resultat);
    return;
  }
}

void LitNomNouvelObjet(const TFigure& figure, std::uint8_t genre, std::string_view nom, std::uint8_t niveau,
                       TNumeroObjet& numero, std::uint16_t& resultat) {
  if (EstErreur(resultat)) return;
  ResoutNomObjet(figure, genre, nom, niveau, numero, resultat);
  // Both failures concern an existing object, whose number the resolver has already set; the
  // message becomes the description of that object.
  if (resultat == kNeConvientPas || resultat == kAccesInterdit) {
    DecritObjetExistant(figure, numero, resultat);
    return;
  }
  if (EstErreur(resultat)) return;
  // Built-in objects cannot be redefined at any level, file lines included.
  if (numero < kPremierObjetUtilisateur) {
    resultat = kObjetExistant;
    DecritObjetExistant(figure, numero, resultat);
    return;
  }
  const bool nouveau = numero > figure.nbObjets;
  // A new number does not prove that the name is free, since the resolver may have set aside an
  // object that it found; the names are therefore scanned again.
  if (nouveau) VerifieNomUnique(figure, genre, nom, resultat);
  // Below the host text level, an existing object is redefined with neither the protection check
  // nor the question.
  if (EstErreur(resultat) || niveau < niveau::kTexteHote || nouveau) return;
  const TObjectEntry& e = figure.EntreesObjets[numero];
  if (EstProtege(e) && !EstProtegeSaufRedefinition(e)) {
    DecritObjetExistant(figure, numero, resultat);
    return;
  }
  if (niveau == niveau::kDialogue) {
    std::string question = common::ChaineRessource(kQuestionRedefinir);
    common::RemplaceTexte(question, "#1", LitNomAffiche(numero, figure));
    // The number stays set after a refusal, so callers must look at the result before using it.
    if (!QuestionOuiNon(question)) resultat = kRefuse;
  }
}

void AjouteNomDeGenre(std::string& texte, std::uint8_t genre) {
  texte += " (";
  texte += common::ChaineRessource(LitNomDeGenre(genre));
  texte += ")";
  texte = CoupeNom(std::move(texte));
}

bool QuestionOuiNon(std::string_view question) {
  // The box gives the focus back to the window that had it.
  return platform::MessageBox(platform::Hwnd{}, question.substr(0, 79), "",
                              platform::MB_YESNO | platform::MB_TASKMODAL) == platform::IDYES;
}

}  // namespace trigonel
