/*
 * Fills a page set with a single page recorded into a metafile, for a modal window whose place and
 * size are mostly multiples of the text cell and so follow the font. The two public functions
 * differ only in geometry and scrolling; the caller's function draws the content.
 */
#include "modules/module_pages.h"

#include "framework/base/page_sets.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace velmaris {
namespace {

void RemplitPageUnique(TPageSet& jeu, int decalageX, int decalageY, int largeur, int hauteur,
                       std::uint8_t defilement, common::Reel6 hauteurTotale,
                       const DessinePage& dessine) {
  // Emptying comes first, so that it cannot wipe the values set below.
  VideJeuPages(jeu);
  jeu.DecalageX = static_cast<std::int16_t>(decalageX);
  jeu.DecalageY = static_cast<std::int16_t>(decalageY);
  jeu.LargeurFenetre = static_cast<std::int16_t>(largeur);
  jeu.HauteurFenetre = static_cast<std::int16_t>(hauteur);
  jeu.NbPages = 1;
  jeu.FinFermer = 1;
  jeu.Defilement = defilement;
  jeu.Modale = 1;
  jeu.HauteurTotale = hauteurTotale;
  const platform::Hdc dc = platform::CreateMetaFile();
  // The callback must finish before CloseMetaFile, which ends the device context and yields the
  // picture to keep.
  dessine(dc, jeu.HautPage[0]);
  jeu.Images[0] = platform::CloseMetaFile(dc);
}

}  // namespace

void RemplitJeuPagesAide(TPageSet& jeu, const DessinePage& dessine) {
  const int l = scribano::LARG(), h = scribano::HAUT();
  RemplitPageUnique(jeu, 1, 20 * h, 80 * l, 10 * h, 1, 10, dessine);
}

void RemplitJeuPagesRegle(TPageSet& jeu, const DessinePage& dessine) {
  const int l = scribano::LARG(), h = scribano::HAUT();
  RemplitPageUnique(jeu, 10, h, 70 * l, 22 * h, 0, 22, dessine);
}

}  // namespace velmaris
