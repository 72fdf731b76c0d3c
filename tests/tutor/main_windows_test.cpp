/*
 * Drives the tutor's main window from start to exit through its menus, toolbar and dialogs, and
 * checks the results in the menu tree, the windows, the files and the pixels. Most tests start the
 * application with the fixture's Demarre, send commands or mouse events, let the queue settle and
 * then read the main window's public fields. Menus are flattened to lines of text so that a whole
 * tree is compared at once, and page pictures are read back character by character from their
 * metafile records. The opening, the version check, the progress record, the help contexts and the
 * bitmaps are tested with less or none of that machinery. Dialogue handlers and the module factory
 * are set through global functions, so a handler that captures a test's locals has to be taken out
 * before the test ends.
 */
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "common/menus.h"
#include "framework/program/about_box.h"
#include "framework/program/backdrop_window.h"
#include "framework/base/help_viewer.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_resources.h"
#include "framework/program/program_start.h"
#include "framework/base/program_strings.h"
#include "framework/program/title_picture.h"
#include "framework/program/toolbar.h"
#include "main_window_harness.h"
#include "module_stand_ins.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "scribano/scribano.h"

namespace {

using namespace tutor_test;
using velmaris::TModuleStandIn;
using velmaris::texte::kMenuFigure;

// The menu as lines "<path> <id or P> <caption>[ gris][ coche]", captions in UTF-8.
void Decrit(platform::Hmenu menu, const std::string& chemin, std::vector<std::string>& lignes) {
  // Items are walked by position because separators and popups have no command id to look them up
  // by. The position is also the last part of the path, so a separator uses up a number: in the
  // starting tree "0.3" is a separator and Quitter is "0.4".
  for (int i = 0; i < platform::GetMenuItemCount(menu); ++i) {
    const std::string ici = chemin + std::to_string(i);
    const int etat = platform::GetMenuState(menu, static_cast<unsigned>(i), platform::MF_BYPOSITION);
    // A separator gets a line without id or caption, and is left before the popup and grey tests
    // below.
    if (etat & platform::MF_SEPARATOR) {
      lignes.push_back(ici + " -");
      continue;
    }
    // The menu holds Windows-1252 text. It is converted to UTF-8 here so that it compares equal to
    // the accented literals of the expected trees.
    const std::string libelle =
        platform::ToQString(platform::GetMenuString(menu, static_cast<unsigned>(i), platform::MF_BYPOSITION))
            .toStdString();
    // A popup has no command id of its own, so "P" stands where the id would be.
    const bool popup = etat & platform::MF_POPUP;
    std::string l = ici + " " +
                    (popup ? std::string("P") : std::to_string(platform::GetMenuItemID(menu, i))) +
                    " " + libelle;
    if (etat & platform::MF_GRAYED) l += " gris";
    if (etat & platform::MF_CHECKED) l += " coche";
    lignes.push_back(l);
    // The popup's own line is already in the list, so children follow their parent in depth-first
    // order. Under item 0 the prefix becomes "0." and its second child reads "0.1".
    if (popup) Decrit(platform::GetSubMenu(menu, i), ici + ".", lignes);
  }
}

// Starts the recursion with an empty path, which makes the top-level items plain "0", "1" and so
// on.
std::vector<std::string> Arbre(platform::Hmenu menu) {
  std::vector<std::string> lignes;
  Decrit(menu, "", lignes);
  return lignes;
}

// The menu before any module is opened. Later tests copy this list and patch single lines by
// index: 1 is item 502 and 10 is item 656, so a line added or removed here shifts those indexes
// too.
const std::vector<std::string> kArbreDeDepart = {
    "0 P &Fichier",
    "0.0 502 &Sauver le travail",
    "0.1 503 S&auver le travail SOUS",
    "0.2 504 &Charger un travail",
    "0.3 -",
    "0.4 24340 &Quitter",
    "1 P &Exercices",
    "1.0 653 &exercices classiques d'intersection",
    "1.1 652 &autres constructions",
    "1.2 -",
    "1.3 656 exemple &guidé",
    "2 P &Aide",
    "2.0 658 Aide &exercice gris",
    "2.1 661 &Théorèmes utiles gris",
    "2.2 659 &Aide OrbivalW gris",
    "2.3 660 Aide &générale",
    "3 655 &Règle du jeu gris",
    "4 P ?",
    "4.0 662 &A propos...",
    "4.1 -",
    "4.2 507 Etat de la mémoire",
};

TEST_F(MainWindows, TheOpeningShowsTheTitleWaitsTwoSecondsAndAsksOnce) {
  horloge->centiemes = (10 * 3600 + 30 * 60) * 100;  // 10:30:00
  // The application is started directly and not through the fixture's Demarre, which would answer
  // the question and run past the title before it could be looked at.
  application.emplace();
  ASSERT_TRUE(application->Demarre([] { return std::string("3.00"); },
                                   [] { return std::string("3.00"); }));
  velmaris::TTutorMainWindow* p = Principale();
  ASSERT_TRUE(p);
  // The title picture is up, centred on the screen, before the question.
  ASSERT_TRUE(p->FenetreTitre);
  // The title's place is computed from the screen's size, so the check holds on any test screen:
  // with 1024 by 768 the 384 by 256 picture would be at (320, 256).
  const int l = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int h = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  EXPECT_EQ(p->FenetreTitre->geometry(), QRect((l - 384) / 2, (h - 256) / 2, 384, 256));
  EXPECT_EQ(Arbre(p->MenuPrincipal), kArbreDeDepart);
  EXPECT_EQ(p->Cadre()->windowTitle(), "VELMARIS");
  ASSERT_TRUE(velmaris::FenetreFond());
  EXPECT_EQ(velmaris::FenetreFond()->geometry(), QRect(0, 0, l, h));
  EXPECT_FALSE(velmaris::IsWindowEnabled(velmaris::FenetreFond()));

  // The answerer is created only now because its timer starts with it; the checks above need the
  // title still up and no question answered.
  Repondeur r("n");
  // Waits for the title to be recorded and for the dialog to be gone. The first condition alone
  // would be met while the dialog is still open.
  ASSERT_TRUE(RunUntil([&] { return !r.titres.empty() && !velmaris::DialogueStyleOuvert(); }));
  Settle();
  EXPECT_EQ(r.titres, std::vector<std::string>{"Avant de commencer"});
  EXPECT_EQ(r.textes.front(), platform::Ansi<"  Si vous avez déjà\rtravaillé sur ce logiciel,\r"
                                              "voulez-vous reprendre\run travail enregistré ?\r">());
  // More than two whole seconds: the first tick past 10:30:02.
  EXPECT_EQ(horloge->centiemes, static_cast<std::uint32_t>((10 * 3600 + 30 * 60 + 3) * 100));
  EXPECT_FALSE(p->FenetreTitre);

  // A late paint of the title, or a stray message, asks nothing again.
  platform::PostMessage(p->hwnd(), velmaris::WM_ETAPEDEMARRAGE, 2, 0);
  platform::PostMessage(p->hwnd(), velmaris::WM_ETAPEDEMARRAGE, 2, 0);
  Settle();
  // Gives the answerer's 5 ms timer several ticks, so a second question would be seen and counted.
  QTest::qWait(50);
  EXPECT_EQ(r.titres.size(), 1u);
  EXPECT_EQ(r.inattendus, 0);
  EXPECT_EQ(Arbre(p->MenuPrincipal), kArbreDeDepart);
}

TEST_F(MainWindows, OuiToTheOpeningQuestionOpensTheLoadChooser) {
  std::vector<std::uint16_t> choix;
  // Only the file chooser is replaced. It notes which dialogue resource was asked for and returns
  // false, so no file name is handed back and no work is loaded.
  velmaris::FixeDialoguesTravail(
      {{}, {}, [&](platform::Hwnd, std::uint16_t ressource, std::string&, std::uint16_t, std::string_view) {
         choix.push_back(ressource);
         return false;
       }});
  application.emplace();
  ASSERT_TRUE(application->Demarre([] { return std::string("3.00"); },
                                   [] { return std::string("3.00"); }));
  Repondeur r("o");
  // The wait is on the chooser and not on the dialog, since the chooser's call is what the answer
  // "o" has to lead to.
  ASSERT_TRUE(RunUntil([&] { return !choix.empty(); }));
  EXPECT_EQ(choix, std::vector<std::uint16_t>{velmaris::kDialogueCharger});
  // The handler captures the local choix by reference, so it must not stay installed once this
  // test returns.
  velmaris::FixeDialoguesTravail({});
}

TEST(ProgramStart, AVersionMismatchShowsOnlyTheFatalBoxAndNoWindow) {
  // No Qt window is wanted here: the message boxes are read from the headless records, which are
  // reset first so that nothing from an earlier test is counted.
  platform::InstallBackend(nullptr);
  platform::headless::Reset();
  const struct {
    const char* scribano;
    const char* trigonel;
    const char* texte;
  } cases[] = {
      {"3.0", "3.00",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version 3.0 de SCRIBANO.DLL."},
      {"2.00", "2.00",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version 2.00 de SCRIBANO.DLL."},
      {"3.00", "3.01",
       "La version 3.00 de Velmaris.EXE ne peut fonctionner avec la version 3.01 de TRIGONEL.DLL."},
  };
  // The rows show how the versions are compared. "3.0" is refused although it equals 3.00 as a
  // number, so the text has to match exactly. With both libraries at "2.00" the message names
  // SCRIBANO, which is therefore reported first, and one box is shown, not two.
  for (const auto& c : cases) {
    // Cleared for each row, so that the count of one below belongs to this start alone.
    platform::headless::ClearMessageBoxes();
    velmaris::TTutorApplication application;
    EXPECT_FALSE(application.Demarre([&] { return std::string(c.scribano); },
                                     [&] { return std::string(c.trigonel); }));
    EXPECT_FALSE(application.MainWindow);
    EXPECT_EQ(velmaris::FenetreFond(), nullptr);
    ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::headless::MessageBoxes()[0].title, "ERREUR FATALE");
    EXPECT_EQ(platform::headless::MessageBoxes()[0].text, c.texte);
  }
}

TEST(ProgramStart, TheProgressRecordStartsOnPageOneWithNothingSolved) {
  velmaris::CreeProgression();
  const velmaris::TProgress* p = velmaris::Progression();
  ASSERT_TRUE(p);
  // The whole record is compared as 65 raw bytes, so a change in its layout or its size shows up
  // here. The first byte is the page number and the rest start at zero.
  std::array<std::uint8_t, 65> attendu{};
  attendu[0] = 1;
  EXPECT_EQ(std::memcmp(p, attendu.data(), 65), 0);
  // Number n is bit n mod 8 of byte n div 8 of its set: 14 is bit 6 of byte 1.
  velmaris::AjouteAEnsemble(velmaris::Progression()->FaitesIntersections, 14);
  // 33 is where this set begins inside the record. 14 div 8 is 1 and 14 mod 8 is 6, so byte 34
  // holds 1 << 6 = 0x40.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(p)[33 + 1], 0x40);
  EXPECT_TRUE(velmaris::EstDansEnsemble(p->FaitesIntersections, 14));
  // The two sets number their situations separately, so marking 14 in one must leave the other
  // unchanged.
  EXPECT_FALSE(velmaris::EstDansEnsemble(p->FaitesAutres, 14));
  velmaris::LibereProgression();
  EXPECT_EQ(velmaris::Progression(), nullptr);
}

// The module window open now, nullptr when none.
TModuleStandIn* Module(velmaris::TTutorMainWindow* p) {
  return dynamic_cast<TModuleStandIn*>(p->FenetreModule.data());
}

TEST_F(MainWindows, SuiteLeadsThroughTheModules) {
  using velmaris::texte::kAutresConstructions;
  using velmaris::texte::kExempleGuide;
  using velmaris::texte::kIntersections;
  // With no window open, SUITE goes on from the last module closed: nothing leads to 1, 1 leads to
  // 2, and 2 leads to none. The guided example is a detour that returns to the module before it,
  // so intersections then example opens 1 again, and the example alone opens nothing. Closing the
  // example does not set parcoursFini by itself.
  const struct {
    std::vector<unsigned> avant;  // modules opened by their commands, each then closed
    bool fenetreOuverte;         // the last one stays open
    int ouvert;                  // the module SUITE opens, 0 none
    bool parcoursFini;           // a module of the course has been closed
  } cases[] = {
      {{}, false, 1, false},
      {{kIntersections}, false, 2, true},
      {{kAutresConstructions}, false, 0, true},
      {{kExempleGuide}, false, 0, false},
      {{kIntersections, kExempleGuide}, false, 1, true},
      {{kAutresConstructions, kExempleGuide}, false, 2, true},
      {{kIntersections, kAutresConstructions, kExempleGuide}, false, 2, true},
      {{kIntersections}, true, 0, true},  // SUITE ends the open module
      {{kExempleGuide}, true, 0, false},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.avant) + (c.fenetreOuverte ? " open" : ""));
    ASSERT_TRUE(Demarre());
    velmaris::FixeFabriqueModules(velmaris::CreeFenetreModuleProvisoire);
    velmaris::TTutorMainWindow* p = Principale();
    for (std::size_t i = 0; i < c.avant.size(); ++i) {
      Commande(c.avant[i]);
      ASSERT_TRUE(Module(p));
      // Each module is closed before the next is opened, except the last one in the rows that want
      // it left open.
      if (i + 1 < c.avant.size() || !c.fenetreOuverte) {
        platform::SendMessage(p->hwnd(), velmaris::WM_FERMEMODULE, 0, 0);
        Settle();
      }
    }
    // A guarded pointer, which becomes null when the window is destroyed. It is null from the
    // start when no module was left open.
    QPointer<TModuleStandIn> avant = Module(p);
    // SUITE as the toolbar's button posts it (the end of a module hides the button itself).
    platform::PostMessage(p->hwnd(), platform::WM_COMMAND, 600, platform::MakeLong(0, 100));
    Settle();
    if (c.fenetreOuverte) {
      // The open module gets SUITE, and the stand-in ends itself on it: no other opens.
      EXPECT_FALSE(avant);
      EXPECT_FALSE(Module(p));
      // The work keeps the number of the module last opened even after its window has gone. The
      // rows that leave a window open end with either intersections or the guided example, hence 1
      // or 3.
      EXPECT_EQ(p->Travail.Module, c.avant.back() == kIntersections ? 1 : 3);
    } else if (c.ouvert) {
      ASSERT_TRUE(Module(p));
      EXPECT_EQ(Module(p)->Module, c.ouvert);
      // One start message per opening: SUITE must not start the module a second time.
      EXPECT_EQ(Module(p)->Demarrages, 1);
      EXPECT_EQ(p->Travail.Module, c.ouvert);
      EXPECT_EQ(Module(p)->Titre, c.ouvert == 1 ? "Exercices classiques d'intersections"
                                                : "Autres constructions");
    } else {
      EXPECT_FALSE(Module(p));
    }
    EXPECT_EQ(p->ParcoursFini, c.parcoursFini ? 1 : 0);
    // Each row needs a fresh application, since the previous module and ParcoursFini would
    // otherwise carry over. The fixture's own closing at the end then finds nothing left to do.
    Ferme();
  }
}

