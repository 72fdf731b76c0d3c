/*
 * Creates, resets and destroys figure records, and answers the host's questions about open
 * figures. A record is allocated by NouvelleFigure, prepared once by InitialiseFigure, then
 * filled; ReinitialiseFigure, part of that preparation, can be repeated when another text is to
 * run in the same record. figuresVivantes holds ownership while the registry serves enumeration
 * and path lookup, so a figure may work without being listed. Announcements about the background
 * or a figure to duplicate wait in the engine state for a later creation.
 */
#include "language/figure_lifecycle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "record/reel.h"
#include "record/construction_catalogue.h"
#include "record/engine_state.h"
#include "draw/drawable_table.h"
#include "draw/drawing_models.h"
#include "draw/redraw_paths.h"
#include "draw/trace_records.h"
#include "draw/view_computation.h"
#include "language/figure_loading.h"
#include "language/undo_ring.h"
#include "platform/timer.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr Reel6 Radians(Reel6 degres) { return degres * kPi / 180.0; }

// Every live figure record, registered or not; the registry only points at them.
constinit std::vector<std::unique_ptr<TFigure>> figuresVivantes;

// The names are packed without separators and may overlap: the point o and the line ox both start
// at character 16. Positions count from 1, because the string is copied to index 1 of NomsObjets.
constexpr char kNomsPredefinis[] = "RxyzUxyztimeijkoxoyozoxyoyzozx";

// A start and a length form a range, of characters in NomsObjets or of reals in ValeursObjets,
// both counted from 1. For oxy, 50 and 13 give reals 50 to 62, and oyz follows at 63.
struct ObjetPredefini {
  std::uint16_t debutNom;
  std::uint8_t longueurNom;
  std::uint8_t genre;
  std::uint8_t construction;
  std::uint16_t indiceReels;
  std::uint8_t nbReels;
  std::uint16_t etat;
  std::uint16_t style;
};

// Objects 1..13. They share values: Uxyz's value is i's first coordinate, i, j, k and o
// are read from the frame's values.
constexpr ObjetPredefini kObjetsPredefinisTable[kObjetsPredefinis] = {
    {1, 4, genres::kRepere, constructions::kRepere, 1, 12, etat::kProtege, style::kNonDessine},
    {5, 4, genres::kUnite, constructions::kUniteLongueur, 4, 1, etat::kProtege, 0},
    {9, 4, genres::kReel, constructions::kReelLibre, 13, 1, etat::kProtege, 0},
    {13, 1, genres::kVecteur, constructions::kExpressionVectorielle, 4, 3, etat::kProtege, 0},
    {14, 1, genres::kVecteur, constructions::kExpressionVectorielle, 7, 3, etat::kProtege, 0},
    {15, 1, genres::kVecteur, constructions::kExpressionVectorielle, 10, 3, etat::kProtege, 0},
    {16, 1, genres::kPoint, constructions::kPointCoordonnees, 1, 3, 0, 1028},
    {16, 2, genres::kDroite, constructions::kDroiteMunieRepere, 14, 12, 0, 4},
    {18, 2, genres::kDroite, constructions::kDroiteMunieRepere, 26, 12, 0, 4},
    {20, 2, genres::kDroite, constructions::kDroiteMunieRepere, 38, 12, 0, 4},
    {22, 3, genres::kPlan, constructions::kPlanMuniRepere, 50, 13, etat::kProtege, 0},
    {25, 3, genres::kPlan, constructions::kPlanMuniRepere, 63, 13, etat::kProtege, 0},
    {28, 3, genres::kPlan, constructions::kPlanMuniRepere, 76, 13, etat::kProtege, 0},
};

constexpr std::uint16_t kReelsPredefinis = 88;

// Values 1..88 of the built-in objects.
constexpr Reel6 kValeursPredefinies[kReelsPredefinis] = {
    // Rxyz: origin, i, j, k
    0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,
    // time
    0,
    // ox, oy, oz: point, direction, unit direction, unit, graduated range
    0, 0, 0, 1, 0, 0, 1, 0, 0, 1, -7, 7,
    0, 0, 0, 0, 1, 0, 0, 1, 0, 1, -7, 7,
    0, 0, 0, 0, 0, 1, 0, 0, 1, 1, -7, 7,
    // oxy, oyz, ozx: normal, constant, first vector, second vector, origin
    0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0,
    1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
    0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0,
};

