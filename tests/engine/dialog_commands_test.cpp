// The commands of the creation dialog driven by scripted dialog records: after a failure the
// figure text is byte-identical and the caret is on the line in error; after a success the
// newest undo snapshot gives the figure as it was before the command.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "record/construction_catalogue.h"
#include "language/dialog_commands.h"
#include "language/rollback_stack.h"
#include "language/undo_ring.h"
#include "platform/message_box.h"
#include "platform/timer.h"
#include "text_figure_fixture.h"

namespace trigonel {
namespace {

using platform::Utf8ToCp1252;

// A dialog record: the extra line 0 of its kind, the ordinary lines, an optional final line.
TCreationDialog Dialogue(char genre, std::string_view ligne0, const std::vector<std::string>& lignes,
                         std::optional<std::string> finale = std::nullopt) {
  TCreationDialog d;
  d.genreLigneSupplementaire = genre;
  d.nombreLignes = static_cast<std::uint8_t>(lignes.size());
  d.lignes[0].reponse.affecte(Utf8ToCp1252(ligne0));
  d.lignes[0].longueurMax = genre == ligne_supplementaire::kAucune ? 0 : 80;
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    d.lignes[k + 1].reponse.affecte(Utf8ToCp1252(lignes[k]));
    d.lignes[k + 1].longueurMax = 80;
  }
  if (finale) {
    d.ligneFinalePresente = 1;
    d.ligneFinaleVisible = 1;
    d.lignes[lignes.size() + 1].reponse.affecte(Utf8ToCp1252(*finale));
    d.lignes[lignes.size() + 1].longueurMax = 80;
  }
  d.ligneCourante = 9;  // a caret that a failure on no line leaves where it was
  return d;
}

TCreationDialog Lignes(const std::vector<std::string>& lignes) { return Dialogue(ligne_supplementaire::kAucune, "", lignes); }

// gtest builds a new fixture for each test, but within one test the figure keeps the effects of
// successful commands, so later steps can build on earlier ones.
class DialogCommands : public test::FigureDeTexte {
 protected:
  // Runs the command over the record and checks what a success or a failure must leave.
  bool Traite(unsigned commandeEnAttente, TCreationDialog& d) {
    f->commandeEnAttente = static_cast<std::uint16_t>(commandeEnAttente);
    // The command works on the figure's own copy of the record. That copy is read back before it
    // is freed so the caller can see the final caret, which means d is overwritten by the call.
    f->dialogue.cree() = d;
    // Both outcomes are judged against this text and the count below, so they must be taken before
    // the command runs.
    const std::string avant = Ecrit(*f);
    const std::size_t instantanes = CompteInstantanesFigure(f);
    const bool fait = TRAITEDIALOGUE(f);
    d = *f->dialogue;
    f->dialogue.libere();
    EXPECT_EQ(NombreSauvegardes(), 0u);
    // The adjusted copy and commands numbered 255 or more leave no snapshot even on success; for
    // them the count must stay the same.
    const bool instantane = commandeEnAttente != commande::kCopieAjustee && commandeEnAttente < 255;
    if (!fait) {
      EXPECT_EQ(Ecrit(*f), avant);
      EXPECT_EQ(CompteInstantanesFigure(f), instantanes);
    } else if (instantane) {
      EXPECT_EQ(CompteInstantanesFigure(f), instantanes + 1);
      // Snapshots are numbered from 0, so the newest is at the count less one.
      EXPECT_EQ(Relu(std::string(TexteInstantane(f, CompteInstantanesFigure(f) - 1))), avant);
    } else {
      EXPECT_EQ(CompteInstantanesFigure(f), instantanes);
    }
    return fait;
  }
  // k picks one of the object's reals, counted from 1: for a point, 3 gives the third coordinate.
  Reel6 Valeur(std::string_view nom, unsigned k) const { return LitReelObjet(k, Numero(nom), *f); }
};

TEST_F(DialogCommands, TheDataTextJoinsTheAnswers) {
  struct Cas {
    const char* quoi;
    TCreationDialog d;
    const char* donnees;
  };
  const Cas cas[] = {
      {"no extra line", Lignes({"[AB]", "N"}), "[AB];N"},
      {"yes/no answered no", Dialogue('1', "Non", {"P"}), "0;P"},
      {"yes/no answered yes", Dialogue('1', "Oui", {"P"}), "1;P"},
      {"empty frame", Dialogue('.', "", {"E", "1"}), "Rxyz;E;1"},
      {"empty unit", Dialogue('/', "", {"x"}), "Uxyz;x"},
      {"given frame", Dialogue('.', "R", {"E"}), "R;E"},
      {"a semicolon inside an answer", Lignes({"f(1;2)", "N"}), "f(1\xFF" "2);N"},
      {"yes/no final line", Dialogue('1', "Oui", {"250"}, "unité de longueur Uxyz"), "1;250;1"},
      {"yes/no final line by width", Dialogue('1', "Non", {"250"}, "largeur de l'image"), "0;250;0"},
      {"ordinary final line", Lignes({"[AB]", "N"}), "[AB];N"},
  };
  for (Cas c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(DonneesDialogue(c.d), c.donnees);
  }
  TCreationDialog d = Dialogue('.', "R1", {"E"}, "Uxyz");
  EXPECT_EQ(DonneesDialogue(d), "R1;E;Uxyz");
  d.ligneFinaleVisible = 0;
  EXPECT_EQ(DonneesDialogue(d), "R1;E");
}

TEST_F(DialogCommands, ACreationSucceedsOrLeavesTheFigureAsItWas) {
  TCreationDialog d = Lignes({"[BC]", "N"});
  // Command 18 builds a midpoint. The assertion is fatal because the undo below needs this
  // command's snapshot.
  ASSERT_TRUE(Traite(18, d));
  EXPECT_NE(Numero("N"), 0);
  EXPECT_EQ(f->annulationPossible, 1);
  // The undo gives the figure back without N.
  EXPECT_TRUE(AnnuleFigure(*f));
  EXPECT_EQ(Numero("N"), 0);

  d = Lignes({"[BZ]", "N2"});
  EXPECT_FALSE(Traite(18, d));
  EXPECT_EQ(d.ligneCourante, 1);
  EXPECT_EQ(Boites().size(), 1u);
}

TEST_F(DialogCommands, ARedefinitionIsConfirmedByAQuestion) {
  // A becomes the midpoint of [BC]: No refuses, Yes redefines.
  platform::headless::ScriptMessageBoxAnswers({platform::IDNO});
  TCreationDialog d = Lignes({"[BC]", "A"});
  EXPECT_FALSE(Traite(18, d));
  ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless::MessageBoxes()[0].buttons, platform::MB_YESNO);
  EXPECT_EQ(d.ligneCourante, 2);
  platform::headless::ScriptMessageBoxAnswers({platform::IDYES});
  d = Lignes({"[BC]", "A"});
  ASSERT_TRUE(Traite(18, d));
  EXPECT_EQ(f->EntreesObjets[Numero("A")].construction, constructions::kMilieu);
  EXPECT_NEAR(Valeur("A", 2), 1, 1e-12);
}

