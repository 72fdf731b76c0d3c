#pragma once

// The figure record. The engine and the tutor program are both built from this one
// declaration: the program reads and writes some fields directly (marked "host" below)
// and reads the object entries through its copies of the accessors of object_accessors.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "record/polygon_point_records.h"
#include "record/solid_records.h"
#include "record/owned_block.h"
#include "record/short_string.h"
#include "platform/types.h"

namespace trigonel {

// The creation dialog's record (language/creation_dialog.h, which also defines how the
// record is made and freed).
struct TCreationDialog;

// The screen forms of the objects (draw/drawable_table.h), owned by the figure.
struct TDrawableTable;
void LibereBloc(TDrawableTable* table);
TPointeurBloc<TDrawableTable> CopieBloc(const TDrawableTable& table);

// The drawing models of the objects (draw/drawing_models.h) and the trace rings of the trace
// modes (draw/trace_records.h), owned by the figure.
struct TModelTable;
void LibereBloc(TModelTable* table);
TPointeurBloc<TModelTable> CopieBloc(const TModelTable& table);
struct TTraceTable;
void LibereBloc(TTraceTable* table);
TPointeurBloc<TTraceTable> CopieBloc(const TTraceTable& table);

void LibereBloc(TCreationDialog* dialogue);

// The rotations the user chose, walked back and forth (draw/view_changes.h); absent until the
// first view is stored.
struct TViewHistory;
void LibereBloc(TViewHistory* historique);
TPointeurBloc<TViewHistory> CopieBloc(const TViewHistory& historique);

// The creation dialog a figure owns while its host shows it, else nil. The dialog belongs
// to the figure the window shows, not to the figure's value: a copy of a figure (a backup,
// a duplicate) has none, and assigning a figure keeps the dialog it had.
class TDialogueFigure {
 public:
  TDialogueFigure() = default;
  TDialogueFigure(const TDialogueFigure&) noexcept {}
  TDialogueFigure& operator=(const TDialogueFigure&) noexcept { return *this; }
  ~TDialogueFigure() = default;

  TCreationDialog* get() const { return p_.get(); }
  TCreationDialog* operator->() const { return p_.get(); }
  TCreationDialog& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const TDialogueFigure& d, std::nullptr_t) { return d.p_ == nullptr; }

  // A new record with every field at its default, in place of the old one.
  TCreationDialog& cree();
  void libere() { p_.reset(); }

 private:
  TPointeurBloc<TCreationDialog> p_;
};

// The record of the mouse gesture that runs in the figure's window (window/mouse_gestures.h,
// which frees it: its cursors and the capture go with it). Like the dialog, it belongs to the
// figure the window shows: a copy of a figure has none, and assigning a figure keeps its own.
struct TMouseState;
void LibereBloc(TMouseState* etat);

class TEtatSourisFigure {
 public:
  TEtatSourisFigure() = default;
  TEtatSourisFigure(const TEtatSourisFigure&) noexcept {}
  TEtatSourisFigure& operator=(const TEtatSourisFigure&) noexcept { return *this; }
  ~TEtatSourisFigure() = default;

  TMouseState* get() const { return p_.get(); }
  TMouseState* operator->() const { return p_.get(); }
  explicit operator bool() const { return p_ != nullptr; }
  void adopte(TPointeurBloc<TMouseState> etat) { p_ = std::move(etat); }
  TPointeurBloc<TMouseState> prend() { return std::move(p_); }

 private:
  TPointeurBloc<TMouseState> p_;
};

// A cache that a record holds about itself: a copy of the record has none, and assigning a
// record drops its own. It may be made while the record is read (hence const adopte).
template <typename T>
class TCacheFigure {
 public:
  TCacheFigure() = default;
  TCacheFigure(const TCacheFigure&) noexcept {}
  TCacheFigure& operator=(const TCacheFigure&) noexcept {
    p_.reset();
    return *this;
  }
  ~TCacheFigure() = default;

  T* get() const { return p_.get(); }
  void adopte(TPointeurBloc<T> bloc) const { p_ = std::move(bloc); }

 private:
  mutable TPointeurBloc<T> p_;
};

