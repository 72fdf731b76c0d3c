// The index of names and the lists of dependants that the figure keeps between lines, across
// a random walk of figure-text lines: creations, moves of free points, renamings, new labels,
// deletions, moves of an object to the end, failing lines that undo their changes, rollbacks
// and resets. After each step
// every name finds in the figure what it finds in a copy, which has neither, the dependants of
// each object are those that its antecedents give, and the values are those of a full
// recomputation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "compute/recomputation.h"
#include "draw/object_dependants.h"
#include "language/figure_lifecycle.h"
#include "language/object_order.h"
#include "language/rollback_stack.h"
#include "text_figure_fixture.h"

namespace trigonel {
namespace {

using platform::Utf8ToCp1252;

class IndexFigure : public test::FigureDeTexte {
 protected:
  bool Ligne(const std::string& utf8) {
    const bool ok = EXECUTELIGNEFIGURE(f, Utf8ToCp1252(utf8), 1) == 0;
    platform::headless::ClearMessageBoxes();
    return ok;
  }

  std::vector<std::string> Points() const {
    std::vector<std::string> noms;
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n)
      if (f->EntreesObjets[n].genre == genres::kPoint) noms.push_back(LitNomObjet(static_cast<TNumeroObjet>(n), *f));
    return noms;
  }

  void Compare(const std::string& etape) {
    auto copie = std::make_unique<TFigure>(*f);
    ASSERT_EQ(copie->indexNoms.get(), nullptr);
    ASSERT_EQ(copie->indexDependants.get(), nullptr);
    for (unsigned n = 1; n <= f->nbObjets; ++n) noms_.insert(LitNomAffiche(static_cast<TNumeroObjet>(n), *f));
    // Old names too: a renamed or deleted object must not be found by its former name.
    for (const std::string& nom : noms_)
      ASSERT_EQ(DonneNumeroObjetNomme(nom, *f), DonneNumeroObjetNomme(nom, *copie)) << etape << ", " << nom;
    for (unsigned n = 1; n <= f->nbObjets; ++n) {
      TEnsemble attendu;
      attendu.set(n);
      for (unsigned i = kPremierObjetUtilisateur; i <= f->nbObjets; ++i)
        if (!attendu.test(i) && (CalculeAntecedents(*f, static_cast<TNumeroObjet>(i)) & attendu).any()) attendu.set(i);
      TEnsemble obtenu;
      obtenu.set(n);
      AjouteDependants(*f, obtenu);
      ASSERT_EQ(obtenu, attendu) << etape << ", object " << n;
    }
    for (unsigned n = kPremierObjetUtilisateur; n <= copie->nbObjets; ++n) RecalculeObjet(*copie, static_cast<TNumeroObjet>(n));
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) {
      const TObjectEntry& e = f->EntreesObjets[n];
      for (unsigned k = 0; k < e.nbReels; ++k)
        ASSERT_EQ(f->ValeursObjets[e.indiceReels + k], copie->ValeursObjets[e.indiceReels + k])
            << etape << ", object " << n << ", value " << k;
    }
  }

  std::set<std::string> noms_;
};

