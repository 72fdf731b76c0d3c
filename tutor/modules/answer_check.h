#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motion/object_search.h"
#include "motion/test_records.h"

// What the two exercise modules' answer checks share: the verdict they hand back to their
// module, and the records and opening of one check (search the answer by name and kind, then
// compare it with the hidden solution now and on configurations where the free objects move).
namespace velmaris {

// The verdict of one SUITE on a situation's figure. Texts are Windows-1252.
struct TVerdictReponse {
  // 0 exact; any other value is a wrong answer (the meaning depends on the module and kind).
  std::uint8_t code = 1;
  // The text of the box "Analyse de votre figure", the advice to correct included.
  std::string texte;
  // A line to run on the figure in mode 1 once the box is closed (turns the view so that the
  // plane the text names is seen edge-on); empty for none.
  std::string ligneVue;
  // An exact line built as a parallel in the two situations whose planes cut parallel lines.
  bool varianteAcceptee = false;

  // Only for an exact answer: the report entry (its title line, the situation's lines, the
  // phrases of the objects the pupil built, in order, as they stand at the check; the entry's
  // drawing removes the displays first and reads them again with PhrasesObjetsEleve) and the
  // lines that end the situation.
  std::string titreCompteRendu;
  std::vector<std::string> lignesCompteRendu;
  std::vector<std::string> phrasesEleve;
  std::vector<std::string> lignesApresSucces;
};

// "a;b", the names of a test's two items.
inline std::string JointNoms(std::string_view a, std::string_view b) { return std::string(a) + ";" + std::string(b); }

// The phrases of the figure's objects numbered above nombreObjetsInitial, as the report entry
// lists them.
std::vector<std::string> PhrasesObjetsEleve(trigonel::TFigure* figure, unsigned nombreObjetsInitial);

// A name that no object of the figure has: base, or its letters and the next numbers (base's
// own number on), no longer than a name may be. The scratch objects of a check thus never
// touch an object of the pupil's.
std::string NomInutilise(const trigonel::TFigure& figure, std::string_view base);

// Ends the verdict: its text and view line in Windows-1252, the advice to correct appended
// to a wrong answer's text; for an exact one the report entry (title, the situation's lines,
// the pupil's objects) and the lines that end the situation.
struct TFinVerdict {
  std::string_view conseil;  // UTF-8
  std::string titre;         // UTF-8
  std::vector<std::string_view> lignesCompteRendu;
  std::vector<std::string_view> lignesApresSucces;
};
void TermineVerdict(TVerdictReponse& verdict, std::string_view texte, std::string_view vue, const TFinVerdict& fin,
                    trigonel::TFigure* figure, unsigned nombreObjetsInitial);

// The engine records of one check, freed when it ends, whatever its way out.
class TVerificationReponse {
 public:
  // The moved configurations are the engine's own draws, from its generator.
  explicit TVerificationReponse(trigonel::TFigure* figure);
  ~TVerificationReponse();
  TVerificationReponse(const TVerificationReponse&) = delete;
  TVerificationReponse& operator=(const TVerificationReponse&) = delete;

  // The codes the opening gives for an object x but no X, and for an X invalid now.
  struct TCodesOuverture {
    std::uint8_t minuscule = 8;
    std::uint8_t invalide = 10;
  };
  // Looks for X then for its kind, compares it with the solution now and, when it holds, on
  // the moved configurations: the verdict code, or nothing when X is not the solution now
  // (the caller then looks for the reason).
  std::optional<std::uint8_t> Ouverture(std::uint8_t genre, std::string_view solution, std::uint8_t code,
                                        std::uint8_t precision, TCodesOuverture codes);
  // The search part of it alone: 1, the code for x, 2, or nothing when X is of the kind.
  std::optional<std::uint8_t> Recherche(std::uint8_t genre, TCodesOuverture codes);

  // X found by name and kind among the objects built with one of these constructions.
  bool XConstruitPar(std::uint8_t genre, std::initializer_list<unsigned> constructions);
  // One test now / on the moved configurations; names are joined by ';'.
  const trigonel::TResultat& Maintenant(std::uint8_t code, std::string_view noms, std::uint8_t precision);
  const trigonel::TResultat& Toujours(std::uint8_t code, std::string_view noms, std::uint8_t precision);
  // Maintenant / Toujours, true when the test holds.
  bool TientMaintenant(std::uint8_t code, std::string_view noms, std::uint8_t precision = 4) {
    return Maintenant(code, noms, precision).Vrai == 1;
  }
  bool TientToujours(std::uint8_t code, std::string_view noms, std::uint8_t precision = 4) {
    return Toujours(code, noms, precision).Vrai == 1;
  }
  // Codes 16, 17, 0 or 5 from the last Toujours.
  std::uint8_t CodeApresVariation() const;

  // Frees the records now (before a line that deletes a scratch object).
  void Libere();

  trigonel::TFigure* figure() const { return figure_; }
  trigonel::TParametres& parametres() { return *parametres_; }

 private:
  bool Cherche(std::string_view nom, std::uint8_t genre);

  trigonel::TFigure* figure_;
  trigonel::TATester* test_ = nullptr;
  trigonel::TParametres* parametres_ = nullptr;
  trigonel::TResultat* resultat_ = nullptr;
  trigonel::TCherche* cherche_ = nullptr;
};

// The verdict texts every kind of both modules words alike but for its object, in UTF-8:
// no X (1), only an x, X invalid now, X not always valid (16), X where the solution is not
// (17). objet is "le point X", "la droite X"..., votre "votre point X"...
struct TNomsVerdict {
  std::string_view objet;
  std::string_view votre;
  std::string_view aucun = " Il n'y a aucun objet nommé X.";
  std::uint8_t minuscule = 8;
  std::uint8_t invalide = 10;
};
// Empty for another code.
std::string TexteCommun(std::uint8_t code, const TNomsVerdict& noms);
// " Réponse refusée. " objet " est " place " dans le cas de figure actuel..." ce " est " faux ".".
std::string TexteRefuseeIci(std::string_view objet, std::string_view place, std::string_view ce, std::string_view faux);
inline constexpr std::string_view kRetourVue = "\rRetour à la vue initiale : CTRL F1.";
inline constexpr std::string_view kTournerMaquette =
    "\rSi vous ne le voyez pas, faites tourner la maquette virtuelle\ren utilisant la souris (bouton droit "
    "enfoncé) ou le\rclavier : maj+flèches.";
inline constexpr std::string_view kVueU = "Exécuter 1 fois la ou les commandes associées à la touche U";
inline constexpr std::string_view kVueV = "Exécuter 1 fois la ou les commandes associées à la touche V";

// "X" and "x" in the texts; the lower-case twin that an x found instead tells about.
inline constexpr std::string_view kNomReponse = "X";
inline constexpr std::string_view kNomMinuscule = "x";

}  // namespace velmaris
