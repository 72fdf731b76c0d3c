// Angle units through a read-write-read: objects in degrees and in radians, in any order,
// with or without the default-unit line, give a text that reads back to itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/engine_startup.h"
#include "language/figure_text_writer.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

// Joins a fixed opening, a few angle-bearing lines in a chosen order and a closing line into a
// figure text, then runs it through the engine's reader and writer. One test reads the written
// text into a second figure and compares a second writing and the objects; the other compares the
// default-unit flag and line with the source. The fixture owns the figures until the end of a
// test, so two can be compared side by side. The full-text mode belongs to no single figure, so
// each writing puts it back.
constexpr const char* kDebut =
    "Figure Orbivale\r\n"
    "A point libre dans l'espace\r\nObjet libre A, paramètres: 1, 0, 0\r\n"
    "B point libre dans l'espace\r\nObjet libre B, paramètres: 0, 2, 0\r\n"
    "C point libre dans l'espace\r\nObjet libre C, paramètres: 0, 0, 3\r\n"
    "d droite (AB)\r\n";
constexpr const char* kDefaut = "Angles en degrés par défaut\r\n";
// Each of these fragments uses only names from the opening or from itself, and no two define the
// same name or key, so they join in any order. C (0, 0, 3) lies off the axis ox, so its image
// depends on the angle.
constexpr const char* kRotDegres = "r1 rotation d'axe ox et d'angle 30 (degré)\r\nE image du point C par la transformation r1\r\n";
constexpr const char* kRotRadians = "r2 rotation d'axe ox et d'angle 0.5 (radian)\r\nF image du point C par la transformation r2\r\n";
constexpr const char* kMesureDegres = "a mesure de l'angle géométrique ABC en degré\r\n";
constexpr const char* kMesureRadians = "b mesure de l'angle géométrique BCA en radian\r\n";
constexpr const char* kCommandeDegres = "c (touche R) rotation relative d'angle 10 (degré) dirigée par vec(i)\r\n";
constexpr const char* kCommandeRadians = "c2 (touche X) rotation absolue d'angle 1 (radian) dirigée par (0,1,0)\r\n";

struct Cas {
  const char* nom;
  std::vector<const char*> lignes;
};

// Three of the twelve rows hold the default line: last, first and in the middle. In the others,
// degree objects alone must leave the default unset.
const Cas kCas[] = {
    {"degree command before a radian rotation", {kCommandeDegres, kRotRadians}},
    {"degree command, radian rotation, default line", {kCommandeDegres, kRotRadians, kDefaut}},
    {"default line first, then radians", {kDefaut, kRotDegres, kRotRadians}},
    {"radian command after degree objects", {kRotDegres, kMesureDegres, kCommandeRadians}},
    {"degree command between radian objects", {kRotRadians, kCommandeDegres, kMesureRadians}},
    {"radian measure last", {kCommandeDegres, kRotDegres, kMesureRadians}},
    {"degree measure last", {kCommandeRadians, kRotRadians, kMesureDegres}},
    {"two commands, degrees last", {kRotRadians, kCommandeRadians, kCommandeDegres}},
    {"two commands, radians last", {kRotDegres, kCommandeDegres, kCommandeRadians}},
    {"default line between", {kRotRadians, kDefaut, kCommandeDegres, kMesureRadians}},
    {"degrees only", {kRotDegres, kMesureDegres, kCommandeDegres}},
    {"radians only", {kRotRadians, kMesureRadians, kCommandeRadians}},
};

