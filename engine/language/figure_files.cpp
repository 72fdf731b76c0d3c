/*
 * Copies, replaces, saves and paints whole figures. EcritTexteFigure turns a record into text, and
 * RejoueTexte runs a text back into a record, returning 0 or the failing line. The functions that
 * replace a figure push it, reset it and run the text, then either forget the pushed state or
 * restore it, so that a push is matched once. Painting uses the record itself, a temporary one or
 * a private copy, and undoes its shift of the window origin afterwards.
 */
#include "language/figure_files.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/files.h"
#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "draw/figure_painting.h"
#include "draw/redraw_paths.h"
#include "draw/view_computation.h"
#include "solids/solid_dispatch.h"
#include "record/engine_messages.h"
#include "record/construction_catalogue.h"
#include "record/engine_state.h"
#include "language/figure_lifecycle.h"
#include "record/object_entries.h"
#include "language/figure_text_writer.h"
#include "language/rollback_stack.h"
#include "language/undo_ring.h"
#include "platform/gdi.h"
#include "platform/cp1252.h"
#include "platform/timer.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

// The literal is cut after \xE9 because a hex escape takes in the hex digits that follow it, and
// the c of the next piece is one.
constexpr std::string_view kQuestionRemplacer = "Ce texte est ex\xE9" "cutable.\rRemplacer la figure actuelle?";

// Gives a view that ends at the first zero or after kTexteFigureMax characters, whichever comes
// first, so a longer text is run only up to that limit. Null gives an empty view.
std::string_view TexteZero(const char* texte) {
  if (texte == nullptr) return {};
  const std::size_t n = std::find(texte, texte + kTexteFigureMax, '\0') - texte;
  return {texte, n};
}

}  // namespace

// The announcement serves once: it is cleared before the checks, so a refused source is not tried
// again by the next creation. EstFigureVivante compares addresses only, which lets a source
// destroyed in the meantime be refused without being read.
void DupliqueFigure(TFigure& nouvelle) {
  TEtatMoteur& moteur = Moteur();
  TFigure* source = moteur.figureADupliquer;
  moteur.figureADupliquer = nullptr;
  if (source == nullptr || source == &nouvelle || !EstFigureVivante(source)) return;
  const TChaine<10> nomCourt = nouvelle.nomCourt;
  const TChaine<153> chemin = nouvelle.cheminFichier;
  const platform::Hwnd fenetre = nouvelle.fenetre;
  source->occupe = 1;
  // The record's blocks (locus points, comment, deferred paragraph) are copied with it.
  nouvelle = *source;
  nouvelle.nomCourt = nomCourt;
  nouvelle.cheminFichier = chemin;
  nouvelle.fenetre = fenetre;
  nouvelle.texteRefuse.libere();
  nouvelle.texteRefuseGarde = 0;
  // The copied flag says that the clock runs, but a timer belongs to one window: the copy needs
  // its own, and without a window the flag is cleared.
  if (nouvelle.horlogeActive != 0) {
    if (!fenetre) nouvelle.horlogeActive = 0;
    else platform::SetTimer(fenetre, kTimerHorloge, nouvelle.periodeHorloge);
  }
  if (nouvelle.repetitionsEnCours != 0) {
    if (!fenetre) nouvelle.repetitionsEnCours = 0;
    // The loop runs even without a window, to clear the timer numbers copied from the source. With
    // one, a running repetition gets a timer of the same number in the new window, its period
    // rounded from the object's value 2.
    for (unsigned n = kPremierObjetUtilisateur; n <= nouvelle.nbObjets; ++n) {
      TObjectEntry& e = nouvelle.EntreesObjets[n];
      if (e.construction != constructions::kRepetitionCommandes) continue;
      if (!fenetre) e.minuterie = 0;
      else if (e.minuterie != 0)
        platform::SetTimer(fenetre, e.minuterie,
                           static_cast<unsigned>(std::lround(LitReelObjet(2, static_cast<TNumeroObjet>(n), nouvelle))));
    }
  }
  // The copy has no snapshot: it offers neither undo nor redo.
  nouvelle.annulationPossible = 0;
  nouvelle.retablissementPossible = 0;
  nouvelle.modifiee = 0;
  nouvelle.occupe = 0;
  source->occupe = 0;
}

