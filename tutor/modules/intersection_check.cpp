/*
 * Turns the pupil's object X into a verdict code, a French explanation and, for some mistakes, a
 * change of view. VerifieIntersection picks one of three tests by the kind of object the situation
 * expects; the test puts relation questions about X and the hidden objects to the engine and
 * returns a code, and the matching text function words that code. The code is what ties each test
 * to its text, and its meaning depends on the kind: 6 is a different mistake for a point, a line
 * and a polygon.
 */
#include "modules/intersection_check.h"

#include <string>

#include "common/numbers.h"
#include "modules/intersection_situations.h"
#include "platform/cp1252.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"

namespace velmaris::intersections {
namespace {

using namespace trigonel;

// The hidden objects of the scripts: the solution, then the given line and planes, or the
// polygon of a typical mistake.
constexpr std::string_view kPointSolution = "M127";
constexpr std::string_view kDroiteDonnee = "d128";
constexpr std::string_view kPlanDonne = "P128";
constexpr std::string_view kDroiteSolution = "D127";
// Same name as kPlanDonne: P128 is the only plane of a line-and-plane script and the first of the
// two in a plane-and-plane script.
constexpr std::string_view kPlan1 = "P128";
constexpr std::string_view kPlan2 = "P129";
constexpr std::string_view kSection = "S127";
constexpr std::string_view kPolygoneErrone = "T128";

// Test codes of the engine.
constexpr std::uint8_t kPointSurDroite = 1;
constexpr std::uint8_t kPointsConfondus = 7;
constexpr std::uint8_t kPointDansPlan = 11;
constexpr std::uint8_t kDroitesConfondues = 24;
constexpr std::uint8_t kDroiteDansPlan = 27;
constexpr std::uint8_t kPolygonesEgaux = 55;
constexpr std::uint8_t kSommetsCommuns = 56;
constexpr std::uint8_t kPrecision = 4;

// The statement's names, in UTF-8 as the texts are written.
std::string Nom(const std::optional<std::string_view>& n) { return n ? platform::Cp1252ToUtf8(*n) : std::string(); }

std::uint8_t TestePoint(TVerificationReponse& v) {
  // An optional holding 0 still tests true, so a correct answer leaves here as well. Only an empty
  // optional, meaning no code was settled, goes on to the diagnosis below.
  if (auto code = v.Ouverture(genres::kPoint, kPointSolution, kPointsConfondus, kPrecision, {})) return *code;
  // The code tells which half of the condition X meets: 6 when it is on the line, 7 when it is
  // only in the plane, 4 when neither holds.
  if (v.TientToujours(kPointSurDroite, JointNoms(kNomReponse, kDroiteDonnee))) return 6;
  return v.TientToujours(kPointDansPlan, JointNoms(kNomReponse, kPlanDonne)) ? 7 : 4;
}

// pointJuste is written only on the path that returns 12. Code 11 is internal to this test and its
// caller.
std::uint8_t TesteDroite(TVerificationReponse& v, int situation, std::string& pointJuste) {
  if (auto code = v.Ouverture(genres::kDroite, kDroiteSolution, kDroitesConfondues, kPrecision, {})) {
    // A correct X built as a parallel is singled out in situations 13 and 32, the two whose
    // success pane has lines on the roof theorem.
    if (*code == 0 && (situation == 13 || situation == 32) &&
        v.XConstruitPar(genres::kDroite, {constructions::kDroiteParallele}))
      return 11;
    return *code;
  }
  // Asked before the plane tests, so a line through one right point gets the hint of code 12 even
  // if it also lies in one of the two planes.
  if (v.XConstruitPar(genres::kDroite, {constructions::kDroiteNommeeDeuxPoints})) {
    const TFigure& f = *v.figure();
    const TNumeroObjet x = TrouveObjetDeGenre(kNomReponse, genres::kDroite, f);
    for (const TNumeroObjet p : {LitParentObjet1(x, f), LitParentObjet2(x, f)}) {
      // The relation and the message both work by name, so an unnamed parent is skipped. The first
      // parent found on the solution is the one reported.
      const std::string nom = LitNomObjet(p, f);
      if (!nom.empty() && v.TientMaintenant(kPointSurDroite, JointNoms(nom, kDroiteSolution))) {
        pointJuste = nom;
        return 12;
      }
    }
  }
  if (v.TientToujours(kDroiteDansPlan, JointNoms(kNomReponse, kPlan1))) return 6;
  // Situation 24 gets 9 in place of 7: the reproach is the same, but its text announces no change
  // of view and the caller sets none.
  if (v.TientToujours(kDroiteDansPlan, JointNoms(kNomReponse, kPlan2))) return situation == 24 ? 9 : 7;
  return 4;
}

std::uint8_t TestePolygone(TVerificationReponse& v, int situation) {
  if (auto code = v.Ouverture(genres::kPolygone, kSection, kPolygonesEgaux, kPrecision, {})) return *code;
  // The typical mistakes of 34 and 35; in 36 the polygon MAB is a plain wrong section.
  if ((situation == 34 || situation == 35) &&
      v.TientMaintenant(kPolygonesEgaux, JointNoms(kNomReponse, kPolygoneErrone)))
    return situation == 34 ? 6 : 7;
  // Comes after the typical mistakes: the text of code 6 says the vertices belong to the solution,
  // so asking this first could answer 3 and hide the more precise reason.
  return v.TientMaintenant(kSommetsCommuns, JointNoms(kNomReponse, kSection)) ? 3 : 4;
}

std::string TextePoint(std::uint8_t code, const TEnonce& e) {
  if (std::string t = TexteCommun(
          code, {.objet = "le point X", .votre = "votre point X", .aucun = "  Il n'y a aucun objet nommé X."});
      !t.empty())
    return t;
  switch (code) {
    case 0:
      return "  Exact.";
    case 2:
      return "L'intersection d'une droite et d'un plan est un point.\rOr l'objet nommé X n'est pas un "
             "point.\rSupprimez X et...";
    case 4:
      return " Faux. X n'est ni sur la droite " + Nom(e.nomDroite) + "\rni dans le plan " + Nom(e.nomPlan1) + ".";
    case 5:
      return TexteRefuseeIci("Le point X", "bien placé", "ce point", "mal placé");
    // Code 6 means X is on the line, so the text names what it misses, the plane. Code 7 is the
    // reverse.
    case 6:
      return "Faux, le point X n'est pas dans le plan " + Nom(e.nomPlan1) +
             ".\rPour mieux le voir, un changement de vue va être opéré.\rle plan " + Nom(e.nomPlan1) +
             " va être mis de bout." + std::string(kRetourVue);
    case 7:
      return "Faux, le point X n'est pas sur la droite " + Nom(e.nomDroite) + "." + std::string(kTournerMaquette) +
             std::string(kRetourVue);
    default:
      return {};
  }
}

std::string TexteDroite(std::uint8_t code, const TEnonce& e, const std::string& pointJuste) {
  if (std::string t = TexteCommun(code, {.objet = "la droite X", .votre = "votre droite X"}); !t.empty()) return t;
  switch (code) {
    case 0:
      return "  Exact.";
    case 2:
      return "L'intersection de deux plans est une droite.\rOr l'objet nommé X n'est pas une "
             "droite.\rSupprimez X et...";
    case 4:
      return " Faux. La droite X n'est ni dans le plan " + Nom(e.nomPlan1) + "\rni dans le plan " + Nom(e.nomPlan2) +
             ".";
    case 5:
      return TexteRefuseeIci("La droite X", "bien placée", "cette droite", "mal placée");
    case 6:
      return "Faux, la droite X n'est pas dans le plan " + Nom(e.nomPlan2) +
             ".\rPour mieux le voir, un changement de vue va être opéré.\rle plan " + Nom(e.nomPlan2) +
             " va être mis de bout." + std::string(kRetourVue);
    case 7:
      return "Faux, la droite X n'est pas dans le plan " + Nom(e.nomPlan1) +
             ".\rPour mieux le voir, un changement de vue va être opéré,\rle plan " + Nom(e.nomPlan1) +
             " va être mis de bout." + std::string(kRetourVue);
    // X lies in the second plane, so the plane it misses is the first one.
    case 9:
      return "Faux, la droite X n'est pas dans le plan " + Nom(e.nomPlan1) + ".";
    // The point's name comes from the figure in cp1252 while these texts are UTF-8, hence the
    // conversion before joining them.
    case 12:
      return "C'est faux.\rMais vous avez créé la droite X à l'aide de\rdeux points et l'un est juste : " +
             platform::Cp1252ToUtf8(pointJuste);
    default:
      return {};
  }
}

std::string TextePolygone(std::uint8_t code) {
  if (std::string t = TexteCommun(code, {.objet = "le polygone X", .votre = "votre polygone X"}); !t.empty()) return t;
  switch (code) {
    case 0:
      return "  C'est juste.";
    case 2:
      return "La section est un polygone.\rOr l'objet nommé X n'est pas un polygone.\rSupprimez X et...";
    case 3:
      return " C'est faux.\r Mais les sommets du polygone X sont bien\rdes sommets du polygone solution.";
    case 4:
      return " Faux.";
    case 5:
      return TexteRefuseeIci("Le polygone X", "juste", "ce polygone", "faux");
    // The side names in 6 and 7 can be fixed letters because each code comes from a single
    // situation: 34, on a cube, and 35, on a tetrahedron.
    case 6:
      return "Faux. Le côté [HB] du polygone X n'est pas\rcontenu dans une face du cube.\r Mais les sommets du "
             "polygone X sont bien\rdes sommets du polygone solution.";
    case 7:
      return "Faux. Le côté [PQ] du polygone X n'est pas\rcontenu dans une face du tétraèdre,\r[RQ] non plus.";
    default:
      return {};
  }
}

}  // namespace

TVerdictReponse VerifieIntersection(TFigure* figure, int situation, unsigned nombreObjetsInitial) {
  TVerdictReponse verdict;
  const std::uint8_t genre = GenreAttendu(situation);
  if (figure == nullptr || genre == 0) return verdict;
  const TEnonce& e = EnonceSituation(situation);
  std::string texte;
  std::string vue;
  {
    // Lives only in this block, so its destructor has run before TermineVerdict is handed the same
    // figure.
    TVerificationReponse v(figure);
    if (genre == kGenrePoint) {
      verdict.code = TestePoint(v);
      texte = TextePoint(verdict.code, e);
      if (verdict.code == 6) vue = kVueV;
    } else if (genre == kGenreDroite) {
      std::string pointJuste;
      verdict.code = TesteDroite(v, situation, pointJuste);
      if (verdict.code == 11) {
        // Done before the text is chosen, since TexteDroite has a case for 0 and none for 11; the
        // flag keeps the difference for the success pane.
        verdict.code = 0;
        verdict.varianteAcceptee = true;
      }
      texte = TexteDroite(verdict.code, e, pointJuste);
      // Each code needs its own view because the plane to be put end-on differs: the second one
      // for 6, the first for 7.
      if (verdict.code == 6) vue = kVueU;
      if (verdict.code == 7) vue = kVueV;
    } else {
      // Any kind other than point and line is handled as a polygon.
      verdict.code = TestePolygone(v, situation);
      texte = TextePolygone(verdict.code);
    }
  }
  // Kept in a variable because begin and end below must come from the same object.
  const auto apresSucces = LignesApresSucces(situation);
  TermineVerdict(verdict, texte, vue,
                 {"\r Corrigez votre travail.",
                  "Exercices classiques d'intersections - Situation n°" + common::ChaineDeReel(situation),
                  {LigneCompteRendu(situation)},
                  {apresSucces.begin(), apresSucces.end()}},
                 figure, nombreObjetsInitial);
  return verdict;
}

}  // namespace velmaris::intersections