TEST_F(DialogCommands, AnInvalidAntecedentIsRefused) {
  // Marks M invalid directly, so [MD] has an invalid antecedent without any need to build a
  // degenerate figure.
  f->EntreesObjets[Numero("M")].nonvalide = 1;
  // At 0 the command is refused outright; at 1, further down, the same data leads to a question.
  f->nonValidesAutorises = 0;
  TCreationDialog d = Lignes({"[MD]", "N"});
  EXPECT_FALSE(Traite(18, d));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].find("(création interdite par le paramétrage\ndu logiciel)"), std::string::npos)
      << Boites()[0];
  // Allowed, the user is asked and may accept.
  f->nonValidesAutorises = 1;
  platform::headless::ScriptMessageBoxAnswers({platform::IDYES});
  d = Lignes({"[MD]", "N"});
  EXPECT_TRUE(Traite(18, d));
  EXPECT_NE(Numero("N"), 0);
}

TEST_F(DialogCommands, FreeObjectAssignments) {
  struct Cas {
    const char* quoi;
    unsigned commande;
    TCreationDialog d;
    bool fait;
    std::uint8_t ligne;
    const char* message;
  };
  const Cas cas[] = {
      {"variable", 108, Lignes({"r", "5"}), true, 9, ""},
      {"variable not free", 108, Lignes({"s", "5"}), false, 1, "L'objet s n'est pas libre."},
      {"variable bad value", 108, Lignes({"r", "5+"}), false, 2, nullptr},
      {"point on point", 109, Lignes({"E", "B"}), true, 9, ""},
      {"point on unknown point", 109, Lignes({"E", "Z"}), false, 2, nullptr},
      {"point not free", 109, Lignes({"M", "B"}), false, 1, "L'objet M n'est pas libre."},
      {"coordinates", 110, Dialogue('.', "", {"E", "1", "2", "3"}), true, 9, ""},
      {"bad third coordinate", 110, Dialogue('.', "", {"E", "1", "2", "z+"}), false, 4, nullptr},
  };
  // The row is copied because Traite writes the finished record back into it.
  for (Cas c : cas) {
    SCOPED_TRACE(c.quoi);
    platform::headless::ClearMessageBoxes();
    EXPECT_EQ(Traite(c.commande, c.d), c.fait);
    EXPECT_EQ(c.d.ligneCourante, c.ligne);
    if (c.fait) {
      EXPECT_TRUE(Boites().empty());
    } else {
      ASSERT_EQ(Boites().size(), 1u);
      if (c.message != nullptr) {
        EXPECT_EQ(Boites()[0], c.message);
      }
    }
  }
  // The successes took effect, and what depends on them followed.
  EXPECT_NEAR(Valeur("r", 1), 5, 1e-12);
  // s was refused as a direct target above; it reaches 16 because it is computed from r.
  EXPECT_NEAR(Valeur("s", 1), 16, 1e-12);
  EXPECT_NEAR(Valeur("E", 1), 1, 1e-12);
  EXPECT_NEAR(Valeur("E", 3), 3, 1e-12);
}