// The evaluation plans of the stored expressions (compute/expression_interpreter.cpp), and the
// objects by their names (record/object_entries.cpp), each for one generation of the figure.
struct TEvaluationPlans;
void LibereBloc(TEvaluationPlans* plans);
struct TIndexNoms;
void LibereBloc(TIndexNoms* index);
struct TIndexDependants;
void LibereBloc(TIndexDependants* index);

// The memory bitmap of the window's double-buffered paint, kept from one paint to the next
// (draw/redraw_paths.h makes and frees it). Like the dialog, it belongs to the figure the window
// shows: a copy of a figure has none, and assigning a figure keeps its own.
class TTamponPeinture {
 public:
  TTamponPeinture() = default;
  TTamponPeinture(const TTamponPeinture&) noexcept {}
  TTamponPeinture& operator=(const TTamponPeinture&) noexcept { return *this; }
  ~TTamponPeinture() = default;

  platform::Hbitmap get() const { return image_; }
  void adopte(platform::Hbitmap image) { image_ = image; }
  platform::Hbitmap prend() { return std::exchange(image_, platform::Hbitmap{}); }

 private:
  platform::Hbitmap image_;
};

using Reel6 = common::Reel6;

// A set of numbers 0..255: object numbers, figure-menu command ids or characters.
using TEnsemble = common::EnsembleOctets;

using TNumeroObjet = std::uint8_t;

// Bounds of one figure's tables. The shared tables are indexed from 1; element 0 is never used.
inline constexpr std::size_t kObjetsMax = 250;
inline constexpr std::size_t kEntreesObjets = 256;  // entries 0..255
inline constexpr std::size_t kReelsMax = 2000;
inline constexpr std::size_t kParentsMax = 2000;
inline constexpr std::size_t kCreneauxMax = 500;
inline constexpr std::size_t kConstantesMax = 1000;
inline constexpr std::size_t kReferencesMax = 7500;
inline constexpr std::size_t kOctetsCodeMax = 4000;
inline constexpr std::size_t kPointsLieuxMax = 9000;
inline constexpr std::size_t kCaracteresNomsMax = 1000;
inline constexpr std::size_t kPointsPolygoneMax = 100;
// The kept text of a figure file that failed to load: 60000 characters and the zero.
inline constexpr std::size_t kTexteFigureMax = 60000;

// The 13 objects every figure starts with.
inline constexpr TNumeroObjet kObjetsPredefinis = 13;
inline constexpr TNumeroObjet kPremierObjetUtilisateur = 14;

// State bits of an object (TObjectEntry::EtatObjet).
namespace etat {
inline constexpr std::uint16_t kEnDegres = 1;
inline constexpr std::uint16_t kProtege = 2;
inline constexpr std::uint16_t kAccesInterdit = 4;
inline constexpr std::uint16_t kBloque = 8;
// By construction: first of two solutions, step in the other reference, piloting loops.
inline constexpr std::uint16_t kVariante = 16;
inline constexpr std::uint16_t kPasFixe = 32;
inline constexpr std::uint16_t kProtegeSaufRedefinition = 64;
inline constexpr std::uint16_t kProtegeRappelLimite = 128;
inline constexpr std::uint16_t kDependDuPilote = 512;
}  // namespace etat

// Bits of the style word (TStyleWord::mot); their meaning depends on the kind of object.
namespace style {
inline constexpr std::uint16_t kCouleur = 0x000F;          // bits 0-3
inline constexpr std::uint16_t kRemplissage = 0x0070;      // bits 4-6, surfaces
inline constexpr std::uint16_t kNomAuDessus = 0x0010;      // bits 4-7, points
inline constexpr std::uint16_t kNomAuDessous = 0x0020;
inline constexpr std::uint16_t kNomAGauche = 0x0040;
inline constexpr std::uint16_t kNomADroite = 0x0080;
inline constexpr std::uint16_t kTirete = 0x0100;           // bit 8
inline constexpr std::uint16_t kEpais = 0x0200;            // bit 9
inline constexpr std::uint16_t kMarque = 0x0600;           // bits 9-10, points
inline constexpr std::uint16_t kNonGradue = 0x0400;        // bit 10
inline constexpr std::uint16_t kBit11 = 0x0800;            // name not drawn, grid, points joined
inline constexpr std::uint16_t kTrace = 0x1000;            // bit 12
inline constexpr std::uint16_t kMarquesNumeriques = 0x2000;  // bit 13
inline constexpr std::uint16_t kNonDessine = 0x4000;       // bit 14
}  // namespace style

