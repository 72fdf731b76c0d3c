/*
 * Holds the construction catalogue as compile-time data, with the lookups built on it. kCatalogue
 * lists its rows in ascending code order; IndexCatalogue turns them into a table from code to row,
 * and TrouveConstruction reads that table, so finding a row takes one index instead of a search.
 * The property test and the readers that take a code start from the row it returns. ValeursMobiles
 * is a separate switch that has to agree with the kLibre flags of the rows. The data is constant,
 * so there is no set-up call to make first.
 */
#pragma once

// The construction catalogue: for each of the 151 construction codes, the kind of object it
// makes, how many parents, values and numeric parameters its entry holds, and its phrase
// template in the figure language. A construction code is also the id of the figure-menu
// command that creates such an object and the string id of that command's text.

#include <array>
#include <cstddef>
#include <cstdint>

namespace trigonel {

using TCodeConstruction = std::uint8_t;

// Kinds of objects (TObjectEntry::genre).
namespace genres {
// The numbering skips 13 and 18 and does not use 0, which LitGenreConstruction returns for a code
// without construction; a new kind must not take 0.
inline constexpr std::uint8_t kPoint = 1;
// Seven names exist both here and in constructions, with other values: kSegment, kDemiDroite,
// kRepere, kSphere, kCylindre, kCone and kTroncDeCone. Both sets are std::uint8_t, so a mix-up
// compiles: this kSegment is 2, constructions::kSegment is 47, and code 2 makes a free point. Keep
// the namespace written out where both are in reach.
inline constexpr std::uint8_t kSegment = 2;
inline constexpr std::uint8_t kDroite = 3;
inline constexpr std::uint8_t kDemiDroite = 4;
inline constexpr std::uint8_t kCercle = 5;
inline constexpr std::uint8_t kArc = 6;
inline constexpr std::uint8_t kRepere = 7;
// Integers are of this kind too: codes 74 and 116 have it, so the kind alone does not tell an
// integer from a real.
inline constexpr std::uint8_t kReel = 8;
inline constexpr std::uint8_t kFonction = 9;
inline constexpr std::uint8_t kUnite = 10;
inline constexpr std::uint8_t kPolyedre = 11;
inline constexpr std::uint8_t kPolygone = 12;
inline constexpr std::uint8_t kVecteur = 14;
inline constexpr std::uint8_t kTransformation = 15;
inline constexpr std::uint8_t kCourbe = 16;
inline constexpr std::uint8_t kAffichage = 17;
inline constexpr std::uint8_t kSphere = 19;
// No row of this kind carries kDessinable. Apart from code 59 with 3 parents and code 114 with 1,
// these rows have no parents.
inline constexpr std::uint8_t kCommande = 20;
// No row of this kind carries kDessinable, whichever construction makes the plane, so code that
// works on style words must not expect one here.
inline constexpr std::uint8_t kPlan = 21;
inline constexpr std::uint8_t kSuite = 22;
inline constexpr std::uint8_t kCylindre = 23;
inline constexpr std::uint8_t kCone = 24;
inline constexpr std::uint8_t kPatron = 25;
inline constexpr std::uint8_t kTroncDeCone = 26;
inline constexpr std::uint8_t kCalotte = 27;
}  // namespace genres

namespace constructions {
// The numbers are not contiguous: 56, 107 to 110, 123 to 148 and others have no construction. A
// loop over codes therefore has to accept nullptr from TrouveConstruction.
inline constexpr TCodeConstruction kPointLibreEspace = 1;
inline constexpr TCodeConstruction kPointLibreCoordonneesEntieres = 2;
inline constexpr TCodeConstruction kPointCoordonnees = 3;
inline constexpr TCodeConstruction kPointLibreSurSegment = 4;
inline constexpr TCodeConstruction kPointLibreSurDemiDroite = 5;
inline constexpr TCodeConstruction kPointLibreSurDroite = 6;
inline constexpr TCodeConstruction kPointLibreSurCercle = 7;
inline constexpr TCodeConstruction kPointLibreSurArc = 8;
inline constexpr TCodeConstruction kPointCoordonneesDansPlan = 9;
inline constexpr TCodeConstruction kPointAbscisseSurDroite = 10;
// Unlike code 10 this one has no unit variant, so LitPhraseConstruction returns 2021 for it
// whether or not a unit is asked for.
inline constexpr TCodeConstruction kPointSurDemiDroiteADistance = 11;
inline constexpr TCodeConstruction kGrapheFonction = 12;
// The row has 4 parents for two lines: in such rows a line counts as two parents and a plane as
// three. Code 72, a line and a plane, has 5, and code 176, two planes, has 6.
inline constexpr TCodeConstruction kIntersectionDeuxDroites = 13;
inline constexpr TCodeConstruction kIntersectionDroiteCercle = 14;
// Takes one parent more than code 14, 4 against 3. Codes 17 and 197 stand in the same relation to
// 16 and 196.
inline constexpr TCodeConstruction kIntersectionDroiteCercleAutre = 15;
inline constexpr TCodeConstruction kIntersectionDeuxCercles = 16;
inline constexpr TCodeConstruction kIntersectionDeuxCerclesAutre = 17;
inline constexpr TCodeConstruction kMilieu = 18;
inline constexpr TCodeConstruction kCentreGravite = 19;
inline constexpr TCodeConstruction kCentreCercleInscrit = 20;
inline constexpr TCodeConstruction kCentreCercleCirconscrit = 21;
inline constexpr TCodeConstruction kOrthocentre = 22;
inline constexpr TCodeConstruction kCentreCercle = 23;
// The row gives 0 parents, 0 values and 0 parameters, while the other point rows have at least 3
// values. Zero counts are therefore no sign that a code is unknown.
inline constexpr TCodeConstruction kBarycentre = 24;
inline constexpr TCodeConstruction kRepetitionCommandes = 25;
inline constexpr TCodeConstruction kCourbeParametree = 26;
inline constexpr TCodeConstruction kImageTranslationVecteur = 27;
inline constexpr TCodeConstruction kImageSymetrieAxiale = 28;
inline constexpr TCodeConstruction kImageSymetrieCentrale = 29;
inline constexpr TCodeConstruction kImageHomothetieRapport = 30;
inline constexpr TCodeConstruction kImageHomothetiePointImage = 31;
inline constexpr TCodeConstruction kProjeteOrthogonalSurDroite = 32;
inline constexpr TCodeConstruction kImageRotation = 33;
inline constexpr TCodeConstruction kSectionPolyedrePlan = 34;
inline constexpr TCodeConstruction kImageParTransformation = 35;
inline constexpr TCodeConstruction kImageSymetriePlane = 36;
inline constexpr TCodeConstruction kProjeteOrthogonalSurPlan = 37;
inline constexpr TCodeConstruction kDroiteDeuxPoints = 38;
inline constexpr TCodeConstruction kDroiteParallele = 39;
inline constexpr TCodeConstruction kDroitePerpendiculaireDroite = 40;
inline constexpr TCodeConstruction kPlanMediateur = 41;
inline constexpr TCodeConstruction kBissectrice = 42;
inline constexpr TCodeConstruction kImageDroite = 43;
inline constexpr TCodeConstruction kDroitePointVecteur = 44;
inline constexpr TCodeConstruction kRotationAbsolue = 45;
inline constexpr TCodeConstruction kDemiDroite = 46;
// The row has 2 parents and no values, whereas the line and half-line through two points (codes 38
// and 46) have 6 values. Code that reads values from an entry must not assume that a segment has
// some.
inline constexpr TCodeConstruction kSegment = 47;
// Has 11 values where the other kCercle rows have 10, and is the one circle row with a numeric
// parameter.
inline constexpr TCodeConstruction kCerclePlanCentreRayon = 48;
inline constexpr TCodeConstruction kCerclePlanCentrePoint = 49;
inline constexpr TCodeConstruction kCercleCirconscrit = 50;
inline constexpr TCodeConstruction kCercleInscrit = 51;
inline constexpr TCodeConstruction kPointLibreDansPlan = 52;
inline constexpr TCodeConstruction kVueMemorisee = 53;
inline constexpr TCodeConstruction kImagePolyedre = 54;
inline constexpr TCodeConstruction kCercleAxePoint = 55;
inline constexpr TCodeConstruction kArcDeCercle = 57;
inline constexpr TCodeConstruction kLieuPoint = 58;
inline constexpr TCodeConstruction kVueDeFacePlan = 59;
inline constexpr TCodeConstruction kPolygoneSommets = 60;
inline constexpr TCodeConstruction kPlanEquation = 61;
inline constexpr TCodeConstruction kPlanParallelePlan = 62;
inline constexpr TCodeConstruction kPlanPerpendiculaireDroite = 63;
inline constexpr TCodeConstruction kTranslationVecteur = 64;
inline constexpr TCodeConstruction kSymetrieAxiale = 65;
inline constexpr TCodeConstruction kSymetrieCentrale = 66;
// Has 13 values where the other kTransformation rows have 12. The parameter count does not explain
// it by itself: codes 64 and 69 also have one parameter and stay at 12.
inline constexpr TCodeConstruction kRotationAxeAngle = 67;
inline constexpr TCodeConstruction kRotationAxeDeuxPoints = 68;
inline constexpr TCodeConstruction kHomothetieRapport = 69;
inline constexpr TCodeConstruction kHomothetiePointImage = 70;
inline constexpr TCodeConstruction kComposeeTransformations = 71;
inline constexpr TCodeConstruction kIntersectionDroitePlan = 72;
inline constexpr TCodeConstruction kDroitePerpendiculairePlan = 73;
inline constexpr TCodeConstruction kEntierLibreIntervalle = 74;
inline constexpr TCodeConstruction kReelLibreIntervalle = 75;
// Makes a kAffichage object, which is drawn, whereas the measures that follow it (codes 77 to 88)
// make a kReel. Code that looks for numbers by kind will not find this one.
inline constexpr TCodeConstruction kAffichageLongueurSegment = 76;
inline constexpr TCodeConstruction kRayonCercle = 77;
inline constexpr TCodeConstruction kAireTriangle = 78;
inline constexpr TCodeConstruction kDistancePointPlan = 79;
inline constexpr TCodeConstruction kDistancePointDroite = 80;
inline constexpr TCodeConstruction kAireConvexe = 81;
inline constexpr TCodeConstruction kAbscisseSurDroite = 82;
inline constexpr TCodeConstruction kAngleGeometrique = 83;
inline constexpr TCodeConstruction kVolumeSolide = 84;
inline constexpr TCodeConstruction kAbscissePoint = 85;
inline constexpr TCodeConstruction kOrdonneePoint = 86;
inline constexpr TCodeConstruction kAbscisseVecteur = 87;
inline constexpr TCodeConstruction kOrdonneeVecteur = 88;
inline constexpr TCodeConstruction kCalculAlgebrique = 89;
inline constexpr TCodeConstruction kFonctionNumerique = 90;
inline constexpr TCodeConstruction kPlanMuniRepere = 91;
inline constexpr TCodeConstruction kRepere = 92;
inline constexpr TCodeConstruction kUniteLongueur = 93;
// Shares template 2189, and so unit form 2188, with code 89. Going from code to phrase and back
// does not return here: 94 gives 2189, and LitCodeDePhrase(2189) gives 89. Where the two must be
// told apart, keep the code and not the phrase.
inline constexpr TCodeConstruction kExpressionVectorielle = 94;
inline constexpr TCodeConstruction kVecteurCoordonnees = 95;
inline constexpr TCodeConstruction kAffichageScalaire = 96;
inline constexpr TCodeConstruction kAffichageCoordonnees = 97;
inline constexpr TCodeConstruction kAffichageEquationPlan = 98;
inline constexpr TCodeConstruction kRotationRelative = 99;
inline constexpr TCodeConstruction kCreationIterative = 100;
inline constexpr TCodeConstruction kDessinEnBloc = 101;
inline constexpr TCodeConstruction kDessinParEtapes = 102;
inline constexpr TCodeConstruction kTrace = 103;
inline constexpr TCodeConstruction kAffectationsCalculees = 104;
inline constexpr TCodeConstruction kAffectationsMemorisees = 105;
inline constexpr TCodeConstruction kAffectationsAleatoires = 106;
inline constexpr TCodeConstruction kDroiteMunieRepere = 111;
inline constexpr TCodeConstruction kPointLibreAbscisseEntiere = 112;
inline constexpr TCodeConstruction kTraceALaDemande = 113;
inline constexpr TCodeConstruction kSelectionPilotage = 114;
inline constexpr TCodeConstruction kReelLibre = 115;
inline constexpr TCodeConstruction kEntierLibre = 116;
inline constexpr TCodeConstruction kSphere = 117;
inline constexpr TCodeConstruction kSectionSpherePlan = 118;
inline constexpr TCodeConstruction kSortieModeTrace = 119;
inline constexpr TCodeConstruction kIntersectionPolyedreDemiEspace = 120;
inline constexpr TCodeConstruction kPatronPolyedre = 121;
inline constexpr TCodeConstruction kIntersectionDeuxPolyedres = 122;
inline constexpr TCodeConstruction kSuiteNonRecurrente = 149;
inline constexpr TCodeConstruction kSuiteRecurrenteOrdre1 = 150;
inline constexpr TCodeConstruction kSuiteRecurrenteOrdre2 = 151;
inline constexpr TCodeConstruction kTranslationPointImage = 152;
inline constexpr TCodeConstruction kImageTranslationPointImage = 153;
inline constexpr TCodeConstruction kPolyedreSommets = 173;
inline constexpr TCodeConstruction kIntersectionDeuxPlans = 176;
inline constexpr TCodeConstruction kCotePoint = 177;
// Setting kVarianteUnite on this row would make LitPhraseConstruction start returning 2162 for it
// when a unit is asked for; without the flag it returns 2163 in both cases.
inline constexpr TCodeConstruction kCoteVecteur = 178;
inline constexpr TCodeConstruction kSymetriePlan = 179;
inline constexpr TCodeConstruction kCylindre = 181;
inline constexpr TCodeConstruction kPointLibreDansPolygone = 182;
inline constexpr TCodeConstruction kPlanParalleleDeuxDroites = 183;
inline constexpr TCodeConstruction kPlanNommeTroisPoints = 184;
inline constexpr TCodeConstruction kDroiteNommeeDeuxPoints = 185;
inline constexpr TCodeConstruction kProjeteParallelementDroite = 186;
inline constexpr TCodeConstruction kProjectionObliqueParametree = 190;
inline constexpr TCodeConstruction kCone = 191;
inline constexpr TCodeConstruction kTroncDeCone = 195;
inline constexpr TCodeConstruction kIntersectionDroiteSphere = 196;
inline constexpr TCodeConstruction kIntersectionDroiteSphereAutre = 197;
inline constexpr TCodeConstruction kPlanPointDroite = 198;
inline constexpr TCodeConstruction kPlanDeuxDroites = 199;
inline constexpr TCodeConstruction kPointLibreSurSphere = 200;
inline constexpr TCodeConstruction kCalotteSpherique = 201;
inline constexpr TCodeConstruction kPerimetrePolygone = 202;
inline constexpr TCodeConstruction kImagePolygone = 203;
// The result is a kCercle with 10 values, as for the section of a sphere by a plane (code 118).
inline constexpr TCodeConstruction kIntersectionDeuxSpheres = 204;
inline constexpr TCodeConstruction kPrismeRegulier = 205;
inline constexpr TCodeConstruction kPyramideReguliere = 206;
inline constexpr TCodeConstruction kEnveloppeConvexePolyedre = 207;
inline constexpr TCodeConstruction kPolygoneRegulier = 208;
inline constexpr TCodeConstruction kEnveloppeConvexePolygone = 209;
// The highest code. A higher one means raising kCodeConstructionLimite too, and 255 is the ceiling
// set by TCodeConstruction and by the size of the index table.
inline constexpr TCodeConstruction kTexte = 210;
}  // namespace constructions

// Properties of a construction (TConstruction::proprietes).
inline constexpr std::uint8_t kVarianteUnite = 1;  // template id - 1 is the form with a unit slot
// The properties are single bits so that a row can combine them: kDessinable | kLibre is 6. A
// further flag would take 8, and the whole set has to fit the 8 bits of proprietes.
inline constexpr std::uint8_t kDessinable = 2;     // the object has a style word and is drawn
// The rows with this flag are the ones for which ValeursMobiles gives a non-empty range, and the
// two have to be changed together. Free numbers (codes 74, 75, 115 and 116) have it without
// kDessinable, so neither flag implies the other.
inline constexpr std::uint8_t kLibre = 4;          // a free object

// One row of the catalogue. Rows are initialised by position, so the order of the fields is part
// of the table's format, and exchanging two counts would still compile because they have the same
// type. For example, code 3 reads as kind 1, 1 parent, 6 values, 3 parameters, template 2011 and
// properties 3 (unit variant and drawable).
struct TConstruction {
  // Key of the row, which has to be unique: a second row with the same code would overwrite the
  // index entry, and the first could no longer be found by its code.
  TCodeConstruction code;
  std::uint8_t genre;
  // Goes up to 6, for codes 176 and 186.
  std::uint8_t nbParents;
  // Goes up to 13, for codes 67 and 91. In a free row the values that move are counted here as
  // well.
  std::uint8_t nbReels;
  // In no row larger than nbReels; the highest is 6, for code 26, which has 7 values.
  std::uint8_t nbParametres;
  // Not computable from the code: code 1 has 2009 and code 2 has 2007. When kVarianteUnite is set,
  // the id just below must stay unused by other rows, because LitCodeDePhrase returns the first
  // row that matches either form.
  std::uint16_t phrase;  // template id, also its string id
  // Test it with a mask and not with ==, since several bits may be set: code 3 holds 3, which
  // equals neither kVarianteUnite nor kDessinable.
  std::uint8_t proprietes;
};

// Has to change with the number of rows. With too many rows the array does not compile, but with
// too few the rest is filled with zeros, and those blank rows would give code 0 an entry in the
// index, so that TrouveConstruction(0) would no longer be nullptr.
inline constexpr std::size_t kNombreConstructions = 151;
// Every construction code is below this.
inline constexpr unsigned kCodeConstructionLimite = 211;

// code, genre, parents, values, parameters, template, properties
inline constexpr std::array<TConstruction, kNombreConstructions> kCatalogue = {{
    {constructions::kPointLibreEspace, genres::kPoint, 0, 4, 1, 2009, kDessinable | kLibre},
    {constructions::kPointLibreCoordonneesEntieres, genres::kPoint, 1, 7, 1, 2007, kDessinable | kLibre},
    {constructions::kPointCoordonnees, genres::kPoint, 1, 6, 3, 2011, kVarianteUnite | kDessinable},
    {constructions::kPointLibreSurSegment, genres::kPoint, 2, 5, 1, 2004, kDessinable | kLibre},
    {constructions::kPointLibreSurDemiDroite, genres::kPoint, 2, 5, 1, 2008, kDessinable | kLibre},
    {constructions::kPointLibreSurDroite, genres::kPoint, 2, 5, 1, 2005, kDessinable | kLibre},
    {constructions::kPointLibreSurCercle, genres::kPoint, 1, 5, 1, 2006, kDessinable | kLibre},
    {constructions::kPointLibreSurArc, genres::kPoint, 1, 5, 1, 2003, kDessinable | kLibre},
    {constructions::kPointCoordonneesDansPlan, genres::kPoint, 3, 5, 2, 2017, kVarianteUnite | kDessinable},
    {constructions::kPointAbscisseSurDroite, genres::kPoint, 2, 4, 1, 2015, kVarianteUnite | kDessinable},
    {constructions::kPointSurDemiDroiteADistance, genres::kPoint, 2, 4, 1, 2021, kDessinable},
    {constructions::kGrapheFonction, genres::kCourbe, 3, 5, 4, 2080, kVarianteUnite | kDessinable},
    {constructions::kIntersectionDeuxDroites, genres::kPoint, 4, 3, 0, 2022, kDessinable},
    {constructions::kIntersectionDroiteCercle, genres::kPoint, 3, 3, 0, 2025, kDessinable},
    {constructions::kIntersectionDroiteCercleAutre, genres::kPoint, 4, 3, 0, 2023, kDessinable},
    {constructions::kIntersectionDeuxCercles, genres::kPoint, 2, 3, 0, 2026, kDessinable},
    {constructions::kIntersectionDeuxCerclesAutre, genres::kPoint, 3, 3, 0, 2024, kDessinable},
    {constructions::kMilieu, genres::kPoint, 2, 3, 0, 2018, kDessinable},
    {constructions::kCentreGravite, genres::kPoint, 3, 3, 0, 2027, kDessinable},
    {constructions::kCentreCercleInscrit, genres::kPoint, 3, 3, 0, 2029, kDessinable},
    {constructions::kCentreCercleCirconscrit, genres::kPoint, 3, 3, 0, 2028, kDessinable},
    {constructions::kOrthocentre, genres::kPoint, 3, 3, 0, 2030, kDessinable},
    {constructions::kCentreCercle, genres::kPoint, 1, 3, 0, 2031, kDessinable},
    {constructions::kBarycentre, genres::kPoint, 0, 0, 0, 2020, kVarianteUnite | kDessinable},
    {constructions::kRepetitionCommandes, genres::kCommande, 0, 3, 2, 2137, kVarianteUnite},
    {constructions::kCourbeParametree, genres::kCourbe, 1, 7, 6, 2067, kVarianteUnite | kDessinable},
    {constructions::kImageTranslationVecteur, genres::kPoint, 1, 6, 1, 2034, kVarianteUnite | kDessinable},
    {constructions::kImageSymetrieAxiale, genres::kPoint, 3, 3, 0, 2036, kDessinable},
    {constructions::kImageSymetrieCentrale, genres::kPoint, 2, 3, 0, 2035, kDessinable},
    {constructions::kImageHomothetieRapport, genres::kPoint, 2, 4, 1, 2039, kVarianteUnite | kDessinable},
    {constructions::kImageHomothetiePointImage, genres::kPoint, 4, 3, 0, 2040, kDessinable},
    {constructions::kProjeteOrthogonalSurDroite, genres::kPoint, 3, 3, 0, 2037, kDessinable},
    {constructions::kImageRotation, genres::kPoint, 3, 4, 1, 2042, kVarianteUnite | kDessinable},
    {constructions::kSectionPolyedrePlan, genres::kPolygone, 4, 0, 0, 2113, kDessinable},
    {constructions::kImageParTransformation, genres::kPoint, 2, 3, 0, 2032, kDessinable},
    {constructions::kImageSymetriePlane, genres::kPoint, 4, 3, 0, 2043, kDessinable},
    {constructions::kProjeteOrthogonalSurPlan, genres::kPoint, 4, 3, 0, 2044, kDessinable},
    {constructions::kDroiteDeuxPoints, genres::kDroite, 2, 6, 0, 2059, kDessinable},
    {constructions::kDroiteParallele, genres::kDroite, 3, 6, 0, 2060, kDessinable},
    {constructions::kDroitePerpendiculaireDroite, genres::kDroite, 3, 6, 0, 2061, kDessinable},
    {constructions::kPlanMediateur, genres::kPlan, 2, 4, 0, 2092, 0},
    {constructions::kBissectrice, genres::kDroite, 3, 6, 0, 2056, kDessinable},
    {constructions::kImageDroite, genres::kDroite, 3, 6, 0, 2054, kDessinable},
    {constructions::kDroitePointVecteur, genres::kDroite, 1, 6, 1, 2063, kVarianteUnite | kDessinable},
    {constructions::kRotationAbsolue, genres::kCommande, 0, 8, 4, 2142, kVarianteUnite},
    {constructions::kDemiDroite, genres::kDemiDroite, 2, 6, 0, 2057, kDessinable},
    {constructions::kSegment, genres::kSegment, 2, 0, 0, 2058, kDessinable},
    {constructions::kCerclePlanCentreRayon, genres::kCercle, 4, 11, 1, 2071, kDessinable},
    {constructions::kCerclePlanCentrePoint, genres::kCercle, 5, 10, 0, 2070, kDessinable},
    {constructions::kCercleCirconscrit, genres::kCercle, 3, 10, 0, 2072, kDessinable},
    {constructions::kCercleInscrit, genres::kCercle, 3, 10, 0, 2073, kDessinable},
    {constructions::kPointLibreDansPlan, genres::kPoint, 3, 6, 1, 2048, kDessinable | kLibre},
    {constructions::kVueMemorisee, genres::kCommande, 0, 3, 0, 2133, 0},
    {constructions::kImagePolyedre, genres::kPolyedre, 2, 0, 0, 2055, kDessinable},
    {constructions::kCercleAxePoint, genres::kCercle, 3, 10, 0, 2068, kDessinable},
    {constructions::kArcDeCercle, genres::kArc, 4, 11, 0, 2069, kDessinable},
    {constructions::kLieuPoint, genres::kCourbe, 2, 2, 1, 2065, kVarianteUnite | kDessinable},
    {constructions::kVueDeFacePlan, genres::kCommande, 3, 4, 1, 2143, 0},
    {constructions::kPolygoneSommets, genres::kPolygone, 0, 0, 0, 2111, kDessinable},
    {constructions::kPlanEquation, genres::kPlan, 1, 8, 5, 2089, kVarianteUnite},
    {constructions::kPlanParallelePlan, genres::kPlan, 4, 4, 0, 2086, 0},
    {constructions::kPlanPerpendiculaireDroite, genres::kPlan, 3, 4, 0, 2087, 0},
    {constructions::kTranslationVecteur, genres::kTransformation, 0, 12, 1, 2099, kVarianteUnite},
    {constructions::kSymetrieAxiale, genres::kTransformation, 2, 12, 0, 2102, 0},
    {constructions::kSymetrieCentrale, genres::kTransformation, 1, 12, 0, 2101, 0},
    {constructions::kRotationAxeAngle, genres::kTransformation, 2, 13, 1, 2107, kVarianteUnite},
    {constructions::kRotationAxeDeuxPoints, genres::kTransformation, 4, 12, 0, 2108, 0},
    {constructions::kHomothetieRapport, genres::kTransformation, 1, 12, 1, 2104, kVarianteUnite},
    {constructions::kHomothetiePointImage, genres::kTransformation, 3, 12, 0, 2105, 0},
    {constructions::kComposeeTransformations, genres::kTransformation, 2, 12, 0, 2100, 0},
    {constructions::kIntersectionDroitePlan, genres::kPoint, 5, 3, 0, 2045, kDessinable},
    {constructions::kDroitePerpendiculairePlan, genres::kDroite, 4, 6, 0, 2078, kDessinable},
    {constructions::kEntierLibreIntervalle, genres::kReel, 0, 5, 3, 2170, kVarianteUnite | kLibre},
    {constructions::kReelLibreIntervalle, genres::kReel, 0, 5, 3, 2172, kVarianteUnite | kLibre},
    {constructions::kAffichageLongueurSegment, genres::kAffichage, 2, 4, 1, 2147, kDessinable},
    {constructions::kRayonCercle, genres::kReel, 1, 1, 0, 2148, 0},
    {constructions::kAireTriangle, genres::kReel, 3, 1, 0, 2153, 0},
    {constructions::kDistancePointPlan, genres::kReel, 4, 1, 0, 2146, 0},
    {constructions::kDistancePointDroite, genres::kReel, 3, 1, 0, 2149, 0},
    {constructions::kAireConvexe, genres::kReel, 1, 1, 0, 2152, 0},
    {constructions::kAbscisseSurDroite, genres::kReel, 3, 1, 0, 2154, 0},
    {constructions::kAngleGeometrique, genres::kReel, 3, 1, 0, 2151, 0},
    {constructions::kVolumeSolide, genres::kReel, 1, 1, 0, 2150, 0},
    {constructions::kAbscissePoint, genres::kReel, 2, 1, 0, 2155, 0},
    {constructions::kOrdonneePoint, genres::kReel, 2, 1, 0, 2156, 0},
    {constructions::kAbscisseVecteur, genres::kReel, 1, 4, 1, 2159, kVarianteUnite},
    {constructions::kOrdonneeVecteur, genres::kReel, 1, 4, 1, 2161, kVarianteUnite},
    {constructions::kCalculAlgebrique, genres::kReel, 0, 1, 1, 2189, kVarianteUnite},
    {constructions::kFonctionNumerique, genres::kFonction, 0, 1, 1, 2168, kVarianteUnite},
    {constructions::kPlanMuniRepere, genres::kPlan, 1, 13, 2, 2091, kVarianteUnite},
    {constructions::kRepere, genres::kRepere, 1, 12, 3, 2166, kVarianteUnite},
    {constructions::kUniteLongueur, genres::kUnite, 0, 4, 1, 2180, kVarianteUnite},
    {constructions::kExpressionVectorielle, genres::kVecteur, 0, 3, 1, 2189, kVarianteUnite},
    {constructions::kVecteurCoordonnees, genres::kVecteur, 1, 6, 3, 2182, kVarianteUnite},
    {constructions::kAffichageScalaire, genres::kAffichage, 1, 3, 1, 2183, kDessinable},
    {constructions::kAffichageCoordonnees, genres::kAffichage, 2, 6, 1, 2184, kDessinable},
    {constructions::kAffichageEquationPlan, genres::kAffichage, 4, 7, 1, 2185, kDessinable},
    {constructions::kRotationRelative, genres::kCommande, 0, 5, 2, 2140, kVarianteUnite},
    {constructions::kCreationIterative, genres::kCommande, 0, 0, 0, 2126, 0},
    {constructions::kDessinEnBloc, genres::kCommande, 0, 0, 0, 2127, 0},
    {constructions::kDessinParEtapes, genres::kCommande, 0, 0, 0, 2128, 0},
    {constructions::kTrace, genres::kCommande, 0, 0, 0, 2131, 0},
    {constructions::kAffectationsCalculees, genres::kCommande, 0, 0, 0, 2132, 0},
    {constructions::kAffectationsMemorisees, genres::kCommande, 0, 0, 0, 2130, 0},
    {constructions::kAffectationsAleatoires, genres::kCommande, 0, 0, 0, 2129, 0},
    {constructions::kDroiteMunieRepere, genres::kDroite, 1, 12, 4, 2076, kVarianteUnite | kDessinable},
    {constructions::kPointLibreAbscisseEntiere, genres::kPoint, 2, 5, 1, 2046, kDessinable | kLibre},
    {constructions::kTraceALaDemande, genres::kCommande, 0, 0, 0, 2134, 0},
    {constructions::kSelectionPilotage, genres::kCommande, 1, 0, 0, 2135, 0},
    {constructions::kReelLibre, genres::kReel, 0, 2, 1, 2187, kLibre},
    {constructions::kEntierLibre, genres::kReel, 0, 2, 1, 2186, kLibre},
    {constructions::kSphere, genres::kSphere, 1, 5, 1, 2114, kDessinable},
    {constructions::kSectionSpherePlan, genres::kCercle, 4, 10, 0, 2074, kDessinable},
    {constructions::kSortieModeTrace, genres::kCommande, 0, 0, 0, 2138, 0},
    {constructions::kIntersectionPolyedreDemiEspace, genres::kPolyedre, 5, 0, 0, 2115, kDessinable},
    {constructions::kPatronPolyedre, genres::kPatron, 1, 1, 1, 2118, kVarianteUnite | kDessinable},
    {constructions::kIntersectionDeuxPolyedres, genres::kPolyedre, 2, 0, 0, 2116, kDessinable},
    {constructions::kSuiteNonRecurrente, genres::kSuite, 0, 2, 2, 2178, kVarianteUnite},
    {constructions::kSuiteRecurrenteOrdre1, genres::kSuite, 0, 6, 3, 2176, kVarianteUnite},
    {constructions::kSuiteRecurrenteOrdre2, genres::kSuite, 0, 8, 4, 2174, kVarianteUnite},
    {constructions::kTranslationPointImage, genres::kTransformation, 2, 12, 0, 2109, 0},
    {constructions::kImageTranslationPointImage, genres::kPoint, 3, 3, 0, 2047, kDessinable},
    {constructions::kPolyedreSommets, genres::kPolyedre, 0, 0, 0, 2112, kDessinable},
    {constructions::kIntersectionDeuxPlans, genres::kDroite, 6, 6, 0, 2077, kDessinable},
    {constructions::kCotePoint, genres::kReel, 2, 1, 0, 2157, 0},
    {constructions::kCoteVecteur, genres::kReel, 1, 4, 1, 2163, 0},
    {constructions::kSymetriePlan, genres::kTransformation, 3, 12, 0, 2110, 0},
    {constructions::kCylindre, genres::kCylindre, 2, 1, 1, 2119, kDessinable},
    {constructions::kPointLibreDansPolygone, genres::kPoint, 1, 6, 1, 2049, kDessinable | kLibre},
    {constructions::kPlanParalleleDeuxDroites, genres::kPlan, 5, 4, 0, 2093, 0},
    {constructions::kPlanNommeTroisPoints, genres::kPlan, 3, 4, 0, 2096, 0},
    {constructions::kDroiteNommeeDeuxPoints, genres::kDroite, 2, 6, 0, 2097, kDessinable},
    {constructions::kProjeteParallelementDroite, genres::kPoint, 6, 3, 0, 2050, kDessinable},
    {constructions::kProjectionObliqueParametree, genres::kCommande, 0, 2, 2, 2145, kVarianteUnite},
    {constructions::kCone, genres::kCone, 2, 1, 1, 2120, kDessinable},
    {constructions::kTroncDeCone, genres::kTroncDeCone, 2, 2, 2, 2121, kDessinable},
    {constructions::kIntersectionDroiteSphere, genres::kPoint, 3, 3, 0, 2052, kDessinable},
    {constructions::kIntersectionDroiteSphereAutre, genres::kPoint, 4, 3, 0, 2051, kDessinable},
    {constructions::kPlanPointDroite, genres::kPlan, 3, 4, 0, 2094, 0},
    {constructions::kPlanDeuxDroites, genres::kPlan, 4, 4, 0, 2095, 0},
    {constructions::kPointLibreSurSphere, genres::kPoint, 1, 6, 1, 2053, kDessinable | kLibre},
    {constructions::kCalotteSpherique, genres::kCalotte, 5, 0, 0, 2122, 0},
    {constructions::kPerimetrePolygone, genres::kReel, 1, 1, 0, 2164, 0},
    {constructions::kImagePolygone, genres::kPolygone, 2, 0, 0, 2081, kDessinable},
    {constructions::kIntersectionDeuxSpheres, genres::kCercle, 2, 10, 0, 2082, kDessinable},
    {constructions::kPrismeRegulier, genres::kPolyedre, 3, 3, 2, 2123, kDessinable},
    {constructions::kPyramideReguliere, genres::kPolyedre, 3, 3, 2, 2124, kDessinable},
    {constructions::kEnveloppeConvexePolyedre, genres::kPolyedre, 0, 0, 0, 2125, kDessinable},
    {constructions::kPolygoneRegulier, genres::kPolygone, 3, 1, 1, 2084, kVarianteUnite | kDessinable},
    {constructions::kEnveloppeConvexePolygone, genres::kPolygone, 0, 0, 0, 2085, kDessinable},
    {constructions::kTexte, genres::kAffichage, 0, 2, 0, 2000, kDessinable},
}};

namespace detail {

// Builds the table from code to row out of kCatalogue itself, so a row added there is found
// without a second list to maintain. With 256 entries there is a place for each value of an 8-bit
// code, which is why the write needs no range check. The result does not depend on the order of
// the rows as long as the codes are unique.
constexpr std::array<std::uint8_t, 256> IndexCatalogue() {
  // Storing row + 1 leaves 0 free to mean absent: code 1 in row 0 stores 1, code 57 in row 55
  // stores 56, and code 56 keeps its initial 0. The last row, 150, stores 151; a byte is enough up
  // to row 254.
  std::array<std::uint8_t, 256> index{};  // row + 1, 0 for a code without construction
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    index[kCatalogue[i].code] = static_cast<std::uint8_t>(i + 1);
  return index;
}

// Being constexpr, the table is computed by the compiler and is ready before any code runs; being
// inline, it is one object shared by the files that include this header. It has to come after
// kCatalogue, whose values it needs.
inline constexpr std::array<std::uint8_t, 256> kIndexCatalogue = IndexCatalogue();

}  // namespace detail

// The row of a code, nullptr when the code makes no object.
constexpr const TConstruction* TrouveConstruction(unsigned code) {
  // The range test must come first: code is a full unsigned, and 300 would otherwise read past the
  // 256 entries. Code 0 is in range but has no row, so it gives nullptr as well.
  if (code > 255 || detail::kIndexCatalogue[code] == 0) return nullptr;
  // Takes off the 1 added by IndexCatalogue: for code 57 the table holds 56, which leads to row
  // 55. The pointer refers to constant data that lives as long as the program, so a caller may
  // keep it and has nothing to free.
  return &kCatalogue[detail::kIndexCatalogue[code] - 1];
}

// propriete is a mask, and one common bit is enough for true. With kDessinable | kLibre, code 115
// answers true although it is free but not drawable; a caller that needs both properties makes two
// calls. A code without construction has no property and gives false.
constexpr bool AProprieteConstruction(unsigned code, std::uint8_t propriete) {
  const TConstruction* c = TrouveConstruction(code);
  return c != nullptr && (c->proprietes & propriete) != 0;
}

// The values that hold a free object's position or value (what is moved, assigned and
// stored for it): the first one and how many; none (nombre 0) for a code that is not free.
struct TValeursMobiles {
  // Added to nombre, it equals the row's nbReels for each free code. Code 2 has 7 values and the
  // range {4, 3}: counted from 0, these are values 4, 5 and 6, the last of the entry.
  unsigned premiere = 0;
  // The field to test for an empty range; premiere is then 0 as well, but points to nothing that
  // may be moved.
  unsigned nombre = 0;
};
// The choice is made on the code and not on the kLibre flag, so a new free construction needs both
// the flag in kCatalogue and a case here. With the flag alone it would count as free and yet have
// nothing to move, assign or store. The full unsigned is compared, so a code above 255 falls to
// the default and is not cut down to 8 bits.
constexpr TValeursMobiles ValeursMobiles(unsigned code) {
  using namespace constructions;
  // The using directive above is confined to this function; at namespace level, names such as
  // kSphere could become ambiguous for code that also opens genres.
  switch (code) {
    // The range covers values 1 to 3 of 4, so value 0 is not part of what moves.
    case kPointLibreEspace: return {1, 3};
    // Three values move, as for code 1, but they start at 4 because the row has 7 values. Code
    // that assumes one starting place for free points would move the wrong ones.
    case kPointLibreCoordonneesEntieres: return {4, 3};
    case kPointLibreSurSegment:
    case kPointLibreSurDemiDroite:
    case kPointLibreSurDroite:
    case kPointLibreSurCercle:
    case kPointLibreSurArc:
    case kPointLibreAbscisseEntiere:
    case kEntierLibreIntervalle:
    // One value is enough for a point held on a line or an arc, and for a number between bounds.
    // It is the last of the 5 values in each of these rows.
    case kReelLibreIntervalle: return {4, 1};
    case kPointLibreDansPlan:
    case kPointLibreDansPolygone:
    // A point that can move over a surface needs two values, here 4 and 5 of the 6 in the row.
    case kPointLibreSurSphere: return {4, 2};
    case kReelLibre:
    // The value is at 1 and not at 4 as in the interval forms, because these rows have 2 values
    // instead of 5.
    case kEntierLibre: return {1, 1};
    // Reached both by constructions that are not free and by numbers without a construction; a
    // caller that must tell them apart asks TrouveConstruction.
    default: return {};
  }
}

// The five entries of the code's row; a code without construction leaves them unchanged.
void LitSignatureConstruction(unsigned code, std::uint8_t& nbParents, std::uint8_t& nbReels,
                              std::uint8_t& nbParametres, std::uint8_t& genre, std::uint16_t& phrase);
// The template id, or its unit variant (one less) when withUnit is set and the code has one.
std::uint16_t LitPhraseConstruction(unsigned code, bool avecUnite);
// A result of 0 has two meanings: the code has no construction, or its row has 0 parents, as for
// code 1. TrouveConstruction tells the two apart.
std::uint8_t LitNombreParents(unsigned code);
// Ambiguous on 0 in the same way: the midpoint (code 18) has no parameters, and an unknown code
// gives 0 too.
std::uint8_t LitNombreParametres(unsigned code);
// Here 0 can only mean a code without construction, since each row has a non-zero kind.
std::uint8_t LitGenreConstruction(unsigned code);
// The code whose template, or unit variant, has this id; 0 for any other id.
TCodeConstruction LitCodeDePhrase(unsigned phrase);
// String id of the kind's name, 0 for a kind without a name.
std::uint16_t LitNomDeGenre(unsigned genre);

}  // namespace trigonel