TEST_F(MainWindows, OpeningAModuleChecksItAndClosingGreysTheModuleItems) {
  ASSERT_TRUE(Demarre());
  velmaris::FixeFabriqueModules(velmaris::CreeFenetreModuleProvisoire);
  velmaris::TTutorMainWindow* p = Principale();
  const platform::Hmenu m = p->MenuPrincipal;
  // Only the grey and check bits are kept, so the values compare directly with one flag, or with 0
  // for an enabled and unchecked item.
  auto etat = [m](unsigned id) {
    return platform::GetMenuState(m, id, platform::MF_BYCOMMAND) &
           (platform::MF_GRAYED | platform::MF_CHECKED);
  };
  // Chosen in the menu bar as the user chooses it.
  QAction* a = Article(Barre(), "&Exercices", "&exercices classiques d'intersection");
  ASSERT_TRUE(a);
  // Triggering the Qt action tests the way from the visible menu bar to the command, which sending
  // WM_COMMAND would skip.
  a->trigger();
  Settle();
  ASSERT_TRUE(Module(p));
  EXPECT_EQ(etat(653), platform::MF_CHECKED);
  EXPECT_EQ(etat(659), 0);
  // The module takes the window's client area from the top left corner down to the toolbar; the
  // next check ties its height to the toolbar's.
  EXPECT_EQ(Module(p)->geometry(), QRect(0, 0, p->LargeurModule, p->HauteurModule));
  EXPECT_EQ(p->HauteurModule, p->height() - p->BarreOutils->height());

  // Another module closes the first, which ends its part of the course.
  Commande(velmaris::texte::kExempleGuide);
  EXPECT_EQ(etat(653), 0);
  EXPECT_EQ(etat(656), platform::MF_CHECKED);
  EXPECT_EQ(p->ParcoursFini, 1);
  EXPECT_EQ(p->ModulePrecedent, 1);
  EXPECT_EQ(Module(p)->Module, 3);

  platform::SendMessage(p->hwnd(), velmaris::WM_FERMEMODULE, 0, 0);
  Settle();
  EXPECT_FALSE(Module(p));
  // These are the four items that were grey in the starting tree; opening the module had enabled
  // them, as the check of 659 above shows.
  for (unsigned id : {658u, 659u, 661u, 655u}) EXPECT_EQ(etat(id), platform::MF_GRAYED) << id;
  EXPECT_EQ(etat(656), 0);
  EXPECT_EQ(p->Travail.Module, 3) << "the module last opened is kept";
}