class UnitesAngle : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
  }
  void TearDown() override {
    for (TFigure* f : figures_) DETRUITFIGUREVU(f);
    FixeModeTexteComplet(true);
    platform::headless::Reset();
  }
  TFigure* Lit(const std::string& texte) {
    std::string nom;
    TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
    // Registered before the text is read, so a figure whose reading fails is still destroyed in
    // TearDown.
    figures_.push_back(f);
    EXPECT_EQ(ExecuteTexteFigure(*f, texte, 1), 0) << texte << (platform::headless::MessageBoxes().empty() ? std::string() : platform::headless::MessageBoxes().back().text);
    return f;
  }
  static std::string Ecrit(TFigure& f, bool complet) {
    FixeModeTexteComplet(complet);
    std::string t;
    // A failed EXPECT goes on, so the full mode is restored below even when the writing fails.
    EXPECT_TRUE(EcritTexteFigure(f, t));
    FixeModeTexteComplet(true);
    return t;
  }
  std::vector<TFigure*> figures_;
};

TEST_F(UnitesAngle, DefaultUnitAndObjectUnitsSurviveAReadWriteRead) {
  for (const Cas& c : kCas) {
    std::string source = kDebut;
    for (const char* l : c.lignes) source += l;
    source += "Fin de la figure";
    // Only the source literals need converting: the writer's text goes back to the reader as it
    // is.
    source = platform::Utf8ToCp1252(source);
    for (bool complet : {true, false}) {
      SCOPED_TRACE(std::string(c.nom) + (complet ? ", full" : ", snapshot"));
      TFigure& premiere = *Lit(source);
      const std::string texte = Ecrit(premiere, complet);
      TFigure& seconde = *Lit(texte);
      EXPECT_EQ(Ecrit(seconde, complet), texte);
      EXPECT_EQ(seconde.degresParDefaut, premiere.degresParDefaut);
      ASSERT_EQ(seconde.nbObjets, premiere.nbObjets);
      // Commands may come back at other numbers: objects are matched by name.
      for (unsigned n = kPremierObjetUtilisateur; n <= premiere.nbObjets; ++n) {
        const std::string nom = LitNomObjet(static_cast<TNumeroObjet>(n), premiere);
        SCOPED_TRACE(nom);
        unsigned m = kPremierObjetUtilisateur;
        while (m <= seconde.nbObjets && LitNomObjet(static_cast<TNumeroObjet>(m), seconde) != nom) ++m;
        // A name that is not found leaves m at nbObjets + 1; stopping here keeps that number out
        // of the accesses below.
        ASSERT_LE(m, seconde.nbObjets);
        const TObjectEntry& a = premiere.EntreesObjets[n];
        const TObjectEntry& b = seconde.EntreesObjets[m];
        EXPECT_EQ(EstEnDegres(b), EstEnDegres(a));
        // The loop reads the same k, counted from 1, in both objects, so their counts must agree
        // first.
        ASSERT_EQ(b.nbReels, a.nbReels);
        for (unsigned k = 1; k <= a.nbReels; ++k)
          EXPECT_NEAR(LitReelObjet(k, static_cast<TNumeroObjet>(m), seconde),
                      LitReelObjet(k, static_cast<TNumeroObjet>(n), premiere), 1e-9);
      }
    }
  }
}

// The default line is what the figure's default unit follows: it is written exactly when
// the text held it, wherever the angle-bearing lines stand.
TEST_F(UnitesAngle, DefaultLineIsWrittenOnlyWhenTheTextHeldIt) {
  // The leading line break makes the search match a whole line, and the accented letter must be in
  // the written text's encoding to be found.
  const std::string ligne = platform::Utf8ToCp1252("\r\nAngles en degrés par défaut\r\n");
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    std::string source = kDebut;
    bool avecLigne = false;
    for (const char* l : c.lignes) {
      source += l;
      // This compares addresses, not characters: it works because the rows of kCas hold the
      // pointer kDefaut itself, not another literal with the same words.
      avecLigne = avecLigne || l == kDefaut;
    }
    source += "Fin de la figure";
    TFigure& f = *Lit(platform::Utf8ToCp1252(source));
    EXPECT_EQ(f.degresParDefaut, avecLigne ? 1 : 0);
    EXPECT_EQ(Ecrit(f, true).find(ligne) != std::string::npos, avecLigne);
  }
}

}  // namespace
}  // namespace trigonel
