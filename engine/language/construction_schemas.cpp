/*
 * Turns the semicolon-separated data of a creation request into the object numbers, expressions,
 * values and entry fields of a new or redefined object. LitDonneesConstruction clears the result,
 * then LitSchema reads the slots that belong to the construction code, and LitFinDonnees adds the
 * name, a missing length unit and a starting place. The Schema object carries the shared state of
 * a run: the request, whose data text shrinks as it is read, and its result code, which the checks
 * test before they go on. The order of the reads within a case is the order of the data, so it
 * can't be changed freely. Two random draws outlive a run and are reused by requests of access
 * level 0.
 */
#include "language/construction_schemas.h"

#include <cctype>
#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/random.h"
#include "common/text_editing.h"
#include "compute/display_values.h"
#include "record/engine_messages.h"
#include "compute/expression_compiler.h"
#include "record/message_parameters.h"
#include "compute/numeric_helpers.h"
#include "record/construction_catalogue.h"
#include "record/datum_messages.h"
#include "language/definition_lists.h"
#include "language/free_object_assignment.h"
#include "language/geometric_data.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_names.h"
#include "language/object_texts.h"

namespace trigonel {

namespace {

using namespace constructions;
using lecture::EstErreur;

// A value within this of an integer counts as that integer.
constexpr Reel6 kToleranceEntier = 1e-6;

// Kept from one request to the next. A run at a non-zero access level refills both draws, and a
// run at level 0 reads them instead of drawing again, so it can repeat known starting values.
constinit TTiragesDemandes tirages;

// One of the two differences is zero or negative, so the pair amounts to |x - round(x)| < 1e-6.
// 2.9999995 counts as 3, while 2.9999 does not; a NaN fails both comparisons and is no integer.
constexpr bool EstEntier(Reel6 x) { return x - std::round(x) < kToleranceEntier && std::round(x) - x < kToleranceEntier; }

Reel6 R() { return common::ReelAleatoire(); }
Reel6 Arrondi(Reel6 x) { return std::round(x); }

// One run of a schema over a request: the datum cursor, the defaults and the checks.
class Schema {
 public:
  Schema(TFigure& figure, TCreationRequest& requete, TLignesDialogue* dialogue)
      : lecture_{figure, requete, dialogue} {}

  TFigure& f() { return lecture_.figure; }
  TCreationRequest& r() { return lecture_.requete; }
  TLectureDonnees& lecture() { return lecture_; }
  // A non-zero result does not always stop the reading: some codes are not errors for EstErreur
  // and are merely recorded. Ok lets those pass, whereas SansErreur compares the code with
  // kLimiteMotifs.
  bool Ok() const { return !EstErreur(lecture_.requete.resultat); }
  bool SansErreur() const { return lecture_.requete.resultat < lecture::kLimiteMotifs; }

  // What b, c and d mean depends on the type. For '3', b is a place in the request's list; for
  // '?', b is an expression and c a place in the values. Donnee('3', 2) and then Donnee('?', 1, 4)
  // serve liste[2], expressions[1] and reels[4].
  void Donnee(std::uint8_t type, unsigned b = 0, unsigned c = 0, unsigned d = 0) {
    LitDonneeSuivante(lecture_, type, b, c, d);
  }
  // The length unit; it counts as given whether it reads or not.
  void Unite() {
    Donnee('A');
    // LitFinDonnees looks at this flag before it asks for a unit, so a schema that starts with
    // Unite never makes it read a second one.
    r().uniteLue = 1;
  }
  void UniteAngle() { Donnee('O'); }
  void Touche() { Donnee('U'); }

  // The keyboard step of a new free object, a datum no phrase gives: expression b, value k.
  void Pas(std::string_view texte, unsigned k, unsigned b = 1) {
    if (!Ok()) return;
    // The default is put in front of the data still to be read, so the ordinary cursor finds it
    // next. With "M" left, Pas("0.01", 5) makes "0.01;M", reads 0.01 as expression 1 and value 5,
    // and leaves "M" for the name. After an error nothing is inserted.
    std::string donnees(texte);
    donnees += ';';
    donnees += r().donnees.texte();
    r().donnees.affecte(donnees);
    DonneeParDefaut(lecture_);
    Donnee('?', b, k);
  }

  // The datum taken straight off the data, not through the cursor (vertex and hull lists).
  std::string DonneeDirecte() {
    // Takes the first element and writes the rest back into the request. As the cursor is
    // bypassed, the caller must itself test for an empty datum where that matters and move the
    // dialog on with AvanceLigneDialogue.
    std::string donnees(r().donnees.texte());
    std::string datum;
    common::ExtraitElementListe(datum, donnees);
    r().donnees.affecte(donnees);
    common::RetablitPointsVirgules(datum);
    return datum;
  }

  bool Constante(unsigned b) const { return lecture_.requete.expressions[b].constante; }
  // Has a meaning just when Constante(b) is true, so test that first: a variable expression has no
  // single value to check when the object is created.
  Reel6 Valeur(unsigned b) const { return lecture_.requete.expressions[b].constantes[0]; }

  void Signale(std::uint16_t code, std::uint8_t ligne) { SignaleErreurDonnee(lecture_, code, ligne); }

  // A constant expression b must be an integer within [min, max]; a variable one passes
  // unless refused too.
  void Entier(unsigned b, Reel6 min, Reel6 max, std::uint16_t code, std::uint8_t ligne,
              bool variableRefusee = false) {
    if (!Ok()) return;
    if (!Constante(b)) {
      if (variableRefusee) Signale(code, ligne);
      return;
    }
    const Reel6 x = Valeur(b);
    // The bounds are widened by the same tolerance as the integer test, or a value accepted as 40
    // could still fail a maximum of 40. With 3 to 40, 40.0000005 passes, 3.5 fails as no integer
    // and 41 fails on range.
    if (!EstEntier(x) || x < min - kToleranceEntier || x > max + kToleranceEntier) Signale(code, ligne);
  }
  // A constant expression b within [min, max].
  void Borne(unsigned b, Reel6 min, Reel6 max, std::uint16_t code, std::uint8_t ligne) {
    // Unlike Entier, the bounds are exact and fractions are allowed. A variable expression is let
    // through unchecked.
    if (!Ok() || !Constante(b)) return;
    const Reel6 x = Valeur(b);
    if (x < min || x > max) Signale(code, ligne);
  }
  void NonNul(unsigned b, std::uint16_t code, std::uint8_t ligne) {
    // The comparison with zero is exact, so a tiny ratio such as 1e-9 is accepted.
    if (Ok() && Constante(b) && Valeur(b) == 0) Signale(code, ligne);
  }