TEST_F(MainWindows, ArticlesMenuActsOnTheRealMenuTree) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  const platform::Hmenu m = p->MenuPrincipal;
  // Sends a set of numbers with WM_ARTICLESMENU. The message carries a key to the set, not the set
  // itself, and SendMessage returns after the handling, so the local set and its loan live long
  // enough. Posting the message would not give that guarantee.
  auto envoie = [&](platform::Wparam w, std::initializer_list<int> elements) {
    common::EnsembleOctets e;
    for (int i : elements) e.set(static_cast<std::size_t>(i));
    velmaris::PretMessage pret(&e);
    platform::SendMessage(p->hwnd(), velmaris::WM_ARTICLESMENU, w, pret.Cle());
  };
  auto etat = [m](unsigned id) {
    return platform::GetMenuState(m, id, platform::MF_BYCOMMAND) &
           (platform::MF_GRAYED | platform::MF_CHECKED);
  };
  // {2, 8}: texts 502 and 508; 508 names no item and is skipped.
  envoie(610, {2, 8});
  EXPECT_EQ(etat(502), platform::MF_GRAYED);
  std::vector<std::string> attendu = kArbreDeDepart;
  attendu[1] += " gris";
  EXPECT_EQ(Arbre(m), attendu);
  // 611 undoes 610. The set is counted from 500, so 2 is again item 502.
  envoie(611, {2});
  EXPECT_EQ(Arbre(m), kArbreDeDepart);
  envoie(612, {152, 156});  // 652 and 656
  EXPECT_EQ(etat(652), platform::MF_CHECKED);
  EXPECT_EQ(etat(656), platform::MF_CHECKED);
  // 613 unchecks just the items of its set: 652 loses its mark and 656 keeps it, which still shows
  // in the last tree of this test.
  envoie(613, {152});
  EXPECT_EQ(etat(652), 0);
  // 614-617 take the ids themselves, below 256.
  EXPECT_EQ(etat(656), platform::MF_CHECKED);

  // 618 inserts the figure popup at the position given, 619 destroys it and takes it out.
  const platform::Hmenu figure = platform::CreatePopupMenu();
  platform::AppendMenu(figure, platform::MF_STRING, 12u, "&Point");
  // The popup's handle travels in the low word and the position in the high word, here 3, which is
  // where "Règle du jeu" stood.
  platform::SendMessage(p->hwnd(), velmaris::WM_ARTICLESMENU, 618,
                        platform::MakeLong(static_cast<std::uint16_t>(figure.value), 3));
  EXPECT_EQ(p->PositionPopupFigure, 3);
  EXPECT_EQ(platform::GetSubMenu(m, 3), figure);
  EXPECT_EQ(platform::GetMenuString(m, 3, platform::MF_BYPOSITION), "&Menu de la figure");
  // The insertion moves "Règle du jeu" from position 3 to 4, so code that addresses the bar by
  // position has to allow for the figure popup.
  EXPECT_EQ(platform::GetMenuString(m, 4, platform::MF_BYPOSITION), platform::Ansi<"&Règle du jeu">());
  ASSERT_TRUE(Article(Barre(), "&Menu de la figure", "&Point"));
  platform::SendMessage(p->hwnd(), velmaris::WM_ARTICLESMENU, 619,
                        platform::MakeLong(static_cast<std::uint16_t>(figure.value), 0));
  EXPECT_EQ(p->PositionPopupFigure, 0);
  // Taking the popup out also destroys the menu, so the handle created above must not be used
  // again.
  EXPECT_FALSE(platform::IsMenu(figure));
  std::vector<std::string> sansFigure = kArbreDeDepart;
  // The check mark on 656 is left over from message 612 above. It is the single difference from
  // the starting tree.
  sansFigure[10] = "1.3 656 exemple &guidé coche";
  EXPECT_EQ(Arbre(m), sansFigure);
}