// The style of an object: the 16-bit word and whether the object is curved
// (circles, arcs, curves and spheres), which changes how some bits read.
struct TStyleWord {
  std::uint16_t mot = 0;
  std::uint8_t courbe = 0;
  friend constexpr bool operator==(const TStyleWord&, const TStyleWord&) = default;
};

// One object of the figure: its kind and the runs it owns in the shared tables.
struct TObjectEntry {
  std::uint8_t genre = 0;
  std::uint8_t longueurNom = 0;
  std::uint16_t debutNom = 0;
  std::uint8_t nbReels = 0;
  std::uint16_t indiceReels = 0;
  std::uint8_t nbParents = 0;
  std::uint16_t indiceParents = 0;
  std::uint8_t nbParametres = 0;
  std::uint16_t indiceParametres = 0;
  std::uint16_t nbPointsLieu = 0;
  // The timer id of a repeated command, or the first locus point of a locus or curve.
  std::uint16_t minuterie = 0;
  std::uint8_t construction = 0;
  TNumeroObjet unite = 0;
  std::uint16_t EtatObjet = 0;
  TStyleWord style;
  std::uint8_t nonvalide = 0;
  std::uint16_t motif = 0;
  TNumeroObjet convexe = 0;
  std::uint8_t solide = 0;
  TNumeroObjet collage = 0;
  friend constexpr bool operator==(const TObjectEntry&, const TObjectEntry&) = default;
};

// One numeric parameter: its constants, coded source text and compiled code in the
// figure's pools.
struct TParameterSlot {
  std::uint8_t nbConstantes = 0;
  std::uint16_t indiceConstantes = 0;
  std::uint8_t longueurReference = 0;
  std::uint16_t indiceReference = 0;
  std::uint8_t longueurCode = 0;
  std::uint16_t indiceCode = 0;
  std::uint8_t constante = 0;
  friend constexpr bool operator==(const TParameterSlot&, const TParameterSlot&) = default;
};

// A stored point of a locus or curve, in integer model coordinates.
struct TLocusPoint {
  std::uint8_t drapeaux = 0;  // bit 0: the point starts a new stroke
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t z = 0;
  friend constexpr bool operator==(const TLocusPoint&, const TLocusPoint&) = default;
};

using TTablePointsLieux = std::array<TLocusPoint, kPointsLieuxMax + 1>;
using TBlocTexteFigure = std::array<char, kTexteFigureMax + 1>;

// The projection state of the figure; the derived fields are recomputed from the
// settings by the view computation after every change.
struct TView {
  Reel6 etendue = 0;
  Reel6 uxyzFenetre = 0;
  Reel6 moinsDemiEtendue = 0;
  Reel6 demiEtendue = 0;
  Reel6 echelleModele = 0;
  Reel6 pasHachures = 0;
  Reel6 rotationVerticale = 0;
  Reel6 rotationHorizontale = 0;
  Reel6 rotationFrontale = 0;
  Reel6 origineX = 0;
  Reel6 origineY = 0;
  Reel6 positionOrigineX = 0;
  Reel6 positionOrigineY = 0;
  // Screen x, then screen y, per model unit along the figure's x, y and z.
  std::array<Reel6, 6> lignesEcran{};
  // The projection direction (oblique shears included), then the view direction.
  std::array<Reel6, 6> directionsVue{};
  Reel6 pixelsParUnite = 0;
  std::array<Reel6, 3> rotationsInitiales{};  // host: W
  Reel6 pasRotationClavier = 0;               // host: R
  std::uint8_t projectionOblique = 0;         // host: R
  std::array<Reel6, 2> parametresOblique{};
};