void EcritObjetsPredefinis(TFigure& f) {
  MarqueStructureChangee(f);
  f.NomsObjets.fill('\0');
  std::copy(std::begin(kNomsPredefinis), std::end(kNomsPredefinis) - 1, f.NomsObjets.begin() + 1);
  f.ValeursObjets.fill(0.0);
  std::copy(std::begin(kValeursPredefinies), std::end(kValeursPredefinies), f.ValeursObjets.begin() + 1);
  f.ConstantesParametres.fill(0.0);
  f.ParentsObjets.fill(0);
  f.CodesExpressions.fill(0);
  f.ObjetsReferences.fill('\0');
  f.CreneauxParametres.fill(TParameterSlot{});
  f.EntreesObjets.fill(TObjectEntry{});
  for (unsigned n = 1; n <= kObjetsPredefinis; ++n) {
    const ObjetPredefini& p = kObjetsPredefinisTable[n - 1];
    TObjectEntry& e = f.EntreesObjets[n];
    e.debutNom = p.debutNom;
    e.longueurNom = p.longueurNom;
    e.genre = p.genre;
    e.construction = p.construction;
    e.indiceReels = p.indiceReels;
    e.nbReels = p.nbReels;
    e.EtatObjet = p.etat;
    e.style.mot = p.style;
  }
  // The counters give the last place used in each table: 13 objects, 88 reals, and 30 characters,
  // which is the literal's size less its closing zero.
  f.nbObjets = kObjetsPredefinis;
  f.dernierReel = kReelsPredefinis;
  f.dernierCaractereNom = sizeof(kNomsPredefinis) - 1;
  f.dernierPointLieu = 0;
  f.dernierParent = 0;
  f.dernierCreneau = 0;
  f.derniereConstante = 0;
  f.derniereReference = 0;
  f.dernierOctetCode = 0;
}

// Rotation angles are kept in radians, so -20 degrees becomes about -0.349 and 25 about 0.436,
// while pasRotationClavier is stored as 5.0 without conversion.
void ReinitialiseVue(TView& v) {
  v.etendue = 10.0;
  v.uxyzFenetre = 0.1;
  v.rotationVerticale = Radians(-20.0);
  v.rotationHorizontale = Radians(25.0);
  v.rotationFrontale = 0.0;
  v.positionOrigineX = 0.5;
  v.positionOrigineY = 0.5;
  v.pasRotationClavier = 5.0;
  v.projectionOblique = 0;
  v.parametresOblique = {-0.3, -0.3};
}

// horlogeActive is left out, so a running clock goes on through a reset while its period returns
// to 100, and RECREEFIGUREDAPRESTEXTE may have to set the timer again. The short name is cleared
// here, which is why ChargeFigure assigns it after InitialiseFigure.
void ReinitialiseDrapeaux(TFigure& f) {
  f.nomsPointsAffiches = 1;
  f.nomCourt.efface();
  f.texteRefuseGarde = 0;

  f.optionsAutorisees.set();
  f.selectionTrace.reset();
  f.modeTrace = 0;
  f.traceALaDemande = 0;
  f.repetitionsEnCours = 0;
  f.modifiee = 0;

  f.objetGdiPeinture = platform::Hgdiobj{};
  f.dcPeinture = platform::Hdc{};
  f.plumeCreee = 0;
  f.monochrome = 0;
  f.filDeFer = 0;
  f.nonValidesAutorises = 1;
  f.nbSolidesOccultants = 0;
  f.cacheEnPointille = 0;
  f.occultantsChanges = 0;
  f.remodelerTout = 0;
  f.reappliquerPlanIsole = 0;
  f.objetPilote = 0;
  f.commandeEnAttente = 0;
  f.derniereCommandeDialogue = 0;
  f.objetRedefini = 0;
  f.couleurCourante = 0;
  f.occupe = 0;
  f.occupeListe = 0;
  f.modeClic = 0;
  f.fondBlanc = 1;
  f.uniteParDefaut = 2;   // Uxyz
  f.repereParDefaut = 1;  // Rxyz
  f.degresParDefaut = 0;
  f.impressionEnCours = 0;
  f.copieEnCours = 0;
  f.doubleCadre = {0.1, 0.1, 0.9, 0.9};
  f.doubleCadreActif = 0;
  f.hauteurAffichages = 0;
  f.grosCaracteres = 0;
  f.importationActive = 0;
  f.annulationPossible = 0;
  f.retablissementPossible = 0;
  f.historiqueActif = 0;
  f.periodeHorloge = 100;
  f.periodeChangee = 0;
  f.touchesInterdites.reset();
  f.cadrageBloque = 0;
  f.touchesAuHote = 0;

  f.planFace = {};
  f.etapesPlanFace = 1;
  f.planIsole = {};
  f.planIsoleActif = 0;
  f.planIsoleIllimite = 0;
  f.planFaceMaintenu = 0;
  f.miseAJourRestreinte = 0;
  f.objetsMisAJour.reset();
  f.calculLieuEnCours = 0;
  f.flechesPiloteBloquees = 0;
  f.plusMoinsBloques = 0;
  f.exportationAutorisee = 1;
  f.changementVueAutorise = 1;
  f.demarrerGrosCaracteres = 0;
  f.exportationRotations = 0;
  f.importationRotations = 0;
}

