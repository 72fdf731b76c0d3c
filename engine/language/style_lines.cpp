// Style, replacement-text and display-position lines of the figure text.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/text_editing.h"
#include "draw/redraw_paths.h"
#include "record/message_parameters.h"
#include "compute/recomputation.h"
#include "record/construction_catalogue.h"
#include "language/line_support.h"
#include "record/object_entries.h"
#include "language/object_names.h"
#include "language/object_texts.h"
#include "language/style_words.h"
#include "language/text_line_handlers.h"

namespace trigonel {

namespace {

// The shift yields a 32-bit value, hence the cast back to the 16-bit style word; kBit(11) is 2048.
constexpr std::uint16_t kBit(unsigned b) { return static_cast<std::uint16_t>(1u << b); }

// What one style word of a "Dessin de" list does to the style word: a style command, or bits
// cleared then set. Words without an entry are accepted and change nothing.
struct TEffetMot {
  std::uint16_t id;
  std::int8_t commande;  // -1: bits only
  std::uint16_t efface;
  std::uint16_t pose;
};

// Searched from the top, and the first entry with the id decides. An entry with a command of 0 or
// more never uses its two masks; an entry with -1 uses only them.
constexpr TEffetMot kEffetsMots[] = {
    {2310, 6, 0, 0},   {2311, 7, 0, 0},   {2312, 5, 0, 0},   {2313, 13, 0, 0},  {2314, 4, 0, 0},
    {2315, 10, 0, 0},  {2316, 3, 0, 0},   {2317, 12, 0, 0},  {2318, 1, 0, 0},   {2319, 11, 0, 0},
    {2320, 14, 0, 0},  {2321, 8, 0, 0},   {2322, 2, 0, 0},   {2323, 9, 0, 0},   {2324, 32, 0, 0},
    {2325, -1, static_cast<std::uint16_t>(kBit(9) | kBit(10)), 0},
    {2326, -1, 0, kBit(11)},
    {2327, -1, 0, kBit(8)},
    {2328, -1, 0, kBit(9)},
    {2329, -1, 0, kBit(10)},
    {2330, -1, 0, kBit(13)},
    {2331, 30, 0, 0},  {2332, 33, 0, 0},  {2333, 34, 0, 0},  {2334, 35, 0, 0},  {2335, 36, 0, 0},
    {2336, -1, 0, kBit(6)},
    {2337, -1, 0, kBit(4)},
    {2338, -1, 0, kBit(5)},
    {2339, -1, 0, kBit(7)},
    {2340, 37, 0, 0},
    {2341, -1, kBit(11), 0},
    {2356, 38, 0, 0},
    {2357, -1, 0, kBit(11)},
    {2358, -1, kBit(9), 0},
    {2359, -1, kBit(10), kBit(9)},
    {2360, -1, 0, static_cast<std::uint16_t>(kBit(9) | kBit(10))},
};

void AppliqueMotStyle(std::uint16_t id, TStyleWord& s) {
  for (const TEffetMot& effet : kEffetsMots) {
    if (effet.id != id) continue;
    if (effet.commande >= 0) {
      AppliqueCodeStyle(static_cast<unsigned>(effet.commande), s);
    } else {
      // Clearing comes before setting, so a word can switch from one bit to another: 2359 on a
      // word holding 1024 (bit 10) clears it and sets bit 9, giving 512.
      s.mot = static_cast<std::uint16_t>((s.mot & ~effet.efface) | effet.pose);
    }
    return;
  }
}

constexpr bool EstGenreCourbe(std::uint8_t genre) {
  return genre == genres::kCercle || genre == genres::kArc || genre == genres::kCourbe || genre == genres::kSphere;
}

}  // namespace

// Finds the object named in slot 1, refuses it if it cannot be drawn or is protected, resets its
// style to the defaults of its kind, then applies the comma-separated words of slot 2 in order.
// Later words act on the result of earlier ones, so their order can matter.
void AppliqueDessin(TFigure& figure, TParsedLine& line) {
  line.nomNouvelObjet = line.Creneau(1).substr(0, kNomRechercheMax);
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  TrouveObjetNomme(figure, line.nomNouvelObjet, line.niveauAcces, n, resultat);
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  TObjectEntry& e = figure.EntreesObjets[n];
  if (!EstDessinable(e) || EstProtege(e)) {
    ParametreMessage1.affecte(line.nomNouvelObjet);
    // Both refusals share this branch; an object that is both undrawable and protected is reported
    // as undrawable.
    EchecLigne(line, EstDessinable(e) ? message_ligne::kPasModifiable : message_ligne::kPasDessinable);
    return;
  }
  std::string mots = line.Creneau(2);
  common::OteBlancsAuxBouts(mots);
  // Must be read before the reset below, which overwrites the style that tells whether the object
  // was drawn.
  const bool etaitNonDessine = !EstDessine(e.style);

  // The line states the whole style: what it does not name returns to its default.
  e.style.mot = 0;
  // Curve kinds get bit 11 by default a few lines down, so a circle with an empty list ends with
  // 2048; word 2341 takes that bit away again.
  e.style.courbe = EstGenreCourbe(e.genre) ? 1 : 0;
  // Assigned rather than or-ed because the word was just cleared; the kind defaults that follow
  // are added to it.
  if (n >= 7 && n <= 10) e.style.mot = 4;
  if (e.genre == genres::kPoint) e.style.mot |= kBit(10);
  if (e.style.courbe != 0) e.style.mot |= kBit(11);

  // Each turn removes one item with its comma, so the loop ends. An empty list keeps the defaults
  // and a trailing comma is harmless, but an empty item before a comma has id 0 and fails the
  // line.
  while (!mots.empty()) {
    std::string mot;
    std::uint16_t id = 0;
    MotStyleSuivant(mots, mot, id);
    if (id == 0) {
      ParametreMessage1.affecte(mot);
      EchecLigne(line, message_ligne::kMotNonReconnu);
      return;
    }
    AppliqueMotStyle(id, e.style);
  }
  // Only a curve that passes from not drawn to drawn is recomputed; a change of style on one
  // already drawn needs a redraw at most.
  if (e.style.courbe != 0 && etaitNonDessine && EstDessine(e.style)) RecalculeObjet(figure, n);
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

// Replaces the text shown for a point with its name followed by the text after the colon, then
// sets or clears the numeric-mark bits according to the template that matched. The style is
// touched only once the new text has been accepted.
void TraiteLigneALaPlace(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  LitNomPoint(figure, line.Creneau(1), line.niveauAcces, n, resultat);
  // A name can resolve to a built-in object, numbered below the first user object; its text may
  // not be replaced.
  if (!EstErreurLigne(resultat) && n < kPremierObjetUtilisateur) resultat = message_ligne::kDonneeIncorrecte;
  if (EstErreurLigne(resultat)) {
    ParametreMessage1.affecte(line.Creneau(1));
    EchecLigne(line, resultat);
    return;
  }
  const std::string texte = TexteApresDeuxPoints(line);
  const std::string nom = LitNomObjet(n, figure);
  if (texte != nom)
    if (const std::uint16_t r = ControleTexteApresNom(nom, texte); r != 0) {
      EchecLigne(line, r);
      return;
    }
  // The name stays in front of the stored text: point A with text "milieu" gets "A milieu". A text
  // equal to the name skips the check and stores the name alone, not "A A".
  const std::string nouveau = texte == nom ? nom : nom + ' ' + texte;
  if (const std::uint16_t r = RemplaceTexteObjet(figure, n, nouveau); r != 0) {
    EchecLigne(line, r);
    return;
  }
  TStyleWord& s = figure.EntreesObjets[n].style;
  // Templates 2002 and 2247 turn the marks on; any other template handled here turns them off,
  // even if an earlier line had set them.
  if (line.modele == 2002 || line.modele == 2247)
    s.mot |= style::kMarquesNumeriques;
  else
    s.mot &= static_cast<std::uint16_t>(~style::kMarquesNumeriques);
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

// Moves a display to the whole-number coordinates in slots 2 and 3. Both are read and checked
// before either is stored, so a bad second number leaves the position unchanged.
void TraiteLignePositionAffichage(TFigure& figure, TParsedLine& line) {
  std::uint16_t resultat = 0;
  TNumeroObjet n = 0;
  LitReferenceObjet(figure, genres::kAffichage, line.Creneau(1), line.niveauAcces, n, resultat);
  if (EstErreurLigne(resultat)) {
    EchecLigne(line, resultat);
    return;
  }
  Reel6 xy[2] = {0, 0};
  for (unsigned k = 0; k < 2; ++k) {
    if (!LitNombreLigne(figure, line, line.Creneau(k + 2), xy[k])) return;
    if (xy[k] < 0 || xy[k] > 30000 || !EstEntier(xy[k])) {
      ParametreMessage1.affecte(line.Creneau(k + 2));
      EchecLigne(line, message_ligne::kValeurIncorrecte);
      return;
    }
  }
  // The upper limit is applied first and the lower one last, so the lower one wins in a tiny
  // figure. With a logical width of 800, 795 becomes 780 and 0 becomes 2.
  Reel6 x = std::max<Reel6>(std::min<Reel6>(xy[0], figure.largeurLogique - 20), 2);
  Reel6 y = std::max<Reel6>(std::min<Reel6>(xy[1], figure.hauteurLogique - 20), 1);
  const TObjectEntry& e = figure.EntreesObjets[n];
  // The position lives in the first two reals of the object; with fewer than two, nothing is
  // written, as the slots after them may belong to another object.
  if (e.nbReels >= 2) {
    figure.ValeursObjets[e.indiceReels] = x;
    figure.ValeursObjets[e.indiceReels + 1] = y;
  }
  if (line.redessine != 0) REDESSINEBRUTAL(figure);
}

}  // namespace trigonel