std::uint16_t RemplaceFigureParTexte(TFigure& figure, const char* texte) {
  if (texte == nullptr) return 1;
  // The push has to come before the reset, which wipes the objects that RestaureFigure must bring
  // back.
  EmpileFigure(figure);
  ReinitialiseFigure(figure);
  const std::uint16_t ligne = RejoueTexte(figure, TexteZero(texte), 2);
  if (ligne == 0) {
    OublieFigure();
    figure.modifiee = 1;
  } else {
    RestaureFigure(figure);
  }
  return ligne;
}

bool REMPLITTEXTEFIGURE(TFigure* figure, TTexteFigure& tampon) {
  tampon[0] = '\0';
  if (figure == nullptr) return false;
  std::string texte;
  if (!EcritTexteFigure(*figure, texte)) return false;
  std::copy(texte.begin(), texte.end(), tampon.begin());
  tampon[texte.size()] = '\0';
  return true;
}

// The text is complete before the file is touched, so a figure that cannot be written leaves an
// existing file as it was.
std::uint16_t SAUVECONSTRUCTION(const std::string& nomFichier, TFigure* figure) {
  if (figure == nullptr) return common::kErreurEcriture;
  std::string texte;
  if (!EcritTexteFigure(*figure, texte)) return common::kErreurEcriture;
  return static_cast<std::uint16_t>(common::EcritFichierFigure(nomFichier, texte));
}

void REMPLITLISTEOPTIONSINTERDITES(TFigure* figure, TForbiddenOptionsList& liste) {
  liste = TForbiddenOptionsList{};
  if (figure != nullptr) RemplitListeOptionsInterdites(*figure, liste);
}

// False means that no option is forbidden or that there is no figure, and texte then keeps its old
// contents.
bool REMPLITTEXTEOPTIONSINTERDITES(TFigure* figure, std::string& texte) {
  if (figure == nullptr || figure->optionsAutorisees.all()) return false;
  TForbiddenOptionsList liste;
  RemplitListeOptionsInterdites(*figure, liste);
  texte.clear();
  if (liste.nbLignes > 0) {
    texte = "\r\n";
    for (unsigned k = 0; k < liste.nbLignes; ++k) texte += liste.lignes[k].data();
  }
  return true;
}

// The results tell three outcomes apart: accepte with ligne 0, a refusal with the failing line, or
// a refusal with ligne 0 when the text ran but the replacement was declined.
void RECREEFIGUREDAPRESTEXTE(TFigure* figure, const char* texte, bool& accepte, std::uint16_t& ligne) {
  accepte = false;
  ligne = 1;
  if (figure == nullptr || texte == nullptr) return;
  TFigure& f = *figure;
  const std::uint8_t grosCaracteres = f.grosCaracteres;
  const std::uint8_t fondBlanc = f.fondBlanc;
  const std::uint8_t nonValidesAutorises = f.nonValidesAutorises;
  const std::uint16_t periode = f.periodeHorloge;

  // The figure as it was, for the undo snapshot stored once the text is accepted.
  FixeModeTexteComplet(false);
  std::string avant;
  const bool instantane = EcritTexteFigure(f, avant);
  FixeModeTexteComplet(true);

  EmpileFigure(f);
  ReinitialiseFigure(f);
  ligne = RejoueTexte(f, TexteZero(texte), 2);
  accepte = ligne == 0;
  f.occupe = 1;
  // The question comes after the run, so a faulty text is refused without asking. Declining then
  // takes the same restoring path as a failure.
  if (accepte && f.fenetre) accepte = DemandeConfirmationAttention(kQuestionRemplacer);
  if (accepte) {
    if (instantane) StockeInstantaneTexte(f, avant);
    if (f.demarrerGrosCaracteres == 0) f.grosCaracteres = grosCaracteres;
    f.fondBlanc = fondBlanc;
    f.nonValidesAutorises = nonValidesAutorises;
    // A running clock keeps its old period until its timer is set again. With a figure at 50 and a
    // text that leaves the reset's 100, the periods differ and the timer restarts at 100.
    if (f.periodeChangee != 0 || f.periodeHorloge != periode) {
      f.periodeChangee = 0;
      if (f.horlogeActive != 0 && f.fenetre) {
        platform::KillTimer(f.fenetre, kTimerHorloge);
        platform::SetTimer(f.fenetre, kTimerHorloge, f.periodeHorloge);
      }
    }
    if (f.paragrapheDiffere) Moteur().figureParagrapheDiffere = &f;
    OublieFigure();
    f.modifiee = 1;
  } else {
    RestaureFigure(f);
  }
  f.occupe = 0;
}

