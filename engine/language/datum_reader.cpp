/*
 * Turns the ';'-joined answers of a creation request into object numbers, compiled expressions and
 * reals, one datum per call. LitDonneeSuivante cuts the first datum off the request,
 * LitDonneeTypee reads it by its type letter into the places b, c and d, and AvanceLigneDialogue
 * then moves the dialog's counters. Data are consumed from the front, so calls must follow the
 * order of the answers. The steps share the request's result: once it holds an error, later reads
 * return at once, so a caller can chain them without testing between calls.
 */
#include "language/datum_reader.h"

#include <algorithm>
#include <string>

#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "compute/expression_compiler.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "language/definition_lists.h"
#include "language/geometric_data.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_names.h"

namespace trigonel {

namespace {

using namespace lecture;
using namespace constructions;

// Genres stay at or below 50 because the lowest type letter, '3', is byte 51; a higher genre would
// be taken for a letter.
constexpr std::uint8_t kGenreMax = 50;

// Each size must match its list exactly: a larger one would pad the array with zeros, and Contient
// would then accept construction code 0.
constexpr std::array<std::uint8_t, 5> kCodesPilotes = {kPointLibreSurSegment, kPointLibreSurCercle, kPointLibreSurArc,
                                                       kEntierLibreIntervalle, kReelLibreIntervalle};
constexpr std::array<std::uint8_t, 12> kCodesSolides = {kImagePolyedre,
                                                        kSphere,
                                                        kIntersectionPolyedreDemiEspace,
                                                        kPatronPolyedre,
                                                        kIntersectionDeuxPolyedres,
                                                        kPolyedreSommets,
                                                        kCylindre,
                                                        kCone,
                                                        kTroncDeCone,
                                                        kPrismeRegulier,
                                                        kPyramideReguliere,
                                                        kEnveloppeConvexePolyedre};
// The solids of kCodesSolides are here too, except kPatronPolyedre, which type 'c' accepts and
// type 'd' refuses.
constexpr std::array<std::uint8_t, 23> kCodesConvexes = {
    kSectionPolyedrePlan,  kCerclePlanCentreRayon, kCerclePlanCentrePoint,
    kCercleCirconscrit,    kCercleInscrit,         kImagePolyedre,
    kCercleAxePoint,       kPolygoneSommets,       kSphere,
    kSectionSpherePlan,    kIntersectionPolyedreDemiEspace, kIntersectionDeuxPolyedres,
    kPolyedreSommets,      kCylindre,              kCone,
    kTroncDeCone,          kImagePolygone,         kIntersectionDeuxSpheres,
    kPrismeRegulier,       kPyramideReguliere,     kEnveloppeConvexePolyedre,
    kPolygoneRegulier,     kEnveloppeConvexePolygone};

template <std::size_t N>
bool Contient(const std::array<std::uint8_t, N>& codes, std::uint8_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Places given by the schemas outside the request's tables are ignored rather than written.
TNumeroObjet& Place(TCreationRequest& r, unsigned i) {
  // The spare place is cleared at every call, so an index outside 1..250 reads as 0 and what is
  // written there is lost. A schema can thus leave c or d at 0 when it has no use for that number.
  static TNumeroObjet perdu;
  perdu = 0;
  return i >= 1 && i <= kObjetsMax ? r.liste[i] : perdu;
}

TCompiledExpression* Expression(TCreationRequest& r, unsigned b) {
  return b >= 1 && b <= kExpressionsRequete ? &r.expressions[b] : nullptr;
}

// With c = 0, the default of LitDonneeSuivante, the value is dropped and only the compiled
// expression remains.
void PoseReel(TCreationRequest& r, unsigned c, Reel6 valeur) {
  if (c >= 1 && c <= kReelsRequete) r.reels[c] = valeur;
}

void Refuse(std::string_view datum, std::uint16_t code, std::uint16_t& resultat) {
  ParametreMessage1.affecte(datum);
  resultat = code;
}

// 0 means that the letter is not a plain reference to one object, and LitDonneeTypee goes on to
// its other cases.
constexpr std::uint8_t GenreDeType(std::uint8_t type) {
  switch (type) {
    case '3': return genres::kPoint;
    case '<': return genres::kCercle;
    case '=': return genres::kArc;
    case '>': return genres::kRepere;
    case 'G': return genres::kReel;
    case 'D': return genres::kTransformation;
    case 'F': return genres::kPolyedre;
    case 'a': return genres::kSphere;
    case 'b': return genres::kPolygone;
    default: return 0;
  }
}

bool EstTypeExpression(std::uint8_t type) { return type == '?' || type == 'L' || type == 'P' || type == 'N'; }

void LitExpression(TLectureDonnees& l, std::uint8_t type, const std::string& datum, unsigned b, unsigned c) {
  TCreationRequest& r = l.requete;
  // A figure-text calculation that starts with "vec", in upper or lower case, becomes a vector
  // expression. The change comes before compilation because the type sets the wanted value, and it
  // touches both the request and the entry image so that their construction codes agree.
  if (r.depuisTexte != 0 && r.codeConstruction == kCalculAlgebrique &&
      common::MetEnMajuscules(datum.substr(0, 3)) == "VEC") {
    r.codeConstruction = kExpressionVectorielle;
    r.entree.construction = kExpressionVectorielle;
    r.entree.nbReels = 3;
    r.entree.genre = LitGenreConstruction(kExpressionVectorielle);
    type = 'L';
  }
  TCompiledExpression* e = Expression(r, b);
  if (e == nullptr) return;
  e->texte.affecte(datum);
  CompileDonneeExpression(l.figure, r, type, b);
  // Only a constant has a value to store or check now. A constant -2 is refused for type 'N',
  // while an expression that is not constant leaves here with its sign unchecked.
  if (EstErreur(r.resultat) || !e->constante) return;
  const Reel6 valeur = e->constantes[0];
  PoseReel(r, c, valeur);
  if (type == 'N' && valeur < 0) Refuse(datum, kDistanceNegative, r.resultat);
}

}  // namespace

void CompileDonneeExpression(const TFigure& figure, TCreationRequest& requete, std::uint8_t type, unsigned b) {
  TCompiledExpression* e = Expression(requete, b);
  if (e == nullptr) return;
  // Set before the error test, so the expression carries the request's access level even when it
  // is not compiled.
  e->contexte = requete.niveauAcces;
  if (EstErreur(requete.resultat)) return;
  // What the reading of the expression's datum left: its text and dummy letters.
  TCompiledExpression compile;
  compile.texte = e->texte;
  compile.lettresMuettes = e->lettresMuettes;
  compile.contexte = requete.niveauAcces;
  compile.typeVoulu = type == 'L' ? type_valeur::kVecteur : type_valeur::kNombre;
  // The fourth expression of this construction has X as its dummy letter, whatever letter was
  // stored before.
  if (requete.codeConstruction == kGrapheFonction && b == 4) compile.lettresMuettes[0] = 'X';
  // The letter itself comes from an 'M' datum, which must therefore be read before this
  // expression.
  if (type == 'P') {
    compile.nbLettresMuettes = 1;
    compile.typesMuettes[0] = type_valeur::kNombre;
  }
  std::uint16_t erreur = 0;
  // The result replaces the whole entry, even after an error, so no constant or flag of an earlier
  // compilation stays behind.
  CompileExpression(figure, compile, false, erreur);
  *e = compile;
  // An error overrides an earlier reason, but a mere reason is kept only if none was there: the
  // first one wins.
  if (EstErreur(erreur))
    requete.resultat = erreur;
  else if (erreur != 0 && requete.resultat == 0)
    requete.resultat = erreur;
  // Only ever raised here, so one expression with a length is enough for the whole request to need
  // a unit.
  if (e->metrique) requete.uniteRequise = 1;
}

void LitDonneeTypee(TLectureDonnees& l, std::uint8_t type, std::string_view texte, unsigned b, unsigned c,
                    unsigned d) {
  TFigure& f = l.figure;
  TCreationRequest& r = l.requete;
  std::uint16_t& res = r.resultat;
  if (EstErreur(res)) return;
  std::string datum(texte);
  common::OteBlancsAuxBouts(datum);
  const std::uint8_t niv = r.niveauAcces;

  if (type >= 1 && type <= kGenreMax) {
    // The name is stored as these calls leave it, even when one of them sets an error; the result
    // must be tested before using it.
    if (type == genres::kVecteur) RetireVec(datum, res);
    LitNomNouvelObjet(f, type, datum, niv, r.numeroObjet, res);
    r.nomNouvelObjet.affecte(datum);
    return;
  }
  if (const std::uint8_t genre = GenreDeType(type); genre != 0) {
    LitReferenceObjet(f, genre, datum, niv, Place(r, b), res);
    // A frame picked in the dialog becomes the figure's default; a figure-text request leaves the
    // default alone.
    if (type == '>' && !EstErreur(res) && l.dialogue != nullptr) f.repereParDefaut = Place(r, b);
    return;
  }
  if (EstTypeExpression(type)) {
    LitExpression(l, type, datum.substr(0, kTexteExpressionMax), b, c);
    return;
  }
  switch (type) {
    case 'A':
      LitReferenceObjet(f, genres::kUnite, datum, niv, r.entree.unite, res);
      if (!EstErreur(res) && l.dialogue != nullptr) f.uniteParDefaut = r.entree.unite;
      return;
    case '7':
    case 'K':
      LitDroite(f, datum, niv, Place(r, b), Place(r, c), res);
      // Type 'K' accepts a line if the reader put a number in place c, if the line's number is
      // below kPremierObjetUtilisateur, or if its construction carries a frame. Type '7' skips
      // this test.
      if (type == 'K' && !EstErreur(res) && Place(r, c) == 0 && Place(r, b) >= kPremierObjetUtilisateur &&
          f.EntreesObjets[Place(r, b)].construction != kDroiteMunieRepere)
        Refuse(datum, kDroiteSansRepere, res);
      return;
    case 'H': LitDemiDroite(f, datum, niv, Place(r, b), Place(r, c), res); return;
    case 'Y': LitSegment(f, datum, niv, Place(r, b), Place(r, c), res); return;
    case 'Z': LitSegmentSepare(f, datum, niv, Place(r, b), Place(r, c), res); return;
    case ':': LitAngle(f, datum, niv, Place(r, b), Place(r, c), Place(r, d), res); return;
    case ';': LitTriangle(f, datum, niv, Place(r, b), Place(r, c), Place(r, d), res); return;
    case 'B':
    case 'C':
      // A plane takes three places in a row and ignores c and d: with b = 1 it uses 1, 2 and 3, so
      // the next reference belongs in 4.
      LitPlan(f, datum, niv, Place(r, b), Place(r, b + 1), Place(r, b + 2), res);
      if (type == 'C' && !EstErreur(res) && Place(r, b + 1) == 0 && Place(r, b) >= kPremierObjetUtilisateur &&
          f.EntreesObjets[Place(r, b)].construction != kPlanMuniRepere)
        Refuse(datum, kPlanSansRepere, res);
      return;
    case 'I':
    case 'V':
    case 'c':
    case 'd': {
      // These types are defined by construction or by freedom rather than by one genre, so the
      // object is found by name first and tested afterwards. The return on error keeps the tests
      // from using a number that was not found.
      TrouveObjetNomme(f, datum, niv, Place(r, b), res);
      if (EstErreur(res)) return;
      const TObjectEntry& e = f.EntreesObjets[Place(r, b)];
      if (type == 'I' && !Contient(kCodesPilotes, e.construction)) Refuse(datum, kPasPilote, res);
      if (type == 'V' && !EstObjetLibre(e)) Refuse(datum, kPasLibre, res);
      if (type == 'c' && !Contient(kCodesSolides, e.construction)) Refuse(datum, kPasSolide, res);
      if (type == 'd' && !Contient(kCodesConvexes, e.construction)) Refuse(datum, kPasConvexe, res);
      return;
    }
    case 'O':
      // The answer must equal the program's own text for the unit. Unlike the frame and the length
      // unit, the default changes for figure-text requests too.
      if (datum == common::ChaineRessource(kTexteDegre)) {
        f.degresParDefaut = 1;
        ModifieEtatObjet(etat::kEnDegres, true, r.entree);
      } else if (datum == common::ChaineRessource(kTexteRadian)) {
        f.degresParDefaut = 0;
        ModifieEtatObjet(etat::kEnDegres, false, r.entree);
      } else {
        Refuse(datum, kUniteAngle, res);
      }
      return;
    case 'U': {
      std::uint8_t touche = 0;
      LitNomTouche(datum, touche, res);
      if (!EstErreur(res)) MetToucheCommande(touche, r.entree);
      return;
    }
    case 'e': r.texteAffichage.affecte(datum); return;
    case 'M': {
      const bool lettre = datum.size() == 1 && ((datum[0] >= 'A' && datum[0] <= 'Z') || (datum[0] >= 'a' && datum[0] <= 'z'));
      if (!lettre) {
        Refuse(datum, kDonneeIncorrecte, res);
        return;
      }
      // Expression ignores index 0, so b = 2 with c = 0 sets expression 2 alone, while b = 1 with
      // c = 3 sets 1, 3 and 4.
      for (unsigned k : {b, c == 0 ? 0u : c, c == 0 ? 0u : c + 1})
        if (TCompiledExpression* e = Expression(r, k)) e->lettresMuettes[0] = datum[0];
      return;
    }
    case 'Q':
    case 'W':
    case '[':
    case '\\':
    case ']': {
      // These types replace the request's whole list, count included, even after an error; numbers
      // placed earlier by single references are lost.
      TListeNumeros liste;
      if (type == 'Q') LitListeObjetsDistincts(f, datum, niv, liste, res);
      if (type == 'W') LitListeObjetsLibres(f, datum, niv, liste, res);
      if (type == '[') LitListeTracables(f, datum, niv, liste, res);
      if (type == '\\') LitListeDessinables(f, datum, niv, liste, res);
      if (type == ']') LitListeCommandes(f, datum, niv, liste, res);
      r.liste = liste;
      return;
    }
    case 'R': {
      TListeNumeros liste;
      LitListeObjetsOrdonnee(f, datum, niv, liste, res);
      r.liste = liste;
      return;
    }
    case 'S': {
      TListeNumeros liste;
      LitListeObjetsDistincts(f, datum, niv, liste, res);
      // Type 'S' appends: 3 numbers already counted and 2 read make 5, up to 250. Numbers already
      // present are added again. Place does not update nombre, so it must already cover any places
      // filled by single references, or they are overwritten.
      for (unsigned i = 1; i <= liste.nombre && r.liste.nombre < kObjetsMax; ++i)
        r.liste[++r.liste.nombre] = liste[i];
      return;
    }
    case '_': LitIntervalle(l, datum, b, c); return;
    default: Refuse(datum, kDonneeIncorrecte, res); return;
  }
}

void AvanceLigneDialogue(TLectureDonnees& l) {
  if (l.dialogue == nullptr) return;
  // On failure ligneLue stays on the failing line and is copied; on success it moves on, from 3 to
  // 4 for instance.
  if (EstErreur(l.requete.resultat))
    l.dialogue->ligneErreur = l.dialogue->ligneLue;
  else
    ++l.dialogue->ligneLue;
}

void LitDonneeSuivante(TLectureDonnees& l, std::uint8_t type, unsigned b, unsigned c, unsigned d) {
  TCreationRequest& r = l.requete;
  // Neither the data nor the counters move after an error, so ligneErreur keeps pointing at the
  // first datum that failed.
  if (EstErreur(r.resultat)) return;
  std::string donnees(r.donnees.texte());
  std::string datum;
  common::ExtraitElementListe(datum, donnees);
  r.donnees.affecte(donnees);
  // Must follow the cut: restored earlier, a ';' inside an answer would split it. With 255 between
  // A and B, the data "A?B;C", where ? is that character, give "A;B" and leave "C".
  common::RetablitPointsVirgules(datum);
  if (datum.empty()) {
    r.resultat = kDonneeManquante;
  } else {
    ParametreMessage1.affecte(datum);
    LitDonneeTypee(l, type, datum, b, c, d);
  }
  // Reached for a missing datum as well, so that the error also gets its line.
  AvanceLigneDialogue(l);
}

void DonneeParDefaut(TLectureDonnees& l) {
  // Offsets the step of AvanceLigneDialogue: with ligneLue at 4, this call and one successful read
  // leave it at 4.
  if (l.dialogue != nullptr) --l.dialogue->ligneLue;
}

void SignaleErreurDonnee(TLectureDonnees& l, std::uint16_t code, std::uint8_t ligne) {
  // A reason below the limit gives way to the code; a result at or above it keeps both its code
  // and its line.
  if (l.requete.resultat >= kLimiteMotifs) return;
  l.requete.resultat = code;
  if (l.dialogue != nullptr) l.dialogue->ligneErreur = ligne;
}

}  // namespace trigonel
