/*
 * Keeps the wording and layout of the guided example in constant tables and draws or returns the
 * entry asked for. Panes 2 to 8 are found by number less 2, while the expected objects and the
 * verdict sentences share the index etape / 2 - 1, so steps 2, 4 and 6 give 0, 1 and 2. The tables
 * last as long as the program, so the views and pointers handed out stay valid. The write-up page
 * goes through the same line drawing, called back by the page-set filler.
 */
#include "modules/guided_example_texts.h"

#include <span>

#include "modules/module_pages.h"
#include "modules/text_lines.h"
#include "scribano/scribano.h"

namespace velmaris::exemple_guide {
namespace {

using platform::Ansi;

constexpr std::array<std::string_view, 3> kEnonce = {
    Ansi<" On donne une pyramide SABCD, un point I sur l'arête [SA], un">(),
    Ansi<"point J sur l'arête [SB] et un point K sur l'arête [SD].">(),
    Ansi<"Construire l'intersection des plans (IJK) et (ABC).">(),
};

// haut and bas bound the pane's rectangle in text rows, and each line's row lies between them, as
// rows 6 to 8 do in pane 2's 5 to 9. Moving a line may mean moving its bounds too. lignes does not
// own the lines.
struct TPanneau {
  common::Reel6 haut;
  common::Reel6 bas;
  std::span<const TLigneTexte> lignes;
};

constexpr TLigneTexte kPanneau2[] = {
    {6, Ansi<" L'intersection des plans (IJK) et">(), 0},
    {7, Ansi<"(ABC) est une droite dont vous allez">(), 0},
    {8, Ansi<"créer deux points.">(), 0},
};
// Rows may be fractional, which sets half-line gaps. The last value is the line's colour: here 11
// for the task and 8 for the menu path.
constexpr TLigneTexte kPanneau3[] = {
    {9.5, Ansi<" Dans le plan (SAB) les droites (IJ) et">(), 11},
    {10.5, Ansi<"(AB) sont sécantes. Créez leur point">(), 11},
    {11.5, Ansi<"d'intersection en l'appelant M.">(), 11},
    {13, Ansi<"Utiliser: \"Menu de la figure\", \"Créer\",">(), 8},
    {14, Ansi<"\"Point\", \"Intersection 2 droites\".">(), 8},
};
constexpr TLigneTexte kPanneau4[] = {
    {24, Ansi<" Lorsque vous aurez fini,">(), 8},
    {25, Ansi<"appuyez sur le bouton SUITE.">(), 8},
};
// Its rows 16 to 19 overlap those of pane 8, 15 to 18, which is why step 3 hides pane 8 before
// showing this one.
constexpr TLigneTexte kPanneau5[] = {
    {16.5, Ansi<" Créez de même le point N intersection">(), 9},
    {17.5, Ansi<"des droites (IK) et (AD).">(), 9},
};
constexpr TLigneTexte kPanneau6[] = {
    {19, Ansi<" La droite (MN) est la solution.">(), 10},
    {20, Ansi<"Créez cette droite en l'appelant X.">(), 10},
    {21.5, Ansi<"(Menu de la figure, Créer, Ligne,">(), 8},
    {22.5, Ansi<"Droite(s), nommée définie par 2 points)">(), 8},
};
// Fills the space that panes 2, 3 and 8 share later, so it cannot be shown together with them.
constexpr TLigneTexte kPanneau7[] = {
    {6, Ansi<" Vous pouvez commencer par faire des">(), 11},
    {7.5, Ansi<"changements de vue.">(), 11},
    {9, Ansi<"Faites tourner la pyramide">(), 11},
    {10.5, Ansi<"avec la souris (bouton droit enfoncé)">(), 8},
    {12, Ansi<"au clavier (maj+flèches)">(), 8},
    {14, Ansi<"Mettez de face chaque face de la">(), 10},
    {15.5, Ansi<"pyramide">(), 10},
    {17, Ansi<"\"Menu de la figure\", \"Vues\",">(), 8},
    {18, Ansi<"\"vue avec autre plan de face\".">(), 8},
    {19, Ansi<"CTRL F1 pour revenir à la">(), 8},
    {20, Ansi<"vue initiale.">(), 8},
};
constexpr TLigneTexte kPanneau8[] = {
    {16, Ansi<" On peut créer la droite (IJ) pour">(), 4},
    {17, Ansi<"mieux voir.">(), 4},
};
// Panes 2 to 8: their rows, top and bottom, and their lines.
constexpr std::array<TPanneau, 7> kPanneaux = {{
    {5, 9, kPanneau2},
    {9, 15, kPanneau3},
    {22, 26, kPanneau4},
    {16, 19, kPanneau5},
    {17, 24, kPanneau6},
    {5, 21, kPanneau7},
    {15, 18, kPanneau8},
}};

constexpr TLigneTexte kRedaction[] = {
    {1, Ansi<" Dans le plan (SAB) les droites (IJ) et (AB) se coupent en un">(), 0},
    {3, Ansi<"point M qui est un point commun aux plans (ABC) et (IJK).">(), 0},
    {5, Ansi<" De même, dans le plan (SAD) les droites (IK) et (AD) se coupent en">(), 0},
    {7, Ansi<"un point N qui est un point commun aux plans (ABC) et (IJK).">(), 0},
    {9, Ansi<"L'intersection des plans (ABC) et (IJK) est donc la droite (MN).">(), 0},
};

// One entry per checked step, in the column order of kVerdicts: M, N, then X. The construction
// code must match the menu item that the pane tells the user to use, 13 for the intersection of
// two lines and 185 for the line through two points, or work done as told would get verdict 3. X
// alone sets its own tolerance, 4.
constexpr std::array<TObjetAttendu, 3> kObjetsAttendus = {{
    {"M", "m", "M127", 1, 13, 7, 0},
    {"N", "n", "N127", 1, 13, 7, 0},
    {"X", "x", "D128", 3, 185, 24, 4},
}};

// By verdict 0, 1, 2, 3, 4, 8; one column per checked step.
constexpr std::array<std::array<std::string_view, 3>, 6> kVerdicts = {{
    {"  Exact.", "  Bien.", "  C'est juste."},
    {Ansi<"  Il n'y a aucun objet nommé M.">(), Ansi<"  Il n'y a aucun objet nommé N.">(),
     Ansi<" Il n'y a aucun objet nommé X.">()},
    {Ansi<" On vous a demandé de créer un point.\rOr l'objet nommé M n'est pas un point.\rSupprimez M et...">(),
     Ansi<" On vous a demandé de créer un point.\rOr l'objet nommé N n'est pas un point.\rSupprimez N et...">(),
     Ansi<" On vous demande de créer une droite.\rOr l'objet nommé X n'est pas une droite.\rSupprimez X et...">()},
    {Ansi<"  On vous a demandé d'utiliser l'article\rintersection 2 droites.">(),
     Ansi<"  On vous a demandé d'utiliser l'article\rintersection 2 droites.">(),
     Ansi<" On vous demande d'utiliser l'article\rdroite nommée définie par deux points.">()},
    {Ansi<"  Faux. M n'est pas l'intersection des droites\r(IJ) et (AB).">(),
     Ansi<"  Faux. N n'est pas l'intersection des droites\r(IK) et (AD).">(),
     Ansi<" Faux. X doit être la droite (MN).">()},
    {Ansi<"  Il n'y a aucun objet nommé M mais il y en a un nommé m.\rPeut-être avez-vous oublié la majuscule.">(),
     Ansi<"  Il n'y a aucun objet nommé N mais il y en a un nommé n.\rPeut-être avez-vous oublié la majuscule.">(),
     Ansi<"  Il n'y a aucun objet nommé X mais il y en a un nommé x.\rPeut-être avez-vous oublié la majuscule.">()},
}};

}  // namespace

std::string TexteVerdict(int etape, int verdict) {
  // Odd steps must be refused here, because the integer division would take step 5 for step 4 and
  // answer about N.
  if (etape != 2 && etape != 4 && etape != 6) return {};
  // Verdicts 5 to 7 do not exist; without this test, 5 would pick the row kept for 8.
  if (verdict < 0 || (verdict > 4 && verdict != 8)) return {};
  // Verdict 8 sits in row 5 of the table. At step 4 it gives row 5, column 1: no object N, but one
  // named n, followed by the advice to correct.
  const int ligne = verdict == 8 ? 5 : verdict;
  std::string texte(kVerdicts[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(etape / 2 - 1)]);
  if (verdict != 0) texte += "\r Corrigez votre travail.";
  return texte;
}

const std::array<std::string_view, 3>& Enonce() { return kEnonce; }

platform::Rect DessinePanneau(platform::Hdc dc, int panneau,
                              const std::array<std::string_view, 3>& enonce) {
  // Pane 1 has no table entry: its lines come from the caller and its rectangle from the framed
  // drawing.
  if (panneau == 1) return DessineEnonceEncadre(dc, enonce);
  if (panneau < 2 || panneau > kNombrePanneaux) return {};
  const TPanneau& p = kPanneaux[static_cast<std::size_t>(panneau - 2)];
  // Sets the colour of the first line before drawing, so the order of a pane's lines matters here.
  scribano::SETTEXTECOUL(dc, p.lignes.front().couleur);
  DessineLignes(dc, p.lignes, 1);
  // The rectangle comes from the table, not from the text drawn: columns 0 to 42, and for pane 5
  // rows 16 to 19. A longer line does not widen it.
  return RectangleCellules(0, p.haut, 42, p.bas);
}

// The null result at other steps is what makes VerifieReponse do nothing there.
const TObjetAttendu* ObjetAttendu(int etape) {
  if (etape != 2 && etape != 4 && etape != 6) return nullptr;
  return &kObjetsAttendus[static_cast<std::size_t>(etape / 2 - 1)];
}

// Its parameters are those RemplitJeuPagesRegle needs to call it back, so they cannot change
// alone.
void DessineRedaction(platform::Hdc dc, common::Reel6& hautPage) {
  hautPage = 0;
  scribano::SETTEXTECOUL(dc, 0);
  DessineLignes(dc, kRedaction, 1);
}

void RemplitJeuPagesRedaction(TPageSet& jeu) { RemplitJeuPagesRegle(jeu, DessineRedaction); }

}  // namespace velmaris::exemple_guide
