/*
 * Decides whether the object X of a figure answers the current situation and, when it does not,
 * which condition it breaks. VerifieConstruction picks a test by the expected kind; the test
 * returns a code, and the text function of the same kind turns that code into the message, so the
 * two must change together. A test first lets the shared TVerificationReponse settle the answer,
 * and only an answer left open is tried against the statement's constraints. Apart from 0, which
 * means a right answer for all kinds, codes are local: 6 is a wrong plane for a point but a missed
 * M for a sphere.
 */
#include "modules/construction_check.h"

#include <string>

#include "common/numbers.h"
#include "modules/construction_situations.h"
#include "platform/cp1252.h"
#include "record/construction_catalogue.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace velmaris::autres_constructions {
namespace {

using namespace trigonel;

// Test codes of the engine.
constexpr std::uint8_t kPointSurDroite = 1;
constexpr std::uint8_t kPointsConfondus = 7;
constexpr std::uint8_t kPointDansPlan = 11;
constexpr std::uint8_t kPointSurSphere = 12;
constexpr std::uint8_t kDroitesOrthogonales = 23;
constexpr std::uint8_t kDroitesConfondues = 24;
constexpr std::uint8_t kDroiteDansPlan = 27;
constexpr std::uint8_t kDroiteParalleleAuPlan = 28;
constexpr std::uint8_t kDroitePerpendiculaireAuPlan = 29;
constexpr std::uint8_t kDroitesSecantes = 30;
constexpr std::uint8_t kPlansConfondus = 36;
constexpr std::uint8_t kPlansParalleles = 37;
constexpr std::uint8_t kCerclesConfondus = 41;
constexpr std::uint8_t kCercleDansPlan = 42;
constexpr std::uint8_t kCercleSurSphere = 43;
constexpr std::uint8_t kSpheresConfondues = 51;
constexpr std::uint8_t kTroncsConfondus = 52;
constexpr std::uint8_t kReelsEgaux = 61;
constexpr std::uint8_t kPrecision = 4;

// The line kind has its own codes for an x and for an invalid X.
constexpr TVerificationReponse::TCodesOuverture kCodesDroite{12, 13};

// Runs a line of the check's own on the figure, leaving its modified flag as it was.
bool LigneDeVerification(TFigure* figure, const std::string& ligne) {
  // The flag is put back whether or not the line succeeded, so a measurement made by the check
  // does not pass for a change to the figure. EXECUTELIGNEFIGURE returns 0 on success, which
  // becomes true here. Callers write the line in UTF-8, accents included, hence the conversion to
  // cp1252 before it runs.
  const std::uint8_t modifiee = figure->modifiee;
  const bool ok = EXECUTELIGNEFIGURE(figure, platform::Utf8ToCp1252(ligne), 1) == 0;
  figure->modifiee = modifiee;
  return ok;
}

// Situation 16 has two solutions: X is one of them when the product of its distances to both
// is that of a solution (zero).
std::uint8_t TesteSommetTrirectangle(TVerificationReponse& v) {
  // A code from Recherche ends the check before anything is added to the figure, so there is
  // nothing to delete on this path.
  if (auto code = v.Recherche(genres::kPoint, {})) return *code;
  TFigure* figure = v.figure();
  const std::string z = NomInutilise(*figure, "z");
  const unsigned avant = figure->nbObjets;
  // Two conditions are needed: the line may fail, or it may run without adding an object. In both
  // cases there is no number to compare, and the function leaves before the cleanup at its end.
  if (!LigneDeVerification(figure, z + " = dist(X,U127)*dist(X,V127) (unité de longueur Uxyz)") ||
      figure->nbObjets == avant)
    return 10;  // X cannot be measured now: it is not valid
  // 9 is what remains when the three right angles hold and X is still not a solution; each branch
  // below that finds something more precise overwrites it.
  std::uint8_t code = 9;
  // The scratch number is compared with z127 for the present figure only. r is a reference to a
  // result kept elsewhere, so it is read before the next call on v and should not be consulted
  // after it.
  const TResultat& r = v.Maintenant(kReelsEgaux, JointNoms(z, "z127"), kPrecision);
  if (r.Douteux == 1) {
    code = 10;
  } else if (r.Vrai == 1) {
    // Being right now is not enough: the same equality is tried again while the figure varies, and
    // CodeApresVariation gives the final code, 0 or otherwise.
    v.Toujours(kReelsEgaux, JointNoms(z, "z127"), kPrecision);
    code = v.CodeApresVariation();
  } else if (!v.TientToujours(kDroitesOrthogonales, "XA;XB")) {
    // The pairs are tried in a fixed order and the first that fails is named: 18 for XA and XB, 19
    // for XB and XC, 20 for XA and XC. If only (XB) and (XC) fail to be perpendicular, the first
    // test passes and the code is 19.
    code = 18;
  } else if (!v.TientToujours(kDroitesOrthogonales, "XB;XC")) {
    code = 19;
  } else if (!v.TientToujours(kDroitesOrthogonales, "XA;XC")) {
    code = 20;
  }
  // Every path that created the number comes through here. The verification is released first and
  // the number deleted afterwards, since the tests above referred to it by name.
  v.Libere();
  LigneDeVerification(figure, "Supprimer " + z);
  return code;
}

// Compares X with the hidden point I128, then looks for the broken constraint: the line first (7),
// the plane next (6). An X off both is therefore reported as off the line. An empty name in the
// statement means there is no such constraint, and the answer falls back to a plain 9.
std::uint8_t TestePoint(TVerificationReponse& v, int situation, const TEnonce& e) {
  if (situation == 16) return TesteSommetTrirectangle(v);
  if (auto code = v.Ouverture(genres::kPoint, "I128", kPointsConfondus, kPrecision, {})) return *code;
  if (e.nomDroite.empty()) return 9;
  if (!v.TientToujours(kPointSurDroite, JointNoms("X", e.nomDroite))) return 7;
  if (e.nomPlan1.empty()) return 9;
  // The plane of the circle c is the script's hidden P128; "du cercle c" is only what the text says.
  if (!v.TientToujours(kPointDansPlan, JointNoms("X", situation == 6 ? std::string_view("P128") : e.nomPlan1)))
    return 6;
  // On the line and in the plane but not their intersection: a plain "Faux".
  return 9;
}

// Compares X with the hidden line D127, then tries the constraints of the situation in order and
// returns the first that fails. Codes 10 and 11 here mean not parallel to the first or the second
// plane, which is why the opening is given kCodesDroite; TexteDroite must be passed the same 12
// and 13.
std::uint8_t TesteDroite(TVerificationReponse& v, int situation, const TEnonce& e) {
  if (auto code = v.Ouverture(genres::kDroite, "D127", kDroitesConfondues, kPrecision, kCodesDroite)) return *code;
  switch (situation) {
    case 1:
      if (!v.TientToujours(kPointSurDroite, "M;X")) return 8;
      if (!v.TientToujours(kDroiteParalleleAuPlan, JointNoms("X", e.nomPlan1))) return 10;
      if (!v.TientToujours(kDroiteParalleleAuPlan, JointNoms("X", e.nomPlan2))) return 11;
      break;
    case 2:
      if (!v.TientToujours(kPointSurDroite, "M;X")) return 8;
      if (!v.TientToujours(kDroitePerpendiculaireAuPlan, JointNoms("X", e.nomPlan1))) return 9;
      break;
    case 4:
      // The solution lies in both planes, so the code names the one X misses: X in the first plane
      // gives 6, which speaks of the second; X in the second gives 7, which speaks of the first; X
      // in neither gives 4.
      if (v.TientToujours(kDroiteDansPlan, JointNoms("X", e.nomPlan1))) return 6;
      return v.TientToujours(kDroiteDansPlan, JointNoms("X", e.nomPlan2)) ? 7 : 4;
    case 15:
      if (!v.TientToujours(kPointSurDroite, "M;X")) return 8;
      if (!v.TientToujours(kDroitesSecantes, "X;AB")) return 14;
      if (!v.TientToujours(kDroitesSecantes, "X;CD")) return 15;
      break;
    default:
      break;
  }
  // Every constraint tried holds, yet X is not the solution now: a plain "Faux".
  return 3;
}

// Compares X with the hidden plane P127, then explains a wrong answer in situations 5 and 8 only;
// the others get the plain 4. Passing through M is tested first, so a plane that misses M gets 6
// whatever its direction.
std::uint8_t TestePlan(TVerificationReponse& v, int situation, const TEnonce& e) {
  if (auto code = v.Ouverture(genres::kPlan, "P127", kPlansConfondus, 0, {})) return *code;
  if (situation == 5) {
    if (!v.TientToujours(kPointDansPlan, "M;X")) return 6;
    // Through M and parallel to the named plane, both constraints hold, so only the plain 4 is
    // left; otherwise 7 says the parallelism fails.
    return v.TientToujours(kPlansParalleles, JointNoms("X", e.nomPlan1)) ? 4 : 7;
  }
  if (situation == 8) {
    if (!v.TientToujours(kPointDansPlan, "M;X")) return 6;
    if (v.TientToujours(kDroitePerpendiculaireAuPlan, JointNoms(e.nomDroite, "X"))) return 4;
    // A plane that contains (AB) is a special case of not being perpendicular to it, and gets its
    // own text (11) that gives this as the reason; any other direction gets 9.
    return v.TientToujours(kDroiteDansPlan, "AB;X") ? 11 : 9;
  }
  return 4;
}

// Situation 18 asks for any circle of radius 1 on S.
std::uint8_t TesteCercleSurS(TVerificationReponse& v) {
  // Many circles are right here, so X is not compared with a hidden one as in the other circle
  // situations. Its radius is measured with a scratch number, and its place on S is tested
  // directly.
  if (auto code = v.Recherche(genres::kCercle, {})) return *code;
  TFigure* figure = v.figure();
  const std::string r = NomInutilise(*figure, "r117");
  const unsigned avant = figure->nbObjets;
  if (!LigneDeVerification(figure, r + " rayon de X (unité de longueur Uxyz)") || figure->nbObjets == avant) return 10;
  const std::string rayon = JointNoms(r, "1");
  std::uint8_t code = 0;
  // Tests one condition on the present figure and returns 0 to go on, 10 when the result is
  // doubtful, or the code given as faux when it is false. Its parameter named code is the engine's
  // test and hides the outer variable, which holds the verdict.
  const auto maintenant = [&](std::string_view noms, std::uint8_t code, std::uint8_t faux) -> std::uint8_t {
    const TResultat& res = v.Maintenant(code, noms, 0);
    return res.Douteux == 1 ? 10 : res.Vrai == 1 ? 0 : faux;
  };
  const auto toujours = [&](std::string_view noms, std::uint8_t code) -> std::uint8_t {
    v.Toujours(code, noms, 0);
    return v.CodeApresVariation();
  };
  // Each step runs only if the previous one left code at 0, so the first problem found is the
  // verdict. Both conditions are checked now before either is checked under variation: a circle of
  // radius 2 stops at 18 without S being tested, and one of radius 1 off S stops at 19.
  if ((code = maintenant(rayon, kReelsEgaux, 18)) == 0 && (code = maintenant("X;S", kCercleSurSphere, 19)) == 0 &&
      (code = toujours(rayon, kReelsEgaux)) == 0)
    code = toujours("X;S", kCercleSurSphere);
  v.Libere();
  LigneDeVerification(figure, "Supprimer " + r);
  return code;
}

std::uint8_t TesteCercle(TVerificationReponse& v, int situation, const TEnonce& e) {
  if (situation == 18) return TesteCercleSurS(v);
  // Every free object moves: at random at the smallest amplitude in 12, by its schedule otherwise.
  TParametres& p = v.parametres();
  // The parameters must be set before Ouverture, which runs the comparison with C127 and may
  // already settle the answer. The constraint tests further down use the same settings.
  p.NomsAMouvoir.efface();
  p.Pause = 0;
  p.Mode = situation == 12 ? 1 : 0;
  if (situation == 12) p.Niveau[0] = p.Niveau[1] = 20;
  if (auto code = v.Ouverture(genres::kCercle, "C127", kCerclesConfondus, kPrecision, {})) return *code;
  // The spheres come before the plane, so a statement that names no first sphere gets the plain 4
  // at once, without its plane being tried. With a sphere, the order is first sphere (7), second
  // sphere (11), plane (6).
  if (e.nomSphere1.empty()) return 4;
  if (!v.TientToujours(kCercleSurSphere, JointNoms("X", e.nomSphere1))) return 7;
  if (!e.nomSphere2.empty() && !v.TientToujours(kCercleSurSphere, JointNoms("X", e.nomSphere2))) return 11;
  if (!e.nomPlan1.empty() && !v.TientToujours(kCercleDansPlan, JointNoms("X", e.nomPlan1))) return 6;
  // On every named sphere and plane, yet not the solution now: a plain "Faux".
  return 4;
}

std::uint8_t TesteCone(TVerificationReponse& v) {
  if (auto code = v.Ouverture(genres::kCone, "C127", kTroncsConfondus, kPrecision, {})) return *code;
  return 4;
}

std::uint8_t TesteSphere(TVerificationReponse& v, int situation) {
  if (auto code = v.Ouverture(genres::kSphere, "S127", kSpheresConfondues, kPrecision, {})) return *code;
  if (situation != 17) return 4;
  // Each condition is tested now and then under variation, in that order, to tell two mistakes
  // apart: a sphere that misses M on the present figure gets 6, one that passes through M only by
  // the luck of the present position gets 7. The circle c is treated likewise with 11 and 12.
  if (!v.TientMaintenant(kPointSurSphere, "M;X")) return 6;
  if (!v.TientToujours(kPointSurSphere, "M;X")) return 7;
  if (!v.TientMaintenant(kCercleSurSphere, "c;X")) return 11;
  if (!v.TientToujours(kCercleSurSphere, "c;X")) return 12;
  return 4;
}

// Texts in UTF-8; the statement's names are turned to it.
std::string U(std::string_view cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Announces the change of view that LigneVue provides, so a code whose text uses this needs a
// matching entry there. The \r characters separate the lines of the message box.
std::string DeBout(std::string_view plan) {
  return "\rPour mieux le voir, un changement de vue va être opéré.\rle plan " + U(plan) + " va être mis de bout." +
         std::string(kRetourVue);
}
std::string Tourner() { return std::string(kTournerMaquette) + std::string(kRetourVue); }

// TexteCommun is asked first and its text wins; the switch is reached only for codes it leaves
// empty. Code 10, which TesteSommetTrirectangle can return, has no case here and so depends on
// that first call.
std::string TextePoint(std::uint8_t code, const TEnonce& e) {
  if (std::string t = TexteCommun(
          code, {.objet = "le point X", .votre = "votre point X", .aucun = "  Il n'y a aucun objet nommé X."});
      !t.empty())
    return t;
  switch (code) {
    case 0:
      return "  C'est juste.";
    case 2:
      return "On vous demande de créer un point.\rOr l'objet nommé X n'est pas un point.\rSupprimez X et...";
    case 4:
      return " Faux. X n'est ni sur la droite " + U(e.nomDroite) + "\rni dans le plan " + U(e.nomPlan1) + "." +
             "\rSi vous ne le voyez pas, faites tourner la pyramide\ren utilisant la souris (bouton droit enfoncé) "
             "ou le\rclavier : maj+flèches." +
             std::string(kRetourVue);
    case 5:
      return TexteRefuseeIci("Le point X", "bien placé", "ce point", "mal placé");
    case 6:
      return "Faux, le point X n'est pas dans le plan " + U(e.nomPlan1) + "." + DeBout(e.nomPlan1);
    case 7:
      return "Faux, le point X n'est pas sur la droite " + U(e.nomDroite) + "." + Tourner();
    case 9:
      return "  Faux.";
    case 18:
      return "Faux, (XA) n'est pas perpendiculaire à (XB).\rSi vous ne le voyez pas, mettez le plan XAB de face." +
             std::string(kRetourVue);
    case 19:
      return "Faux, (XB) n'est pas perpendiculaire à (XC).\rSi vous ne le voyez pas, mettez le plan XBC de face." +
             std::string(kRetourVue);
    case 20:
      return "Faux, (XC) n'est pas perpendiculaire à (XA).\rSi vous ne le voyez pas, mettez le plan XCA de face." +
             std::string(kRetourVue);
    default:
      return {};
  }
}

// The codes 12 and 13 given to TexteCommun repeat kCodesDroite. Without them, 10 and 11 could not
// be kept for the two parallelism messages below.
std::string TexteDroite(std::uint8_t code, const TEnonce& e) {
  if (std::string t =
          TexteCommun(code, {.objet = "la droite X", .votre = "votre droite X", .minuscule = 12, .invalide = 13});
      !t.empty())
    return t;
  switch (code) {
    case 0:
      return "  Bonne construction.";
    case 2:
      return " On vous demande de créer une droite.\rOr l'objet nommé X n'est pas une droite.\rSupprimez X et...";
    case 3:
      return "  Faux.";
    case 4:
      return " Faux. La droite X n'est ni dans le plan " + U(e.nomPlan1) + "\rni dans le plan " + U(e.nomPlan2) + "." +
             Tourner();
    case 5:
      return TexteRefuseeIci("La droite X", "bien placée", "cette droite", "mal placée");
    // Names the second plane, because TesteDroite returns 6 when X lies in the first; case 7 is
    // the mirror image.
    case 6:
      return "Faux, la droite X n'est pas dans le plan " + U(e.nomPlan2) + "." + DeBout(e.nomPlan2);
    case 7:
      return "Faux, la droite X n'est pas dans le plan " + U(e.nomPlan1) + "." + DeBout(e.nomPlan1);
    case 8:
      return "Faux, la droite X ne passe pas par " + U(e.nomPoint) + "." + Tourner();
    case 9:
      return "Faux, la droite X n'est pas perpendiculaire au plan " + U(e.nomPlan1) + "." + DeBout(e.nomPlan1);
    case 10:
      return "Faux, la droite X n'est pas parallèle au plan " + U(e.nomPlan1) + "." + DeBout(e.nomPlan1);
    case 11:
      return "Faux, la droite X n'est pas parallèle au plan " + U(e.nomPlan2) + "." + DeBout(e.nomPlan2);
    case 14:
      return "Faux, la droite X ne coupe pas (AB)." + Tourner();
    case 15:
      return "Faux, la droite X ne coupe pas (CD)." + Tourner();
    default:
      return {};
  }
}

std::string TextePlan(std::uint8_t code, const TEnonce& e) {
  if (std::string t = TexteCommun(code, {.objet = "le plan X", .votre = "votre plan X"}); !t.empty()) return t;
  switch (code) {
    case 0:
      return "  Exact.";
    case 2:
      return " On vous demande un plan.\rOr l'objet nommé X n'est pas un plan.\rSupprimez X et...";
    case 4:
      return " Faux.";
    case 5:
      return TexteRefuseeIci("Le plan X", "bien placé", "ce plan", "mal placé");
    case 6:
      return " Faux, le plan X ne passe pas par M.";
    case 7:
      return " Faux, le plan X n'est pas parallèle à " + U(e.nomPlan1) + ".";
    case 9:
      return " Faux, le plan X n'est pas perpendiculaire à " + U(e.nomDroite) + ".";
    case 11:
      return " Faux, le plan X n'est pas perpendiculaire à " + U(e.nomDroite) + "\rpuisqu'il la contient.";
    default:
      return {};
  }
}

std::string TexteCercle(std::uint8_t code, const TEnonce& e) {
  if (std::string t = TexteCommun(code, {.objet = "le cercle X", .votre = "votre cercle X"}); !t.empty()) return t;
  switch (code) {
    case 0:
      return " Exact.";
    case 2:
      return " On vous demande un cercle.\rOr l'objet nommé X n'est pas un cercle.\rSupprimez X et...";
    case 4:
      return " Faux.";
    case 5:
      return TexteRefuseeIci("Le cercle X", "bien placé", "ce cercle", "mal placé");
    case 6:
      return "Faux, le cercle X n'est pas dans le plan " + U(e.nomPlan1) + "." + DeBout(e.nomPlan1);
    case 7:
      return "Faux, le cercle X n'est pas sur la sphère " + U(e.nomSphere1) + "." + Tourner();
    case 11:
      return "Faux, le cercle X n'est pas sur la sphère " + U(e.nomSphere2) + "." + Tourner();
    case 18:
      return "Faux, votre cercle X n'a pas pour rayon 1.";
    case 19:
      return "Faux, votre cercle X n'est pas sur la sphère S.";
    default:
      return {};
  }
}

std::string TexteCone(std::uint8_t code) {
  if (std::string t = TexteCommun(code, {.objet = "le cône X", .votre = "votre cône X"}); !t.empty()) return t;
  switch (code) {
    case 0:
      return " Exact.";
    case 2:
      return " On vous demande un cône.\rOr l'objet nommé X n'est pas un cône.\rSupprimez X et...";
    case 4:
      return " Faux.";
    case 5:
      return TexteRefuseeIci("Le cône X", "bien placé", "ce cône", "mal placé");
    default:
      return {};
  }
}

// Takes no statement, since its messages name M and c directly. The pairs 6 and 7, 11 and 12
// differ by one word, "toujours": the condition fails now, or only when the figure moves.
std::string TexteSphere(std::uint8_t code) {
  if (std::string t = TexteCommun(code, {.objet = "la sphère X", .votre = "votre sphère X"}); !t.empty()) return t;
  switch (code) {
    case 0:
      return " Exact.";
    case 2:
      return " On vous demande une sphère.\rOr l'objet nommé X n'est pas une sphère.\rSupprimez X et...";
    case 4:
      return " Faux.";
    case 5:
      return TexteRefuseeIci("La sphère X", "bien placée", "cette sphère", "mal placée");
    case 6:
      return " Faux. La sphère X ne passe pas par M.";
    case 7:
      return " Faux. La sphère X ne passe pas toujours par M.";
    case 11:
      return " Faux. La sphère X ne contient pas le cercle c.";
    case 12:
      return " Faux. La sphère X ne contient pas toujours le cercle c.";
    default:
      return {};
  }
}

// The view line run after the box: the key U or V shows the plane the text names edge-on.
std::string_view LigneVue(int situation, std::uint8_t code) {
  // The key does not follow the rank of the plane in the statement. In situation 1 the first plane
  // is shown by U and the second by V, but in situation 2 the single plane tested is shown by V.
  // In situation 4, code 7 names the first plane (U) and code 6 the second (V). All other pairs
  // give an empty line, so the view stays put.
  if ((situation == 1 && code == 10) || (situation == 4 && code == 7)) return kVueU;
  if ((situation == 1 && code == 11) || (situation == 2 && code == 9) ||
      ((situation == 3 || situation == 4 || situation == 6 || situation == 7) && code == 6))
    return kVueV;
  return {};
}

}  // namespace

TVerdictReponse VerifieConstruction(TFigure* figure, int situation, unsigned nombreObjetsInitial) {
  TVerdictReponse verdict;
  const std::uint8_t genre = GenreAttendu(situation);
  // Must come before v is built on the figure. A kind of 0 also has to stop here, as the default
  // branch of the switch would otherwise treat it as a sphere.
  if (figure == nullptr || genre == 0) return verdict;
  const TEnonce& e = EnonceSituation(situation);
  std::string texte;
  {
    // v lives only inside this block, so it is destroyed before TermineVerdict receives the
    // figure. The text is built right after the test, from the same code and statement.
    TVerificationReponse v(figure);
    switch (genre) {
      case kGenrePoint:
        verdict.code = TestePoint(v, situation, e);
        texte = TextePoint(verdict.code, e);
        break;
      case kGenreDroite:
        verdict.code = TesteDroite(v, situation, e);
        texte = TexteDroite(verdict.code, e);
        break;
      case kGenrePlan:
        verdict.code = TestePlan(v, situation, e);
        texte = TextePlan(verdict.code, e);
        break;
      case kGenreCercle:
        verdict.code = TesteCercle(v, situation, e);
        texte = TexteCercle(verdict.code, e);
        break;
      case kGenreCone:
        verdict.code = TesteCone(v);
        texte = TexteCone(verdict.code);
        break;
      // Sphere is the default branch, so a new kind needs its own case or it would be tested as a
      // sphere.
      default:
        verdict.code = TesteSphere(v, situation);
        texte = TexteSphere(verdict.code);
        break;
    }
  }
  const auto compteRendu = LignesCompteRendu(situation);
  const auto apresSucces = LignesApresSucces(situation);
  // The view line is chosen from the situation and the code alone, and the object count from
  // before the pupil's work is handed on with the figure. The report and after-success lines are
  // copied into the argument from the situation's tables.
  TermineVerdict(verdict, texte, LigneVue(situation, verdict.code),
                 {"\rCorrigez votre travail.",
                  "Autres constructions - Situation n°" + common::ChaineDeReel(situation),
                  {compteRendu.begin(), compteRendu.end()},
                  {apresSucces.begin(), apresSucces.end()}},
                 figure, nombreObjetsInitial);
  return verdict;
}

}  // namespace velmaris::autres_constructions
