/*
 * Turns the names of an answer test into numbered objects and constants, or refuses them with a
 * message box. The test code selects a form, which says what kind the items are, whether the last
 * one has a kind of its own, and how many there may be. The text is then cut into items, their
 * count is checked, and each item is looked up and stored at a position computed from the widths
 * of those before it. The entry count is written last, so a refused request leaves it at zero.
 */
#include "motion/test_arguments.h"

#include <charconv>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/text_editing.h"
#include "language/geometric_data.h"
#include "language/object_names.h"
#include "motion/test_records.h"
#include "platform/cp1252.h"
#include "record/construction_catalogue.h"
#include "record/invalidity_reasons.h"
#include "record/object_accessors.h"

namespace trigonel {

namespace {

using platform::Ansi;
namespace t = code_test;

// The mode picks both the look-up in LitItem and the number of entries in Largeur, so a new mode
// needs a case in each.
enum class Lecture : std::uint8_t { Point, Droite, DemiDroite, Segment, Plan, Objet, Nombre };

// How one kind of item is read, and the box that refuses it: debut + name + fin.
struct TSorteItem {
  Lecture lecture;
  // Read only in the Objet and Nombre modes; the others leave it at 0 because their look-up takes
  // no kind.
  std::uint8_t genre;
  std::string_view debut;
  std::string_view fin;
  std::string_view titre;
};

constexpr std::string_view kImpossible = Ansi<"Test impossible">();

constexpr TSorteItem kPoint{Lecture::Point, 0, Ansi<"Il n'y a pas de point ">(), ".", kImpossible};
constexpr TSorteItem kDroite{Lecture::Droite, 0, Ansi<"Il n'y a pas de droite ">(), ".", kImpossible};
constexpr TSorteItem kDemiDroite{Lecture::DemiDroite, 0, Ansi<"Il n'y a pas de demi-droite ">(), ".", kImpossible};
// The box speaks of a segment reduced to a point because the look-up wants two distinct points.
constexpr TSorteItem kSegment{Lecture::Segment, 0, Ansi<"Le segment ">(), Ansi<" est réduit à un point.">(),
                              Ansi<"Test refusé">()};
// Read exactly like kSegment; only the wording and title of the box differ when segments are
// compared with each other.
constexpr TSorteItem kSegmentCompare{Lecture::Segment, 0, Ansi<"Le segment ">(),
                                     Ansi<" n'existe pas ou est réduit à un point">(), Ansi<"TestRefusé">()};
constexpr TSorteItem kPlan{Lecture::Plan, 0, Ansi<"Il n'y a pas de plan ">(), ".", kImpossible};
constexpr TSorteItem kCercle{Lecture::Objet, genres::kCercle, Ansi<"Il n'y a pas de cercle ">(), ".", kImpossible};
constexpr TSorteItem kArc{Lecture::Objet, genres::kArc, Ansi<"Il n'y a pas d'arc ">(), ".", kImpossible};
constexpr TSorteItem kSphere{Lecture::Objet, genres::kSphere, Ansi<"Il n'y a pas de sphère ">(), ".", kImpossible};
// Same look-up as kSphere, with the box text used when spheres are compared with each other.
constexpr TSorteItem kSphereComparee{Lecture::Objet, genres::kSphere, Ansi<"Il n'y a pas de sphere ">(), ".",
                                     kImpossible};
constexpr TSorteItem kTransformation{Lecture::Objet, genres::kTransformation,
                                     Ansi<"Il n'y a pas de transformation ">(), ".", kImpossible};
constexpr TSorteItem kTroncDeCone{Lecture::Objet, genres::kTroncDeCone, Ansi<"Il n'y a pas de tronc de cône ">(),
                                  ".", kImpossible};
constexpr TSorteItem kPolygone{Lecture::Objet, genres::kPolygone, Ansi<"Il n'y a pas de polygone ">(), ".",
                               kImpossible};
// An item of this kind may be a decimal literal or the name of an object of this genre; the box
// appears when it is neither.
constexpr TSorteItem kNombre{Lecture::Nombre, genres::kReel, Ansi<"Il n'y a pas de nombre ">(), ".", kImpossible};
constexpr TSorteItem kRepere{Lecture::Objet, genres::kRepere, Ansi<"Il n'y a pas de repère ">(), ".", kImpossible};

// Conditions on the number of items, checked before any look-up except the two-line limit.
enum class Compte : std::uint8_t { Libre, Pair, TroisPoints, PointsPairs, AuPlusDeuxDroites, DeuxPolygones,
                                   DeuxNombres, TroisNombres };

// The items of a code: every one of kind `items`, or all but the last of that kind and the
// last of kind `dernier` (the first item is always of kind `items`).
struct TFormeTest {
  const TSorteItem* items;
  // Null when all items share one kind.
  const TSorteItem* dernier;
  Compte compte;
};

// The forms are static, so the returned pointer stays valid after the call. A null result means
// the code has no form, which the caller accepts without reading the items.
const TFormeTest* FormeDuCode(std::uint8_t code) {
  static constexpr TFormeTest kPointsDroite{&kPoint, &kDroite, Compte::Libre};
  static constexpr TFormeTest kPointsSegment{&kPoint, &kSegment, Compte::Libre};
  static constexpr TFormeTest kPointsDemiDroite{&kPoint, &kDemiDroite, Compte::Libre};
  static constexpr TFormeTest kPointsCercle{&kPoint, &kCercle, Compte::Libre};
  static constexpr TFormeTest kPointsArc{&kPoint, &kArc, Compte::Libre};
  static constexpr TFormeTest kPoints{&kPoint, nullptr, Compte::Libre};
  static constexpr TFormeTest kPointsPaires{&kPoint, nullptr, Compte::Pair};
  static constexpr TFormeTest kTroisPoints{&kPoint, nullptr, Compte::TroisPoints};
  static constexpr TFormeTest kPointsTransformation{&kPoint, &kTransformation, Compte::PointsPairs};
  static constexpr TFormeTest kPointsPlan{&kPoint, &kPlan, Compte::Libre};
  static constexpr TFormeTest kPointsSphere{&kPoint, &kSphere, Compte::Libre};
  static constexpr TFormeTest kDroites{&kDroite, nullptr, Compte::Libre};
  static constexpr TFormeTest kDeuxDroites{&kDroite, nullptr, Compte::AuPlusDeuxDroites};
  static constexpr TFormeTest kDemiDroites{&kDemiDroite, nullptr, Compte::Libre};
  static constexpr TFormeTest kSegments{&kSegmentCompare, nullptr, Compte::Libre};
  static constexpr TFormeTest kDroitesPlan{&kDroite, &kPlan, Compte::Libre};
  static constexpr TFormeTest kPlans{&kPlan, nullptr, Compte::Libre};
  static constexpr TFormeTest kCercles{&kCercle, nullptr, Compte::Libre};
  static constexpr TFormeTest kCerclesPlan{&kCercle, &kPlan, Compte::Libre};
  static constexpr TFormeTest kCerclesSphere{&kCercle, &kSphere, Compte::Libre};
  static constexpr TFormeTest kSpheres{&kSphereComparee, nullptr, Compte::Libre};
  static constexpr TFormeTest kTroncs{&kTroncDeCone, nullptr, Compte::Libre};
  static constexpr TFormeTest kDeuxPolygones{&kPolygone, nullptr, Compte::DeuxPolygones};
  static constexpr TFormeTest kTransformations{&kTransformation, nullptr, Compte::Libre};
  static constexpr TFormeTest kDeuxNombres{&kNombre, nullptr, Compte::DeuxNombres};
  static constexpr TFormeTest kTroisNombres{&kNombre, nullptr, Compte::TroisNombres};
  static constexpr TFormeTest kReperes{&kRepere, nullptr, Compte::Libre};
  // A code and its negation share a form, since negating a test changes its verdict and not its
  // arguments.
  switch (code) {
    case t::kPointsSurDroite:
    case t::kPointsHorsDroite: return &kPointsDroite;
    case t::kPointsSurSegment:
    case t::kPointsHorsSegment: return &kPointsSegment;
    case t::kPointsSurDemiDroite:
    case t::kPointsHorsDemiDroite: return &kPointsDemiDroite;
    case t::kPointsSurCercle:
    case t::kPointsHorsCercle: return &kPointsCercle;
    case t::kPointsSurArc:
    case t::kPointsHorsArc: return &kPointsArc;
    case t::kPointsAlignes:
    case t::kPointsConfondus:
    case t::kPointsNonAlignes:
    case t::kPointsNonConfondus: return &kPoints;
    case t::kPointsConfondusDeuxADeux: return &kPointsPaires;
    case t::kMilieu:
    case t::kPasMilieu: return &kTroisPoints;
    case t::kImagesParTransformation: return &kPointsTransformation;
    case t::kPointsDansPlan:
    case t::kPointsHorsPlan: return &kPointsPlan;
    case t::kPointsSurSphere: return &kPointsSphere;
    case t::kDroitesParalleles:
    case t::kDroitesOrthogonales:
    case t::kDroitesConfondues:
    case t::kDroitesCoplanaires:
    case t::kDroitesNonParalleles:
    case t::kDroitesNonOrthogonales: return &kDroites;
    case t::kDroitesSecantes: return &kDeuxDroites;
    case t::kDemiDroitesConfondues: return &kDemiDroites;
    case t::kSegmentsEgaux: return &kSegments;
    case t::kDroitesDansPlan:
    case t::kDroitesParallelesAuPlan:
    case t::kDroitesPerpendiculairesAuPlan: return &kDroitesPlan;
    case t::kPlansConfondus:
    case t::kPlansParalleles: return &kPlans;
    case t::kCerclesConfondus: return &kCercles;
    case t::kCerclesDansPlan: return &kCerclesPlan;
    case t::kCerclesSurSphere: return &kCerclesSphere;
    case t::kSpheresConfondues: return &kSpheres;
    case t::kTroncsDeConeConfondus: return &kTroncs;
    case t::kPolygonesEgaux:
    case t::kPolygoneDansSommetsAutre: return &kDeuxPolygones;
    case t::kTransformationsEgales: return &kTransformations;
    case t::kNombresEgaux:
    case t::kNombreAuPlus:
    case t::kNombreAuMoins: return &kDeuxNombres;
    case t::kNombresOrdonnes: return &kTroisNombres;
    case t::kReperesEgaux: return &kReperes;
    default: return nullptr;
  }
}

// Entries one item takes in the list. This must match what LitItem writes for the mode, because
// the caller places the following items from these widths.
unsigned Largeur(const TSorteItem& sorte) {
  switch (sorte.lecture) {
    case Lecture::Droite:
    case Lecture::DemiDroite:
    case Lecture::Segment: return 2;
    case Lecture::Plan: return 3;
    default: return 1;
  }
}

void Refuse(std::string_view texte, std::string_view titre) { common::AfficheBoite(texte, titre); }

// The count condition's box, or an empty text when the count is right.
std::string_view RefusDeCompte(Compte compte, std::size_t items) {
  switch (compte) {
    case Compte::Pair: return items % 2 != 0 ? "Il faut un nombre pair de points." : "";
    // The last item is the transformation, so items - 1 points remain. Five items give four points
    // and pass; four give three and are refused. A lone item would leave zero points, which is
    // even, hence the separate minimum of three.
    case Compte::PointsPairs:
      return (items - 1) % 2 != 0 || items < 3 ? "Il faut un nombre pair de points." : "";
    case Compte::TroisPoints: return items != 3 ? "Il faut exactement trois points." : "";
    case Compte::DeuxPolygones: return items != 2 ? "Il faut exactement deux polygones convexes." : "";
    case Compte::DeuxNombres: return items != 2 ? "Il faut exactement deux nombres." : "";
    case Compte::TroisNombres: return items != 3 ? "Il faut exactement trois nombres." : "";
    // Libre has no condition, and AuPlusDeuxDroites lands here too because its limit is tested
    // after the look-ups.
    default: return "";
  }
}

// The look-up accepts an object that exists, valid or not.
bool Accepte(std::uint16_t erreur) { return erreur == 0 || erreur == motif::kAntecedentNonValide; }

// Reads item i of that kind into the entries from `position`; false when it fails.
bool LitItem(const TFigure& figure, const TSorteItem& sorte, const std::string& item, unsigned i, unsigned position,
             TListeTest& liste) {
  // Checked before the entry pointer is taken, so no write goes past the array. The tenth plane
  // starts at 28 and ends at 28 + 3 - 1 = 30, the last entry.
  if (position + Largeur(sorte) - 1 > kEntreesTestMax) return false;
  TNumeroObjet* e = &liste.objets[position];
  std::uint16_t erreur = 0;
  // They start at 0 so that a second or third entry the look-up does not fill is stored as 0 and
  // not left at kSansObjet.
  TNumeroObjet b = 0, c = 0;
  switch (sorte.lecture) {
    case Lecture::Point: LitNomPoint(figure, item, niveau::kFichier, e[0], erreur); return Accepte(erreur);
    case Lecture::Droite:
      LitDroite(figure, item, niveau::kFichier, e[0], b, erreur);
      e[1] = b;
      return Accepte(erreur);
    case Lecture::DemiDroite:
      LitDemiDroite(figure, item, niveau::kFichier, e[0], b, erreur);
      e[1] = b;
      return Accepte(erreur);
    case Lecture::Segment:
      // The two end points are stored, not a segment object.
      LitDeuxPointsDistincts(figure, item, niveau::kFichier, e[0], b, erreur);
      e[1] = b;
      return Accepte(erreur);
    case Lecture::Plan:
      LitPlan(figure, item, niveau::kFichier, e[0], b, c, erreur);
      e[1] = b;
      e[2] = c;
      return Accepte(erreur);
    case Lecture::Objet:
      // This look-up gives no error code, only a number with 0 for no match, so Accepte plays no
      // part here.
      e[0] = TrouveObjetDeGenre(item, sorte.genre, figure);
      // Cones and cylinders are compared as truncated cones: the cone answers are checked so.
      if (sorte.genre == genres::kTroncDeCone)
        for (std::uint8_t g : {genres::kCone, genres::kCylindre})
          if (e[0] == 0) e[0] = TrouveObjetDeGenre(item, g, figure);
      return e[0] != 0;
    case Lecture::Nombre: {
      // Blanks are removed for both the parse and the name look-up; a refusal box still shows the
      // item with them.
      const std::string nombre = common::OteBlancs(item);
      Reel6 valeur = 0;
      // The literal is tried first, so it wins over an object of the same name. Item i goes to
      // constant i, leaving index 0 unused, and the object entry keeps kSansObjet, which tells a
      // literal from an object. The size test keeps i within the three usable slots.
      if (i < liste.constantes.size() && LitNombreDecimal(nombre, valeur)) {
        liste.constantes[i] = valeur;
        return true;
      }
      const TNumeroObjet n = TrouveObjetDeGenre(nombre, sorte.genre, figure);
      // Written only on success, so a failed look-up leaves kSansObjet and not 0.
      if (n != 0) e[0] = n;
      return n != 0;
    }
  }
  return false;
}

// The body runs before the test, so even an empty text gives one item. Splitting stops at one item
// over the limit, which is enough for the caller to see that there are too many.
std::vector<std::string> DecoupeItems(std::string_view noms) {
  std::vector<std::string> items;
  std::string reste(noms);
  do {
    std::string item;
    // Takes the next element off the front of reste; the loop ends because reste shrinks.
    common::ExtraitElementListe(item, reste);
    for (char signe : {'[', ']', '(', ')'})
      if (const auto p = item.find(signe); p != std::string::npos) item.erase(p, 1);
    items.push_back(std::move(item));
  } while (!reste.empty() && items.size() <= kNomsTestMax);
  return items;
}

}  // namespace

// Checks the grammar by hand, then lets from_chars convert. The value is written only on success,
// so a caller's earlier value survives a refusal.
bool LitNombreDecimal(std::string_view texte, Reel6& valeur) {
  std::size_t i = 0;
  auto chiffres = [&] {
    const std::size_t debut = i;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') ++i;
    return i - debut;
  };
  // The sign is skipped here and applied at the end, because from_chars does not accept a leading
  // plus.
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
  const std::size_t debutNombre = i;
  std::size_t n = chiffres();
  if (i < texte.size() && texte[i] == '.') {
    ++i;
    n += chiffres();
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "+" do not. Words such as "inf", which from_chars would take, also stop here.
  if (n == 0) return false;
  if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
    ++i;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
    // An exponent mark needs digits after it: "2e" and "2e+" are refused.
    if (chiffres() == 0) return false;
  }
  if (i != texte.size()) return false;
  Reel6 v = 0;
  const auto [fin, ec] = std::from_chars(texte.data() + debutNombre, texte.data() + texte.size(), v);
  // Catches a well-formed number whose value is out of range for the type, such as one with a huge
  // exponent.
  if (ec != std::errc() || fin != texte.data() + texte.size()) return false;
  // For "-2.5e3" the conversion starts at index 1 and gives 2500, which is negated here.
  valeur = debutNombre > 0 && texte[0] == '-' ? -v : v;
  return true;
}

bool VerifieArgumentsTest(const TFigure& figure, std::uint8_t code, std::string_view noms, TListeTest& liste) {
  // Clears what an earlier request left, so entries not written below hold the kSansObjet and
  // kSansConstante marks.
  liste = TListeTest{};
  const std::vector<std::string> items = DecoupeItems(noms);
  // Comes before the form is chosen, so the limit also holds for codes that have none.
  if (items.size() > kNomsTestMax) return false;
  const TFormeTest* forme = FormeDuCode(code);
  // The list stays empty, with a count of 0.
  if (forme == nullptr) return true;
  if (const std::string_view refus = RefusDeCompte(forme->compte, items.size()); !refus.empty()) {
    Refuse(refus, kImpossible);
    return false;
  }
  // The items of the first kind, then the last one when it has a kind of its own.
  const unsigned k = static_cast<unsigned>(items.size());
  // With a single item, k - 1 would leave nothing for the first kind, so that item is read as the
  // first kind and, where there is a last kind, again as that one.
  const unsigned premiers = forme->dernier != nullptr && k > 1 ? k - 1 : k;
  // Known before anything is read, which lets the last item be looked up first. Three points and a
  // line give premiers = 3 and position 4; entries start at 1.
  const unsigned positionDernier = premiers * Largeur(*forme->items) + 1;
  // Here i counts from 1, hence the i - 1 into items. The first failure shows one box and ends the
  // check, so the order of the calls decides which missing object the user is told about.
  auto lit = [&](const TSorteItem& sorte, unsigned i, unsigned position) {
    if (LitItem(figure, sorte, items[i - 1], i, position, liste)) return true;
    Refuse(std::string(sorte.debut) + items[i - 1] + std::string(sorte.fin), sorte.titre);
    return false;
  };
  // The transformation of the image test is looked up before its points.
  const bool dernierDAbord = code == t::kImagesParTransformation;
  // The count condition has already ensured at least three items, so this one is distinct from the
  // points.
  if (dernierDAbord && !lit(*forme->dernier, k, positionDernier)) return false;
  for (unsigned i = 1; i <= premiers; ++i)
    if (!lit(*forme->items, i, (i - 1) * Largeur(*forme->items) + 1)) return false;
  if (forme->dernier != nullptr && !dernierDAbord && !lit(*forme->dernier, k, positionDernier)) return false;
  // Tested after the look-ups, so with three lines of which one does not exist, the box names the
  // missing line and not the excess.
  if (forme->compte == Compte::AuPlusDeuxDroites && k > 2) {
    Refuse("Il y a plus de deux droites.", kImpossible);
    return false;
  }
  // Three points and a line give 4 - 1 = 3, plus 2 for the line, so 5 entries. Number literals are
  // counted too, although their object entry stays unset.
  unsigned nombre = positionDernier - 1;
  if (forme->dernier != nullptr) nombre += Largeur(*forme->dernier);
  // The cast loses nothing, since LitItem refuses any item that would end beyond kEntreesTestMax.
  liste.nombre = static_cast<std::uint8_t>(nombre);
  return true;
}

}  // namespace trigonel