TEST_F(IndexFigure, EveryLineLeavesTheNamesAndDependantsOfAFigureWithoutIndexes) {
  std::mt19937 alea(61);
  auto tire = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
  auto un = [&](const std::vector<std::string>& v) { return v[static_cast<std::size_t>(tire(static_cast<int>(v.size())))]; };
  int suivant = 0;
  auto nouveauNom = [&] { return (tire(2) == 0 ? "Q" : "K") + std::to_string(++suivant % 60); };
  auto cree = [&] {
    const std::vector<std::string> points = Points();
    const std::string nom = nouveauNom();
    const std::string p = un(points), q = un(points);
    if (tire(2) == 0 && p != q) return Ligne(nom + " milieu du segment [" + p + q + "]");
    return Ligne(nom + " point libre dans l'espace") &&
           Ligne("Objet libre " + nom + ", paramètres: " + std::to_string(tire(9)) + ", 1, 2");
  };

  Compare("the figure as read");
  for (int etape = 0; etape < 300; ++etape) {
    const int sorte = tire(13);
    const std::vector<std::string> points = Points();
    if (sorte <= 3) {
      cree();
    } else if (sorte <= 5) {
      // A free point moved: its dependants are recomputed through the lists.
      for (const std::string& p : points) {
        TNumeroObjet n = DonneNumeroObjetNomme(p, *f);
        if (n != 0 && f->EntreesObjets[n].construction == constructions::kPointLibreEspace && tire(2) == 0)
          Ligne("Objet libre " + p + ", paramètres: " + std::to_string(tire(9) - 4) + ", 0.5, " + std::to_string(tire(5)));
      }
    } else if (sorte == 6) {
      // A renaming that may take a name in use: the whole line is then undone.
      const std::string a = un(points), b = un(points);
      Ligne("Renommer " + a + ", " + b + ": " + nouveauNom() + ", " + (tire(2) == 0 ? un(points) : nouveauNom()));
    } else if (sorte == 7) {
      // A label keeps the name; a label that is a name of its own is refused.
      Ligne("A la place de " + un(points) + ", afficher: " + (tire(2) == 0 ? "v" + std::to_string(tire(9)) : un(points)));
    } else if (sorte == 8) {
      if (points.size() > 6) Ligne("Supprimer " + un(points));
    } else if (sorte == 9) {
      Ligne(un(points) + " point libre dans l'espace");  // a name taken: refused
    } else if (sorte == 10) {
      Compare("before a rollback, step " + std::to_string(etape));
      EmpileFigure(*f);
      cree();
      Ligne("Renommer " + un(Points()) + ": " + nouveauNom());
      Compare("inside a rollback, step " + std::to_string(etape));
      RestaureFigure(*f);
    } else if (sorte == 12) {
      // An object that nothing after it is built on goes last, as a redefinition moves it:
      // its number changes while the count stays.
      for (unsigned n = f->nbObjets; n > kPremierObjetUtilisateur; --n) {
        bool libre = true;
        for (unsigned x = n + 1; x <= f->nbObjets; ++x)
          libre = libre && !CalculeAntecedents(*f, static_cast<TNumeroObjet>(x)).test(n);
        if (libre && n < f->nbObjets && tire(3) == 0) {
          DeplaceObjet(*f, static_cast<TNumeroObjet>(n), f->nbObjets);
          break;
        }
      }
    } else if (tire(6) == 0) {
      ReinitialiseFigure(*f);
      ASSERT_EQ(ExecuteTexteFigure(*f, Utf8ToCp1252(test::kFigureCommandes), 1), 0);
    }
    Compare("step " + std::to_string(etape) + ", kind " + std::to_string(sorte));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(f->nbObjets, 30u);
}

// The count of objects goes down and back up with other objects, names and labels change,
// a refused line is undone: each time the midpoints built on C follow it where it is moved.
TEST_F(IndexFigure, MidpointsFollowAFreePointAcrossDeletionsRenamingsAndLabels) {
  struct Pas {
    const char* lignes;  // run before C is moved, ';' between lines
    double zC;           // C moved to (0, 0, zC)
    const char* milieuBC;
    bool refusee = false;  // the last line is refused
  };
  const std::vector<Pas> pas = {
      {"K milieu du segment [BC]", 5, "K"},
      // I goes from the middle and J takes the place of the last object: the same count.
      {"Supprimer I;J milieu du segment [CD]", 7, "K"},
      {"A la place de C, afficher: sommet;Renommer K: Z", 9, "Z"},
      {"Z milieu du segment [ZC]", 1, "Z", true},  // Z built on itself: the line is undone
      {"Supprimer J;J milieu du segment [CD]", -3, "Z"},
  };
  auto point = [&](const char* nom) {
    const TNumeroObjet n = DonneNumeroObjetNomme(nom, *f);
    EXPECT_NE(n, 0) << nom;
    return std::array<double, 3>{LitReelObjet1(n, *f), LitReelObjet2(n, *f), LitReelObjet3(n, *f)};
  };
  for (const Pas& p : pas) {
    const std::string lignes = p.lignes;
    for (std::size_t i = 0; i <= lignes.size();) {
      const std::size_t fin = std::min(lignes.find(';', i), lignes.size());
      const bool derniere = fin == lignes.size();
      EXPECT_EQ(Ligne(lignes.substr(i, fin - i)), !(derniere && p.refusee)) << lignes.substr(i, fin - i);
      i = fin + 1;
    }
    ASSERT_TRUE(Ligne("Objet libre C, paramètres: 0, 0, " + std::to_string(p.zC))) << p.lignes;
    // B (0, 2, 0), C (0, 0, zC), D (1, 1, 1).
    const std::array<double, 3> attenduBC{0, 1, p.zC / 2}, obtenuBC = point(p.milieuBC);
    const std::array<double, 3> attenduCD{0.5, 0.5, (p.zC + 1) / 2};
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(obtenuBC[k], attenduBC[k]) << p.lignes << ", " << k;
    if (DonneNumeroObjetNomme("J", *f) != 0) {
      const std::array<double, 3> obtenuCD = point("J");
      for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(obtenuCD[k], attenduCD[k]) << p.lignes << ", " << k;
    }
    Compare(p.lignes);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(DonneNumeroObjetNomme("K", *f), 0) << "a renamed object keeps no old name";
  EXPECT_EQ(DonneNumeroObjetNomme("I", *f), 0);
  EXPECT_EQ(LitTexteApresNom(DonneNumeroObjetNomme("C", *f), *f), "sommet");
}

}  // namespace
}  // namespace trigonel
