// The index of names and the lists of dependants that the figure keeps between lines, across
// a random walk of figure-text lines: creations, moves of free points, renamings, new labels,
// deletions, moves of an object to the end, failing lines that undo their changes, rollbacks
// and resets. After each step
// every name finds in the figure what it finds in a copy, which has neither, the dependants of
// each object are those that its antecedents give, and the values are those of a full
// recomputation.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace trigonel