struct TFigure {
  // Counts and fill marks of the shared tables.
  TNumeroObjet nbObjets = 0;  // host: R
  std::uint16_t dernierReel = 0;
  std::uint16_t dernierPointLieu = 0;
  std::uint16_t dernierParent = 0;
  std::uint16_t dernierCreneau = 0;
  std::uint16_t derniereConstante = 0;
  std::uint16_t derniereReference = 0;
  std::uint16_t dernierOctetCode = 0;
  std::uint16_t dernierCaractereNom = 0;

  TView vue;

  // Identity, piloting log and kept text.
  std::uint8_t versionTexte = 0;
  std::uint8_t nomsPointsAffiches = 0;  // host: R
  TChaine<10> nomCourt;                 // host: R, W
  TChaine<153> cheminFichier;           // host: A
  std::uint8_t pilotageActif = 0;       // host: R
  TChaine<150> fichierJournal;
  std::uint8_t flechePilotee = 0;
  std::array<std::uint16_t, 6> comptesFleches{};  // arrow directions 2..5
  std::uint8_t texteRefuseGarde = 0;  // host: R, W
  // The zero-ended text of a figure file that failed to load; the host takes it over
  // (prend()) and clears texteRefuseGarde.
  TBloc<TBlocTexteFigure> texteRefuse;  // host: R, W

  // The shared tables of the objects.
  std::array<char, kCaracteresNomsMax + 1> NomsObjets{};
  std::array<Reel6, kReelsMax + 1> ValeursObjets{};
  TBloc<TTablePointsLieux> PointsLieux;
  std::array<Reel6, kConstantesMax + 1> ConstantesParametres{};
  std::array<TNumeroObjet, kParentsMax + 1> ParentsObjets{};
  std::array<std::uint8_t, kOctetsCodeMax + 1> CodesExpressions{};
  std::array<char, kReferencesMax + 1> ObjetsReferences{};
  std::array<TParameterSlot, kCreneauxMax + 1> CreneauxParametres{};
  std::array<TObjectEntry, kEntreesObjets> EntreesObjets{};
  // Re-created at every reset; copied with the record.
  TBloc<TPointInPolygonTable> tablePointsPolygone;
  TBloc<TSolidTable> tableSolides;
  // Made when the figure is initialised; kept by the reset.
  TBlocExterne<TDrawableTable> tableDessins;
  TBlocExterne<TModelTable> tableModeles;
  // Only while a trace mode is on.
  TBlocExterne<TTraceTable> tableTraces;

  // Options, trace and state flags.
  TEnsemble optionsAutorisees;  // host: A
  TEnsemble optionsGrisees;     // host: A
  TEnsemble selectionTrace;     // host: A
  std::uint8_t modeTrace = 0;        // host: R
  std::uint8_t traceALaDemande = 0;  // host: R
  std::uint8_t repetitionsEnCours = 0;
  std::uint8_t modifiee = 0;  // host: W