void DESSINEFIGUREENTEXTE(platform::Hdc dc, std::int16_t x, std::int16_t y, std::int16_t largeur,
                          std::int16_t hauteur, const char* texte) {
  if (texte == nullptr) return;
  TFigure* temporaire = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*temporaire);
  // InitialiseFigure writes 800 by 600, so the requested size can only be set after it.
  temporaire->largeurLogique = largeur;
  temporaire->hauteurLogique = hauteur;
  if (RejoueTexte(*temporaire, TexteZero(texte), 2) == 0) {
    temporaire->dcPeinture = dc;
    PREPAREDESSIN(*temporaire);
    // Lowering the window origin moves the drawing right and down: with x = 40, the figure's
    // column 0 lands on column 40.
    platform::OffsetWindowOrg(dc, -x, -y);
    PeintFigure(*temporaire);
    platform::OffsetWindowOrg(dc, x, y);
    temporaire->dcPeinture = platform::Hdc{};
  }
  DetruitFigure(temporaire);
}

void DESSINEFIGUREDANSRECTANGLE(platform::Hdc dc, std::int16_t x, std::int16_t y, std::int16_t& largeur,
                                std::int16_t& hauteur, TFigure* figure) {
  if (figure == nullptr) return;
  const int etat = platform::SaveDC(dc);
  TFigure& f = *figure;
  TEtatDessin& dessin = EtatDessin();
  if (f.modeTrace != 0 || f.traceALaDemande != 0) {
    // The figure itself, so that its traces appear, scaled to the rectangle.
    f.dcPeinture = dc;
    if (f.largeurLogique > 0 && f.hauteurLogique > 0 && (largeur != f.largeurLogique || hauteur != f.hauteurLogique)) {
      // The smaller ratio keeps the proportions, and the caller receives the size really used. An
      // 800 by 600 figure in a 400 by 400 rectangle has ratios 0.5 and 0.67, so it is drawn at 400
      // by 300.
      const double facteur = std::min(static_cast<double>(largeur) / f.largeurLogique,
                                      static_cast<double>(hauteur) / f.hauteurLogique);
      largeur = static_cast<std::int16_t>(std::lround(f.largeurLogique * facteur));
      hauteur = static_cast<std::int16_t>(std::lround(f.hauteurLogique * facteur));
      dessin.echelleImpressionActive = 1;
      dessin.echelleImpression = facteur;
    }
    CalculeRectanglesDessin(f);
    platform::OffsetWindowOrg(dc, -x, -y);
    PeintFigure(f);
    dessin.echelleImpressionActive = 0;
    dessin.echelleImpression = 1.0;
    CalculeRectanglesDessin(f);
    platform::OffsetWindowOrg(dc, x, y);
    f.dcPeinture = platform::Hdc{};
  } else {
    // A copy drawn at the rectangle's size, with drawables of its own: the figure keeps its view.
    auto copie = std::make_unique<TFigure>(f);
    copie->fenetre = platform::Hwnd{};
    copie->largeurLogique = largeur;
    copie->hauteurLogique = hauteur;
    AlloueDessins(copie->tableDessins);
    CalculeVue(*copie);
    PrepareSolides(*copie);
    CalculeRectanglesDessin(*copie);
    for (unsigned n = kPremierObjetDessine; n <= copie->nbObjets; ++n)
      ConstruitDessinObjet(*copie, static_cast<TNumeroObjet>(n));
    copie->dcPeinture = dc;
    dessin.echelleImpressionActive = 1;
    dessin.echelleImpression = 1.0;
    platform::OffsetWindowOrg(dc, -x, -y);
    PeintFigure(*copie);
    platform::OffsetWindowOrg(dc, x, y);
    dessin.echelleImpressionActive = 0;
    copie->dcPeinture = platform::Hdc{};
    // This copy did not go through NouvelleFigure, so DetruitFigure would not find it and its
    // drawables are given back here.
    LibereDessins(copie->tableDessins);
  }
  platform::RestoreDC(dc, etat);
}

}  // namespace trigonel
