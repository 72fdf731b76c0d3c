/*
 * Walks through a figure's user objects one step at a time, with etapeHistorique as the cursor and
 * historiqueActif telling whether steps remain to be shown. INITHISTORIQUE comes first, because it
 * sets the cursor that AVANCEHISTORIQUE then moves by one step a call; ABANDONNEHISTORIQUE ends
 * the walk and repaints. The mode is already switched off when the last step is reached, not one
 * call later.
 */
#include "language/construction_history.h"

#include "draw/redraw_paths.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "language/object_phrases.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

// The cursor must already stand on the step to show: both the phrase and the last-step flag are
// worked out from it.
void MontreEtape(TFigure& figure, std::string& phrase, bool& derniere) {
  phrase = PhraseEtapeHistorique(figure);
  derniere = EtapeHistoriqueSuivante(figure) == 0;
}

}  // namespace

TNumeroObjet EtapeHistoriqueSuivante(const TFigure& figure) {
  for (unsigned n = figure.etapeHistorique + 1u; n <= figure.nbObjets; ++n)
    if (figure.EntreesObjets[n].genre != genres::kCommande) return static_cast<TNumeroObjet>(n);
  return 0;
}

std::string PhraseEtapeHistorique(TFigure& figure) {
  const TNumeroObjet n = figure.etapeHistorique;
  std::string phrase = EstAccesInterdit(figure.EntreesObjets[n]) ? common::ChaineRessource(kObjetAccesInterdit)
                                                                 : PhraseObjetSansAttributs(figure, n);
  if (phrase.size() > common::kLongueurTexte) phrase.resize(common::kLongueurTexte);
  return phrase;
}

bool INITHISTORIQUE(TFigure* figure, std::string& phrase, bool& derniere) {
  if (figure == nullptr) return false;
  TFigure& f = *figure;
  // The search starts just after the predefined objects. When it finds no step, the cursor stays
  // here, historiqueActif is untouched and the caller gets false.
  f.etapeHistorique = kObjetsPredefinis;
  const TNumeroObjet etape = EtapeHistoriqueSuivante(f);
  if (etape == 0) return false;
  f.historiqueActif = 1;
  f.etapeHistorique = etape;
  MontreEtape(f, phrase, derniere);
  if (derniere) {
    f.historiqueActif = 0;
  } else if (f.fenetre) {
    platform::InvalidateRect(f.fenetre, nullptr, true);
    platform::UpdateWindow(f.fenetre);
  }
  return true;
}

void AVANCEHISTORIQUE(TFigure* figure, std::string& phrase, bool& derniere) {
  if (figure == nullptr) return;
  TFigure& f = *figure;
  const TNumeroObjet etape = EtapeHistoriqueSuivante(f);
  if (etape == 0) {
    // Past the last step there is nothing more to show: the whole figure is drawn.
    phrase.clear();
    derniere = true;
    f.historiqueActif = 0;
  } else {
    f.etapeHistorique = etape;
    MontreEtape(f, phrase, derniere);
    f.historiqueActif = derniere ? 0 : 1;
  }
  PeintFigureDoubleTampon(f);
}

void ABANDONNEHISTORIQUE(TFigure* figure) {
  if (figure == nullptr) return;
  figure->historiqueActif = 0;
  PeintFigureDoubleTampon(*figure);
}

}  // namespace trigonel