  // Window, drawing and interaction.
  platform::Rect rectangleClient;
  std::int16_t largeurLogique = 0;
  std::int16_t hauteurLogique = 0;
  platform::Hgdiobj objetGdiPeinture;
  platform::Hdc dcPeinture;
  std::uint8_t plumeCreee = 0;
  platform::Hwnd fenetre;  // host: W
  std::uint8_t monochrome = 0;
  std::uint8_t filDeFer = 0;  // host: R
  std::uint8_t nonValidesAutorises = 0;
  std::uint8_t nbSolidesOccultants = 0;
  std::uint8_t occultantsChanges = 0;  // the model of an occluding solid changed
  std::uint8_t cacheEnPointille = 0;  // host: R
  std::uint8_t remodelerTout = 0;
  std::uint8_t reappliquerPlanIsole = 0;
  TNumeroObjet objetPilote = 0;  // host: R
  std::array<std::uint8_t, 8> directionsPilote{};  // direction key codes 2..7
  std::uint16_t commandeEnAttente = 0;          // host: R, W
  std::uint16_t derniereCommandeDialogue = 0;   // host: R, W
  TDialogueFigure dialogue;  // host: R, W (the record's fields)
  TEtatSourisFigure etatSouris;
  TTamponPeinture tamponPeinture;
  // Changed by every change of structure (objects created, deleted or reordered, expressions
  // stored, rollback, reset), never back to an earlier value: the evaluation plans hold for
  // one value (MarqueStructureChangee).
  std::uint64_t generationStructure = 0;
  TCacheFigure<TEvaluationPlans> plansEvaluation;
  // Likewise for the objects' names and texts, which change with fewer lines.
  std::uint64_t generationNoms = 0;
  TCacheFigure<TIndexNoms> indexNoms;
  // The objects built on each object, for one generation of the structure.
  TCacheFigure<TIndexDependants> indexDependants;
  TNumeroObjet objetRedefini = 0;
  std::uint8_t couleurCourante = 0;  // host: R, W
  std::uint8_t styleCourant = 0;     // host: R, W
  std::uint8_t occupe = 0;           // host: R, W
  std::uint8_t occupeListe = 0;      // host: W
  std::uint8_t modeClic = 0;         // host: W
  std::uint8_t fondBlanc = 0;        // host: W
  TNumeroObjet uniteParDefaut = 0;
  TNumeroObjet repereParDefaut = 0;
  std::uint8_t degresParDefaut = 0;
  std::uint8_t impressionEnCours = 0;  // host: W
  TChaine<2> parametresImpression;
  std::int16_t mmImpression = 0;
  std::uint16_t largeurPageMm = 0;   // host: W
  std::uint16_t hauteurPageMm = 0;   // host: W
  std::uint8_t copieEnCours = 0;
  TChaine<2> parametresCopie;
  std::int16_t mmCopie = 0;
  std::array<Reel6, 4> doubleCadre{};
  std::uint8_t doubleCadreActif = 0;  // host: R
  std::int16_t hauteurAffichages = 0;
  std::uint8_t grosCaracteres = 0;  // host: R
  // Owned by the figure; the host may put its own text in its place.
  std::optional<std::string> commentaire;  // host: R, W
  std::optional<std::string> paragrapheDiffere;
  std::uint8_t importationActive = 0;  // host: R
  std::uint8_t annulationPossible = 0;
  std::uint8_t retablissementPossible = 0;
  std::uint8_t historiqueActif = 0;
  TNumeroObjet etapeHistorique = 0;
  std::uint16_t periodeHorloge = 0;  // host: R
  std::uint8_t periodeChangee = 0;
  std::uint8_t horlogeActive = 0;  // host: R
  TEnsemble touchesInterdites;
  std::uint8_t cadrageBloque = 0;
  std::uint8_t touchesAuHote = 0;

  // Face plane, isolated plane, partial updates and exchange flags.
  std::array<TNumeroObjet, 3> planFace{};
  std::uint8_t etapesPlanFace = 0;
  std::array<TNumeroObjet, 3> planIsole{};
  std::array<Reel6, 5> coefficientsPlanIsole{};
  std::uint8_t planIsoleActif = 0;  // host: R
  std::uint8_t planIsoleIllimite = 0;
  std::uint8_t planFaceMaintenu = 0;  // host: R
  std::uint8_t limiterPlanIsole = 0;
  std::uint8_t miseAJourRestreinte = 0;
  TEnsemble objetsMisAJour;
  std::uint8_t calculLieuEnCours = 0;
  std::uint8_t flechesPiloteBloquees = 0;  // host: W
  std::uint8_t plusMoinsBloques = 0;       // host: R, W
  std::uint8_t exportationAutorisee = 0;
  std::uint8_t changementVueAutorise = 0;
  std::uint8_t demarrerGrosCaracteres = 0;
  std::uint8_t exportationRotations = 0;
  std::uint8_t importationRotations = 0;
  TBlocExterne<TViewHistory> historiqueVues;
};

// A generation that no figure has had yet, for every change of the figure's structure; the
// names take one too.
void MarqueStructureChangee(TFigure& figure);
// Only the stored expressions changed: the names keep their generation.
void MarqueExpressionsChangees(TFigure& figure);
// The text of one object changed, and nothing else: a change of structure for the evaluation
// caches; the names index stays valid when the object kept its first word (its name), the
// objects built on each object stay valid in any case.
void MarqueTexteObjetChange(TFigure& figure, bool nomsGardes);

}  // namespace trigonel