TEST_F(DialogCommands, ABlockedFreeObjectIsNotAssigned) {
  // The phrase must take effect first: an unblocked r accepts the same answer 5, so the refusal
  // can only come from the block.
  ASSERT_EQ(ExecutePhrase(*f, Utf8ToCp1252("Objets libres bloqués: r"), false, 1), 0);
  TCreationDialog d = Lignes({"r", "5"});
  EXPECT_FALSE(Traite(108, d));
  EXPECT_EQ(d.ligneCourante, 1);
  EXPECT_EQ(Boites(), std::vector<std::string>{"L'objet libre r est bloqué."});
}

TEST_F(DialogCommands, Renaming) {
  TCreationDialog d = Lignes({"B C", "X"});
  EXPECT_FALSE(Traite(138, d));
  EXPECT_EQ(d.ligneCourante, 2);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Les 2 listes doivent avoir\nle même nombre d'éléments."});
  d = Lignes({"Z", "X"});
  EXPECT_FALSE(Traite(138, d));
  EXPECT_EQ(d.ligneCourante, 1);
  // A new name that clashes with another object is refused by the name checks.
  d = Lignes({"B", "C"});
  EXPECT_FALSE(Traite(138, d));
  // The two failures before this one left their own boxes, so the latest message is at the back.
  EXPECT_EQ(Boites().back(), "Il existe déjà un objet C.");
  d = Lignes({"B C", "X Y"});
  ASSERT_TRUE(Traite(138, d));
  EXPECT_EQ(Numero("B"), 0);
  EXPECT_NE(Numero("X"), 0);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(DialogCommands, ChoosingTheObjectToModify) {
  struct Cas {
    const char* nom;
    bool fait;
    const char* message;
  };
  // D must be forbidden first, so that an existing but inaccessible object can be told from the
  // unknown ZZ by its message.
  ASSERT_EQ(ExecutePhrase(*f, Utf8ToCp1252("Objets d'accès interdit: D"), false, 1), 0);
  for (const Cas& c : {Cas{"M", true, ""}, Cas{"oxy", false, "L'objet oxy n'est pas modifiable."},
                       Cas{"ZZ", false, "Le nom ZZ est inconnu."},
                       Cas{"D", false, "Il existe bien un objet D,\nmais il est interdit d'accès."}}) {
    SCOPED_TRACE(c.nom);
    platform::headless::ClearMessageBoxes();
    TCreationDialog d = Lignes({c.nom});
    EXPECT_EQ(Traite(139, d), c.fait);
    if (c.fait) {
      // The choice is handed on as an object number in the figure.
      EXPECT_EQ(f->objetRedefini, Numero("M"));
    } else {
      EXPECT_EQ(Boites(), std::vector<std::string>{c.message});
    }
  }
}

TEST_F(DialogCommands, TheClockPeriod) {
  f->horlogeActive = 1;
  // The upper limit itself is allowed: 60001 fails here, and 60000 passes below.
  for (const char* refuse : {"49", "50.5", "60001", "x+"}) {
    SCOPED_TRACE(refuse);
    TCreationDialog d = Lignes({refuse});
    EXPECT_FALSE(Traite(148, d));
    EXPECT_EQ(d.ligneCourante, 1);
  }
  TCreationDialog d = Lignes({"60000"});
  ASSERT_TRUE(Traite(148, d));
  EXPECT_EQ(f->periodeHorloge, 60000);
}

TEST_F(DialogCommands, AdjustedCopyAndPrintingParameters) {
  // The adjusted copy takes no backup and no snapshot; 0 is accepted.
  TCreationDialog d = Dialogue('1', "Oui", {"0"}, "largeur de l'image");
  ASSERT_TRUE(Traite(172, d));
  // The first letter follows the yes/no answer, C for yes and N for no; the second follows the
  // final line, F for the image width and U for the length unit.
  EXPECT_EQ(f->parametresCopie.texte(), "CF");
  EXPECT_EQ(f->mmCopie, 0);
  d = Dialogue('1', "Non", {"501"}, "unité de longueur Uxyz");
  EXPECT_FALSE(Traite(172, d));
  EXPECT_EQ(d.ligneCourante, 1);

  // Printing refuses 0, and an image wider than the page.
  d = Dialogue('1', "Oui", {"0"}, "largeur de l'image");
  // 258 is above 254, so Traite expects no new snapshot even when printing is accepted.
  EXPECT_FALSE(Traite(258, d));
  EXPECT_EQ(d.ligneCourante, 1);
  // The width checks depend on these sizes, so the test sets them itself: 200 mm on a page of 180
  // mm is refused, while 150 mm passes.
  f->largeurPageMm = 180;
  f->hauteurPageMm = 250;
  f->largeurLogique = 600;
  f->hauteurLogique = 400;
  platform::headless::ClearMessageBoxes();
  d = Dialogue('1', "Oui", {"200"}, "largeur de l'image");
  EXPECT_FALSE(Traite(258, d));
  EXPECT_EQ(d.ligneCourante, 1);
  ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::Cp1252ToUtf8(platform::headless::MessageBoxes()[0].title), "L'impression est impossible.");
  EXPECT_EQ(Boites()[0], "La largeur totale est plus grande\nque la largeur disponible (180 mm).");
  d = Dialogue('1', "Non", {"150"}, "largeur de l'image");
  ASSERT_TRUE(Traite(258, d));
  EXPECT_EQ(f->parametresImpression.texte(), "NF");
  EXPECT_EQ(f->mmImpression, 150);

  // 20 mm a unit of 60 pixels: the whole 601-pixel-wide window is 200 mm wide; the image
  // frame (0.1, 0.9) keeps 482 pixels of it, 161 mm.
  f->doubleCadre = {0.1, 0.1, 0.9, 0.9};
  d = Dialogue('1', "Oui", {"20"}, "unité de longueur Uxyz");
  EXPECT_FALSE(Traite(258, d));
  // Turning on the frame is the one change between the two calls: 200 mm exceeds the 180 mm
  // available, 161 mm fits.
  f->doubleCadreActif = 1;
  d = Dialogue('1', "Oui", {"20"}, "unité de longueur Uxyz");
  ASSERT_TRUE(Traite(258, d));
  EXPECT_EQ(f->parametresImpression.texte(), "CU");
  EXPECT_EQ(f->impressionEnCours, 0);
}