// Timers belong to the figure's window: the clock and those of repeated commands.
void ArreteMinuteriesFigure(const TFigure& f) {
  // KillTimer needs the window that the timer was set for, so a figure without one has nothing to
  // stop.
  if (!f.fenetre) return;
  if (f.horlogeActive != 0) platform::KillTimer(f.fenetre, kTimerHorloge);
  for (unsigned n = 1; n <= f.nbObjets; ++n) {
    const TObjectEntry& e = f.EntreesObjets[n];
    if (e.construction == constructions::kRepetitionCommandes && e.minuterie != 0) platform::KillTimer(f.fenetre, e.minuterie);
  }
}

}  // namespace

// The returned pointer stays valid while the vector grows, because growth moves the unique_ptrs
// and not the records they own.
TFigure* NouvelleFigure(platform::Hwnd fenetre) {
  auto figure = std::make_unique<TFigure>();
  figure->fenetre = fenetre;
  figuresVivantes.push_back(std::move(figure));
  return figuresVivantes.back().get();
}

// Looks the address up without reading through it, so a pointer to a record already destroyed may
// be passed.
bool EstFigureVivante(const TFigure* figure) {
  return figure != nullptr && std::any_of(figuresVivantes.begin(), figuresVivantes.end(),
                                          [figure](const auto& f) { return f.get() == figure; });
}

void DetruitFigure(TFigure*& figure) {
  if (figure == nullptr) return;
  const auto place = std::find_if(figuresVivantes.begin(), figuresVivantes.end(),
                                  [figure](const auto& f) { return f.get() == figure; });
  if (place == figuresVivantes.end()) {
    // Not a record of ours (or one already freed): nothing to free.
    figure = nullptr;
    return;
  }
  // Timers go first, while the window and the object entries that hold their numbers can still be
  // read. The erase comes last because it frees the record that the calls before it work on.
  ArreteMinuteriesFigure(*figure);
  VidePointeursFigure(*figure);
  RetireFigureRegistre(figure);
  OublieReferencesFigure(figure);
  OublieInstantanesFigure(figure);
  figuresVivantes.erase(place);
  figure = nullptr;
}

// Serves both a fresh record, from InitialiseFigure, and a used one, from DetruitFigure, so each
// release here has to accept a block that is already empty.
void VidePointeursFigure(TFigure& f) {
  f.dialogue.libere();
  f.texteRefuse.libere();
  f.PointsLieux.libere();
  f.tablePointsPolygone.libere();
  f.tableSolides.libere();
  LibereDessins(f.tableDessins);
  LibereModeles(f.tableModeles);
  LibereTraces(f.tableTraces);
  LibereTamponPeinture(f);
  f.historiqueVues.libere();
  f.commentaire.reset();
  f.paragrapheDiffere.reset();
}