TEST_F(MainWindows, TheFigureMenuFollowsTheRepetitionsAndThePopup) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  const platform::Hmenu m = p->MenuPrincipal;
  // Reads the grey bit by position, since a popup has no id. Position 3 is the figure popup once
  // it has been inserted.
  auto figure = [m] {
    return platform::GetMenuState(m, 3, platform::MF_BYPOSITION) & platform::MF_GRAYED;
  };
  auto menuFigure = [&](platform::Wparam w, platform::Lparam l = 0) {
    platform::SendMessage(p->hwnd(), velmaris::WM_MENUFIGURE, w, l);
  };
  // Before any popup was inserted, 1025 only redraws the bar.
  const platform::Hmenu popup = platform::CreatePopupMenu();
  // A popup handle sent now is not put into the bar: the message replaces an existing figure popup
  // and the position is not yet known.
  menuFigure(1025, static_cast<platform::Lparam>(popup.value));
  EXPECT_EQ(Arbre(m), kArbreDeDepart);

  platform::SendMessage(p->hwnd(), velmaris::WM_ARTICLESMENU, 618,
                        platform::MakeLong(static_cast<std::uint16_t>(popup.value), 3));
  // The rows run in sequence on the same menu, so each starts from the state the previous one
  // left. 1022 greys the item and 1024 leaves it grey; 1023 and 1031 enable it, and a second 1031
  // changes nothing.
  const struct {
    platform::Wparam w;
    int grise;  // item 506 greyed afterwards
  } cases[] = {
      {1022, platform::MF_GRAYED}, {1024, platform::MF_GRAYED}, {1023, 0},
      {1022, platform::MF_GRAYED}, {1031, 0},                    {1031, 0},
  };
  for (const auto& c : cases) {
    menuFigure(c.w);
    EXPECT_EQ(figure(), c.grise) << c.w;
  }
  // The figure window destroyed its popup: the item goes, the position stays for the next one.
  platform::DestroyMenu(popup);
  menuFigure(1025, 0);
  EXPECT_EQ(platform::GetMenuString(m, 3, platform::MF_BYPOSITION), platform::Ansi<"&Règle du jeu">());
  EXPECT_EQ(p->PositionPopupFigure, 3);
  const platform::Hmenu autre = platform::CreatePopupMenu();
  // The remembered position lets the new popup go back to 3 without another 618.
  menuFigure(1025, static_cast<platform::Lparam>(autre.value));
  EXPECT_EQ(platform::GetSubMenu(m, 3), autre);
  EXPECT_EQ(platform::GetMenuString(m, 3, platform::MF_BYPOSITION), "&Menu de la figure");
}

// The tools' kinds and rectangles, right to left on the bottom side.
struct Place {
  // Only one of the two following fields is filled for each kind, and the other keeps its zero
  // value, so the default comparison works for spacers and buttons alike.
  std::uint8_t genre;
  int taille;  // a spacer's
  platform::Rect rect;  // a button's
  friend bool operator==(const Place&, const Place&) = default;
};
std::vector<Place> Places(const velmaris::TToolbar& barre) {
  std::vector<Place> places;
  // The tools are stored in layout order, from the right edge leftwards, so index 0 is the
  // rightmost one.
  for (const auto& o : barre.Outils) {
    // The kind decides the cast below: whatever is not a spacer is taken to be a TToolButton.
    if (o->Genre == velmaris::kGenreEspace)
      places.push_back({o->Genre, o->DonneLargeur(), {}});
    else
      places.push_back({o->Genre, 0, static_cast<velmaris::TToolButton&>(*o).Rectangle});
  }
  return places;
}