TEST_F(DialogCommands, ObliqueProjectionParameters) {
  // Both zeros are readable numbers; it is the pair that is refused, with the caret on the second
  // line.
  TCreationDialog d = Lignes({"0", "0"});
  EXPECT_FALSE(Traite(188, d));
  EXPECT_EQ(d.ligneCourante, 2);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Dans ce cas la projection\nserait en fait orthogonale."});
  d = Lignes({"2.5", "1"});
  EXPECT_FALSE(Traite(188, d));
  EXPECT_EQ(d.ligneCourante, 1);
  d = Lignes({"1", "-0.5"});
  ASSERT_TRUE(Traite(188, d));
  EXPECT_EQ(f->vue.parametresOblique, (std::array<Reel6, 2>{1, -0.5}));
}

TEST_F(DialogCommands, FacePlaneAndIsolatedPlane) {
  TCreationDialog d = Lignes({"P", "51"});
  EXPECT_FALSE(Traite(192, d));
  EXPECT_EQ(d.ligneCourante, 2);
  // Three points can stand for a plane, as ABD does here; the two points AB are refused below.
  d = Lignes({"ABD", "5"});
  ASSERT_TRUE(Traite(192, d));
  EXPECT_EQ(f->etapesPlanFace, 5);
  d = Dialogue('1', "Non", {"AB"});
  EXPECT_FALSE(Traite(193, d));
  EXPECT_EQ(d.ligneCourante, 1);
  d = Dialogue('1', "Non", {"P"});
  ASSERT_TRUE(Traite(193, d));
  EXPECT_EQ(f->planIsoleActif, 1);
  EXPECT_EQ(f->limiterPlanIsole, 0);
  // Just the two successful commands appear, in the order they ran, so a refused one must post
  // nothing.
  EXPECT_EQ(Commandes(), (std::vector<std::pair<unsigned, unsigned>>{{192, kNotifMoteur}, {193, kNotifMoteur}}));
}