// Sets the fields that a reset leaves alone. VidePointeursFigure must precede ReinitialiseFigure,
// because it would free the point, polygon and solid tables created there; the drawables and
// models are allocated after it for the same reason.
void InitialiseFigure(TFigure& f) {
  f.largeurLogique = 800;
  f.hauteurLogique = 600;
  VidePointeursFigure(f);
  f.flechePilotee = 0;
  f.comptesFleches = {};
  f.pilotageActif = 0;
  f.horlogeActive = 0;
  f.texteRefuseGarde = 0;
  f.fichierJournal.efface();
  f.parametresImpression.affecte("CF");
  f.mmImpression = 0;
  f.parametresCopie.affecte("CF");
  f.mmCopie = 0;
  f.limiterPlanIsole = 1;
  ReinitialiseFigure(f);
  AlloueDessins(f.tableDessins);
  AlloueModeles(f.tableModeles);
}

void ReinitialiseFigure(TFigure& f) {
  f.versionTexte = 1;
  f.dialogue.libere();
  f.texteRefuse.libere();
  f.PointsLieux.cree();
  f.tablePointsPolygone.cree();
  f.tableSolides.cree();
  f.commentaire.reset();
  // The record owns the deferred paragraph, so the reset frees it.
  f.paragrapheDiffere.reset();
  ReinitialiseDrapeaux(f);
  ReinitialiseVue(f.vue);
  CalculeVue(f);
  f.vue.rotationsInitiales = {f.vue.rotationVerticale, f.vue.rotationHorizontale, f.vue.rotationFrontale};
  EcritObjetsPredefinis(f);
}

// A file that fails still gives a figure: ChargeFigure's result is not read, and the refused text
// stays in the record. nomFichier comes back empty when the file could not be opened.
TFigure* CREEFIGUREVU(platform::Hwnd fenetre, std::string& nomFichier) {
  TFigure* figure = NouvelleFigure(fenetre);
  ChargeFigure(*figure, nomFichier);
  // Set after the load, because the reset puts fondBlanc to 1 and a duplicated figure brings its
  // own value; the announcement has the last word.
  figure->fondBlanc = Moteur().annonceFondNoir ? 0 : 1;
  figure->modifiee = 0;
  // With 64 figures open the new one works but stays out of the registry.
  AjouteFigureRegistre(figure);
  return figure;
}

TFigure* CREEFIGUREVUSANSFENETRE(std::string& nomFichier) { return CREEFIGUREVU(platform::Hwnd{}, nomFichier); }

void DETRUITFIGUREVU(TFigure*& figure) { DetruitFigure(figure); }

std::uint8_t NOMBREDEFIGURES(std::array<TFigure*, 64>& figures) {
  const TFigureRegistry& r = Moteur().registre;
  std::copy(r.figures.begin(), r.figures.begin() + r.nombre, figures.begin());
  return r.nombre;
}

namespace {

// Changes only the 26 unaccented letters, whatever the locale: two paths that differ by the case
// of an accented letter stay different.
std::string MajusculesAZ(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

}  // namespace

// Compares whole paths as text, so a relative and a full path to one file do not match. Only
// registered figures are searched.
bool FIGUREDEJACHARGEE(const std::string& chemin) {
  const std::string cherche = MajusculesAZ(chemin);
  const TFigureRegistry& r = Moteur().registre;
  return std::any_of(r.figures.begin(), r.figures.begin() + r.nombre,
                     [&](const TFigure* f) { return MajusculesAZ(f->cheminFichier.texte()) == cherche; });
}

void SETFENETREORBIVALEW(platform::Hwnd fenetre) { Moteur().fenetreHote = fenetre; }

platform::Hwnd GETFENETREORBIVALEW() { return Moteur().fenetreHote; }

void SETPARAMETRESORBIVALEW(const std::string& parametres) { Moteur().parametresHote.affecte(parametres); }

void GETPARAMETRESORBIVALEW(std::string& parametres) { parametres = Moteur().parametresHote.texte(); }

// CREEFIGUREVU reads this without clearing it, so one call can serve several creations.
void PREVIENTFONDNOIR(std::uint8_t fondNoir) { Moteur().annonceFondNoir = fondNoir != 0; }

// Only stored here; ChargeFigure checks it at the next creation, before it looks at the file, and
// DupliqueFigure then clears it.
void PREVIENTFIGUREADUPLIQUER(TFigure* figure) { Moteur().figureADupliquer = figure; }

}  // namespace trigonel