TEST_F(MainWindows, TheToolbarLaysItsButtonsFromTheRightWithHiddenOnesLeavingGaps) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  velmaris::TToolbar* barre = p->BarreOutils;
  ASSERT_TRUE(barre);
  EXPECT_EQ(barre->Statut, 0);
  // Along the bottom of the client area, one pixel past its left edge.
  EXPECT_EQ(barre->geometry(), QRect(-1, p->height() - 32, p->width() + 1, 32));
  // Right edge of the rightmost button; the other places are measured leftwards from it, so the
  // test does not depend on the window's width.
  const int x = barre->width() - 2;
  constexpr std::uint8_t E = velmaris::kGenreEspace, B = velmaris::kGenreBouton;
  // A button is 54 wide and a spacer 15. From x, SUITE takes 54 and a spacer 15, which gives x -
  // 69; RETOUR's gap of 54 and another spacer lead to x - 138, the right edge of Compte rendu. Its
  // left edge is x - 192, and one more spacer gives x - 207 for the next button.
  const std::vector<Place> attendu = {
      {B, 0, {x - 54, 2, x, 26}},                          // SUITE
      {E, 15, {}}, {E, 54, {}}, {E, 15, {}},               // RETOUR hidden
      {B, 0, {x - 192, 2, x - 138, 26}},                   // Compte rendu
      {E, 15, {}},
      {B, 0, {x - 261, 2, x - 207, 26}},                   // Etat du Travail
      {E, 15, {}}, {E, 54, {}},                            // Abandon hidden
  };
  EXPECT_EQ(Places(*barre), attendu);

  // The picture of SUITE sits two pixels inside its button, on teal.
  const QImage image = barre->grab().toImage();
  // Three pixels in from the corner is the second row and column of the picture, past the button's
  // edge.
  EXPECT_EQ(image.pixel(x - 54 + 3, 2 + 3), qRgb(0, 128, 128));
  EXPECT_EQ(image.pixel(x - 54, 2), qRgb(0, 0, 0)) << "the button's black edge";
  EXPECT_EQ(image.pixel(x - 100, 10), qRgb(192, 192, 192)) << "a hidden button's gap";

  // The same set again rebuilds nothing; another set rebuilds the bar.
  const velmaris::TTool* premier = barre->Outils[0].get();
  auto boutons = [&](platform::Wparam w, std::initializer_list<int> ids) {
    common::EnsembleOctets e;
    for (int i : ids) e.set(static_cast<std::size_t>(i));
    velmaris::PretMessage pret(&e);
    platform::SendMessage(p->hwnd(), velmaris::WM_BOUTONSBARRE, w, pret.Cle());
    Settle();
  };
  // 101 and 104 are the two buttons already hidden. The first tool keeping its address shows that
  // the tools were not created again.
  boutons(602, {101, 104});
  EXPECT_EQ(barre->Outils[0].get(), premier);
  // Adding 100 hides SUITE as well, which is a different set and so makes new tools. Pointers to
  // the old ones are no longer valid after this.
  boutons(602, {100, 101, 104});
  EXPECT_NE(barre->Outils[0].get(), premier);
  EXPECT_EQ(p->BoutonsCaches, barre->Caches);
  // SUITE becomes a gap of its own width, 54, so the remaining buttons keep exactly the rectangles
  // they had.
  const std::vector<Place> seulement = {
      {E, 54, {}}, {E, 15, {}}, {E, 54, {}}, {E, 15, {}}, {B, 0, {x - 192, 2, x - 138, 26}},
      {E, 15, {}}, {B, 0, {x - 261, 2, x - 207, 26}}, {E, 15, {}}, {E, 54, {}},
  };
  EXPECT_EQ(Places(*barre), seulement);

  // 600 disables the buttons of the set (a white area for the picture), 601 enables them.
  boutons(600, {102});
  // Index 4 is the first button in the list above. The pointer is fetched after the rebuild and
  // stays valid below, because disabling and enabling keep the same tools.
  auto* compteRendu = static_cast<velmaris::TToolButton*>(barre->Outils[4].get());
  EXPECT_EQ(compteRendu->Actif, 0);
  EXPECT_EQ(barre->grab().toImage().pixel(x - 192 + 4, 6), qRgb(255, 255, 255));
  // The middle of Compte rendu: halfway between x - 192 and x - 138, and between 2 and 26.
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(x - 165, 14));
  Settle();
  EXPECT_FALSE(p->FenetreCompteRendu) << "a disabled button ignores clicks";
  boutons(601, {102});
  EXPECT_EQ(compteRendu->Actif, 1);
  EXPECT_EQ(barre->grab().toImage().pixel(x - 192 + 4, 6), qRgb(0, 128, 128));
}

TEST_F(MainWindows, AButtonPostsItsCommandOnlyWhenReleasedOverIt) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  velmaris::TToolbar* barre = p->BarreOutils;
  const int x = barre->width() - 2;
  // etat is the middle of Etat du Travail (x - 261 to x - 207). dehors has the same column but
  // lies below the 32 pixel bar, and espace falls in the gap of the hidden RETOUR, from x - 123 to
  // x - 69.
  const QPoint etat(x - 234, 14), dehors(x - 234, 60), espace(x - 100, 14);
  const struct {
    std::vector<QPoint> chemin;  // press, moves, release
    bool ouvre;
  } cases[] = {
      {{etat, etat}, true},
      {{etat, dehors, dehors}, false},
      {{etat, dehors, etat, etat}, true},
      {{espace, etat, etat}, false},  // nothing was captured on a spacer
  };
  for (const auto& c : cases) {
    QTest::mousePress(barre, Qt::LeftButton, {}, c.chemin.front());
    Settle();
    // Index 6 is Etat du Travail: SUITE, three gaps, Compte rendu and one spacer come before it.
    auto* bouton = static_cast<velmaris::TToolButton*>(barre->Outils[6].get());
    EXPECT_EQ(bouton->Enfonce, c.chemin.front() == etat ? 1 : 0);
    // Visits the points between the press and the release; the first row has none and is a plain
    // click.
    for (std::size_t i = 1; i + 1 < c.chemin.size(); ++i) {
      QTest::mouseMove(barre, c.chemin[i]);
      Settle();
      // The button is drawn pressed only while the press began on it and the pointer is over it,
      // so leaving and coming back releases it and presses it again.
      EXPECT_EQ(bouton->Enfonce, c.chemin.front() == etat && c.chemin[i] == etat ? 1 : 0);
    }
    QTest::mouseRelease(barre, Qt::LeftButton, {}, c.chemin.back());
    Settle();
    EXPECT_EQ(bouton->Enfonce, 0);
    EXPECT_EQ(bool(p->FenetreEtatTravail), c.ouvre);
    if (p->FenetreEtatTravail) {
      // The page window is modal, so it has to be closed before the next row can use the toolbar.
      QTest::mouseClick(p->FenetreEtatTravail->Bouton(), Qt::LeftButton);
      Settle();
    }
  }
}

