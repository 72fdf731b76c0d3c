/*
 * Draws the module's panes, popup, rule pages and help pages by writing lines of text on a grid of
 * character cells. Fixed texts sit in tables of row, string and colour, while statements, rules
 * and help come from the situation data. Pane functions return the rectangle of cells they
 * concern, and page functions set the top of the page instead. The colour is state that later text
 * calls use, so each function chooses it before writing.
 */
#include "modules/intersection_panes.h"

#include <vector>

#include "modules/intersection_situations.h"
#include "modules/module_pages.h"
#include "modules/text_lines.h"
#include "platform/cp1252.h"
#include "scribano/scribano.h"

namespace velmaris::intersections {
namespace {

using platform::Ansi;

// The description's heading stands one row above its first line: on that line's row the
// line's opaque cells would cover it.
constexpr common::Reel6 kLigneTitreDescription = 0;

// The description of the activity, column 0, colour 0.
constexpr TLigneTexte kDescription[] = {
    {1, Ansi<" Il s'agit d'exercices d'intersection sur des figures de l'espace:">()},
    {2, Ansi<"intersection d'une droite et d'un plan, intersection de deux plans, sections...">()},
    {3, Ansi<"sur des tétraèdres, des cubes, des pyramides, des prismes, etc.">()},
    {5, Ansi<" On peut trouver ces exercices classiques dans plusieurs manuels scolaires.">()},
    {6, Ansi<"On demande généralement de travailler sur papier en justifiant les tracés.">()},
    {8, Ansi<" 36 situations sont proposées ici, il n'est pas nécessaire de les faire toutes.">()},
    {9, Ansi<"On retrouvera dans les 33 premières celles du logiciel CALVENTO (sous DOS).">()},
    {10, Ansi<"Le niveau de difficulté est indiqué par une, deux ou trois étoiles.">()},
    {12, Ansi<" Lorsqu'une situation aura été traitée avec succès, le compte rendu sera">()},
    {13, Ansi<"actualisé et vous pourrez y ajouter vos commentaires et le consulter en">()},
    {14, Ansi<"appuyant sur le bouton Compte Rendu.">()},
    {16, Ansi<" Si vous ne comprenez pas ce qu'on attend de vous, n'hésitez pas à">()},
    {17, Ansi<"regarder l'exemple guidé proposé dans le menu Exercices.">()},
    {18, Ansi<" Il faudra quitter l'exercice en cours, mais vous pourrez y revenir.">()},
    {20, Ansi<" En cas de blocage, pensez aussi à consulter l'aide adaptée à chaque exercice,">()},
    {21, Ansi<"les théorèmes utiles, et regardez la règle du jeu.">()},
};

// The hint on naming, column 1 of the popup, colour 13.
constexpr TLigneTexte kZoneNommage[] = {
    {1, Ansi<" S'il s'agit d'une droite">(), 13},
    {2, Ansi<"définie par deux points,">(), 13},
    {3, Ansi<"utiliser l'article \"droite">(), 13},
    {4, Ansi<"nommée définie par 2 points\".">(), 13},
    {5.5, Ansi<" S'il s'agit d'un plan">(), 13},
    {6.5, Ansi<"défini par trois points,">(), 13},
    {7.5, Ansi<"utiliser l'article \"plan">(), 13},
    {8.5, Ansi<"nommé défini par trois points\".">(), 13},
    {10, Ansi<" S'il s'agit d'une section">(), 13},
    {11, Ansi<"plane, utilisez \"polygone">(), 13},
    {12, Ansi<"convexe\" (sous-menu \"Ligne\").">(), 13},
};

// What pane 6 says once the points are free again: situation, row, text, colour; the lines
// on the roof theorem only when the answer was not the accepted variant.
struct TLignePanneauApresSucces {
  // Several rows share one number, and together they make up that situation's pane. The whole
  // table is scanned, so the groups may stand in any order, but within a group the order here is
  // the drawing order.
  std::uint8_t situation;
  // Fractions are allowed: situation 1 goes from row 8 to row 9.5, which leaves half a row of
  // space between its first two lines.
  common::Reel6 ligne;
  // A view, so the row owns no text. It may sit in a constexpr table because Ansi yields
  // characters with static storage, already converted at compile time.
  std::string_view texte;
  // The table uses two values: 11 for what can be moved and what to notice, 8 for how to do it and
  // the reminder about SUITE.
  std::uint8_t couleur;
  // Rows that leave this out are shown whether or not the variant was accepted. It is set only in
  // situations 13 and 32, the two for which the answer check can report a variant.
  bool sansVariante = false;
};
// Besides giving the texts, the table decides which situations get the long pane. Those with no
// row are 4, 5, 6, 10, 11, 15, 20, 28, 29 and 34; a single row added for one of them is enough to
// switch it over. The points and keys named here have to agree with the lines that
// LignesApresSucces gives for the same situation, since those are what the figure obeys.
constexpr TLignePanneauApresSucces kPanneauApresSucces[] = {
    {1, 8, Ansi<" Vous pouvez maintenant déplacer I">(), 11},
    {1, 9.5, Ansi<"ou J libres sur [AB] et [AC].">(), 11},
    {1, 14, Ansi<"On peut déplacer les points à la">(), 8},
    {1, 15, Ansi<"souris ou avec les flèches du">(), 8},
    {1, 16, Ansi<"clavier en désignant par commande">(), 8},
    {1, 17, Ansi<"l'objet à piloter:">(), 8},
    {1, 19, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {1, 20, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {1, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {1, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {2, 8, Ansi<" Vous pouvez déplacer I, J ou K">(), 11},
    {2, 9.5, Ansi<"libres sur [AB], [AC] et [AD].">(), 11},
    {2, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {2, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {2, 15, Ansi<"clavier en désignant par commande">(), 8},
    {2, 16, Ansi<"l'objet à piloter:">(), 8},
    {2, 18, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {2, 19, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {2, 20, Ansi<"Piloter K au clavier : touche K.">(), 8},
    {2, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {2, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {3, 8, Ansi<" Vous pouvez maintenant déplacer I">(), 11},
    {3, 9.5, Ansi<"libre dans la face (ACD).">(), 11},
    {3, 14, Ansi<"On peut déplacer I à la souris">(), 8},
    {3, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {3, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {3, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {7, 8, Ansi<" Vous pouvez maintenant déplacer I">(), 11},
    {7, 9.5, Ansi<"ou J libres sur [AB] et dans (ACD).">(), 11},
    {7, 14, Ansi<"On peut déplacer les points à la">(), 8},
    {7, 15, Ansi<"souris ou avec les flèches du">(), 8},
    {7, 16, Ansi<"clavier en désignant par commande">(), 8},
    {7, 17, Ansi<"l'objet à piloter:">(), 8},
    {7, 19, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {7, 20, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {7, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {7, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {8, 8, Ansi<" Vous pouvez maintenant déplacer I">(), 11},
    {8, 9.5, Ansi<"ou J libres dans (ABC) et (ACD).">(), 11},
    {8, 14, Ansi<"On peut déplacer les points à la">(), 8},
    {8, 15, Ansi<"souris ou avec les flèches du">(), 8},
    {8, 16, Ansi<"clavier en désignant par commande">(), 8},
    {8, 17, Ansi<"l'objet à piloter:">(), 8},
    {8, 19, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {8, 20, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {8, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {8, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {9, 8, Ansi<" Vous pouvez maintenant déplacer I">(), 11},
    {9, 9.5, Ansi<"libre sur [CG].">(), 11},
    {9, 14, Ansi<"On peut déplacer I à la souris">(), 8},
    {9, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {9, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {9, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {12, 8, Ansi<" Vous pouvez maintenant déplacer Q">(), 11},
    {12, 9.5, Ansi<"libre dans la face (ABC).">(), 11},
    {12, 14, Ansi<"On peut déplacer Q à la souris">(), 8},
    {12, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {12, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {12, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {13, 8, Ansi<" Vous pouvez maintenant déplacer I">(), 11},
    {13, 9.5, Ansi<"libre sur [AB], ou K libre sur [AD],">(), 11},
    {13, 11, Ansi<"et remarquer que la droite X est">(), 11, true},
    {13, 12, Ansi<"toujours parallèle à (BC) et (IJ).">(), 11, true},
    {13, 13, Ansi<"(théorème du toit)">(), 11, true},
    {13, 15, Ansi<"On peut déplacer les points à la">(), 8},
    {13, 16, Ansi<"souris ou avec les flèches du">(), 8},
    {13, 17, Ansi<"clavier en désignant par commande">(), 8},
    {13, 18, Ansi<"l'objet à piloter:">(), 8},
    {13, 20, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {13, 21, Ansi<"Piloter K au clavier : touche K.">(), 8},
    {13, 23, Ansi<" Lorsque vous aurez fini,">(), 8},
    {13, 24, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {14, 8, Ansi<" Vous pouvez maintenant déplacer A'">(), 11},
    {14, 9.5, Ansi<"libre sur (AE), ou D' libre sur (DH).">(), 11},
    {14, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {14, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {14, 15, Ansi<"clavier en désignant par commande">(), 8},
    {14, 16, Ansi<"l'objet à piloter:">(), 8},
    {14, 18, Ansi<"Piloter A' au clavier : touche A.">(), 8},
    {14, 19, Ansi<"Piloter D' au clavier : touche D.">(), 8},
    {14, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {14, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {16, 8, Ansi<" Vous pouvez maintenant déplacer P ou Q,">(), 11},
    {16, 9.5, Ansi<"libres sur [AD] et dans (BCFE).">(), 11},
    {16, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {16, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {16, 15, Ansi<"clavier en désignant par commande">(), 8},
    {16, 16, Ansi<"l'objet à piloter:">(), 8},
    {16, 18, Ansi<"Piloter P au clavier : touche P.">(), 8},
    {16, 19, Ansi<"Piloter Q au clavier : touche Q.">(), 8},
    {16, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {16, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {17, 8, Ansi<" Vous pouvez maintenant déplacer P ou Q,">(), 11},
    {17, 9.5, Ansi<"libres dans (BCFE) et (ABED).">(), 11},
    {17, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {17, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {17, 15, Ansi<"clavier en désignant par commande">(), 8},
    {17, 16, Ansi<"l'objet à piloter:">(), 8},
    {17, 18, Ansi<"Piloter P au clavier : touche P.">(), 8},
    {17, 19, Ansi<"Piloter Q au clavier : touche Q.">(), 8},
    {17, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {17, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {18, 8, Ansi<" Vous pouvez déplacer I, J ou K">(), 11},
    {18, 9.5, Ansi<"libres sur [AD], [AB] et [AE].">(), 11},
    {18, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {18, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {18, 15, Ansi<"clavier en désignant par commande">(), 8},
    {18, 16, Ansi<"l'objet à piloter:">(), 8},
    {18, 18, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {18, 19, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {18, 20, Ansi<"Piloter K au clavier : touche K.">(), 8},
    {18, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {18, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {19, 8, Ansi<" Vous pouvez déplacer I, J ou K">(), 11},
    {19, 9.5, Ansi<"libres sur [AD], [AB] et [AE].">(), 11},
    {19, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {19, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {19, 15, Ansi<"clavier en désignant par commande">(), 8},
    {19, 16, Ansi<"l'objet à piloter:">(), 8},
    {19, 18, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {19, 19, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {19, 20, Ansi<"Piloter K au clavier : touche K.">(), 8},
    {19, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {19, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {21, 8, Ansi<" Vous pouvez maintenant déplacer I,">(), 11},
    {21, 9.5, Ansi<"libre sur [AE].">(), 11},
    {21, 14, Ansi<"On peut déplacer I à la souris">(), 8},
    {21, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {21, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {21, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {22, 8, Ansi<" Vous pouvez maintenant déplacer I, J,">(), 11},
    {22, 9.5, Ansi<"ou K libres sur [SA], [SB] et [SC].">(), 11},
    {22, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {22, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {22, 15, Ansi<"clavier en désignant par commande">(), 8},
    {22, 16, Ansi<"l'objet à piloter:">(), 8},
    {22, 18, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {22, 19, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {22, 20, Ansi<"Piloter K au clavier : touche K.">(), 8},
    {22, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {22, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {23, 8, Ansi<" Vous pouvez maintenant déplacer P, Q,">(), 11},
    {23, 9.5, Ansi<"ou R.">(), 11},
    {23, 16, Ansi<"Commandes :">(), 8},
    {23, 18, Ansi<"Piloter P au clavier : touche P.">(), 8},
    {23, 19, Ansi<"Piloter Q au clavier : touche Q.">(), 8},
    {23, 20, Ansi<"Piloter R au clavier : touche R.">(), 8},
    {23, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {23, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {24, 8, Ansi<" Vous pouvez maintenant déplacer M,">(), 11},
    {24, 9.5, Ansi<"libre sur [BC].">(), 11},
    {24, 14, Ansi<"On peut déplacer M à la souris">(), 8},
    {24, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {24, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {24, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {25, 8, Ansi<" Vous pouvez maintenant déplacer M,">(), 11},
    {25, 9.5, Ansi<"libre sur [SC].">(), 11},
    {25, 14, Ansi<"On peut déplacer M à la souris">(), 8},
    {25, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {25, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {25, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {26, 8, Ansi<" Vous pouvez maintenant déplacer M,">(), 11},
    {26, 9.5, Ansi<"libre sur [AD], ou N libre">(), 11},
    {26, 11, Ansi<"dans la face CBFG.">(), 11},
    {26, 16, Ansi<"Commandes :">(), 8},
    {26, 18, Ansi<"Piloter M au clavier : touche M.">(), 8},
    {26, 19, Ansi<"Piloter N au clavier : touche N.">(), 8},
    {26, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {26, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {27, 8, Ansi<" Vous pouvez maintenant déplacer M,">(), 11},
    {27, 9.5, Ansi<"libre sur (AE).">(), 11},
    {27, 14, Ansi<"On peut déplacer M à la souris">(), 8},
    {27, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {27, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {27, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {30, 8, Ansi<" Vous pouvez maintenant déplacer I,">(), 11},
    {30, 9.5, Ansi<"ou J libres dans les faces ABC,">(), 11},
    {30, 11, Ansi<"et ACD.">(), 11},
    {30, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {30, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {30, 15, Ansi<"clavier en désignant par commande">(), 8},
    {30, 16, Ansi<"l'objet à piloter:">(), 8},
    {30, 18, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {30, 19, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {30, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {30, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {31, 8, Ansi<" Vous pouvez maintenant déplacer I,">(), 11},
    {31, 9.5, Ansi<"J ou K.">(), 11},
    {31, 13, Ansi<"On peut déplacer les points à la">(), 8},
    {31, 14, Ansi<"souris ou avec les flèches du">(), 8},
    {31, 15, Ansi<"clavier en désignant par commande">(), 8},
    {31, 16, Ansi<"l'objet à piloter:">(), 8},
    {31, 18, Ansi<"Piloter I au clavier : touche I.">(), 8},
    {31, 19, Ansi<"Piloter J au clavier : touche J.">(), 8},
    {31, 20, Ansi<"Piloter K au clavier : touche K.">(), 8},
    {31, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {31, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {32, 8, Ansi<" Vous pouvez maintenant déplacer R,">(), 11},
    {32, 9.5, Ansi<"libre dans la face (ACD),">(), 11},
    {32, 11, Ansi<"et remarquer que la droite X est">(), 11, true},
    {32, 12, Ansi<"toujours parallèle à (BC) et (PQ).">(), 11, true},
    {32, 13, Ansi<"(théorème du toit)">(), 11, true},
    {32, 16, Ansi<"On peut déplacer R à la souris">(), 8},
    {32, 17, Ansi<"ou avec les flèches du clavier.">(), 8},
    {32, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {32, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {33, 8, Ansi<" Vous pouvez maintenant déplacer P, Q,">(), 11},
    {33, 9.5, Ansi<"ou R.">(), 11},
    {33, 16, Ansi<"Commandes :">(), 8},
    {33, 18, Ansi<"Piloter P au clavier : touche P.">(), 8},
    {33, 19, Ansi<"Piloter Q au clavier : touche Q.">(), 8},
    {33, 20, Ansi<"Piloter R au clavier : touche R.">(), 8},
    {33, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {33, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {35, 8, Ansi<" Vous pouvez maintenant déplacer Q">(), 11},
    {35, 9.5, Ansi<"libre dans la face (ABC).">(), 11},
    {35, 14, Ansi<"On peut déplacer Q à la souris">(), 8},
    {35, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {35, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {35, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
    {36, 8, Ansi<" Vous pouvez maintenant déplacer M,">(), 11},
    {36, 9.5, Ansi<"libre sur [SC].">(), 11},
    {36, 14, Ansi<"On peut déplacer M à la souris">(), 8},
    {36, 15, Ansi<"ou avec les flèches du clavier.">(), 8},
    {36, 22, Ansi<" Lorsque vous aurez fini,">(), 8},
    {36, 23, Ansi<"appuyez sur le bouton SUITE.">(), 8},
};

// The situations whose free points the after-success lines unblock.
bool PointsDebloques(int situation) {
  // The answer is read from the pane table itself, so there is no second list to keep in step with
  // it. Situation 7 stops at its first row with true; situation 4, or a number outside 1 to 36,
  // runs through the whole table and gives false.
  for (const TLignePanneauApresSucces& l : kPanneauApresSucces)
    if (l.situation == situation) return true;
  return false;
}

}  // namespace

platform::Rect DessineEnonce(platform::Hdc dc, int situation) {
  // These are the same lines that the exercise stores when it draws pane 2, but passed at full
  // length, without the cut at 255 bytes. The frame and the returned rectangle are the shared
  // helper's work.
  return DessineEnonceEncadre(dc, EnonceSituation(situation).lignes);
}

// Takes no situation number: the instructions are the same throughout the module, and the drawing
// is left to the helper for situation modules.
platform::Rect DessineConsignes(platform::Hdc dc) { return DessineConsignesSituation(dc); }

platform::Rect DessineRappelSuite(platform::Hdc dc) {
  scribano::SETTEXTECOUL(dc, 8);
  scribano::EMESS(dc, Ansi<" Lorsque vous aurez fini,">(), 1, 20);
  scribano::EMESS(dc, Ansi<"appuyez sur le bouton SUITE.">(), 1, 21);
  // The bounds are left, top, right and bottom in cells. The text is on rows 20 and 21, so 19
  // leaves a blank row above it and 22 is one past the last row. Moving the text means moving
  // these bounds with it.
  return RectangleCellules(0, 19, 42, 22);
}

platform::Rect DessineDescription(platform::Hdc dc) {
  // The font choice takes no device context, so it is not tied to dc. It is set here rather than
  // relying on what an earlier drawing left behind.
  scribano::SETFONTTYPE(0);
  scribano::SETTEXTECOUL(dc, 0);
  // The heading takes row 0 and the table runs from row 1 to row 21, which leaves row 22 blank
  // before the line about SUITE on row 23. A line added to the description has to fit in that
  // range.
  scribano::EMESSSTYLE(dc, Ansi<"Exercices classiques d'intersections. Description de l'activité:">(),
                       0, kLigneTitreDescription, 4, 4);
  // The last argument is the starting column: 0 here, against 1 for the popup and the
  // after-success pane.
  DessineLignes(dc, kDescription, 0);
  // Changed only once the description is written, so that this colour applies to the closing line
  // alone. It is the one that the other reminders about SUITE use.
  scribano::SETTEXTECOUL(dc, 8);
  scribano::EMESS(dc, Ansi<"Appuyez sur le bouton SUITE pour choisir la situation.">(), 1, 23);
  // The full width of 80 columns, down to 24, one past the row of the last line.
  return RectangleCellules(0, 0, 80, 24);
}

// Works in two steps: two fixed lines for every situation, then the rows of the table that match.
// varianteAcceptee can only take rows away, so it makes no difference outside situations 13 and
// 32. In 13, for example, 13 rows are drawn when it is false and 10 when it is true; the others
// keep their places, and rows 11 to 13 stay blank.
platform::Rect DessineApresSucces(platform::Hdc dc, int situation, bool varianteAcceptee) {
  scribano::SETTEXTECOUL(dc, 9);
  scribano::EMESS(dc, Ansi<" La figure ne sera plus analysée">(), 1, 5);
  scribano::EMESS(dc, Ansi<"ni enregistrée.">(), 1, 6);
  // Situations with no row in the table stop here, with just the two fixed lines written.
  if (!PointsDebloques(situation)) return {};
  // The matching rows are converted because DessineLignes knows nothing of situations or variants.
  // The characters stay in the static table, so the vector is needed only until the lines are
  // drawn.
  std::vector<TLigneTexte> lignes;
  for (const TLignePanneauApresSucces& l : kPanneauApresSucces)
    if (l.situation == situation && !(l.sansVariante && varianteAcceptee))
      lignes.push_back({l.ligne, l.texte, l.couleur});
  // The last line is on row 24 in situation 13 and on row 23 in the others, which is why the
  // bottom bound below is 25 or 24. A row added lower down needs that bound changed too.
  DessineLignes(dc, lignes, 1);
  // The rectangle holds the two lines above as well, so that showing the pane paints them.
  return RectangleCellules(0, 5, 45, situation == 13 ? 25 : 24);
}

// One row high and six columns wide, on row 11 of the instructions pane. The text under it is
// drawn by the shared helper behind DessineConsignes, so if that layout moves, these cells must
// follow.
platform::Rect RectangleSensibleZone() { return RectangleCellules(24, 11, 30, 12); }

// Opens at row 13, below the sensitive cells, which end at 12, so the popup does not cover what
// brings it up. It is 14 rows high, enough for the naming hint, whose last line is on row 12 of
// the popup.
platform::Rect RectangleSurgissantZone() { return RectangleCellules(2, 13, 35, 27); }

// The rows and the column count from the popup's own corner, not from the pane's, so moving the
// popup needs no change to the table. The three hints are set one and a half rows apart, from 4 to
// 5.5 and from 8.5 to 10, which fits eleven lines into twelve rows.
void DessineZone(platform::Hdc dc) {
  scribano::SETFONTTYPE(0);
  scribano::SETTEXTECOUL(dc, 13);
  DessineLignes(dc, kZoneNommage, 1);
}

void DessineRegleSituation(int situation, platform::Hdc dc, common::Reel6& hautPage) {
  scribano::SETTEXTECOUL(dc, 0);
  // An output: whatever value came in is replaced, so the page starts at the top for each
  // situation.
  hautPage = 0;
  // Rule text starts in column 1, whereas the help pages start in column 0.
  DessineLignes(dc, LignesRegle(situation), 1);
}

void DessinePageAide(int situation, platform::Hdc dc, common::Reel6& hautPage) {
  // Help pages differ from rule pages in colour, 11 against 0, as well as in column and source of
  // lines; the rest of the two functions has to stay alike, because both are called through the
  // same kind of callback.
  scribano::SETTEXTECOUL(dc, 11);
  hautPage = 0;
  DessineLignes(dc, LignesAide(situation), 0);
}

// The module's table stores this function and the help version as callbacks, so their parameters
// cannot change without changing the table's type.
void RemplitJeuPagesRegle(TPageSet& jeu, int situation) {
  // The qualifier is needed to reach the shared helper: this function has the same name in the
  // inner namespace and hides it from ordinary lookup. The situation is captured by value because
  // the parameter is gone once this function returns, while the page set may draw its page later;
  // a reference would then dangle.
  velmaris::RemplitJeuPagesRegle(jeu, [situation](platform::Hdc dc, common::Reel6& haut) {
    DessineRegleSituation(situation, dc, haut);
  });
}

void RemplitJeuPagesAide(TPageSet& jeu, int situation) {
  // Built like the rule version: the callback carries its own copy of the situation number, so
  // page sets filled for different situations do not affect each other.
  velmaris::RemplitJeuPagesAide(jeu, [situation](platform::Hdc dc, common::Reel6& haut) {
    DessinePageAide(situation, dc, haut);
  });
}

}  // namespace velmaris::intersections
