/*
 * Brings a figure's tables to their bounds and checks when VerifieCapacite accepts a creation and
 * when it answers message::kStructureSaturee. Each row of kBornes pairs a bound with one function
 * that sets the fill in the figure and one that writes the need into the request, so a single loop
 * can put the tables through the same three steps. Fills are written straight into the record,
 * with no object created. Empreinte copies the bytes before and after a refusal, to show that the
 * check left them alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "record/figure_capacity.h"

namespace trigonel {
namespace {

struct Borne {
  const char* table;
  // The highest fill allowed, itself included: fill plus need may equal it but not exceed it.
  std::size_t borne;
  std::function<void(TFigure&, unsigned)> remplit;    // sets the table's fill mark
  std::function<void(TBesoinsCreation&, unsigned)> demande;
};

// A figure whose table stands at 'rempli' gets a creation that needs 'besoin' more.
const Borne kBornes[] = {
    {"objects", kObjetsMax, [](TFigure& f, unsigned r) { f.nbObjets = static_cast<TNumeroObjet>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.objets = n; }},
    {"name characters", kCaracteresNomsMax,
     [](TFigure& f, unsigned r) { f.dernierCaractereNom = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.caracteresNom = n; }},
    {"values", kReelsMax, [](TFigure& f, unsigned r) { f.dernierReel = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.reels = n; }},
    {"parents", kParentsMax, [](TFigure& f, unsigned r) { f.dernierParent = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.parents = n; }},
    {"parameter slots", kCreneauxMax, [](TFigure& f, unsigned r) { f.dernierCreneau = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.creneaux = n; }},
    {"constants", kConstantesMax, [](TFigure& f, unsigned r) { f.derniereConstante = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.constantes = n; }},
    {"parameter texts", kReferencesMax,
     [](TFigure& f, unsigned r) { f.derniereReference = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.references = n; }},
    {"code bytes", kOctetsCodeMax, [](TFigure& f, unsigned r) { f.dernierOctetCode = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.octetsCode = n; }},
    {"locus points", kPointsLieuxMax, [](TFigure& f, unsigned r) { f.dernierPointLieu = static_cast<std::uint16_t>(r); },
     [](TBesoinsCreation& b, unsigned n) { b.pointsLieu = n; }},
    {"points in polygons", kPointsPolygoneMax,
     [](TFigure& f, unsigned r) {
       // r points in a polygon among the user objects
       f.nbObjets = static_cast<TNumeroObjet>(kObjetsPredefinis + r);
       // This row has no mark of its own, so the fill is made of objects carrying the
       // construction. Entries are marked and never cleared, which is enough because the fills
       // given to one figure never go down: for a need of 7 they are the bound less 7, the bound
       // less 6, then the bound.
       for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n)
         f.EntreesObjets[n].construction = constructions::kPointLibreDansPolygone;
     },
     [](TBesoinsCreation& b, unsigned n) { b.pointsPolygone = n; }},
};

// The tables and fill marks as bytes, to show that a check changes nothing.
std::vector<unsigned char> Empreinte(const TFigure& f) {
  std::vector<unsigned char> octets;
  auto ajoute = [&](const auto& x) {
    const auto* p = reinterpret_cast<const unsigned char*>(&x);
    octets.insert(octets.end(), p, p + sizeof(x));
  };
  ajoute(f.nbObjets);
  ajoute(f.dernierReel);
  ajoute(f.dernierPointLieu);
  ajoute(f.dernierParent);
  ajoute(f.dernierCreneau);
  ajoute(f.derniereConstante);
  ajoute(f.derniereReference);
  ajoute(f.dernierOctetCode);
  ajoute(f.dernierCaractereNom);
  ajoute(f.NomsObjets);
  ajoute(f.ValeursObjets);
  // Dereferenced so that the points themselves are copied; the block's address would stay the same
  // even if a check changed them.
  ajoute(*f.PointsLieux);
  ajoute(f.ConstantesParametres);
  ajoute(f.ParentsObjets);
  ajoute(f.CodesExpressions);
  ajoute(f.ObjetsReferences);
  ajoute(f.CreneauxParametres);
  ajoute(f.EntreesObjets);
  return octets;
}

TEST(BoundRule, EachTableFillsToItsBoundAndNoFurther) {
  for (const Borne& b : kBornes) {
    SCOPED_TRACE(b.table);
    for (unsigned besoin : {1u, 7u}) {
      test::FigureDeTest f;
      TBesoinsCreation demande;
      // Zeroed before b.demande runs, so that the object table cannot cause a refusal meant for
      // another row; the objects row then writes its own need over the zero.
      demande.objets = 0;
      b.demande(demande, besoin);

      b.remplit(*f, static_cast<unsigned>(b.borne - besoin));
      EXPECT_EQ(VerifieCapacite(*f, demande), 0) << "exactly at the bound";

      // For a bound of 250 and a need of 7, the step above gives 243 + 7 = 250, accepted; this one
      // gives 244 + 7 = 251, refused although six places are free.
      b.remplit(*f, static_cast<unsigned>(b.borne - besoin + 1));
      const auto avant = Empreinte(*f);
      EXPECT_EQ(VerifieCapacite(*f, demande), message::kStructureSaturee) << "one past the bound";
      EXPECT_EQ(Empreinte(*f), avant);

      b.remplit(*f, static_cast<unsigned>(b.borne));
      demande = TBesoinsCreation{};
      demande.objets = 0;
      EXPECT_EQ(VerifieCapacite(*f, demande), 0) << "a full table takes a creation that adds nothing to it";
    }
  }
}

TEST(BoundRule, TheTwoHundredFiftyFirstObjectIsRefused) {
  test::FigureDeTest f;
  f->nbObjets = 249;
  EXPECT_EQ(VerifieCapacite(*f, TBesoinsCreation{}), 0);
  f->nbObjets = 250;
  EXPECT_EQ(VerifieCapacite(*f, TBesoinsCreation{}), message::kStructureSaturee);
  TBesoinsCreation redefinition;
  redefinition.objets = 0;
  EXPECT_EQ(VerifieCapacite(*f, redefinition), 0);
}

TEST(BoundRule, ANeedLargerThanAnyTableIsRefusedOnAnEmptyFigure) {
  test::FigureDeTest f;
  TBesoinsCreation demande;
  // Larger than sixteen bits can hold: cut down to the width of the fill marks, it would become
  // 70000 - 65536 = 4464 and could pass for a modest need.
  demande.reels = 70000;
  EXPECT_EQ(VerifieCapacite(*f, demande), message::kStructureSaturee);
}

}  // namespace
}  // namespace trigonel