TEST_F(MainWindows, CanCloseAsksOnlyForAModifiedWorkAndStaysOnAFailedSave) {
  // A folder of this run's own: the debug and release test programs may run at the same time.
  QTemporaryDir temporaire;
  ASSERT_TRUE(temporaire.isValid());
  const std::filesystem::path dossier = temporaire.path().toStdString();
  std::vector<std::string> messages;
  // Only the message handler is replaced; it collects the texts that the saving code would show,
  // so a failed save can be told from a silent one.
  velmaris::FixeDialoguesTravail(
      {[&](std::string_view texte, std::string_view, unsigned) { messages.emplace_back(texte); }, {}, {}});
  // An unmodified work closes without a question. For a modified one, "o" saves and closes if the
  // file can be written, "n" closes without saving, and "a" stays open. When the save fails the
  // window stays too, so the work is not lost.
  const struct {
    std::uint8_t modifie;
    char touche;     // the answer, 0 when nothing is asked
    bool sauvable;   // the work's file can be written
    bool ferme;
    bool ecrit;
  } cases[] = {
      {0, 0, true, true, false},   {1, 'o', true, true, true}, {1, 'o', false, false, false},
      {1, 'n', true, true, false}, {1, 'a', true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.touche ? c.touche : '-') + (c.sauvable ? " ok" : " echec"));
    messages.clear();
    ASSERT_TRUE(Demarre());
    velmaris::TTutorMainWindow* p = Principale();
    // The folder "absent" is never created, so opening a file inside it for writing fails.
    const std::filesystem::path nom =
        c.sauvable ? dossier / "travail.trv" : dossier / "absent" / "travail.trv";
    // Removes what an earlier row wrote, so the file's presence below tells about this row alone.
    std::filesystem::remove(nom);
    p->Travail.NomTravail = nom.string();
    p->Travail.Modifie = c.modifie;
    QPointer<velmaris::TutorFrame> cadre = p->Cadre();
    Repondeur r(c.touche ? std::string(1, c.touche) : std::string());
    cadre->close();
    // The wait has two ends, since not every row closes the window: either the frame is gone, or
    // the question was answered and has disappeared.
    RunUntil([&] { return !cadre || (c.touche && !r.titres.empty() && !velmaris::DialogueStyleOuvert()); });
    Settle();
    // Qt holds back deleteLater until a suitable event loop runs; sending these events now makes
    // the guarded frame pointer show whether the window really closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.titres, c.touche ? std::vector<std::string>{"Avant de quitter"} : std::vector<std::string>{});
    EXPECT_EQ(!cadre, c.ferme);
    EXPECT_EQ(std::filesystem::exists(nom), c.ecrit);
    // A message is expected exactly in the row whose file cannot be written.
    EXPECT_EQ(messages.empty(), c.sauvable);
    if (!c.ferme) {
      // Read only when the window stayed, since p points to a destroyed window otherwise. The work
      // still counts as modified, so a later close asks again.
      EXPECT_EQ(p->Travail.Modifie, 1);
    }
    Ferme();
  }
  // The handler refers to the local messages, so it is removed before that list goes.
  velmaris::FixeDialoguesTravail({});
}

// The characters drawn by a page picture: (character, x, y).
struct Caractere {
  char c;
  int x, y;
  friend bool operator==(const Caractere&, const Caractere&) = default;
};
std::vector<Caractere> Caracteres(platform::Hmetafile image) {
  std::vector<Caractere> r;
  // The records are only read, not drawn, so a null device context is enough for the enumeration.
  const platform::Hdc nul = platform::CreateNullDC();
  platform::EnumMetaFile(nul, image, [&](platform::Hdc, platform::HandleTable&, platform::MetaRecord& m, int) {
    // A return of 1 asks for the next record; 0 would end the enumeration at the first record that
    // is not text.
    if (m.function != platform::META_TEXTOUT || m.params.empty()) return 1;
    const std::size_t n = m.params[0];
    // The parameters are 16-bit words: the length, the characters two to a word, then y and x. One
    // character fills one word, so y is at index 2 and x at 3; three characters fill two words, so
    // y is at 3.
    const std::size_t apres = 1 + (n + 1) / 2;
    if (n == 0 || m.params.size() < apres + 2) return 1;
    // Takes the low byte of the first text word, which is the first character. A longer run is
    // represented by that character alone.
    const char c = static_cast<char>(m.params[1] & 0xFF);
    // y is stored before x, and the signed cast keeps coordinates above or left of the origin
    // negative.
    r.push_back({c, static_cast<std::int16_t>(m.params[apres + 1]), static_cast<std::int16_t>(m.params[apres])});
    return 1;
  });
  platform::DeleteDC(nul);
  return r;
}

