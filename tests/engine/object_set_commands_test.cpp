/*
 * Checks what happens to a figure when some of its objects are deleted. The fixture fills it with
 * many kinds of stored reference, and most tests compare a text dump taken before the deletion,
 * edited by hand, with the dump taken after it. Because the dump names objects instead of
 * numbering them, a surviving reference has to read the same even though deletion moves object
 * numbers down. Further cases cover the refusal shown for protected dependants, the command sent
 * to the window when an isolated plane goes, and deletion through a line of figure text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_window.h"
#include "definition_fixture.h"
#include "language/object_set_commands.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"

namespace trigonel {
namespace {

using test::AjouteParametre;
using test::DumpParNoms;
using test::FigureDonnees;
namespace fx = test::fx;

// Every kind of stored reference, most of them to objects above the ones deleted.
class FigureSuppression : public FigureDonnees {
 public:
  FigureSuppression() {
    TFigure& f = **this;
    AjouteParametre(f, fx::u, "EG", {fx::E, fx::G1}, {1.5});
    // Makes Co refer to B through a parameter, so deleting B has to take Co with it.
    AjouteParametre(f, fx::Co, "B", {fx::B});
    f.EntreesObjets[fx::m].collage = fx::E;
    // D does not depend on B but H does, so deleting B must keep D and only clear this reference.
    f.EntreesObjets[fx::D].collage = fx::H;
    f.EntreesObjets[fx::G1].collage = fx::Q;
    f.EntreesObjets[fx::c].convexe = fx::S;
    f.EntreesObjets[fx::dr].convexe = fx::S;
    f.EntreesObjets[fx::S].unite = fx::Un;
    f.EntreesObjets[8].convexe = fx::S;  // the axis ox
    f.objetPilote = fx::m;
    // The redefined object, default unit and default frame all survive the deletion of B, so these
    // three fields must go on naming the same objects.
    f.objetRedefini = fx::C;
    f.uniteParDefaut = fx::Un;
    f.repereParDefaut = fx::R1;
    f.planFace = {fx::A, fx::B, fx::C};
    f.planIsole = {fx::Q, 0, 0};
    // A and r outlive B while c and Co go with it, so one deletion both removes trace marks and
    // moves the remaining ones.
    f.selectionTrace.set(fx::A);
    f.selectionTrace.set(fx::c);
    f.selectionTrace.set(fx::r);
    f.selectionTrace.set(fx::Co);
  }
};

// A dump without the lines of the named objects, with the object count adjusted.
std::string SansObjets(std::string dump, const std::vector<std::string>& noms) {
  for (const std::string& nom : noms) {
    // The leading newline and the word after the name make this match a whole name: "d" cannot
    // match inside another object's name.
    const std::size_t p = dump.find("\n" + nom + " genre ");
    EXPECT_NE(p, std::string::npos) << nom;
    // Erasing starts after the newline found and runs through the one that ends the line, so the
    // neighbouring lines stay separate.
    if (p != std::string::npos) dump.erase(p + 1, dump.find('\n', p + 1) - p);
  }
  const std::size_t fin = dump.find('\n');
  // The count follows "objets ", which is seven characters long, and the rest of the first line is
  // kept.
  const int nombre = std::stoi(dump.substr(7, fin - 7));
  return "objets " + std::to_string(nombre - static_cast<int>(noms.size())) + dump.substr(fin);
}

// Replaces the first match only. It returns void because ASSERT_NE needs that; when the text is
// missing, it is left unchanged and the test fails.
void Remplace(std::string& texte, const std::string& avant, const std::string& apres) {
  const std::size_t p = texte.find(avant);
  ASSERT_NE(p, std::string::npos) << avant;
  texte.replace(p, avant.size(), apres);
}

// What the objects own in each shared table.
struct Remplissage {
  unsigned reels = 0, noms = 0, parents = 0, creneaux = 0, constantes = 0, references = 0, code = 0;
  // Must be built before the deletion, since it reads run lengths from the entries and parameter
  // slots that deletion removes.
  Remplissage(const TFigure& f, const TEnsemble& objets) {
    for (unsigned i = kPremierObjetUtilisateur; i <= f.nbObjets; ++i) {
      if (!objets.test(i)) continue;
      const TObjectEntry& e = f.EntreesObjets[i];
      reels += e.nbReels;
      noms += e.longueurNom;
      parents += e.nbParents;
      creneaux += e.nbParametres;
      for (unsigned p = 0; p < e.nbParametres; ++p) {
        const TParameterSlot& s = f.CreneauxParametres[e.indiceParametres + p];
        constantes += s.nbConstantes;
        references += s.longueurReference;
        code += s.longueurCode;
      }
    }
  }
};

TEST(DeletingObjects, DependantsGoAndEveryReferenceFollowsItsObject) {
  FigureSuppression f;
  const std::string avant = DumpParNoms(*f);
  TEnsemble objets;
  objets.set(fx::B);
  TEnsemble supprimes = objets;
  // Only the copy is extended, to measure what should go. SupprimeObjetsListe receives B alone and
  // must find the dependants itself.
  AjouteDependants(*f, supprimes);
  const Remplissage parti(*f, supprimes);
  const TFigure ancien = *f;

  SupprimeObjetsListe(*f, objets);

  // B and exactly what is built on it: by parents, by a parameter's code, through another
  // dependant (d through (AB)). The protected midpoint H goes too: no check on this path.
  std::string attendu = SansObjets(
      avant, {"B", "(AB)", "d", "P", "c", "[AB]", "P1x", "H", "[AB)", "m", "Cy", "Co"});
  // References to deleted objects are cleared; all others keep naming the same objects.
  Remplace(attendu, "\nD genre 1 code 1 texte 'D' etat 0 style 0 valide 0 unite - convexe - collage H",
           "\nD genre 1 code 1 texte 'D' etat 0 style 0 valide 0 unite - convexe - collage -");
  Remplace(attendu, "pilote m ", "pilote - ");
  // Losing one point clears the whole face: A and C still exist, yet their places are emptied too.
  Remplace(attendu, "face A B C", "face - - -");
  // The dump lists the trace in its own order, not in the order the fixture set it, so the text
  // searched for must follow the dump.
  Remplace(attendu, "trace A Co c r", "trace A r");
  EXPECT_EQ(DumpParNoms(*f), attendu);
  EXPECT_EQ(f->nbObjets, ancien.nbObjets - 12);

  // Every fill mark went down by exactly the deleted runs.
  EXPECT_EQ(f->dernierReel, ancien.dernierReel - parti.reels);
  EXPECT_EQ(f->dernierCaractereNom, ancien.dernierCaractereNom - parti.noms);
  EXPECT_EQ(f->dernierParent, ancien.dernierParent - parti.parents);
  EXPECT_EQ(f->dernierCreneau, ancien.dernierCreneau - parti.creneaux);
  EXPECT_EQ(f->derniereConstante, ancien.derniereConstante - parti.constantes);
  EXPECT_EQ(f->derniereReference, ancien.derniereReference - parti.references);
  EXPECT_EQ(f->dernierOctetCode, ancien.dernierOctetCode - parti.code);
  // The entries above the last object are empty.
  for (unsigned x = f->nbObjets + 1u; x <= ancien.nbObjets; ++x) EXPECT_EQ(f->EntreesObjets[x], TObjectEntry{});
  // The built-in axis limited to the sphere follows it under its new number.
  EXPECT_EQ(f->EntreesObjets[8].convexe, DonneNumeroObjetNomme("S", *f));
}

TEST(DeletingObjects, ALimitingConvexThatGoesIsDroppedFromTheObjectsItLimited) {
  FigureSuppression f;
  TEnsemble objets;
  objets.set(fx::S);
  SupprimeObjetsListe(*f, objets);
  EXPECT_EQ(DonneNumeroObjetNomme("S", *f), 0);
  EXPECT_EQ(f->EntreesObjets[8].convexe, 0);
  // dr and c are looked up again because their numbers can change when S goes, while the built-in
  // axis above keeps number 8.
  EXPECT_EQ(f->EntreesObjets[DonneNumeroObjetNomme("dr", *f)].convexe, 0);
  EXPECT_EQ(f->EntreesObjets[DonneNumeroObjetNomme("c", *f)].convexe, 0);
}

TEST(DeletingObjects, AStickToTargetThatGoesIsCleared) {
  FigureSuppression f;
  TEnsemble objets;
  objets.set(fx::Q);
  SupprimeObjetsListe(*f, objets);
  EXPECT_EQ(f->EntreesObjets[DonneNumeroObjetNomme("G1", *f)].collage, 0);
  // E is not deleted, so m stays stuck to it; comparing the name allows for E having a new number.
  EXPECT_EQ(LitNomObjet(f->EntreesObjets[DonneNumeroObjetNomme("m", *f)].collage, *f), "E");
  // The isolated plane named Q: its three places are cleared.
  EXPECT_EQ(f->planIsole, (std::array<TNumeroObjet, 3>{}));
}

TEST(DeletingObjects, AnEmptySetChangesNothing) {
  FigureSuppression f;
  const std::string avant = DumpParNoms(*f);
  SupprimeObjetsListe(*f, TEnsemble{});
  EXPECT_EQ(DumpParNoms(*f), avant);
}

TEST(DeletingObjects, ProtectedDependantsRefuseTheExtension) {
  struct Cas {
    const char* nom;
    TNumeroObjet protege;
    std::uint16_t bits;
    TNumeroObjet supprime;
    bool accepte;
    const char* nomme;  // the antecedent the refusal names
  };
  const Cas cas[] = {
      {"protected midpoint", fx::H, etat::kProtege, fx::A, false, "A"},
      {"protected except redefinition", fx::H, etat::kProtegeSaufRedefinition, fx::B, false, "B"},
      {"limited recall is no protection", fx::H, etat::kProtegeRappelLimite, fx::A, true, ""},
      // d is built on C and on (AB): deleting A reaches it through (AB), which it names.
      {"reached through a dependant", fx::d, etat::kProtege, fx::A, false, "AB"},
      // A protected object in the set itself is not checked.
      {"protected member", fx::A, etat::kProtege, fx::A, true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    platform::headless::Reset();
    FigureSuppression f;
    // H starts out protected in the fixture. Without this reset it would also block the cases that
    // protect another object, since H depends on A.
    f->EntreesObjets[fx::H].EtatObjet = 0;
    f->EntreesObjets[c.protege].EtatObjet = c.bits;
    const std::string avant = DumpParNoms(*f);
    TEnsemble objets;
    objets.set(c.supprime);
    EXPECT_EQ(EtendSuppressionAuxDependants(*f, objets), c.accepte);
    // The call only extends the set or refuses; in both outcomes the figure itself is untouched.
    EXPECT_EQ(DumpParNoms(*f), avant);
    const auto& boites = platform::headless::MessageBoxes();
    if (c.accepte) {
      EXPECT_TRUE(boites.empty());
      // The set is extended in place: it held only A, and H was reached from there.
      EXPECT_TRUE(objets.test(fx::H));
      continue;
    }
    ASSERT_EQ(boites.size(), 1u);
    // The box text is in code page 1252, so it is converted before being compared with the UTF-8
    // literal.
    EXPECT_EQ(platform::Cp1252ToUtf8(boites[0].text),
              std::string("La suppression de ") + c.nomme + " entraînerait\ncelle d'un objet protégé.");
  }
  platform::headless::Reset();
}

// Gives the figure a window that records the commands it receives, so tests can check which ones a
// deletion sends, or that none is sent.
class DeletingWithAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    fenetre_ = espion_.Cree();
    f->fenetre = fenetre_;
  }
  void TearDown() override { platform::headless::Reset(); }

  std::vector<std::pair<unsigned, unsigned>> Commandes() { return espion_.Commandes(); }

  FigureSuppression f;
  platform::Hwnd fenetre_;
  test::FenetreCommandes espion_;
};

TEST_F(DeletingWithAWindow, DeletingTheIsolatedPlaneEndsTheIsolationAndTellsTheWindow) {
  f->planIsoleActif = 1;
  SupprimeObjet(*f, fx::Q);
  EXPECT_EQ(f->planIsoleActif, 0);
  EXPECT_EQ(f->planIsole, (std::array<TNumeroObjet, 3>{}));
  const auto commandes = Commandes();
  ASSERT_EQ(commandes.size(), 1u);
  // One deletion sends a single command, even though it both ends the isolation and clears three
  // places.
  EXPECT_EQ(commandes[0], (std::pair<unsigned, unsigned>{commande::kPlanIsole, kNotifMoteur}));
}

// The three places are cleared whether or not isolation is active; only the command depends on
// planIsoleActif.
TEST_F(DeletingWithAWindow, AnInactiveIsolatedPlaneIsClearedQuietly) {
  SupprimeObjet(*f, fx::Q);
  EXPECT_EQ(f->planIsole, (std::array<TNumeroObjet, 3>{}));
  EXPECT_TRUE(Commandes().empty());
}

TEST_F(DeletingWithAWindow, TheFigureTextLineDeletesByName) {
  const std::string avant = DumpParNoms(*f);
  EXPECT_EQ(ExecutePhrase(*f, "Supprimer Cy, r", false, 1), 0);
  std::string attendu = SansObjets(avant, {"Cy", "r"});
  Remplace(attendu, "trace A Co c r", "trace A Co c");
  EXPECT_EQ(DumpParNoms(*f), attendu);
  EXPECT_EQ(DonneNumeroObjetNomme("Cy", *f), 0);
  EXPECT_EQ(DonneNumeroObjetNomme("r", *f), 0);
  // Co is the last object of the fixture, so its number is also the initial count. Nothing depends
  // on Cy or r, hence exactly two fewer.
  EXPECT_EQ(f->nbObjets, fx::Co - 2);
}

}  // namespace
}  // namespace trigonel