TEST_F(DialogCommands, LimitingDrawings) {
  TCreationDialog d = Lignes({"P", "d"});
  EXPECT_FALSE(Traite(137, d));
  EXPECT_EQ(d.ligneCourante, 1);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Vous devez donner le nom\n d'un objet convexe."});
}

TEST_F(DialogCommands, LimitingDrawingsToAConvex) {
  ASSERT_EQ(ExecutePhrase(*f, Utf8ToCp1252("S sphère de centre A et de rayon 1 (unité de longueur Uxyz)"), false, 1), 0);
  ASSERT_EQ(ExecutePhrase(*f, Utf8ToCp1252("t1 affichage du texte: bonjour"), false, 1), 0);
  // One unsuitable object turns down the whole list: d passes in the next attempt, yet here Traite
  // must find the figure unchanged.
  TCreationDialog d = Lignes({"S", "d t1"});
  EXPECT_FALSE(Traite(137, d));
  EXPECT_EQ(d.ligneCourante, 2);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Les affichages ne peuvent être cadrés."});
  d = Lignes({"S", "d, M"});
  ASSERT_TRUE(Traite(137, d));
  EXPECT_EQ(f->EntreesObjets[Numero("d")].convexe, Numero("S"));
  EXPECT_EQ(f->EntreesObjets[Numero("M")].convexe, Numero("S"));
}

TEST_F(DialogCommands, ANewFreeVariableBecomesTheActiveFreeObject) {
  // 0 means that no free object is active yet, so t takes the place. When t2 is created the place
  // is taken, and t stays active.
  ASSERT_EQ(f->objetPilote, 0);
  TCreationDialog d = Lignes({"t"});
  ASSERT_TRUE(Traite(constructions::kReelLibre, d));
  EXPECT_EQ(f->objetPilote, Numero("t"));
  d = Lignes({"t2"});
  ASSERT_TRUE(Traite(constructions::kReelLibre, d));
  EXPECT_EQ(f->objetPilote, Numero("t"));
}

TEST_F(DialogCommands, TheActionLogIsOnlyAppendedToAFileThatExists) {
  const std::string nom = ::testing::TempDir() + "journal_actions.txt";
  // A file left by an earlier run would break the check that a missing log is not created.
  std::remove(nom.c_str());
  SAUVEACTION(f, "rien");  // no log named
  f->fichierJournal.affecte(nom);
  SAUVEACTION(f, "absent");
  EXPECT_FALSE(std::ifstream(nom).good());
  // The single byte x shows that later entries are appended rather than written over it.
  std::ofstream(nom, std::ios::binary) << "x";
  SAUVEACTION(f, "un");
  SAUVEACTION(f, "deux");
  std::ifstream in(nom, std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  // Each entry ends with a null byte, so x, un and deux make 1 + 3 + 5 = 9 bytes. The length is
  // passed because the constructor would otherwise stop at the first null.
  EXPECT_EQ(contenu.str(), std::string("xun\0deux\0", 9));
  std::remove(nom.c_str());
}

TEST_F(DialogCommands, WithoutADialogNothingRuns) {
  // TRAITEDIALOGUE is called directly because Traite would create a dialog. A pending command
  // alone is not enough to run, and a null figure must also give false.
  f->commandeEnAttente = 18;
  EXPECT_FALSE(TRAITEDIALOGUE(f));
  EXPECT_FALSE(TRAITEDIALOGUE(nullptr));
}

}  // namespace
}  // namespace trigonel