TEST_F(MainWindows, TheWorkStatePageShowsEachSolvedSituationAtItsPlace) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  velmaris::TProgress* progres = velmaris::Progression();
  for (int s : {2, 14, 36}) velmaris::AjouteAEnsemble(progres->FaitesIntersections, s);
  velmaris::AjouteAEnsemble(progres->FaitesAutres, 5);
  Commande(603);
  ASSERT_TRUE(p->FenetreEtatTravail);
  EXPECT_EQ(platform::GetWindowText(p->FenetreEtatTravail->hwnd()), "Etat du travail");
  const velmaris::TPageSet& jeu = *p->PagesEtatTravail;
  EXPECT_EQ(jeu.NbPages, 1);
  EXPECT_EQ(jeu.HauteurTotale, 13);
  const std::vector<Caractere> cs = Caracteres(jeu.Images[0]);
  ASSERT_FALSE(cs.empty());
  // The heading's first letter is at column 1 of row 0; the rest is placed from there.
  const int L = scribano::LARG(), H = scribano::HAUT();
  const Caractere entete = cs.front();
  EXPECT_EQ(entete.c, 'E');
  // Turns a column counted from 1 and a row counted from 0 into pixels relative to the heading, so
  // the test does not depend on the page's margins.
  auto a = [&](char c, int colonne, int ligne) {
    return Caractere{c, entete.x + (colonne - 1) * L, entete.y + ligne * H};
  };
  auto contient = [&](const Caractere& c) { return std::find(cs.begin(), cs.end(), c) != cs.end(); };
  // The places fit twelve situations to a line, three columns each and two rows apart. Situation 2
  // is second on the first line, so column 3 x 1 + 4 = 7 and row 2; 14 is second on the next line,
  // so column 7 and row 4.
  EXPECT_TRUE(contient(a('2', 7, 2)));
  EXPECT_TRUE(contient(a('1', 7, 4)));
  EXPECT_TRUE(contient(a('4', 8, 4)));
  EXPECT_TRUE(contient(a('3', 37, 6)));  // 36: column 3 x 11 + 4
  EXPECT_TRUE(contient(a('6', 38, 6)));
  EXPECT_TRUE(contient(a('A', 1, 9)));
  EXPECT_TRUE(contient(a('5', 16, 11)));  // other construction 5: column 3 x 5 + 1
  // Situation 1 would be first on the first line, at column 4 and row 2.
  EXPECT_FALSE(contient(a('1', 4, 2))) << "situation 1 is not solved";
  // The page window is modal; its closing code 200 disposes it.
  EXPECT_FALSE(velmaris::IsWindowEnabled(p));
  QTest::mouseClick(p->FenetreEtatTravail->Bouton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(p->FenetreEtatTravail);
  EXPECT_TRUE(velmaris::IsWindowEnabled(p));
}

TEST_F(MainWindows, HelpAndTheoremPagesOpenOnceAndAreFreedOnClosing) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  const struct {
    unsigned commande;
    const char* titre;
    int pages;
    double total;
    std::vector<double> hauts;
    int largeur;  // in character widths
  } cases[] = {
      {660, "Aide générale", 3, 45, {0, 20, 30}, 79},
      {661, "Théorèmes", 4, 120, {0, 30, 60, 90}, 78},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commande);
    Commande(c.commande);
    // A guarded pointer to the window just opened, used to see both that a second command keeps it
    // and that the last click destroys it.
    QPointer<velmaris::TPagedWindow> f = c.commande == 660 ? p->FenetreAide : p->FenetreTheoremes;
    ASSERT_TRUE(f);
    const velmaris::TPageSet& jeu = c.commande == 660 ? *p->PagesAide : *p->PagesTheoremes;
    EXPECT_EQ(platform::ToQString(platform::GetWindowText(f->hwnd())).toStdString(), c.titre);
    EXPECT_EQ(jeu.NbPages, c.pages);
    EXPECT_EQ(jeu.HauteurTotale, c.total);
    for (std::size_t i = 0; i < c.hauts.size(); ++i) {
      EXPECT_EQ(jeu.HautPage[i], c.hauts[i]);
      EXPECT_TRUE(jeu.Images[i]);
    }
    EXPECT_EQ(jeu.LargeurFenetre, c.largeur * scribano::LARG());
    // The same command again must leave the open window alone, not replace it or its pages.
    Commande(c.commande);
    EXPECT_EQ(c.commande == 660 ? p->FenetreAide : p->FenetreTheoremes, f) << "opened once";
    // Suite through the pages, then Fermer.
    for (int i = 0; i < c.pages && f; ++i) {
      QTest::mouseClick(f->Bouton(), Qt::LeftButton);
      Settle();
    }
    // One click per page is enough: with three pages, two clicks go forward and the third closes.
    EXPECT_FALSE(f);
    // The page set goes with its window, so the reference jeu must not be used after the clicks.
    EXPECT_FALSE(c.commande == 660 ? p->PagesAide : p->PagesTheoremes);
  }
}

TEST_F(MainWindows, TheReportWindowGreysTheBarAndHidesTheToolbarUntilItCloses) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  const platform::Hmenu m = p->MenuPrincipal;
  auto gris = [m](int position) {
    return (platform::GetMenuState(m, static_cast<unsigned>(position), platform::MF_BYPOSITION) &
            platform::MF_GRAYED) != 0;
  };
  Commande(velmaris::texte::kIntersections);
  // The toolbar's Compte rendu button.
  const int x = p->BarreOutils->width() - 2;
  QTest::mouseClick(p->BarreOutils, Qt::LeftButton, {}, QPoint(x - 165, 14));
  Settle();
  ASSERT_TRUE(p->FenetreCompteRendu);
  EXPECT_TRUE(gris(0));
  EXPECT_TRUE(gris(1));
  EXPECT_TRUE(gris(2));
  EXPECT_TRUE(gris(3)) << "Règle du jeu stays greyed";
  // An empty caption makes Article return the top-level entry itself. The Qt action is checked
  // besides the menu state, since the two have to agree.
  QAction* regle = Article(Barre(), platform::Ansi<"&Règle du jeu">(), "");
  ASSERT_TRUE(regle);
  EXPECT_FALSE(regle->isEnabled());
  EXPECT_FALSE(p->BarreOutils->isVisible());
  QPointer<velmaris::TReportWindow> rapport = p->FenetreCompteRendu;
  // The second argument is the high word of the command's parameter. Any ordinary code asks for
  // the report window, here while it is already open, and 620 announces its closing.
  Commande(602, 35);
  EXPECT_EQ(p->FenetreCompteRendu, rapport) << "no second report window";
  // Its own closing command tells the main window, which enables the whole bar.
  Commande(602, 620);
  EXPECT_FALSE(p->FenetreCompteRendu);
  // All five top-level entries are enabled, including Règle du jeu, which was grey before the
  // report was opened.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(gris(i)) << i;
  EXPECT_TRUE(p->BarreOutils->isVisible());
}

