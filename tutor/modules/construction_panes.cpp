/*
 * Draws the module's panes, hint popups, rule pages and help pages from tables of text lines.
 * Positions are in character cells, and a pane function returns the rectangle it covers. Texts
 * that depend on the situation are rows tagged with a number, from which LignesDeSituation picks
 * those wanted; the hint popups use the same mechanism with a zone number as the tag. Rule and
 * help pages are not drawn at once: a callback is stored in the page set and draws when called.
 */
#include "modules/construction_panes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "modules/construction_situations.h"
#include "modules/module_pages.h"
#include "modules/text_lines.h"
#include "platform/cp1252.h"
#include "scribano/scribano.h"

namespace velmaris::autres_constructions {
namespace {

using platform::Ansi;

// The description of the activity, column 0, colour 0.
constexpr TLigneTexte kDescription[] = {
    {3, Ansi<" Il s'agit d'exercices de création d'objets, points, droites, cercles etc...">()},
    {4, Ansi<"vérifiant certaines contraintes (intersections, parallélisme, orthogonalité...),">()},
    {5, Ansi<"les liant à des éléments de la figure de départ. L'article de menu ">()},
    {6, Ansi<"permettant de créer directement cet objet n'est évidemment pas disponible.">()},
    {8, Ansi<" Ces exercices peuvent ne pas avoir de sens quand on ne connaît de la figure">()},
    {9, Ansi<"de l'espace qu'une seule représentation plane, par exemple sur papier, mais">()},
    {10, Ansi<"ce n'est pas le cas ici.">()},
    {12, Ansi<" Les stratégies de constructions peuvent être multiples, et elles dépendent">()},
    {13, Ansi<"évidemment des articles de menu disponibles. Vous devrez donc, pour chaque">()},
    {14, Ansi<"situation, explorer les menus de création pour trouver les articles qui">()},
    {15, Ansi<"pourront vous servir.">()},
    {17, Ansi<" Lorsqu'une situation aura été traitée avec succès, le compte rendu sera">()},
    {18, Ansi<"actualisé et vous pourrez y ajouter vos commentaires et le consulter en">()},
    {19, Ansi<"appuyant sur le bouton Compte Rendu.">()},
    {21, Ansi<" En cas de blocage, pensez à consulter l'aide adaptée à chaque situation,">()},
    {22, Ansi<"les théorèmes utiles, et regardez la règle du jeu...">()},
};

// The hint zones 1 to 4: hot rectangle and popup rectangle, in cells.
struct TZoneIndice {
  // Left column, top row, right column, bottom row, in the order RectangleCellules takes them.
  // {24, 11, 30, 12} covers columns 24 to 30 and rows 11 to 12.
  std::array<common::Reel6, 4> sensible;
  std::array<common::Reel6, 4> surgissant;
};
// Stored from index 0 while zones count from 1, so zone 3 is kZones[2]. Each popup opens one row
// under its hot rectangle: zone 1 ends at row 12 and its popup starts at row 13. A new zone also
// needs its rows in kTextesZones and a wider range in the exercise's DessineZone, which accepts 1
// to 4.
constexpr std::array<TZoneIndice, 4> kZones = {{
    {{24, 11, 30, 12}, {2, 13, 35, 25}},  // 1
    {{36, 3, 63, 4}, {2, 5, 38, 14}},  // 2
    {{11, 3, 43, 4}, {2, 5, 37, 14}},  // 3
    {{50, 3, 62, 4}, {42, 5, 77, 10}},  // 4
}};
// Their hints: zone, row, text (column 1 of the popup, colour 13).
constexpr TLigneDeSituation kTextesZones[] = {
    {1, 1, Ansi<" S'il s'agit d'une droite">(), 13},
    {1, 2, Ansi<"définie par deux points,">(), 13},
    {1, 3, Ansi<"utiliser l'article \"droite">(), 13},
    {1, 4, Ansi<"nommée définie par 2 points\".">(), 13},
    {1, 5.5, Ansi<" S'il s'agit d'un plan">(), 13},
    {1, 6.5, Ansi<"défini par trois points,">(), 13},
    {1, 7.5, Ansi<"utiliser l'article \"plan">(), 13},
    {1, 8.5, Ansi<"nommé défini par trois points\".">(), 13},
    {2, 1, Ansi<" Un cône OrbivalW est limité">(), 13},
    {2, 2, Ansi<"par son cercle de base.">(), 13},
    {2, 3.5, Ansi<" La sphère inscrite est la">(), 13},
    {2, 4.5, Ansi<"plus grande sphère contenue">(), 13},
    {2, 5.5, Ansi<"dans ce solide. Elle est">(), 13},
    {2, 6.5, Ansi<"tangente aux génératrices du cône.">(), 13},
    {3, 1, Ansi<" Un cône OrbivalW est limité par">(), 13},
    {3, 2, Ansi<"son cercle de base.">(), 13},
    {3, 3.5, Ansi<" Le cône demandé est le plus">(), 13},
    {3, 4.5, Ansi<"petit cône de sommet B contenant">(), 13},
    {3, 5.5, Ansi<"la sphère. Ses génératrices sont">(), 13},
    {3, 6.5, Ansi<"tangentes à la sphère.">(), 13},
    {4, 1, Ansi<" Les arêtes XA, XB et XC sont">(), 13},
    {4, 2, Ansi<"deux à deux orthogonales.">(), 13},
};

// What pane 6 says of the points that are free again: situation, row, text (colour 1).
constexpr TLigneDeSituation kPanneauApresSucces[] = {
    {1, 8, Ansi<" Les points A, B, C, I, J, K et M">()},
    {1, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {1, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {1, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {1, 14, Ansi<"pour sélectionner le point à piloter">()},
    {1, 15.5, Ansi<"au clavier).">()},
    {2, 8, Ansi<" Les points A, B, C et M">()},
    {2, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {2, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {2, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {2, 14, Ansi<"pour sélectionner le point à piloter">()},
    {2, 15.5, Ansi<"au clavier).">()},
    {3, 8, Ansi<" Les points A, B, C, M et N">()},
    {3, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {3, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {3, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {3, 14, Ansi<"pour sélectionner le point à piloter">()},
    {3, 15.5, Ansi<"au clavier).">()},
    {4, 8, Ansi<" Les points A, B, C, M, N et P">()},
    {4, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {4, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {4, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {4, 14, Ansi<"pour sélectionner le point à piloter">()},
    {4, 15.5, Ansi<"au clavier).">()},
    {6, 8, Ansi<" Les points A, B, et C,">()},
    {6, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {6, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {6, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {6, 14, Ansi<"pour sélectionner le point à piloter">()},
    {6, 15.5, Ansi<"au clavier).">()},
    {7, 8, Ansi<" Les points A, B, C, et O,">()},
    {7, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {7, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {7, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {7, 14, Ansi<"pour sélectionner le point à piloter">()},
    {7, 15.5, Ansi<"au clavier).">()},
    {9, 8, Ansi<" Les points A et B">()},
    {9, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {9, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {9, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {9, 14, Ansi<"pour sélectionner le point à piloter">()},
    {9, 15.5, Ansi<"au clavier).">()},
    {10, 8, Ansi<" Les points A et B">()},
    {10, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {10, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {10, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {10, 14, Ansi<"pour sélectionner le point à piloter">()},
    {10, 15.5, Ansi<"au clavier).">()},
    {12, 8, Ansi<" Les points A et B">()},
    {12, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {12, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {12, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {12, 14, Ansi<"pour sélectionner le point à piloter">()},
    {12, 15.5, Ansi<"au clavier).">()},
    {13, 8, Ansi<" Les points A, B, I et J">()},
    {13, 9.5, Ansi<"sont maintenant libres dans l'espace">()},
    {13, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {13, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {13, 14, Ansi<"pour sélectionner le point à piloter">()},
    {13, 15.5, Ansi<"au clavier).">()},
    {15, 10, Ansi<"M est maintenant libre dans">()},
    {15, 11.5, Ansi<"l'espace, vous pouvez le déplacer">()},
    {15, 13, Ansi<"à la souris ou au clavier.">()},
    {16, 8, Ansi<" Les points A, B, et C,">()},
    {16, 9.5, Ansi<"sont maintenant libres dans le plan oxy">()},
    {16, 11, Ansi<"et vous pouvez les déplacer à la">()},
    {16, 12.5, Ansi<"souris ou au clavier (touches A, B ...">()},
    {16, 14, Ansi<"pour sélectionner le point à piloter">()},
    {16, 15.5, Ansi<"au clavier).">()},
    {16, 17, Ansi<"Remarquez que X n'existe pas toujours.">()},
    {16, 18, Ansi<"Pour le voir, créez le tétraèdre XABC,">()},
    {16, 19, Ansi<"mettez le plan oxy de face et">()},
    {16, 20, Ansi<"déplacez A.">()},
    {17, 10, Ansi<"M est maintenant libre dans">()},
    {17, 11.5, Ansi<"l'espace, vous pouvez le déplacer">()},
    {17, 13, Ansi<"à la souris ou au clavier.">()},
};

// A pane 42 cells wide, from one row above its first line to one row below its last.
platform::Rect RectangleAutourDe(common::Reel6 premiere, common::Reel6 derniere) {
  // For text on rows 22 and 23, this gives rows 21 to 24. Rows may be fractional: a last line at
  // 15.5 puts the bottom at 16.5.
  return RectangleCellules(0, premiere - 1, 42, derniere + 1);
}

// The upper limit follows the size of the table, so the index zone - 1 stays inside it. It has to
// be checked before the conversion to size_t, where zone 0 would become a huge index.
bool ZoneConnue(int zone) { return zone >= 1 && zone <= static_cast<int>(kZones.size()); }

}  // namespace

// The three statement lines come from the same record that the answer check reads its names from,
// so what the pupil reads and what is tested stay together.
platform::Rect DessineEnonce(platform::Hdc dc, int situation) {
  return DessineEnonceEncadre(dc, EnonceSituation(situation).lignes);
}

platform::Rect DessineConsignes(platform::Hdc dc) { return DessineConsignesSituation(dc); }

platform::Rect DessineRappelSuite(platform::Hdc dc) {
  scribano::SETTEXTECOUL(dc, 8);
  scribano::EMESS(dc, Ansi<" Lorsque vous aurez fini,">(), 1, 22);
  scribano::EMESS(dc, Ansi<"appuyez sur le bouton SUITE.">(), 1, 23);
  // The two arguments are the rows of the first and last line drawn above; moving the text means
  // changing them too.
  return RectangleAutourDe(22, 23);
}

platform::Rect DessineDescription(platform::Hdc dc) {
  // Font and colour are set before the title because the drawing calls that follow rely on them.
  // The title is on row 1, the table fills rows 3 to 22 and the closing line is on row 24 in
  // another colour, which leaves no room for a longer table without moving that line.
  scribano::SETFONTTYPE(0);
  scribano::SETTEXTECOUL(dc, 0);
  scribano::EMESSSTYLE(dc, Ansi<"Autres constructions, description de l'activité:">(), 0, 1, 4, 4);
  DessineLignes(dc, kDescription, 0);
  scribano::SETTEXTECOUL(dc, 8);
  scribano::EMESS(dc, Ansi<" Appuyez sur le bouton SUITE pour choisir la situation.">(), 1, 24);
  return RectangleCellules(0, 0, 80, 24);
}

platform::Rect DessineApresSucces(platform::Hdc dc, int situation) {
  scribano::SETTEXTECOUL(dc, 9);
  scribano::EMESS(dc, Ansi<" La figure ne sera plus analysée">(), 1, 5);
  scribano::EMESS(dc, Ansi<"ni enregistrée.">(), 1, 6);
  scribano::SETTEXTECOUL(dc, 1);
  // Situations 5, 8, 11, 14 and 18 have no rows in the table and get an empty list, so only the
  // two fixed lines above are shown for them.
  const std::vector<TLigneTexte> lignes = LignesDeSituation(kPanneauApresSucces, situation, 1);
  DessineLignes(dc, lignes, 1);
  // The empty list must be tested first, as back() needs an element. Without extra lines the pane
  // ends around row 6, so it covers rows 4 to 7; for situation 16, whose last line is at row 20,
  // it covers rows 4 to 21. This takes the last element as the lowest line, so the rows of a
  // situation must stay in ascending order in the table.
  return RectangleAutourDe(5, lignes.empty() ? 6 : lignes.back().ligne);
}

platform::Rect RectangleSensibleZone(int zone) {
  // An unknown zone gives an empty rectangle instead of reading outside the table.
  if (!ZoneConnue(zone)) return {};
  const auto& r = kZones[static_cast<std::size_t>(zone - 1)].sensible;
  return RectangleCellules(r[0], r[1], r[2], r[3]);
}

platform::Rect RectangleSurgissantZone(int zone) {
  // Same rule as for the hot rectangle, so both lookups agree on which zones exist.
  if (!ZoneConnue(zone)) return {};
  const auto& r = kZones[static_cast<std::size_t>(zone - 1)].surgissant;
  return RectangleCellules(r[0], r[1], r[2], r[3]);
}

void DessineZone(platform::Hdc dc, int zone) {
  if (!ZoneConnue(zone)) return;
  // The font is set here as well, so the popup does not depend on what was drawn before it.
  scribano::SETFONTTYPE(0);
  scribano::SETTEXTECOUL(dc, 13);
  // The zone number plays the part of the situation number when the rows are picked. The 13 passed
  // here is the one written in each row of kTextesZones and set as the text colour above, so a
  // change of colour concerns all three places.
  DessineLignes(dc, LignesDeSituation(kTextesZones, zone, 13), 1);
}

// Outside 1 to kNombreSituations nothing is drawn and hautPage keeps the caller's value; only the
// text colour has been set by then. For a known situation, hautPage is put to 0 before the lines
// are drawn from column 1.
void DessineRegleSituation(int situation, platform::Hdc dc, common::Reel6& hautPage) {
  scribano::SETTEXTECOUL(dc, 0);
  if (situation < 1 || situation > kNombreSituations) return;
  hautPage = 0;
  scribano::SETTEXTECOUL(dc, 0);
  DessineLignes(dc, LignesRegle(situation), 1);
}

// Same pattern as the rule page, with the help lines starting at column 0 instead of 1.
void DessinePageAide(int situation, platform::Hdc dc, common::Reel6& hautPage) {
  scribano::SETTEXTECOUL(dc, 0);
  hautPage = 0;
  DessineLignes(dc, LignesAide(situation), 0);
}

void RemplitJeuPagesRegle(TPageSet& jeu, int situation) {
  // The qualifier picks the shared function of the enclosing namespace, which has the same name
  // but takes a drawing callback instead of a situation. The callback copies the situation number;
  // a reference to the parameter would dangle if the page were drawn after this function has
  // returned.
  velmaris::RemplitJeuPagesRegle(jeu, [situation](platform::Hdc dc, common::Reel6& haut) {
    DessineRegleSituation(situation, dc, haut);
  });
}

void RemplitJeuPagesAide(TPageSet& jeu, int situation) {
  // Works like the rule pages: the copied situation number is all the callback keeps, and the text
  // is looked up again each time a page is drawn.
  velmaris::RemplitJeuPagesAide(jeu, [situation](platform::Hdc dc, common::Reel6& haut) {
    DessinePageAide(situation, dc, haut);
  });
}

}  // namespace velmaris::autres_constructions