  // The number of points of a curve or a locus: 20 to 1000, else 557; its point run.
  void NombrePoints(unsigned b, std::uint8_t ligne) {
    Entier(b, 20, 1000, schema::kDecoupage, ligne);
    // A constant count gives the exact run, so 200 reserves 200 points. A variable count reserves
    // 1000, the largest count allowed, since its value may change later; the same 1000 is stored
    // after an error.
    r().entree.nbPointsLieu =
        Ok() && Constante(b) ? static_cast<std::uint16_t>(Arrondi(Valeur(b))) : std::uint16_t{1000};
  }

  void EnDegres() { ModifieEtatObjet(etat::kEnDegres, true, r().entree); }

  // The matrix rows of a transformation in values 2-4, 6-8, 10-12.
  void Matrice(Reel6 diagonale) {
    // The rows are four values apart, which puts the diagonal at 2, 7 and 12 and leaves 5, 9 and
    // 13 unwritten. Matrice(1) gives the identity used by translations, Matrice(-1) its opposite,
    // used by the central symmetry.
    for (unsigned k : {3u, 4u, 6u, 8u, 10u, 11u}) r().reels[k] = 0;
    for (unsigned k : {2u, 7u, 12u}) r().reels[k] = diagonale;
  }
  void HorsDiagonaleNulle() {
    // The diagonal is left alone, for the homotheties, where it depends on the ratio.
    for (unsigned k : {3u, 4u, 6u, 8u, 10u, 11u}) r().reels[k] = 0;
  }