TEST_F(MainWindows, TheAboutBoxOpensOnceAndClosesWhenLeftOrClosed) {
  ASSERT_TRUE(Demarre());
  velmaris::TTutorMainWindow* p = Principale();
  QAction* a = Article(Barre(), "?", "&A propos...");
  ASSERT_TRUE(a);
  // Two ways of closing, each on a newly opened box; the second round also shows that the box can
  // be opened again.
  for (bool parFermeture : {true, false}) {
    SCOPED_TRACE(parFermeture);
    a->trigger();
    Settle();
    QPointer<velmaris::TAboutWindow> boite = p->FenetreAPropos;
    ASSERT_TRUE(boite);
    EXPECT_EQ(platform::GetWindowText(boite->hwnd()), "A propos d' VELMARIS");
    EXPECT_EQ(boite->width(), 400);
    // The box's full height is 374 with its caption, while the widget's height leaves the caption
    // out.
    EXPECT_EQ(boite->height(), 374 - platform::GetSystemMetrics(platform::SM_CYCAPTION));
    a->trigger();
    Settle();
    EXPECT_EQ(p->FenetreAPropos, boite);
    // The box has to be active first, otherwise activating the frame would not take the activation
    // from it and nothing would close.
    ASSERT_TRUE(QTest::qWaitForWindowActive(boite));
    if (parFermeture) {
      boite->close();
    } else {
      p->Cadre()->activateWindow();
    }
    RunUntil([&] { return !p->FenetreAPropos; });
    EXPECT_FALSE(p->FenetreAPropos);
  }
}

TEST(HelpContexts, EachContextOpensItsPage) {
  // Several contexts may share a page, as 402 and 415 do, and a context without a page of its own,
  // such as 272 or 30000, falls back to the index.
  const struct {
    std::uint32_t contexte;
    const char* page;
  } cases[] = {
      {0, "index"},           {12, "figure_menu"},    {136, "style_palette"},
      {166, "figure_text_editor"}, {168, "comment_editor"}, {402, "figure_text_files"},
      {415, "figure_text_files"},  {24332, "load_work"},    {24334, "save_work"},
      {272, "index"},         {30000, "index"},
  };
  for (const auto& c : cases) EXPECT_EQ(velmaris::PageDeContexte(c.contexte), c.page) << c.contexte;
}

TEST_F(MainWindows, HelpOpensTheViewerAtTheIndexOrAtTheContext) {
  ASSERT_TRUE(Demarre());
  // Only the first pair is written with its type; the list's element type is deduced from it and
  // the other braces convert to it. The code goes in the high word of command 659, and 0 means the
  // index.
  for (auto [code, page] : {std::pair<std::uint16_t, const char*>{0, "index"}, {166, "figure_text_editor"},
                            {12, "figure_menu"}}) {
    Commande(659, code);
    ASSERT_TRUE(velmaris::VisionneuseAide());
    EXPECT_EQ(velmaris::VisionneuseAide()->PageCourante(), page);
    EXPECT_FALSE(velmaris::VisionneuseAide()->toPlainText().isEmpty());
  }
  // Closing explicitly lets the viewer be checked afterwards; the fixture's own closing then
  // returns at once.
  Ferme();
  EXPECT_FALSE(velmaris::VisionneuseAide()) << "the help goes with the program";
}

TEST_F(MainWindows, TheMemoryReportShowsFreeAndResidentMemory) {
  ASSERT_TRUE(Demarre());
  Commande(507);
  // The box is recorded by the test's backend and answered OK, so the command does not block.
  ASSERT_EQ(horloge->boites.size(), 1u);
  EXPECT_EQ(horloge->boites[0].titre, "Mémoires libres");
  // The text is checked with fixed figures because the live ones change from run to run; the
  // trailing spaces are part of it. The measured values below are only required to be above zero.
  EXPECT_EQ(velmaris::TexteEtatMemoire(1048576, 20480),
            platform::Ansi<"Mémoire totale libre:=1048576\r\nMémoire occupée par le programme : 20480   \r\n">());
  std::uint64_t libre = 0, residente = 0;
  velmaris::MesureMemoire(libre, residente);
  EXPECT_GT(libre, 0u);
  EXPECT_GT(residente, 0u);
}

}  // namespace

namespace {

class ProgramPictures : public tutor_test::QtFramework {};

// Whether every pixel of the bitmap is one of the system's 16 colours.
bool SeizeCouleurs(const QImage& image) {
  // The palette is compared with opaque pixels: the alpha byte is forced on below, so a bitmap
  // without alpha still matches.
  static const std::vector<QRgb> palette = {
      qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),
      qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128),   qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),     qRgb(255, 255, 0),
      qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255),   qRgb(255, 255, 255)};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (std::find(palette.begin(), palette.end(), image.pixel(x, y) | 0xFF000000u) == palette.end())
        return false;
  return true;
}

TEST_F(ProgramPictures, BitmapsHaveTheirSizesInSixteenColours) {
  // The toolbar pictures are 50 by 20, which with two pixels on each side gives the 54 by 24
  // buttons measured above.
  const struct {
    unsigned id;
    int largeur, hauteur;
    QRgb coin;  // the background at (1, 1)
  } cases[] = {
      {3, 384, 256, qRgb(0, 0, 128)},     {100, 50, 20, qRgb(0, 128, 128)},
      {101, 50, 20, qRgb(0, 128, 128)},   {102, 50, 20, qRgb(0, 128, 128)},
      {103, 50, 20, qRgb(0, 128, 128)},   {104, 50, 20, qRgb(0, 128, 128)},
  };
  for (const auto& c : cases) {
    const platform::Hbitmap b = velmaris::ChargeBitmap(c.id);
    ASSERT_TRUE(b) << c.id;
    const QImage image = platform::qt::BitmapToImage(b);
    EXPECT_EQ(image.size(), QSize(c.largeur, c.hauteur)) << c.id;
    EXPECT_EQ(image.pixel(1, 1) | 0xFF000000u, c.coin) << c.id;
    EXPECT_TRUE(SeizeCouleurs(image)) << c.id;
    // The test owns each bitmap it loads. The QImage is made and checked before the handle is
    // deleted.
    platform::DeleteObject(b);
  }
  // An id with no picture gives a null handle, so callers can test the result before using it.
  EXPECT_FALSE(velmaris::ChargeBitmap(105));
}

}  // namespace
