/*
 * Checks that a figure's object table and the shared tables behind it agree while objects are
 * moved, reordered, released or renumbered and while parameter slots are filled and emptied. An
 * object entry holds only the start and length of its runs in those tables, so a change to one
 * object can shift the runs and numbers of others. The tests therefore take a dump by names or a
 * full copy first, apply one operation, and compare. A dump by names survives renumbering, which
 * lets the same text serve before and after. VerifieRemplissage then adds up the run lengths and
 * compares them with the fill marks. The last test covers small helpers for displays, unit
 * parameters and window messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compute/expression_compiler.h"
#include "definition_fixture.h"
#include "record/datum_messages.h"
#include "language/object_order.h"
#include "platform/window.h"

namespace trigonel {
namespace {

using namespace constructions;
using test::AjouteParametre;
using test::DumpParNoms;
using test::FigureDeTest;
using test::FigureDonnees;
using test::Param1;
using test::Param2;
namespace fx = test::fx;

// Every object comes after its antecedents.
bool EstOrdonnee(const TFigure& f) {
  // Built-in objects are skipped; in the figures built below, user objects start at number 14.
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
    const TEnsemble a = CalculeAntecedents(f, static_cast<TNumeroObjet>(i));
    // The scan starts at x = i and not i + 1, so an object that is its own antecedent also counts
    // as out of order.
    for (unsigned x = i; x < a.size(); ++x)
      if (a.test(x)) return false;
  }
  return true;
}

// The user objects' runs fill each table exactly up to its fill mark.
void VerifieRemplissage(const TFigure& f) {
  // The sums start from the marks of a figure without user objects: 88 reals and 30 name
  // characters are already taken there, and the other tables are empty.
  unsigned reels = 88, noms = 30, parents = 0, creneaux = 0, points = 0, constantes = 0, references = 0, code = 0;
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
    const TObjectEntry& e = f.EntreesObjets[i];
    reels += e.nbReels;
    noms += e.longueurNom;
    parents += e.nbParents;
    creneaux += e.nbParametres;
    points += e.nbPointsLieu;
  }
  // Constants, text and code belong to slots and not directly to objects, so they are added up
  // over the slots, which are numbered from 1.
  for (unsigned k = 1; k <= f.dernierCreneau; ++k) {
    constantes += f.CreneauxParametres[k].nbConstantes;
    references += f.CreneauxParametres[k].longueurReference;
    code += f.CreneauxParametres[k].longueurCode;
  }
  EXPECT_EQ(f.dernierReel, reels);
  EXPECT_EQ(f.dernierCaractereNom, noms);
  EXPECT_EQ(f.dernierParent, parents);
  EXPECT_EQ(f.dernierCreneau, creneaux);
  EXPECT_EQ(f.dernierPointLieu, points);
  EXPECT_EQ(f.derniereConstante, constantes);
  EXPECT_EQ(f.derniereReference, references);
  EXPECT_EQ(f.dernierOctetCode, code);
}

// Deleting an object as the deletion of sets does: its runs released, every reference
// renumbered, the entries above moving down.
void Supprime(TFigure& f, TNumeroObjet n) {
  // The release comes first, while entry n still says where its runs start and how long they are.
  // The references are renumbered next, and only then do the entries move.
  LibereDonneesObjet(f, n);
  TRenumerotation nouveau;
  // The map goes from old number to new. With n = 16, object 15 stays 15, 16 becomes 0, which
  // stands for no object, and 17 becomes 16.
  for (unsigned x = 0; x < nouveau.size(); ++x)
    nouveau[x] = x == n ? 0 : static_cast<TNumeroObjet>(x > n ? x - 1 : x);
  RenumeroteReferences(f, nouveau);
  for (unsigned x = n; x < f.nbObjets; ++x) f.EntreesObjets[x] = f.EntreesObjets[x + 1];
  // After the shift the last entry exists twice. The upper copy is cleared before the count drops,
  // since nbObjets still indexes it here.
  f.EntreesObjets[f.nbObjets] = TObjectEntry{};
  --f.nbObjets;
}

// The dump of a figure without one of its objects.
std::string SansLigne(std::string dump, const std::string& debut) {
  // The newline before and the space after make this match a whole name at the start of a line, so
  // looking for A does not stop at AC. A dump without that name is returned unchanged.
  const std::size_t p = dump.find("\n" + debut + " ");
  if (p == std::string::npos) return dump;
  // The length runs from the character after p up to and including the line's own newline, so no
  // blank line remains.
  dump.erase(p + 1, dump.find('\n', p + 1) - p);
  const std::size_t fin = dump.find('\n');
  // Seven characters skip "objets " in the header. A header "objets 12" is rebuilt as "objets 11",
  // to match a figure that has lost one object.
  const int nombre = std::stoi(dump.substr(7, fin - 7));
  return "objets " + std::to_string(nombre - 1) + dump.substr(fin);
}

// Every kind of stored reference to a few objects.
class FigureReferences : public FigureDonnees {
 public:
  // Sets references held outside the parent table: in parameter slots, in entry fields, and in the
  // figure's own fields. A move or deletion that forgets one of them shows up as a changed dump or
  // a failed check.
  FigureReferences() {
    TFigure& f = **this;
    AjouteParametre(f, fx::Co, "AC", {fx::A, fx::C}, {2.5});
    AjouteParametre(f, fx::Co, "B", {fx::B});
    f.EntreesObjets[fx::m].collage = fx::E;
    f.EntreesObjets[fx::D].collage = fx::H;
    f.EntreesObjets[fx::c].convexe = fx::S;
    f.EntreesObjets[fx::S].unite = fx::Un;
    f.objetPilote = fx::m;
    f.objetRedefini = fx::C;
    f.uniteParDefaut = fx::Un;
    f.repereParDefaut = fx::R1;
    f.planFace = {fx::A, fx::B, fx::C};
    // Unused places of a plane hold 0, which has to stay 0 when objects are renumbered.
    f.planIsole = {fx::P, 0, 0};
    f.selectionTrace.set(fx::A);
    f.selectionTrace.set(fx::c);
    f.selectionTrace.set(fx::Co);
  }
};

TEST(ObjectOrder, MovesKeepEveryReferenceOnItsObject) {
  // Moves as the reordering makes them: no object from n to j is built on n.
  const std::pair<TNumeroObjet, TNumeroObjet> deplacements[] = {
      {fx::E, fx::H}, {fx::D, fx::dr}, {fx::Un, fx::Co}, {fx::S, fx::R1}, {fx::d, fx::Co}, {fx::c, fx::m}, {fx::F, fx::Co}};
  for (auto [n, j] : deplacements) {
    // A new figure for each pair keeps the moves independent; the fx numbers would no longer fit
    // after a first move.
    FigureReferences f;
    const std::string avant = DumpParNoms(*f);
    const std::string nom = LitNomEcrit(n, *f);
    DeplaceObjet(*f, n, j);
    // Only numbers change in a move, so the text by names has to be identical, collages, planes
    // and trace selection included where the dump shows them.
    EXPECT_EQ(DumpParNoms(*f), avant) << int(n) << " to " << int(j);
    // The object itself must have arrived at j, which an unchanged dump by names would not prove.
    EXPECT_EQ(LitNomEcrit(j, *f), nom);
    VerifieRemplissage(*f);
  }
}

TEST(ObjectOrder, ARedefinitionUsingLaterObjectsIsMovedAfterThem) {
  FigureReferences f;
  // A becomes the midpoint of B and C.
  TObjectEntry& a = f->EntreesObjets[fx::A];
  // The entry is edited in place, as a redefinition would leave it: A keeps its low number but now
  // depends on two objects with higher ones.
  a.construction = kMilieu;
  a.nbParents = 2;
  // The start index is read before the two increments below, so it points at B, and C follows it
  // directly. A parent run has to be contiguous.
  a.indiceParents = static_cast<std::uint16_t>(f->dernierParent + 1);
  f->ParentsObjets[++f->dernierParent] = fx::B;
  f->ParentsObjets[++f->dernierParent] = fx::C;
  // Makes sure the figure really is out of order; otherwise the reordering below would have
  // nothing to prove.
  EXPECT_FALSE(EstOrdonnee(*f));
  const std::string avant = DumpParNoms(*f);
  std::uint16_t resultat = 0;
  // False means success here, with resultat left at 0. The cycle tests below get true together
  // with an error code.
  EXPECT_FALSE(ReordonneObjets(*f, resultat));
  EXPECT_EQ(resultat, 0);
  EXPECT_TRUE(EstOrdonnee(*f));
  EXPECT_EQ(DumpParNoms(*f), avant);
  // A has a new number now, so it is looked up by name. The checks that follow use it to show that
  // the trace selection, the face plane and the active object were renumbered too.
  const TNumeroObjet nouveauA = DonneNumeroObjetNomme("A", *f);
  EXPECT_GT(nouveauA, DonneNumeroObjetNomme("C", *f));
  EXPECT_TRUE(f->selectionTrace.test(nouveauA));
  EXPECT_EQ(f->planFace[0], nouveauA);
  EXPECT_EQ(LitNomObjet(f->objetPilote, *f), "m");
  // An ordered figure is left alone.
  const auto ordonnee = std::make_unique<TFigure>(*f);
  // A second run must change nothing. The comparison is on the tables themselves, since a dump by
  // names would not notice objects that had merely swapped places.
  EXPECT_FALSE(ReordonneObjets(*f, resultat));
  EXPECT_TRUE(test::MemesTables(*ordonnee, *f));
}

TEST(ObjectOrder, CyclesAreReported) {
  {
    // A uses B, B uses A.
    FigureDeTest f;
    // Numbers are given in order of creation from 14, so the parents 15 and 16 name B and C before
    // they exist. B in turn has parent 14, which closes the loop.
    f.Ajoute(genres::kPoint, kMilieu, "A", {0, 0, 0}, {15, 16});
    f.Ajoute(genres::kPoint, kMilieu, "B", {0, 0, 0}, {14, 16});
    f.Ajoute(genres::kPoint, kPointLibreEspace, "C", {0, 0, 0, 0.1});
    const std::string avant = DumpParNoms(*f);
    std::uint16_t resultat = 0;
    EXPECT_TRUE(ReordonneObjets(*f, resultat));
    EXPECT_EQ(resultat, lecture::kDefinitionsCroisees);
    // The two message parameters carry the names of the pair that depend on each other.
    EXPECT_EQ(Param1(), "B");
    EXPECT_EQ(Param2(), "A");
    // A refused reordering leaves the figure's contents as they were, even though the order cannot
    // be mended.
    EXPECT_EQ(DumpParNoms(*f), avant);
  }
  {
    // A's parameter names A.
    FigureDeTest f;
    f.Ajoute(genres::kPoint, kPointLibreEspace, "B", {0, 0, 0, 0.1});
    f.Ajoute(genres::kVecteur, kExpressionVectorielle, "u", {0, 0, 0});
    // Object 14 is B and 15 is u. The slot belongs to 15 and refers to 15, so u depends on itself
    // through a parameter and not through a parent. The message gives its written name, vec(u).
    AjouteParametre(*f, 15, "A", {15});
    std::uint16_t resultat = 0;
    EXPECT_TRUE(ReordonneObjets(*f, resultat));
    EXPECT_EQ(resultat, lecture::kDefiniParLuiMeme);
    EXPECT_EQ(Param1(), "vec(u)");
  }
  {
    // Three objects in a ring, with an unrelated one in between.
    FigureDeTest f;
    // A is 14, X 15, B 16 and C 17. A is built on C, C on B and B on A, so no two of them use each
    // other directly, yet the same error is expected as for a pair.
    f.Ajoute(genres::kPoint, kMilieu, "A", {0, 0, 0}, {17, 17});
    f.Ajoute(genres::kPoint, kPointLibreEspace, "X", {0, 0, 0, 0.1});
    f.Ajoute(genres::kPoint, kMilieu, "B", {0, 0, 0}, {14, 14});
    f.Ajoute(genres::kPoint, kMilieu, "C", {0, 0, 0}, {16, 16});
    const std::string avant = DumpParNoms(*f);
    std::uint16_t resultat = 0;
    EXPECT_TRUE(ReordonneObjets(*f, resultat));
    EXPECT_EQ(resultat, lecture::kDefinitionsCroisees);
    EXPECT_EQ(DumpParNoms(*f), avant);
    VerifieRemplissage(*f);
  }
}

// Objects owning runs in every table, parameters interleaved with their owners.
class FigureStockage : public FigureDeTest {
 public:
  // The calls number the objects 14 to 22: A, B, k, M, L, P2, N, T, g. The parent lists, slot
  // owners and collage below use these numbers, so inserting or reordering a call means changing
  // them all.
  FigureStockage() {
    TFigure& f = **this;
    Ajoute(genres::kPoint, kPointLibreEspace, "A", {0, 0, 0, 0.1});
    AjouteParametre(f, 14, "0.1", {});
    Ajoute(genres::kPoint, kPointLibreEspace, "B", {1, 0, 0, 0.1});
    AjouteParametre(f, 15, "0.2", {}, {0.2});
    Ajoute(genres::kReel, kCalculAlgebrique, "k", {3.5});
    AjouteParametre(f, 16, "AB+1.5", {14, 15}, {1.5, 7});
    Ajoute(genres::kPoint, kMilieu, "M", {0.5, 0, 0}, {14, 15});
    Ajoute(genres::kCourbe, kLieuPoint, "L", {0, 1}, {17, 14});
    AjouteParametre(f, 18, "100", {}, {100});
    f.EntreesObjets[18].nbPointsLieu = 3;
    // For a locus, minuterie is the index of its first point. It is taken before the loop raises
    // the mark, so L's three points occupy 1 to 3.
    f.EntreesObjets[18].minuterie = static_cast<std::uint16_t>(f.dernierPointLieu + 1);
    for (int p = 0; p < 3; ++p) (*f.PointsLieux)[++f.dernierPointLieu] = TLocusPoint{1, std::int16_t(p), 2, 3};
    Ajoute(genres::kPoint, kPointLibreEspace, "P2", {4, 4, 4, 0.1});
    Ajoute(genres::kPoint, kPointLibreEspace, "N", {2, 2, 2, 0.1});
    // N sticks to P2, a link that is neither a parent nor a parameter; deleting P2 has to clear
    // it.
    f.EntreesObjets[20].collage = 19;
    Ajoute(genres::kCommande, kTrace, "T");
    // With nbPointsLieu at 0 this value must survive unchanged when locus points are released,
    // although the same field is shifted for L and g.
    f.EntreesObjets[21].minuterie = 21;  // a timer id, not a run
    Ajoute(genres::kCourbe, kGrapheFonction, "g", {1, 2, 3, 4, 5}, {17, 16});
    AjouteParametre(f, 22, "k", {16}, {9});
    f.EntreesObjets[22].nbPointsLieu = 2;
    // The run of g starts at 4, behind the points of L, so releasing L forces this index down.
    f.EntreesObjets[22].minuterie = static_cast<std::uint16_t>(f.dernierPointLieu + 1);
    for (int p = 0; p < 2; ++p) (*f.PointsLieux)[++f.dernierPointLieu] = TLocusPoint{0, 9, std::int16_t(p), 9};
  }
};

std::string DumpPointsLieux(const TFigure& f) {
  std::string s;
  for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
    const TObjectEntry& e = f.EntreesObjets[i];
    s += LitNomObjet(static_cast<TNumeroObjet>(i), f) + ":";
    for (unsigned p = 0; p < e.nbPointsLieu; ++p) {
      // minuterie is used as an index only inside this loop, which does not run for an object
      // without points, such as T.
      const TLocusPoint& q = (*f.PointsLieux)[e.minuterie + p];
      s += " " + std::to_string(q.drapeaux) + "," + std::to_string(q.x) + "," + std::to_string(q.y);
    }
    s += "\n";
  }
  return s;
}

TEST(ObjectStorage, ReleasingAnObjectKeepsTheOthersIntact) {
  // Each object is released from a fresh figure, so runs are taken from the start, the middle and
  // the end of the tables.
  for (TNumeroObjet n = 14; n <= 22; ++n) {
    FigureStockage f;
    VerifieRemplissage(*f);
    const std::string nom = LitNomObjet(n, *f);
    const std::string avant = DumpParNoms(*f);
    const std::string lieuxAvant = DumpPointsLieux(*f);
    // The entry is copied by value because the release changes the one in the figure, and its old
    // lengths are needed afterwards.
    const TObjectEntry e = f->EntreesObjets[n];
    unsigned constantes = 0, references = 0, code = 0;
    // The entry knows only its slots. What they hold in constants, text and code must be added up
    // before the release empties them.
    for (unsigned p = 0; p < e.nbParametres; ++p) {
      const TParameterSlot& s = f->CreneauxParametres[e.indiceParametres + p];
      constantes += s.nbConstantes;
      references += s.longueurReference;
      code += s.longueurCode;
    }
    const auto marques = std::make_unique<TFigure>(*f);
    LibereDonneesObjet(*f, n);
    // Every mark must fall by exactly the length of the released runs. For M that is 3 reals, 2
    // parents and 1 name character, with the slot marks untouched.
    EXPECT_EQ(f->dernierReel, marques->dernierReel - e.nbReels) << nom;
    EXPECT_EQ(f->dernierParent, marques->dernierParent - e.nbParents) << nom;
    EXPECT_EQ(f->dernierCreneau, marques->dernierCreneau - e.nbParametres) << nom;
    EXPECT_EQ(f->dernierCaractereNom, marques->dernierCaractereNom - e.longueurNom) << nom;
    EXPECT_EQ(f->dernierPointLieu, marques->dernierPointLieu - e.nbPointsLieu) << nom;
    EXPECT_EQ(f->derniereConstante, marques->derniereConstante - constantes) << nom;
    EXPECT_EQ(f->derniereReference, marques->derniereReference - references) << nom;
    EXPECT_EQ(f->dernierOctetCode, marques->dernierOctetCode - code) << nom;
    VerifieRemplissage(*f);
    // Of the nine objects only T gets here, having neither reals, parents, parameters nor points.
    if (e.nbReels + e.nbParents + e.nbParametres + e.nbPointsLieu == 0) {
      // The command owns its name only: no other index moves but the names'.
      for (unsigned i = 14; i <= f->nbObjets; ++i) {
        if (i == n) continue;
        EXPECT_EQ(f->EntreesObjets[i].indiceReels, marques->EntreesObjets[i].indiceReels);
        EXPECT_EQ(f->EntreesObjets[i].indiceParametres, marques->EntreesObjets[i].indiceParametres);
        EXPECT_EQ(f->EntreesObjets[i].minuterie, marques->EntreesObjets[i].minuterie);
      }
    }
    // Supprime releases n a second time. Its runs are already empty, so the marks must not fall
    // again; the last VerifieRemplissage of the loop confirms it.
    Supprime(*f, n);
    std::string attendu = SansLigne(avant, nom);
    if (nom == "P2") {
      // The point that stuck to P2 sticks to nothing now.
      const std::size_t p = attendu.find("collage P2");
      ASSERT_NE(p, std::string::npos);
      // "collage P2" has 10 characters; the dash is how the dump writes a reference to nothing.
      attendu.replace(p, 10, "collage -");
    }
    // Objects built on the deleted one lose that parent, as the deletion of its dependants
    // would have them; the others stay as they were.
    if (nom != "A" && nom != "B" && nom != "k" && nom != "M") {
      EXPECT_EQ(DumpParNoms(*f), attendu) << nom;
      std::string lieux = lieuxAvant;
      // Cuts the whole line of the deleted object, newline included, from the earlier list of
      // points.
      lieux.erase(lieux.find(nom + ":"), lieux.find('\n', lieux.find(nom + ":")) - lieux.find(nom + ":") + 1);
      EXPECT_EQ(DumpPointsLieux(*f), lieux) << nom;
    }
    VerifieRemplissage(*f);
  }
}

TEST(ObjectStorage, ReleasingTheLastObjectLowersEveryFillMark) {
  FigureStockage f;
  const TFigure& r = *f;
  const auto avant = std::make_unique<TFigure>(*f);
  LibereDonneesObjet(*f, 22);
  // The drops are g's own contents: 5 reals, the parents 17 and 16, one slot with one constant,
  // the single character "k" and 8 bytes of code, a name of one letter and 2 locus points.
  EXPECT_EQ(r.dernierReel, avant->dernierReel - 5);
  EXPECT_EQ(r.dernierParent, avant->dernierParent - 2);
  EXPECT_EQ(r.dernierCreneau, avant->dernierCreneau - 1);
  EXPECT_EQ(r.derniereConstante, avant->derniereConstante - 1);
  EXPECT_EQ(r.derniereReference, avant->derniereReference - 1);
  EXPECT_EQ(r.dernierOctetCode, avant->dernierOctetCode - 8);
  EXPECT_EQ(r.dernierCaractereNom, avant->dernierCaractereNom - 1);
  EXPECT_EQ(r.dernierPointLieu, avant->dernierPointLieu - 2);
  // Nothing lies behind the runs of the last object, so no remaining entry has an index to shift.
  for (unsigned i = 14; i < 22; ++i) EXPECT_EQ(r.EntreesObjets[i], avant->EntreesObjets[i]) << i;
  // The built-in objects, which share their values, are never released.
  const auto fige = std::make_unique<TFigure>(*f);
  // Object 7 is below 14, the first user number, and the call must do nothing at all.
  LibereDonneesObjet(*f, 7);
  EXPECT_TRUE(test::MemesTables(*fige, *f));
}

TEST(ObjectStorage, RenumberingClearsAStickToPointThatGoes) {
  FigureReferences f;
  const std::string avant = DumpParNoms(*f);
  Supprime(*f, fx::E);  // m sticks to E
  // m was numbered above E and has moved down by one, hence fx::m - 1. D lies below E and keeps
  // its number, while its reference to H follows H down.
  EXPECT_EQ(f->EntreesObjets[fx::m - 1].collage, 0);
  EXPECT_EQ(LitNomObjet(f->EntreesObjets[fx::D].collage, *f), "H");
  std::string attendu = SansLigne(avant, "E");
  attendu.replace(attendu.find("collage E"), 9, "collage -");
  EXPECT_EQ(DumpParNoms(*f), attendu);
  // Deleting the active free object and a traced object leaves the others in place.
  Supprime(*f, static_cast<TNumeroObjet>(f->objetPilote));
  // The deleted number maps to 0, so the figure is left without an active object instead of
  // pointing at whichever one moved into its place.
  EXPECT_EQ(f->objetPilote, 0);
  EXPECT_TRUE(f->selectionTrace.test(DonneNumeroObjetNomme("Co", *f)));
  EXPECT_TRUE(f->selectionTrace.test(DonneNumeroObjetNomme("c", *f)));
  // A, c and Co were traced at the start and still are. A bit left behind at an old number would
  // either change the count or fail the two lookups above.
  EXPECT_EQ(f->selectionTrace.count(), 3u);
}

TEST(ParameterSlots, StoreAndReleaseACompiledExpression) {
  FigureDonnees f;
  auto requete = std::make_unique<TCreationRequest>();
  TCompiledExpression& x = requete->expressions[1];
  x.texte.affecte("r*2.5+7");
  x.typeVoulu = 8;
  x.contexte = 1;
  std::uint16_t erreur = 0;
  CompileExpression(*f, x, false, erreur);
  ASSERT_EQ(erreur, 0);
  ASSERT_FALSE(x.constante);
  // The compiled expression counts 12 constants more than a slot stores; the checks below compare
  // just the remainder.
  const unsigned constantes = x.nbConstantes - 12u;
  ASSERT_GT(constantes, 0u);
  // The slot is claimed by hand and belongs to no object. The copy is taken after that, so it
  // shows the figure with the slot present but empty.
  const unsigned k = ++f->dernierCreneau;
  const auto avant = std::make_unique<TFigure>(*f);
  RangeExpressionParametre(*f, k, *requete);
  EXPECT_EQ(requete->resultat, 0);
  // A reference into the figure, so the later checks on s see each new state of the slot.
  const TParameterSlot& s = f->CreneauxParametres[k];
  EXPECT_EQ(std::string_view(&f->ObjetsReferences[s.indiceReference], s.longueurReference), x.texte.texte());
  ASSERT_EQ(s.longueurCode, x.longueurCode);
  for (unsigned b = 0; b < x.longueurCode; ++b) EXPECT_EQ(f->CodesExpressions[s.indiceCode + b], x.code[b]);
  ASSERT_EQ(s.nbConstantes, constantes);
  for (unsigned c = 0; c < constantes; ++c) EXPECT_EQ(f->ConstantesParametres[s.indiceConstantes + c], x.constantes[c]);
  EXPECT_EQ(s.constante, 0);
  // Storing again replaces what was stored.
  RangeExpressionParametre(*f, k, *requete);
  // The text mark has risen by one length and not two: the earlier contents were released before
  // the new ones were written.
  EXPECT_EQ(f->derniereReference, avant->derniereReference + x.texte.longueur);
  VideParametre(*f, k);
  EXPECT_EQ(f->derniereReference, avant->derniereReference);
  EXPECT_EQ(f->dernierOctetCode, avant->dernierOctetCode);
  EXPECT_EQ(f->derniereConstante, avant->derniereConstante);
  // Lower marks are not enough; the table contents must also equal the copy, so nothing of the
  // expression stays behind the marks.
  EXPECT_EQ(f->ObjetsReferences, avant->ObjetsReferences);
  EXPECT_EQ(f->CodesExpressions, avant->CodesExpressions);
  EXPECT_EQ(f->ConstantesParametres, avant->ConstantesParametres);

  // A full code table: the text stays stored, the code and constants do not.
  f->dernierOctetCode = static_cast<std::uint16_t>(kOctetsCodeMax - x.longueurCode + 1);
  const unsigned references = f->derniereReference;
  RangeExpressionParametre(*f, k, *requete);
  EXPECT_EQ(requete->resultat, lecture::kStructureSaturee);
  EXPECT_EQ(s.longueurReference, x.texte.longueur);
  EXPECT_EQ(s.longueurCode, 0);
  EXPECT_EQ(s.nbConstantes, 0);
  EXPECT_EQ(f->dernierOctetCode, kOctetsCodeMax - x.longueurCode + 1);
  // A slot holding text but no code or constants must still empty correctly and give its text
  // back.
  VideParametre(*f, k);
  EXPECT_EQ(f->derniereReference, references);

  // A full text pool: nothing is stored.
  requete->resultat = 0;
  f->derniereReference = static_cast<std::uint16_t>(kReferencesMax - x.texte.longueur + 1);
  RangeExpressionParametre(*f, k, *requete);
  EXPECT_EQ(requete->resultat, lecture::kStructureSaturee);
  EXPECT_EQ(s.longueurReference, 0);
  EXPECT_EQ(f->derniereReference, kReferencesMax - x.texte.longueur + 1);
}

TEST(SmallHelpers, DisplaysAndUnitParameters) {
  FigureDonnees f;
  EXPECT_FALSE(ContientAffichage(*f));
  f.Ajoute(genres::kAffichage, kTexte, "t1");
  EXPECT_TRUE(ContientAffichage(*f));
  struct Cas {
    Reel6 x;
    bool hors;
    Reel6 apres;
  };
  // The pairs lie on either side of a tolerance of about a millionth: 1.0000005 is pulled to 1 and
  // accepted, while 1.0000011 is reported as outside and left as it is. The same holds around 0.
  for (const Cas& c : {Cas{0.5, false, 0.5}, Cas{1.0000005, false, 1}, Cas{1.0000011, true, 1.0000011},
                       Cas{-0.0000005, false, 0}, Cas{-0.0000011, true, -0.0000011}, Cas{0, false, 0},
                       Cas{1, false, 1}}) {
    Reel6 x = c.x;
    EXPECT_EQ(BorneParametreUnitaire(x), c.hors) << c.x;
    EXPECT_EQ(x, c.apres) << c.x;
  }
  VideMessagesFenetre(*f, platform::WM_TIMER);  // no window: nothing to do

  // Only that message of that window goes.
  const platform::Hwnd fenetre = platform::CreateWindow(nullptr);
  const platform::Hwnd autre = platform::CreateWindow(nullptr);
  f->fenetre = fenetre;
  platform::PostMessage(fenetre, platform::WM_TIMER, 1, 0);
  platform::PostMessage(fenetre, platform::WM_KEYDOWN, 2, 0);
  platform::PostMessage(autre, platform::WM_TIMER, 3, 0);
  platform::PostMessage(fenetre, platform::WM_TIMER, 4, 0);
  VideMessagesFenetre(*f, platform::WM_TIMER);
  platform::Msg msg;
  // The same message as lower and upper bound restricts the peek to timers, so the waiting key
  // message cannot answer for them.
  EXPECT_FALSE(platform::PeekMessage(&msg, fenetre, platform::WM_TIMER, platform::WM_TIMER, platform::PM_NOREMOVE));
  EXPECT_TRUE(platform::PeekMessage(&msg, fenetre, platform::WM_KEYDOWN, platform::WM_KEYDOWN, platform::PM_REMOVE));
  EXPECT_TRUE(platform::PeekMessage(&msg, autre, platform::WM_TIMER, platform::WM_TIMER, platform::PM_REMOVE));
  // The figure lets go of the handle before the window is destroyed, so it never holds one that no
  // longer exists.
  f->fenetre = platform::Hwnd{};
  platform::DestroyWindow(fenetre);
  platform::DestroyWindow(autre);
}

}  // namespace
}  // namespace trigonel