 private:
  TLectureDonnees lecture_;
};

std::string NomEcrit(const TFigure& f, TNumeroObjet n) { return CoupeNom(LitNomEcrit(n, f)); }

bool EstDans(const TListeNumeros& liste, unsigned debut, unsigned fin, TNumeroObjet n) {
  // Places count from 1 and both ends are included. A range whose end lies before its start is
  // empty and gives false.
  for (unsigned i = debut; i <= fin; ++i)
    if (liste[i] == n) return true;
  return false;
}

// Iteration command (100): the objects to reproduce, the objects replaced and their
// replacements, each list checked against the others.
void LitCreationIterative(Schema& s) {
  TFigure& f = s.f();
  TCreationRequest& r = s.r();
  s.Donnee('Q');
  if (!s.Ok()) return;
  // The three lists are read one after another into r.liste, and their lengths are found by
  // subtraction. With 3 objects to reproduce, 2 replaced and 2 replacements, they fill places 1-3,
  // 4-5 and 6-7, and the first pair is liste[4] with liste[6].
  const unsigned n1 = r.liste.nombre;
  for (unsigned i = 1; i <= n1; ++i) {
    const std::uint8_t g = f.EntreesObjets[r.liste[i]].genre;
    if (g == genres::kAffichage || g == genres::kCommande) return s.Signale(schema::kAffichageReproduit, 1);
  }
  // The length of the first list is stored in the entry because the joined list does not show
  // where it ends. The other two must be equal, so their length follows: (7 - 3) / 2 = 2.
  r.entree.minuterie = static_cast<std::uint16_t>(n1);
  s.Donnee('S');
  if (!s.Ok()) return;
  const unsigned n2 = r.liste.nombre - n1;
  for (unsigned i = n1 + 1; i <= n1 + n2; ++i)
    if (EstDans(r.liste, 1, n1, r.liste[i])) {
      ParametreMessage1.affecte(NomEcrit(f, r.liste[i]));
      return s.Signale(schema::kReproduitEtRemplace, 2);
    }
  // Each object to reproduce must depend on another one to reproduce or on a replaced one,
  // otherwise repeating it would change nothing. The union of all those antecedents then shows
  // which replaced objects serve no purpose.
  TEnsemble tous;
  for (unsigned i = 1; i <= n1 + n2; ++i) tous.set(r.liste[i]);
  TEnsemble utilises;
  for (unsigned i = 1; i <= n1; ++i) {
    const TEnsemble a = CalculeAntecedents(f, r.liste[i]);
    if ((a & tous).none()) {
      ParametreMessage1.affecte(NomEcrit(f, r.liste[i]));
      return s.Signale(schema::kDefinitionSansObjet, 1);
    }
    utilises |= a;
  }
  for (unsigned i = n1 + 1; i <= n1 + n2; ++i)
    if (!utilises.test(r.liste[i])) {
      ParametreMessage1.affecte(NomEcrit(f, r.liste[i]));
      return s.Signale(schema::kRemplaceInutilise, 2);
    }
  s.Donnee('S');
  if (!s.Ok()) return;
  const unsigned n3 = r.liste.nombre - n1 - n2;
  if (n2 == 0 || n3 == 0 || n2 != n3) return s.Signale(schema::kListesInegales, 3);
  for (unsigned i = 1; i <= n2; ++i) {
    const TNumeroObjet remplace = r.liste[n1 + i];
    const TNumeroObjet remplacant = r.liste[n1 + n2 + i];
    const std::uint8_t ga = f.EntreesObjets[remplace].genre;
    const std::uint8_t gb = f.EntreesObjets[remplacant].genre;
    // The kind of the replaced object goes first and that of its replacement second. The message
    // names them the other way round: the replacement is parameter 1 and the replaced object
    // parameter 2.
    if (!GenresCompatibles(ga, gb)) {
      std::string a = LitNomObjet(remplacant, f);
      AjouteNomDeGenre(a, gb);
      std::string b = LitNomObjet(remplace, f);
      AjouteNomDeGenre(b, ga);
      ParametreMessage1.affecte(a);
      ParametreMessage2.affecte(b);
      return s.Signale(schema::kRemplacement, 2);
    }
  }
  for (unsigned i = n1 + n2 + 1; i <= n1 + n2 + n3; ++i)
    if (!EstDans(r.liste, 1, n1, r.liste[i])) return s.Signale(schema::kRemplacantsHorsListe, 3);
  s.Touche();
}

// Memorised positions (105): the present values of the free parameters of each object.
void LitPositionMemorisee(Schema& s) {
  TFigure& f = s.f();
  TCreationRequest& r = s.r();
  s.Donnee('R');
  // Cleared before the check, so a failed read leaves a count of 0.
  r.entree.nbReels = 0;
  if (!s.Ok()) return;
  for (unsigned i = 1; i <= r.liste.nombre; ++i) {
    const TNumeroObjet n = r.liste[i];
    const TValeursMobiles v = ValeursMobiles(f.EntreesObjets[n].construction);
    if (v.nombre == 0) {
      ParametreMessage1.affecte(CoupeNom(LitNomAffiche(n, f)));
      return s.Signale(schema::kPasLibre, 1);
    }
    // The values of all objects are packed end to end from place 1, in list order. An object with
    // three free values followed by one with a single value fills places 1-3 and 4, so reading
    // them back needs the same order and the same counts. The test against kReelsRequete keeps the
    // writes within the request's capacity.
    for (unsigned k = v.premiere; k < v.premiere + v.nombre; ++k)
      if (r.entree.nbReels < kReelsRequete) r.reels[++r.entree.nbReels] = LitReelObjet(k, n, f);
  }
  s.Touche();
}

// Random assignment (106): only free objects moving over an interval or a bounded set.
void VerifieAffectationAleatoire(Schema& s) {
  if (!s.Ok()) return;
  const TCreationRequest& r = s.r();
  for (unsigned i = 1; i <= r.liste.nombre; ++i) {
    // Objects that range without bounds, such as a free point on a line or in a plane, fall to the
    // default case. The first one met is named in the message and ends the check.
    switch (s.f().EntreesObjets[r.liste[i]].construction) {
      case kPointLibreSurSegment:
      case kPointLibreSurCercle:
      case kPointLibreSurArc:
      case kEntierLibreIntervalle:
      case kReelLibreIntervalle:
      case kPointLibreDansPolygone:
      case kPointLibreSurSphere: continue;
      default:
        ParametreMessage1.affecte(CoupeNom(LitNomObjet(r.liste[i], s.f())));
        s.r().resultat = schema::kAffectationAleatoire;
        return;
    }
  }
}

// The definition of a sequence (149-151), after its first index and first terms.
void LitDefinitionSuite(Schema& s) {
  if (!s.Ok()) return;
  TFigure& f = s.f();
  TCreationRequest& r = s.r();
  // The name datum follows the definition; the length unit of the variant may follow it.
  const std::string_view reste = r.donnees.texte();
  // The name has to be known before the definition is read, because the terms in it are written
  // with that letter. In "u(n)=2n;u;cm" the definition ends at the first semicolon and the name is
  // "u"; nothing is consumed yet.
  const std::size_t apresDefinition = reste.find(';');
  std::string_view nom =
      apresDefinition == std::string_view::npos ? std::string_view{} : reste.substr(apresDefinition + 1);
  nom = nom.substr(0, nom.find(';'));
  // Copied out now, because nom is a view into the request's data, which DonneeDirecte rewrites
  // below.
  const char lettre = nom.size() == 1 ? nom[0] : '\0';
  // The letter n is refused as a name since it stands for the index in the definition.
  if (nom.size() != 1 || std::isalpha(static_cast<unsigned char>(lettre)) == 0 || lettre == 'n') {
    r.resultat = schema::kNomSuite;
    return;
  }
  // Blanks go first, so that "u(n - 1)" matches the exact texts searched for below.
  std::string definition = common::OteBlancs(s.DonneeDirecte());
  ParametreMessage1.affecte(definition);
  if (definition.empty()) r.resultat = lecture::kDonneeManquante;
  // A definition that comes from a text must carry its left side, which is then cut off:
  // "u(n)=u(n-1)+2" becomes "u(n-1)+2". Without depuisTexte the datum is compiled as it stands.
  if (s.Ok() && r.depuisTexte != 0) {
    const std::string debut = std::string(1, lettre) + "(n)=";
    if (definition.compare(0, debut.size(), debut) != 0) {
      ParametreMessage1.affecte(std::string(1, lettre));
      r.resultat = schema::kDebutDefinitionSuite;
    } else {
      definition.erase(0, debut.size());
    }
  }
  if (s.Ok()) {
    const unsigned code = r.codeConstruction;
    TCompiledExpression& e = r.expressions[2];
    // Expression 2 is rebuilt from nothing, with n as its first dummy letter. Expression 1 holds
    // the first index, and 3 and 4 the first terms of recurrent sequences.
    e = TCompiledExpression{};
    e.nbLettresMuettes = 1;
    e.lettresMuettes[0] = 'n';
    e.typesMuettes[0] = type_valeur::kNombre;
    e.typeVoulu = type_valeur::kNombre;
    e.contexte = r.niveauAcces;
    const std::string lettreTexte(1, lettre);
    // Each earlier term becomes a single token character declared as one more dummy letter, so the
    // compiler meets a plain variable instead of a call. Order 1 has two dummy letters and order 2
    // has three; for order 2, "u(n-1)+u(n-2)" turns into two tokens joined by a plus sign.
    if (code == kSuiteRecurrenteOrdre1 || code == kSuiteRecurrenteOrdre2) {
      e.lettresMuettes[e.nbLettresMuettes] = static_cast<char>(jeton::kTermePrecedent);
      e.typesMuettes[e.nbLettresMuettes++] = type_valeur::kNombre;
      common::RemplaceTexte(definition, lettreTexte + "(n-1)", std::string(1, static_cast<char>(jeton::kTermePrecedent)));
    }
    if (code == kSuiteRecurrenteOrdre2) {
      e.lettresMuettes[e.nbLettresMuettes] = static_cast<char>(jeton::kTermeAvantPrecedent);
      e.typesMuettes[e.nbLettresMuettes++] = type_valeur::kNombre;
      common::RemplaceTexte(definition, lettreTexte + "(n-2)",
                            std::string(1, static_cast<char>(jeton::kTermeAvantPrecedent)));
    }
    e.texte.affecte(definition);
    TEtatCompilateur& compilateur = EtatCompilateur();
    // The compiler state is shared, so it is saved whole and put back right after the compilation,
    // whether that succeeds or not. Otherwise the next expression would be compiled as part of
    // this sequence.
    const TEtatCompilateur avant = compilateur;
    if (code != kSuiteNonRecurrente) {
      compilateur.suiteConstruction = static_cast<std::uint8_t>(code);
      compilateur.suiteNom = lettre;
    }
    std::uint16_t erreur = 0;
    CompileExpression(f, e, false, erreur);
    compilateur = avant;
    // An error replaces whatever result was there, while a lesser non-zero code is kept just when
    // nothing has been recorded yet.
    if (EstErreur(erreur))
      r.resultat = erreur;
    else if (erreur != 0 && r.resultat == 0)
      r.resultat = erreur;
    if (!EstErreur(erreur)) {
      const std::string_view texte = e.texte.texte();
      // As many leading characters as there are dummy letters are dropped from the text: one, two
      // or three by the order of the sequence. Taking the smaller of the two lengths matters,
      // because substr throws when its start lies past the end.
      e.texte.affecte(texte.substr(texte.size() < e.nbLettresMuettes ? texte.size() : e.nbLettresMuettes));
      if (e.constante) r.reels[2] = e.constantes[0];
      // An expression in lengths makes LitFinDonnees demand a length unit unless one has been
      // read.
      if (e.metrique) r.uniteRequise = 1;
    }
  }
  AvanceLigneDialogue(s.lecture());
}

// The plane of an equation (61): the four values of the equation's sides in expressions 2-5,
// the equation itself in expression 1.
void LitEquationPlan(Schema& s) {
  if (!s.Ok()) return;
  TCreationRequest& r = s.r();
  const std::string datum = s.DonneeDirecte();
  TEquationPlan plan;
  if (datum.empty()) {
    r.resultat = lecture::kDonneeManquante;
  } else {
    std::uint16_t erreur = 0;
    AnalyseEquationPlan(s.f(), datum, r.niveauAcces, true, plan, erreur);
    if (EstErreur(erreur)) {
      r.resultat = erreur;
    } else {
      if (erreur != 0 && r.resultat == 0) r.resultat = erreur;
      r.expressions[1] = plan.relation;
      // Part k goes to expression 2 + k, and to value 5 + k if it is constant. The four parts thus
      // take expressions 2-5 and values 5-8, and one part in lengths is enough to require a unit.
      for (unsigned k = 0; k < 4; ++k) {
        r.expressions[2 + k] = plan.parties[k];
        if (plan.constantes[k]) r.reels[5 + k] = plan.valeurs[k];
        if (plan.parties[k].metrique) r.uniteRequise = 1;
      }
    }
  }
  AvanceLigneDialogue(s.lecture());
  const bool constantes = plan.constantes[0] && plan.constantes[1] && plan.constantes[2];
  // Three constant parts that all equal the fourth leave no coefficient. Values 3, 3, 3 and 3 are
  // refused, whereas 4, 3, 3 and 3 pass.
  if (s.Ok() && constantes && r.reels[5] == r.reels[8] && r.reels[6] == r.reels[8] && r.reels[7] == r.reels[8])
    s.Signale(schema::kCoefficientsNuls, 1);
}

// A vertex or hull list, taken straight off the data.
template <typename Lecteur>
void LitListeSommets(Schema& s, Lecteur lecteur) {
  if (!s.Ok()) return;
  TCreationRequest& r = s.r();
  const std::string datum = s.DonneeDirecte();
  // The reader fills a fresh list that replaces the request's list whole, so no earlier entry
  // survives. It writes its result code straight into the request.
  TListeNumeros liste;
  lecteur(s.f(), datum, r.niveauAcces, liste, r.resultat);
  r.liste = liste;
  AvanceLigneDialogue(s.lecture());
}

// The schema of each construction code, in the order of its phrase template's slots.
void LitSchema(Schema& s, unsigned code) {
  TFigure& f = s.f();
  TCreationRequest& r = s.r();
  const bool niveau0 = r.niveauAcces == 0;
  switch (code) {
    // Free points: the step, and a random start on the parent.
    case kPointLibreEspace: s.Pas("0.1", 4); break;  // coordinates in the tail
    case kPointLibreCoordonneesEntieres:
      s.Donnee('>', 1);
      // Each coordinate is drawn and rounded on its own: a draw of 0.75 gives 6 * 0.75 - 3 = 1.5,
      // hence 2.
      for (unsigned k : {4u, 5u, 6u}) r.reels[k] = Arrondi(6 * R() - 3);
      s.Pas("1", 7);
      break;
    case kPointLibreSurSegment:
      s.Donnee('Z', 1, 2);
      r.reels[4] = R();
      s.Pas("0.01", 5);
      break;
    case kPointLibreSurDemiDroite:
      s.Donnee('H', 1, 2);
      r.reels[4] = R();
      s.Pas("0.1", 5);
      break;
    case kPointLibreSurDroite:
      s.Donnee('7', 1, 2);
      r.reels[4] = R();
      s.Pas("0.1", 5);
      break;
    case kPointLibreSurCercle:
      s.Donnee('<', 1);
      s.Pas("0.01", 5);
      s.EnDegres();
      // The starting angle is in radians here: a draw of 0.25 gives -pi/2. The free point on a
      // sphere below stores degrees instead, where the same draw gives -90 and -45.
      r.reels[4] = (2 * R() - 1) * kPi;
      break;
    case kPointLibreSurArc:
      s.Donnee('=', 1);
      r.reels[4] = R();
      s.Pas("0.01", 5);
      s.EnDegres();
      break;
    case kPointLibreDansPlan:
      s.Donnee('B', 1);
      r.reels[4] = R();
      r.reels[5] = R();
      s.Pas("0.1", 6);
      break;
    case kPointLibreAbscisseEntiere:
      s.Donnee('K', 1, 2);
      r.reels[4] = Arrondi(3 * R() - 3);
      s.Pas("1", 5);
      break;
    case kPointLibreDansPolygone:
      s.Donnee('b', 1);
      s.Pas("0.01", 6);
      // Halving both draws keeps their sum at 1 or less for draws up to 1: 0.8 and 0.6 become 0.4
      // and 0.3.
      r.reels[4] = 0.5 * R();
      r.reels[5] = 0.5 * R();
      break;
    case kPointLibreSurSphere:
      s.Donnee('a', 1);
      s.Pas("1", 6);
      s.EnDegres();
      r.reels[4] = (2 * R() - 1) * 180;
      r.reels[5] = (2 * R() - 1) * 90;
      break;

    // Other points.
    case kPointCoordonnees:
      s.Donnee('>', 1);
      s.Donnee('?', 1, 4);
      s.Donnee('?', 2, 5);
      s.Donnee('?', 3, 6);
      break;
    case kPointCoordonneesDansPlan:
      s.Donnee('C', 1);
      s.Donnee('?', 1, 4);
      s.Donnee('?', 2, 5);
      break;
    case kPointAbscisseSurDroite:
      s.Donnee('K', 1, 2);
      s.Donnee('?', 1, 4);
      break;
    case kPointSurDemiDroiteADistance:
      s.Unite();
      s.Donnee('H', 1, 2);
      s.Donnee('N', 1, 4);
      break;
    case kIntersectionDeuxDroites:
      s.Donnee('7', 1, 2);
      s.Donnee('7', 3, 4);
      break;
    case kIntersectionDroiteCercle:
      s.Donnee('7', 1, 2);
      s.Donnee('<', 3);
      break;
    case kIntersectionDroiteCercleAutre:
      s.Donnee('7', 1, 2);
      s.Donnee('<', 3);
      s.Donnee('3', 4);
      break;
    case kIntersectionDeuxCercles:
      s.Donnee('<', 1);
      s.Donnee('<', 2);
      break;
    case kIntersectionDeuxCerclesAutre:
      s.Donnee('<', 1);
      s.Donnee('<', 2);
      s.Donnee('3', 3);
      break;
    case kIntersectionDroitePlan:
      s.Donnee('7', 1, 2);
      s.Donnee('B', 3);
      break;
    case kIntersectionDroiteSphere:
      s.Donnee('7', 1, 2);
      s.Donnee('a', 3);
      break;
    case kIntersectionDroiteSphereAutre:
      s.Donnee('7', 1, 2);
      s.Donnee('a', 3);
      s.Donnee('3', 4);
      break;
    case kMilieu: s.Donnee('Y', 1, 2); break;
    case kCentreGravite:
    case kCentreCercleInscrit:
    case kCentreCercleCirconscrit:
    case kOrthocentre: s.Donnee(';', 1, 2, 3); break;
    case kCentreCercle: s.Donnee('<', 1); break;
    case kBarycentre: LitListeBarycentre(s.lecture()); break;
    case kImageTranslationVecteur:
      s.Donnee('L', 1, 4);
      s.Donnee('3', 1);
      break;
    case kImageSymetrieAxiale:
    case kProjeteOrthogonalSurDroite:
      // The numbers are places in the list, not the order of reading. The line is read first into
      // places 2 and 3, and the point to transform comes last but takes place 1, as in the other
      // image constructions.
      s.Donnee('7', 2, 3);
      s.Donnee('3', 1);
      break;
    case kImageSymetrieCentrale:
      s.Donnee('3', 2);
      s.Donnee('3', 1);
      break;
    case kImageHomothetieRapport:
      s.Donnee('3', 2);
      s.Donnee('?', 1, 4);
      s.NonNul(1, schema::kRapportNul, 2);
      s.Donnee('3', 1);
      break;
    case kImageHomothetiePointImage:
      s.Donnee('3', 2);
      s.Donnee('3', 3);
      s.Donnee('3', 4);
      // Place 2 is the centre, 3 a point and 4 its image. A point that is the centre leaves the
      // ratio undefined, and an image that is the centre makes it 0. The test compares object
      // numbers, so distinct points that happen to coincide get through.
      if (s.Ok() && r.liste[2] == r.liste[3]) s.Signale(schema::kAntecedentCentre, 2);
      if (s.Ok() && r.liste[2] == r.liste[4]) s.Signale(schema::kRapportNul, 3);
      s.Donnee('3', 1);
      break;
    case kImageRotation:
      s.UniteAngle();
      s.Donnee('K', 2, 3);
      s.Donnee('?', 1, 4);
      s.Donnee('3', 1);
      break;
    case kImageParTransformation:
      s.Donnee('D', 2);
      s.Donnee('3', 1);
      break;
    case kImageSymetriePlane:
    case kProjeteOrthogonalSurPlan:
      s.Donnee('B', 2);
      s.Donnee('3', 1);
      break;
    case kImageTranslationPointImage:
      s.Donnee('3', 2);
      s.Donnee('3', 3);
      s.Donnee('3', 1);
      break;
    case kProjeteParallelementDroite:
      s.Donnee('B', 2);
      s.Donnee('7', 5, 6);
      s.Donnee('3', 1);
      break;

    // Lines and planes.
    case kDroiteDeuxPoints:
    case kDemiDroite:
    case kSegment: {
      // One object a pair of points: the whole data, no name, no dialog line.
      if (!s.Ok()) break;
      // Semicolons are restored first because the text is a single datum for the pair reader. The
      // data is emptied afterwards, and LitFinDonnees skips the name for these three codes.
      std::string donnees(r.donnees.texte());
      common::RetablitPointsVirgules(donnees);
      TListeNumeros paires;
      LitListeCouples(f, static_cast<std::uint8_t>(code), donnees, r.niveauAcces, paires, r.resultat);
      r.liste = paires;
      r.donnees.efface();
      break;
    }
    case kDroiteParallele:
    case kDroitePerpendiculaireDroite:
      s.Donnee('3', 3);
      s.Donnee('7', 1, 2);
      break;
    case kBissectrice: s.Donnee(':', 1, 2, 3); break;
    case kImageDroite:
      s.Donnee('7', 1, 2);
      s.Donnee('D', 3);
      break;
    case kDroitePointVecteur:
      s.Donnee('3', 1);
      s.Donnee('L', 1);
      break;
    case kDroitePerpendiculairePlan:
      s.Donnee('3', 4);
      s.Donnee('B', 1);
      break;
    case kDroiteMunieRepere:
      s.Donnee('3', 1);
      s.Donnee('L', 1);
      s.Donnee('?', 2, 10);
      s.Donnee('_', 3, 11);
      break;
    case kIntersectionDeuxPlans:
      s.Donnee('B', 1);
      s.Donnee('B', 4);
      break;
    case kDroiteNommeeDeuxPoints: s.Donnee('7', 1, 2); break;
    case kPlanMediateur: s.Donnee('Z', 1, 2); break;
    case kPlanEquation:
      s.Donnee('>', 1);
      LitEquationPlan(s);
      break;
    case kPlanParallelePlan:
      s.Donnee('3', 1);
      s.Donnee('B', 2);
      break;
    case kPlanPerpendiculaireDroite:
    case kPlanPointDroite:
      s.Donnee('3', 1);
      s.Donnee('7', 2, 3);
      break;
    case kPlanMuniRepere:
      s.Donnee('3', 1);
      s.Donnee('L', 1);
      s.Donnee('L', 2);
      break;
    case kPlanParalleleDeuxDroites:
      s.Donnee('3', 1);
      s.Donnee('7', 2, 3);
      s.Donnee('7', 4, 5);
      break;
    case kPlanNommeTroisPoints: s.Donnee(';', 1, 2, 3); break;
    case kPlanDeuxDroites:
      s.Donnee('7', 1, 2);
      s.Donnee('7', 3, 4);
      break;

    // Circles, arcs, curves and loci.
    case kCerclePlanCentreRayon:
      s.Unite();
      s.Donnee('B', 1);
      s.Donnee('3', 4);
      s.Donnee('N', 1, 11);
      break;
    case kCerclePlanCentrePoint:
      s.Donnee('B', 1);
      s.Donnee('3', 4);
      s.Donnee('3', 5);
      break;
    case kCercleCirconscrit:
    case kCercleInscrit: s.Donnee(';', 1, 2, 3); break;
    case kCercleAxePoint:
      s.Donnee('7', 1, 2);
      s.Donnee('3', 3);
      break;
    case kArcDeCercle:
      s.Donnee('K', 1, 2);
      s.Donnee('3', 3);
      s.Donnee('3', 4);
      break;
    case kSectionSpherePlan:
      s.Donnee('a', 1);
      s.Donnee('B', 2);
      break;
    case kIntersectionDeuxSpheres:
      s.Donnee('a', 1);
      s.Donnee('a', 2);
      break;
    case kGrapheFonction:
      s.Donnee('C', 1);
      s.Donnee('P', 4, 5);
      s.Donnee('_', 1, 3);
      s.Donnee('?', 3, 1);
      s.NombrePoints(3, 3);
      break;
    case kCourbeParametree:
      s.Donnee('>', 1);
      s.Donnee('M', 4, 5);
      s.Donnee('P', 4, 5);
      s.Donnee('P', 5, 6);
      s.Donnee('P', 6, 7);
      s.Donnee('_', 1, 3);
      s.Donnee('?', 3, 1);
      s.NombrePoints(3, 5);
      break;
    case kLieuPoint:
      s.Donnee('I', 2);
      s.Donnee('3', 1);
      s.Donnee('?', 1, 1);
      s.NombrePoints(1, 3);
      // The check on Ok must come first, since liste[2] indexes the object table and means nothing
      // after a failed read. A locus driven by a free integer then gets its own style.
      if (s.Ok() && f.EntreesObjets[r.liste[2]].construction == kEntierLibreIntervalle)
        AppliqueCodeStyle(25, r.entree.style);
      break;

    // Polygons, polyhedra and solids.
    case kPolygoneSommets: LitListeSommets(s, LitSommetsPolygone); break;
    case kPolyedreSommets: LitListeSommets(s, LitSommetsPolyedre); break;
    case kEnveloppeConvexePolyedre:
    case kEnveloppeConvexePolygone: {
      const bool polygone = code == kEnveloppeConvexePolygone;
      // LitListePointsEtObjets needs one argument more than the reader that LitListeSommets calls,
      // so the lambda captures the choice between polygon and polyhedron and passes it on.
      LitListeSommets(s, [polygone](const TFigure& fig, std::string_view texte, std::uint8_t niveau,
                                    TListeNumeros& liste, std::uint16_t& resultat) {
        LitListePointsEtObjets(fig, texte, polygone, niveau, liste, resultat);
      });
      break;
    }
    case kSectionPolyedrePlan:
      s.Donnee('F', 1);
      s.Donnee('B', 2);
      break;
    case kImagePolyedre:
      s.Donnee('F', 1);
      s.Donnee('D', 2);
      break;
    case kImagePolygone:
      s.Donnee('b', 1);
      s.Donnee('D', 2);
      break;
    case kIntersectionPolyedreDemiEspace:
      s.Donnee('B', 1);
      s.Donnee('3', 4);
      s.Donnee('F', 5);
      break;
    case kCalotteSpherique:
      s.Donnee('B', 1);
      s.Donnee('3', 4);
      s.Donnee('a', 5);
      break;
    case kIntersectionDeuxPolyedres:
      s.Donnee('F', 1);
      s.Donnee('F', 2);
      break;
    case kPatronPolyedre:
      s.Donnee('F', 1);
      s.Donnee('?', 1, 1);
      s.Borne(1, 0, 1, schema::kValeurIncorrecte, 2);
      break;
    case kPolygoneRegulier:
      s.Donnee('7', 1, 2);
      s.Donnee('3', 3);
      s.Donnee('?', 1, 1);
      s.Entier(1, 3, 40, schema::kNombreSommets, 3);
      break;
    case kPrismeRegulier:
    case kPyramideReguliere:
      s.Unite();
      s.Donnee('K', 1, 2);
      s.Donnee('N', 1, 1);
      s.Donnee('3', 3);
      s.Donnee('?', 2, 2);
      s.Entier(2, 3, 40, schema::kNombreSommets, 4);
      break;
    case kSphere:
      s.Unite();
      s.Donnee('3', 1);
      s.Donnee('N', 1, 5);
      break;
    case kCylindre:
      s.Unite();
      s.Donnee('Z', 1, 2);
      s.Donnee('N', 1, 1);
      break;
    case kCone:
      s.Unite();
      s.Donnee('3', 1);
      s.Donnee('3', 2);
      s.Donnee('N', 1, 1);
      break;
    case kTroncDeCone:
      s.Unite();
      s.Donnee('3', 1);
      s.Donnee('N', 1, 1);
      s.Donnee('3', 2);
      s.Donnee('N', 2, 2);
      break;

    // Transformations: the rows of the matrix that the reader presets.
    case kTranslationVecteur:
      s.Donnee('L', 1);
      s.Matrice(1);
      break;
    case kTranslationPointImage:
      s.Donnee('3', 1);
      s.Donnee('3', 2);
      s.Matrice(1);
      break;
    case kSymetrieCentrale:
      s.Donnee('3', 1);
      s.Matrice(-1);
      break;
    case kSymetrieAxiale: s.Donnee('7', 1, 2); break;
    case kSymetriePlan: s.Donnee('B', 1); break;
    case kRotationAxeAngle:
      s.UniteAngle();
      s.Donnee('K', 1, 2);
      s.Donnee('?', 1, 13);
      break;
    case kRotationAxeDeuxPoints:
      s.Donnee('K', 1, 2);
      s.Donnee('3', 3);
      s.Donnee('3', 4);
      break;
    case kHomothetieRapport:
      s.Donnee('3', 1);
      s.HorsDiagonaleNulle();
      s.Donnee('?', 1, 2);
      // The ratio is read into value 2 and copied along the diagonal, so a ratio of 3 gives the
      // rows 3 0 0, 0 3 0 and 0 0 3. The copies must follow the read.
      r.reels[7] = r.reels[2];
      r.reels[12] = r.reels[2];
      s.NonNul(1, schema::kRapportNul, 2);
      break;
    case kHomothetiePointImage:
      s.Donnee('3', 1);
      s.Donnee('3', 2);
      s.Donnee('3', 3);
      // The ratio depends on where the three points lie, so the diagonal is not filled in here.
      s.HorsDiagonaleNulle();
      if (s.Ok() && r.liste[1] == r.liste[2]) s.Signale(schema::kAntecedentCentre, 2);
      if (s.Ok() && r.liste[1] == r.liste[3]) s.Signale(schema::kRapportNul, 3);
      break;
    case kComposeeTransformations:
      s.Donnee('D', 1);
      s.Donnee('D', 2);
      break;

    // Numbers, vectors, frames and measures.
    case kEntierLibreIntervalle:
      s.Donnee('_', 1, 2);
      // The step takes expression 3, not the default 1, because the interval just read starts at
      // expression 1 and would be overwritten.
      s.Pas("1", 5, 3);
      r.reels[1] = 0;
      r.reels[4] = niveau0 ? tirages.g1 : R();
      break;
    case kReelLibreIntervalle:
      s.Donnee('_', 1, 2);
      s.Pas("0.1", 5, 3);
      r.reels[4] = niveau0 ? tirages.g1 : R();
      break;
    case kEntierLibre:
      s.Pas("1", 2);
      // At level 0 the stored draw is taken as the value itself, rounded, so 4 gives 4. At other
      // levels a fresh draw is scaled first: 0.75 gives 10 * 0.75 - 5 = 2.5, hence 3.
      r.reels[1] = niveau0 ? ArronditBorne(tirages.g1) : Arrondi(10 * R() - 5);
      break;
    case kReelLibre:
      s.Pas("0.1", 2);
      r.reels[1] = niveau0 ? tirages.g1 : 5 * R() - 5;
      break;
    case kCalculAlgebrique: s.Donnee('?', 1, 1); break;
    case kFonctionNumerique:
      s.Donnee('M', 1);
      s.Donnee('P', 1, 1);
      break;
    case kSuiteNonRecurrente:
      s.Donnee('?', 1, 1);
      s.Entier(1, 0, 30000, schema::kIndicesSuite, 1);
      LitDefinitionSuite(s);
      break;
    case kSuiteRecurrenteOrdre1:
      s.Donnee('?', 1, 1);
      s.Entier(1, 0, 30000, schema::kIndicesSuite, 1);
      // The first term takes expression 3 and value 6, since LitDefinitionSuite writes expression
      // 2 and value 2.
      s.Donnee('?', 3, 6);
      LitDefinitionSuite(s);
      break;
    case kSuiteRecurrenteOrdre2:
      s.Donnee('?', 1, 1);
      s.Entier(1, 0, 30000, schema::kIndicesSuite, 1);
      s.Donnee('?', 3, 6);
      s.Donnee('?', 4, 7);
      LitDefinitionSuite(s);
      break;
    case kRepere:
      s.Donnee('3', 1);
      s.Donnee('L', 1);
      s.Donnee('L', 2);
      s.Donnee('L', 3);
      break;
    case kUniteLongueur:
    case kExpressionVectorielle: s.Donnee('L', 1); break;
    case kVecteurCoordonnees:
      s.Donnee('>', 1);
      s.Donnee('?', 1, 4);
      s.Donnee('?', 2, 5);
      s.Donnee('?', 3, 6);
      break;
    case kRayonCercle:
      s.Unite();
      s.Donnee('<', 1);
      break;
    case kAireTriangle:
      s.Unite();
      s.Donnee(';', 1, 2, 3);
      break;
    case kDistancePointPlan:
      s.Unite();
      s.Donnee('3', 1);
      s.Donnee('B', 2);
      break;
    case kDistancePointDroite:
      s.Unite();
      s.Donnee('3', 1);
      s.Donnee('7', 2, 3);
      break;
    case kAireConvexe:
      s.Unite();
      s.Donnee('d', 1);
      break;
    case kVolumeSolide:
      s.Unite();
      s.Donnee('c', 1);
      break;
    case kPerimetrePolygone:
      s.Unite();
      s.Donnee('b', 1);
      break;
    case kAbscisseSurDroite:
      s.Donnee('3', 1);
      s.Donnee('K', 2, 3);
      break;
    case kAngleGeometrique:
      s.UniteAngle();
      s.Donnee(':', 1, 2, 3);
      break;
    case kAbscissePoint:
    case kOrdonneePoint:
    case kCotePoint:
      s.Donnee('>', 1);
      s.Donnee('3', 2);
      break;
    case kAbscisseVecteur:
    case kOrdonneeVecteur:
    case kCoteVecteur:
      s.Donnee('>', 1);
      s.Donnee('L', 1);
      break;

    // Displays; their place comes in the tail.
    case kAffichageLongueurSegment:
      s.Unite();
      s.Donnee('Y', 1, 2);
      s.Donnee('?', 1, 3);
      s.Entier(1, 0, 6, schema::kValeurIncorrecte, 2);
      break;
    case kAffichageScalaire:
      s.Donnee('G', 1);
      s.Donnee('?', 1, 3);
      s.Entier(1, 0, 6, schema::kValeurIncorrecte, 2);
      break;
    case kAffichageCoordonnees:
      s.Donnee('>', 1);
      s.Donnee('3', 2);
      s.Donnee('?', 1, 3);
      s.Entier(1, 0, 6, schema::kValeurIncorrecte, 2);
      break;
    case kAffichageEquationPlan:
      s.Donnee('>', 1);
      s.Donnee('B', 2);
      s.Donnee('?', 1, 3);
      s.Entier(1, 0, 6, schema::kValeurIncorrecte, 2);
      break;
    case kTexte: s.Donnee('e'); break;

    // Commands; the key is the slot before the name.
    case kRepetitionCommandes:
      s.Donnee(']');
      s.Donnee('?', 1, 1);
      s.Entier(1, 1, 100000000, schema::kValeurIncorrecte, 2);
      s.Donnee('?', 2, 2);
      s.Entier(2, 50, 60000, schema::kValeurIncorrecte, 3);
      s.Touche();
      break;
    case kRotationAbsolue:
      s.UniteAngle();
      s.Donnee('?', 1, 5);
      s.Donnee('?', 2, 6);
      s.Donnee('?', 3, 7);
      s.Donnee('?', 4, 8);
      s.Touche();
      break;
    case kRotationRelative:
      s.UniteAngle();
      s.Donnee('L', 1, 1);
      s.Donnee('?', 2, 5);
      s.Touche();
      break;
    case kVueMemorisee:
      // No datum describes the view: the three rotations the figure has at this moment are copied,
      // and just the key is read.
      r.reels[1] = f.vue.rotationVerticale;
      r.reels[2] = f.vue.rotationHorizontale;
      r.reels[3] = f.vue.rotationFrontale;
      s.Touche();
      break;
    case kVueDeFacePlan:
      s.Donnee('B', 1);
      s.Donnee('?', 1, 4);
      // The last argument refuses a variable expression too, which the other integer checks here
      // let through.
      s.Entier(1, 1, 50, schema::kValeurIncorrecte, 2, true);
      s.Touche();
      break;
    case kProjectionObliqueParametree:
      s.Donnee('?', 1, 1);
      s.Borne(1, -2, 2, schema::kValeurIncorrecte, 1);
      s.Donnee('?', 2, 2);
      s.Borne(2, -2, 2, schema::kValeurIncorrecte, 2);
      s.Touche();
      break;
    case kCreationIterative: LitCreationIterative(s); break;
    case kDessinEnBloc:
    case kDessinParEtapes:
      s.Donnee('\\');
      s.Touche();
      break;
    case kTrace:
    case kTraceALaDemande:
      s.Donnee('[');
      s.Touche();
      break;
    case kAffectationsCalculees:
      s.Donnee('W');
      LitValeursAffectees(s.lecture());
      s.Touche();
      // Both counts come from the number of expressions, so they are set after LitValeursAffectees
      // has read the assigned values.
      r.entree.nbParametres = r.nbExpressions;
      r.entree.nbReels = r.nbExpressions;
      break;
    case kAffectationsMemorisees: LitPositionMemorisee(s); break;
    case kAffectationsAleatoires:
      s.Donnee('W');
      s.Touche();
      VerifieAffectationAleatoire(s);
      break;
    case kSelectionPilotage:
      s.Donnee('V', 1);
      s.Touche();
      break;
    case kSortieModeTrace: s.Touche(); break;

    // The keyboard step of the active free object.
    case kParametresPilotage: {
      s.Donnee('?', 1, 1);
      if (!s.Ok() || !s.Constante(1)) break;
      const Reel6 pas = s.Valeur(1);
      // This is the construction of the object being driven, while code is kParametresPilotage. A
      // step of 0.5 suits a free real number but is refused for a free integer, and a step of 0 or
      // less is refused for every object. A variable step has left the case before these tests.
      const std::uint8_t c = r.entree.construction;
      if (pas <= 0)
        s.Signale(schema::kPasPositif, 1);
      else if ((c == kPointLibreCoordonneesEntieres || c == kEntierLibreIntervalle || c == kPointLibreAbscisseEntiere ||
                c == kEntierLibre) &&
               !EstEntier(pas))
        s.Signale(schema::kPasEntier, 1);
      break;
    }
    default: r.resultat = lecture::kDonneeIncorrecte; break;
  }
}

// After the schema: the name, a length unit when one is needed, and the starting place of
// free points in space and of displays.
void LitFinDonnees(Schema& s, unsigned code) {
  TFigure& f = s.f();
  TCreationRequest& r = s.r();
  // The object's kind serves as the datum type of its name. The three pair constructions have
  // already used up their data, and a keyboard step creates no object to name.
  if (code != kDroiteDeuxPoints && code != kDemiDroite && code != kSegment && code != kParametresPilotage)
    s.Donnee(r.entree.genre);
  // This check needs both the text and the name, so it can't be made inside the schema.
  if (code == kTexte && s.Ok())
    if (const std::uint16_t e = ControleTexteApresNom(r.nomNouvelObjet.texte(), r.texteAffichage.texte()); e != 0)
      s.Signale(e, 1);

  // Reached when an expression turned out to be in lengths and the schema had no unit slot. If
  // EstSansUniteAccessible holds, no datum is read; otherwise one more is taken, and any failure
  // there is reported as a missing unit.
  if (s.SansErreur() && r.uniteRequise != 0 && r.uniteLue == 0) {
    if (EstSansUniteAccessible(f)) {
      r.entree.unite = 2;
    } else {
      s.Donnee('A');
      if (!s.Ok()) r.resultat = schema::kUniteNecessaire;
    }
  }

  const bool redefinition = r.numeroObjet >= kPremierObjetUtilisateur && r.numeroObjet <= f.nbObjets;
  if (code == kPointLibreEspace && s.SansErreur()) {
    // A redefined point that is valid keeps its present coordinates. One that is not valid has
    // none worth keeping and is placed like a new point.
    if (redefinition && f.EntreesObjets[r.numeroObjet].nonvalide == 0) {
      for (unsigned k = 1; k <= 3; ++k) r.reels[k] = LitReelObjet(k, r.numeroObjet, f);
    } else if (!(std::fabs(f.vue.uxyzFenetre) > 0)) {
      // A screen unit of 0 would put the point at infinity.
      ParametreMessage1.affecte(common::ChaineDeReel(f.vue.uxyzFenetre));
      r.resultat = schema::kValeurIncorrecte;
    } else {
      // Dividing by the screen unit keeps the point within 0.4 of the origin on each axis once
      // scaled: with a unit of 2, a draw of 0.75 gives 0.5 * 0.4 / 2 = 0.1.
      for (unsigned k = 1; k <= 3; ++k) r.reels[k] = (2 * R() - 1) * 0.4 / f.vue.uxyzFenetre;
    }
  }

  // The order of the conditions matters: the question about grouping comes last, so it is put just
  // for a level 4 command whose key is already in use. A refusal becomes the result.
  if (r.entree.genre == genres::kCommande && s.SansErreur() && r.niveauAcces == 4 &&
      ToucheDejaUtilisee(f, LitToucheCommande(r.entree), r.numeroObjet) && !DemandeGroupementCommandes())
    r.resultat = lecture::kRefuse;

  if (r.entree.genre == genres::kAffichage && s.SansErreur()) {
    if (r.niveauAcces == 0) {
      r.reels[1] = tirages.g1;
      // A height of 0 is tested before the redefinition, so even a redefined display then goes to
      // 2, 1. Otherwise it keeps its place, and a new display gets a random abscissa from the
      // width less 100, plus 2.
      r.reels[2] = tirages.g2;
    } else if (f.hauteurAffichages == 0) {
      r.reels[1] = 2;
      r.reels[2] = 1;
    } else if (redefinition) {
      r.reels[1] = LitReelObjet1(r.numeroObjet, f);
      r.reels[2] = LitReelObjet2(r.numeroObjet, f);
    } else {
      r.reels[1] = common::EntierAleatoire(f.largeurLogique - 100) + 2;
      r.reels[2] = 1;
    }
  }
}

}  // namespace

// The reference is writable, so a caller can set the draws before a request at level 0.
TTiragesDemandes& TiragesDemandes() { return tirages; }

void LitDonneesConstruction(TFigure& figure, TCreationRequest& requete, TLignesDialogue* dialogue) {
  if (dialogue != nullptr) dialogue->ligneLue = dialogue->premiereLigneLue;
  // Must be cleared before the schema runs, because its helpers stop on an error left in the
  // result.
  requete.resultat = 0;
  if (requete.niveauAcces != 0) {
    tirages.g1 = R();
    tirages.g2 = R();
  }
  Schema s(figure, requete, dialogue);
  LitSchema(s, requete.codeConstruction);
  // Called even when the schema has failed; the steps after the name check the result themselves.
  LitFinDonnees(s, requete.codeConstruction);
}

}  // namespace trigonel
