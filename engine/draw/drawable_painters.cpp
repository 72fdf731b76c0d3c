/*
 * Paints stored drawables into the figure's current device context. PeintDessinObjet prepares the
 * text colour, clip rectangle, pen and font from the drawable's head, then passes its body to the
 * painter of its kind. The painters of strokes draw the visible parts with that pen, then may
 * switch to the dotted pen for the hidden parts, so the order of the two passes matters. Clip
 * rectangle, stroke size, large text and print scaling travel through the shared EtatDessin()
 * rather than as arguments. PeintAffichage also writes the measured size back into its drawable.
 */
#include "draw/drawable_painters.h"

#include <string>

#include "compute/numeric_helpers.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "draw/painting_primitives.h"
#include "draw/pens_and_colours.h"
#include "draw/point_names.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "platform/gdi.h"
#include "scribano/scribano.h"

namespace trigonel {

namespace {

constexpr std::uint8_t kNoir = 0;
constexpr std::uint8_t kBlanc = 15;


bool Pointille(const TFigure& f) { return f.cacheEnPointille != 0; }
bool Monochrome(const TFigure& f) { return f.monochrome != 0; }

void DessineListe(platform::Hdc dc, const TPointsDessin& points, platform::ColorRef couleur, const TFigure& f) {
  DessineListeTraits(dc, points.elements(), couleur, !SansOccultation(f), Pointille(f));
}

// One call draws one pass, with the pen the caller has already selected. A null block is a normal
// case: a face or surface without hatching leaves its entry empty.
void DessineBlocHachures(platform::Hdc dc, const THatchStrokes* bloc, bool caches) {
  if (bloc == nullptr) return;
  for (const THiddenParts& trait : bloc->traits) {
    if (caches) DessinePartiesCachees(dc, trait);
    else DessinePartiesVisibles(dc, trait);
  }
}

// Mark and name are independent: either may be painted without the other. The mark takes a solid
// pen of its own size, so the pen is restored before the name is handled.
void PeintPoint(TFigure& f, platform::Hdc dc, const TDessinPoint& p, platform::ColorRef couleur) {
  if (EstMarqueDessinee(p.style)) {
    ChoisitPlumePleine(f, static_cast<std::int16_t>(LitTailleMarque(p.style)), couleur);
    DessinePoint(dc, p.x, p.y);
    RestaurePlume(f);
  }
  // The name needs both the point's own style flag and the figure-wide switch.
  if (!EstNomDessine(p.style) || f.nomsPointsAffiches == 0) return;
  const bool remplace = p.texteRemplace != 0;
  const bool gros = EstNumerote(p.style);
  if (f.impressionEnCours != 0 || f.copieEnCours != 0)
    EcritNomPointImpression(dc, p.x, p.y, p.xNom, p.yNom, p.texte.texte(), remplace, gros);
  else
    EcritNomPoint(dc, p.xNom, p.yNom, p.texte.texte(), remplace, gros);
}

}  // namespace

// A style width of 2 gives 4 when grosCaracteres is set; the curve painters then store 4 + 1 = 5
// as the stroke size.
std::int16_t LargeurTrait(const TFigure& figure, const TStyleWord& style) {
  const auto largeur = static_cast<std::int16_t>(DonneEpaisseurTrait(style));
  return figure.grosCaracteres != 0 ? static_cast<std::int16_t>(2 * largeur) : largeur;
}

bool SansOccultation(const TFigure& figure) { return figure.filDeFer != 0 || figure.nbSolidesOccultants == 0; }

// Tells the painters whether a second, dotted pass is worth making; without occlusion there is
// nothing hidden to draw.
bool CachesEnPointille(const TFigure& figure) { return Pointille(figure) && !SansOccultation(figure); }

void PeintDessinObjet(TFigure& figure, TNumeroObjet n) {
  const platform::Hdc dc = figure.dcPeinture;
  if (!dc) return;
  TDrawable* dessin = DessinObjet(figure, n);
  if (dessin == nullptr || !figure.tableDessins) return;
  const TStyleWord style = dessin->style;

  // Text in colour 0 would vanish on a background that is not white, so 0 becomes 15 there, in
  // monochrome too. The swap touches the text colour number alone: CouleurObjet below receives the
  // number unswapped.
  std::uint8_t couleurTexte = Monochrome(figure) ? kNoir : static_cast<std::uint8_t>(LitCouleurStyle(style));
  if (figure.fondBlanc == 0 && couleurTexte == kNoir) couleurTexte = kBlanc;
  scribano::SETTEXTECOUL(dc, couleurTexte);
  const platform::ColorRef couleur =
      CouleurObjet(figure, Monochrome(figure) ? kNoir : static_cast<std::uint8_t>(LitCouleurStyle(style)));

  const std::uint8_t genre = dessin->genreDessin;
  // Set before anything is painted, because the clip rectangle is shared state: displays are held
  // to their own zone, every other kind to the figure's zone.
  EtatDessin().rectangleCoupure =
      genre == genre_dessin::kAffichage ? figure.tableDessins->zoneAffichages : figure.tableDessins->zoneFigure;
  ChoisitPlumeStyle(figure, style, couleur);
  const std::int16_t largeur = LargeurTrait(figure, style);

  // Just the kinds that write text change font: points, displays and graduated lines.
  const bool grosTexte = figure.grosCaracteres != 0 && (genre == genre_dessin::kPoint ||
                                                         genre == genre_dessin::kAffichage ||
                                                         genre == genre_dessin::kDroiteGraduee);
  EtatDessin().grosTexte = grosTexte ? 1 : 0;
  if (grosTexte) {
    const TDessinPoint* point = CorpsDessin<TDessinPoint>(dessin);
    // The larger size goes to displays and to numbered points showing a replacement text; ordinary
    // point names and axis letters get the medium one.
    const bool grand = genre == genre_dessin::kAffichage ||
                       (genre == genre_dessin::kPoint && point != nullptr && point->texteRemplace != 0 &&
                        EstNumerote(style));
    scribano::SETFONTTAILLEETTYPE(grand ? kTailleGrandTexte : kTailleMoyenTexte, kTypeGrosTexte);
  }

  // The switch reads the kind byte written by the builder, while CorpsDessin checks the layout
  // fixed at allocation. If the two disagree, the body comes back null and nothing is painted. A
  // new record still has kind 0 and falls to the default.
  switch (genre) {
    case genre_dessin::kPoint:
      if (const auto* p = CorpsDessin<TDessinPoint>(dessin)) PeintPoint(figure, dc, *p, couleur);
      break;
    case genre_dessin::kTrait:
      if (const auto* t = CorpsDessin<TDessinTrait>(dessin)) PeintSegment(figure, dc, largeur, couleur, t->parties);
      break;
    case genre_dessin::kPolyligne: PeintCourbe(figure, n, couleur); break;
    case genre_dessin::kFacettes:
      if (const auto* p = CorpsDessin<TDessinFacettes>(dessin)) PeintPolygone(dc, *p, figure, largeur, couleur);
      break;
    case genre_dessin::kAffichage: PeintAffichage(figure, n, couleur); break;
    case genre_dessin::kDroiteGraduee:
      if (const auto* d = CorpsDessin<TDessinDroiteGraduee>(dessin)) PeintDroiteGraduee(figure, *d, largeur, couleur);
      break;
    case genre_dessin::kSphere: PeintSphere(figure, n, couleur); break;
    case genre_dessin::kRevolution: PeintRevolution(figure, n, couleur); break;
    default: break;
  }

  // Undoes the font and large-text choices so that they do not carry over to whatever is written
  // next.
  if (grosTexte) scribano::SETFONTTAILLEETTYPE(0, 0);
  EtatDessin().grosTexte = 0;
  RestaurePlume(figure);
}

// The visible parts rely on the pen the caller selected, which already carries the width. When
// hidden parts are dotted, the dotted pen is still selected on return, so a caller that goes on
// drawing must choose its pen again.
void PeintSegment(TFigure& figure, platform::Hdc dc, std::int16_t, platform::ColorRef couleur,
                  const THiddenParts& parties) {
  DessinePartiesVisibles(dc, parties);
  if (!Pointille(figure)) return;
  ChoisitPlumePointillee(couleur, figure);
  DessinePartiesCachees(dc, parties);
}

void PeintPolygone(platform::Hdc dc, const TDessinFacettes& dessin, TFigure& figure, std::int16_t,
                   platform::ColorRef couleur) {
  // One pass over the edges and the hatchings together, so the pen changes once for the whole
  // solid and not once an edge. Omitted edges are skipped in both passes.
  auto dessineTout = [&](bool caches) {
    for (const TAreteDessinee& a : dessin.aretes) {
      if (a.omise != 0) continue;
      if (caches) DessinePartiesCachees(dc, a.parties);
      else DessinePartiesVisibles(dc, a.parties);
    }
    for (const TBloc<THatchStrokes>& bloc : dessin.hachures) DessineBlocHachures(dc, bloc.get(), caches);
  };
  dessineTout(false);
  if (!CachesEnPointille(figure)) return;
  ChoisitPlumePointillee(couleur, figure);
  dessineTout(true);
}

void PeintCourbe(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur) {
  const auto* dessin = CorpsDessin<TDessinPolyligne>(DessinObjet(figure, n));
  if (dessin == nullptr) return;
  const platform::Hdc dc = figure.dcPeinture;
  const std::int16_t largeur = LargeurTrait(figure, dessin->style);
  EtatDessin().tailleTrait = static_cast<std::int16_t>(largeur + 1);
  // Unlinked points are drawn one by one as dots, with a solid pen one unit wider than the stroke:
  // 3 for a stroke of 2.
  if (EstPointsNonLies(dessin->style)) {
    ChoisitPlumePleine(figure, static_cast<std::int16_t>(largeur + 1), couleur);
    // Hidden points are left out just when occlusion applies and hidden parts are not dotted;
    // otherwise they go through the same call as the visible ones.
    const bool tous = SansOccultation(figure) || Pointille(figure);
    for (const TPackedPoint& p : dessin->points)
      if (tous || !EstPointCache(p)) DessinePointCompacte(dc, p);
  } else {
    DessineListe(dc, dessin->points, couleur, figure);
  }
  const THatchStrokes* disque = dessin->hachuresDisque.get();
  if (disque == nullptr) return;
  DessineBlocHachures(dc, disque, false);
  if (!CachesEnPointille(figure)) return;
  ChoisitPlumePointillee(couleur, figure);
  DessineBlocHachures(dc, disque, true);
}

void PeintSphere(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur) {
  const auto* dessin = CorpsDessin<TDessinSphere>(DessinObjet(figure, n));
  if (dessin == nullptr) return;
  const platform::Hdc dc = figure.dcPeinture;
  EtatDessin().tailleTrait = static_cast<std::int16_t>(LargeurTrait(figure, dessin->style) + 1);
  DessineListe(dc, dessin->points, couleur, figure);
  // The hatching circles are dropped in wire frame while the outline stays. Past this test the
  // wire frame is excluded, so SansOccultation depends on the number of occluders alone.
  if (figure.filDeFer != 0 || !dessin->pointsHachures) return;
  DessineListeTraits(dc, dessin->pointsHachures->points.elements(), couleur, !SansOccultation(figure),
                     Pointille(figure));
}

void PeintRevolution(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur) {
  const auto* dessin = CorpsDessin<TDessinRevolution>(DessinObjet(figure, n));
  if (dessin == nullptr) return;
  const platform::Hdc dc = figure.dcPeinture;
  EtatDessin().tailleTrait = static_cast<std::int16_t>(LargeurTrait(figure, dessin->style) + 1);
  DessineListe(dc, dessin->pointsBase1, couleur, figure);
  DessineListe(dc, dessin->pointsBase2, couleur, figure);
  // Handles the two generators and the hatchings of the bases and lateral surface, once for each
  // pen. A generator marked as omitted appears in neither pass.
  auto traits = [&](bool caches) {
    for (std::size_t i = 0; i < dessin->generatrices.size(); ++i) {
      if (dessin->generatriceOmise[i] != 0) continue;
      if (caches) DessinePartiesCachees(dc, dessin->generatrices[i]);
      else DessinePartiesVisibles(dc, dessin->generatrices[i]);
    }
    for (const TBloc<THatchStrokes>& bloc : dessin->hachures) DessineBlocHachures(dc, bloc.get(), caches);
  };
  traits(false);
  if (!CachesEnPointille(figure)) return;
  ChoisitPlumePointillee(couleur, figure);
  traits(true);
}

void PeintDroiteGraduee(TFigure& figure, const TDessinDroiteGraduee& dessin, std::int16_t largeur,
                        platform::ColorRef couleur) {
  const platform::Hdc dc = figure.dcPeinture;
  PeintSegment(figure, dc, largeur, couleur, dessin.parties);
  const char l = dessin.lettre;
  // The default letter, a space, writes nothing. A hidden letter is still written when hidden
  // parts are dotted, and one lying in the strip of displays at the top is skipped.
  if ((l == 'x' || l == 'y' || l == 'z') && (dessin.lettreVisible != 0 || Pointille(figure)) &&
      dessin.yLettre > figure.hauteurAffichages) {
    platform::SetTextColor(dc, couleur);
    std::int16_t x = dessin.xLettre, y = dessin.yLettre;
    // Converts local copies, so the drawable keeps its screen coordinates for the next painting.
    if (EtatDessin().echelleImpressionActive != 0) ConvertitPointImpression(x, y);
    scribano::EMESSG(dc, std::string(1, l), x, y);
  }
  if (!EstGradue(dessin.style) || dessin.graduations.vide()) return;
  // PeintSegment may have left the dotted pen selected. Each graduation is a line from a point to
  // itself, so its size comes from this pen: style width 1 gives 3, without the doubling of
  // LargeurTrait.
  ChoisitPlumePleine(figure, static_cast<std::int16_t>(DonneEpaisseurTrait(dessin.style) + 2), couleur);
  const bool toutes = SansOccultation(figure) || Pointille(figure);
  for (const TGraduation& g : dessin.graduations)
    if (toutes || g.cachee == 0) DessineLigneEchelle(dc, g.x, g.y, g.x, g.y);
}

// Writes from left to right: x is the cursor, and each name or separator moves it on by its own
// width, so the value lands right after the head.
void PeintAffichage(TFigure& figure, TNumeroObjet n, platform::ColorRef couleur) {
  auto* d = CorpsDessin<TDessinAffichage>(DessinObjet(figure, n));
  if (d == nullptr) return;
  const platform::Hdc dc = figure.dcPeinture;
  const int ligne = scribano::HAUT();
  const int cellule = scribano::LARG();
  // The whole line must fit in the strip: with a strip of 100 and lines of 16, y = 84 is painted
  // and 85 is not. A skipped display keeps its previous width and height.
  if (d->y > figure.hauteurAffichages - ligne) return;

  platform::SetTextColor(dc, couleur);
  TEtatDessin& etat = EtatDessin();
  std::int16_t debut = d->x;
  if (etat.echelleImpressionActive != 0) ConvertitCoordonneeImpression(debut);
  // The texts are written at these coordinates as they are.
  const std::uint8_t echelleGardee = etat.echelleImpressionActive;
  // The start has just been converted, so scaling is switched off to avoid applying it twice. It
  // must be put back at the end; a return added in between would leave it off for later objects.
  etat.echelleImpressionActive = 0;
  d->hauteur = static_cast<std::int16_t>(ligne);

  std::int32_t x = debut;
  const std::int16_t y = d->y;
  // Measures the name before writing it, and raises the display's height when the name is taller
  // than a line.
  auto nom = [&](const TChaine<4>& texte) {
    std::int16_t w = 0, h = 0;
    RectangleNomPoint(texte.texte(), w, h);
    EcritNomPoint(dc, ArronditBorne(x), y, texte.texte(), false, true);
    x += w;
    if (h > d->hauteur) d->hauteur = h;
  };
  // Advances by one character cell whatever the string, so it suits single characters.
  auto separateur = [&](const char* s) {
    scribano::EMESSG(dc, s, x, y);
    x += cellule;
  };
  auto reference = [&] {
    if (d->nomReference.vide()) return;
    separateur("/");
    nom(d->nomReference);
  };

  // The construction decides the head. Names A and B with reference R give "AB/R:" for a length;
  // codes not listed here have no head.
  const std::uint8_t code = figure.EntreesObjets[n].construction;
  switch (code) {
    case constructions::kAffichageLongueurSegment:
      nom(d->nom1);
      nom(d->nom2);
      reference();
      separateur(":");
      break;
    case constructions::kAffichageScalaire:
      nom(d->nom1);
      separateur(":");
      break;
    case constructions::kAffichageCoordonnees:
      nom(d->nom1);
      // Without a reference there is no colon either: the coordinates follow the name directly.
      if (!d->nomReference.vide()) {
        reference();
        separateur(":");
      }
      break;
    case constructions::kAffichageEquationPlan:
      // A second name means a plane given by three points, written "(ABC)"; otherwise its single
      // name is used.
      if (!d->nom2.vide()) {
        separateur("(");
        nom(d->nom1);
        nom(d->nom2);
        nom(d->nom3);
        separateur(")");
      } else {
        nom(d->nom1);
      }
      reference();
      separateur(":");
      break;
    default: break;
  }

  if (code == constructions::kTexte) {
    // Written from the scaled start, as every other display and the printing check place it.
    const std::int16_t haut = ArronditBorne(static_cast<Reel6>(y) - d->haut);
    // Head and value are two separate pieces, the value starting largeurTete after the head. The
    // stored width is not updated in this branch.
    if (!d->tete.vide()) EcritNomPoint(dc, debut, haut, d->tete.texte(), true, true);
    if (!d->valeur.vide())
      EcritNomPoint(dc, ArronditBorne(static_cast<Reel6>(debut) + d->largeurTete), haut, d->valeur.texte(), true, true);
  } else {
    if (!EstHorsCadreDessin(x, y)) scribano::EMESSG(dc, d->valeur.texte(), x, y);
    // The value's width is reckoned at one cell a character: a head of 24 and 5 characters of 8
    // give 64. It is stored even when the text itself was out of frame.
    d->largeur = ArronditBorne(static_cast<Reel6>(x - debut) +
                               static_cast<Reel6>(cellule) * static_cast<Reel6>(d->valeur.texte().size()));
  }
  etat.echelleImpressionActive = echelleGardee;
}

void PeintCadreImage(TFigure& figure) {
  const platform::Hdc dc = figure.dcPeinture;
  const Reel6 w = figure.largeurLogique;
  const Reel6 h = figure.hauteurLogique;
  // Fractions of the logical size, in the order left, top, right, bottom: 0.1 of a width of 800
  // puts the left side at 80. The lines use the pen already selected in the context.
  const auto& f = figure.doubleCadre;
  std::int16_t gauche = ArronditBorne(w * f[0]);
  std::int16_t haut = ArronditBorne(h * f[1]);
  std::int16_t droite = ArronditBorne(w * f[2]);
  std::int16_t bas = ArronditBorne(h * f[3]);
  for (int tour = 0; tour < 2; ++tour) {
    DessineLigneCoupee(dc, gauche, haut, droite, haut);
    DessineLigneCoupee(dc, droite, haut, droite, bas);
    DessineLigneCoupee(dc, droite, bas, gauche, bas);
    DessineLigneCoupee(dc, gauche, bas, gauche, haut);
    // Moves each side 2 inwards for the second rectangle: left 80 becomes 82, right 720 becomes
    // 718.
    gauche = static_cast<std::int16_t>(gauche + 2);
    haut = static_cast<std::int16_t>(haut + 2);
    droite = static_cast<std::int16_t>(droite - 2);
    bas = static_cast<std::int16_t>(bas - 2);
  }
}

}  // namespace trigonel
