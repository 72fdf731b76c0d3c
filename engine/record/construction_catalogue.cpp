/*
 * Answers questions about constructions in two directions: from a code to the counts, kind and
 * phrase of its catalogue row, and from a phrase id back to a code. It also gives the name id of a
 * kind. The lookups by code go through the indexed TrouveConstruction, while those by phrase or
 * kind scan their table from the start. A returned 0 means not found, and no state is kept between
 * calls.
 */
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

// "#3 cote du vecteur #2 (repère #1) (unité de longueur #4)": read as code 178, although
// the writer never produces it (178 has no unit variant).
constexpr std::uint16_t kPhraseCoteVecteurAvecUnite = 2162;

struct NomDeGenre {
  std::uint8_t genre;
  std::uint16_t chaine;
};

constexpr NomDeGenre kNomsDeGenres[] = {
    {genres::kPoint, 6005},     {genres::kDroite, 6021},     {genres::kCercle, 6006},
    {genres::kArc, 6007},       {genres::kRepere, 6008},     {genres::kReel, 6009},
    {genres::kFonction, 6010},  {genres::kUnite, 6011},      {genres::kPolyedre, 6024},
    {genres::kPolygone, 6013},  {genres::kVecteur, 6014},    {genres::kTransformation, 6015},
    {genres::kCourbe, 6016},    {genres::kAffichage, 6017},  {genres::kSphere, 6025},
    {genres::kCommande, 6019},  {genres::kPlan, 6012},       {genres::kCylindre, 6027},
    {genres::kCone, 6028},      {genres::kPatron, 6026},     {genres::kTroncDeCone, 6029},
    {genres::kCalotte, 6030},
};

}  // namespace

void LitSignatureConstruction(unsigned code, std::uint8_t& nbParents, std::uint8_t& nbReels,
                              std::uint8_t& nbParametres, std::uint8_t& genre, std::uint16_t& phrase) {
  const TConstruction* c = TrouveConstruction(code);
  if (c == nullptr) return;
  nbParents = c->nbParents;
  nbReels = c->nbReels;
  nbParametres = c->nbParametres;
  genre = c->genre;
  phrase = c->phrase;
}

std::uint16_t LitPhraseConstruction(unsigned code, bool avecUnite) {
  const TConstruction* c = TrouveConstruction(code);
  if (c == nullptr) return 0;
  // The flag has to be tested before subtracting: code 3 goes from 2011 to 2010, but code 11 has
  // no variant, and 2021 - 1 would be 2020, the barycentre's template.
  if (avecUnite && (c->proprietes & kVarianteUnite) != 0) return static_cast<std::uint16_t>(c->phrase - 1);
  return c->phrase;
}

std::uint8_t LitNombreParents(unsigned code) {
  const TConstruction* c = TrouveConstruction(code);
  return c != nullptr ? c->nbParents : 0;
}

std::uint8_t LitNombreParametres(unsigned code) {
  const TConstruction* c = TrouveConstruction(code);
  return c != nullptr ? c->nbParametres : 0;
}

std::uint8_t LitGenreConstruction(unsigned code) {
  const TConstruction* c = TrouveConstruction(code);
  return c != nullptr ? c->genre : 0;
}

TCodeConstruction LitCodeDePhrase(unsigned phrase) {
  if (phrase == kPhraseCoteVecteurAvecUnite) return constructions::kCoteVecteur;
  // In code order, so that "#2 = #1" shared by 89 and the built-in vectors (94) gives 89.
  for (const TConstruction& c : kCatalogue) {
    if (c.phrase == phrase) return c.code;
    // An id one below a flagged template is the unit form of that row, so 2010 gives code 3 just
    // as 2011 does.
    if ((c.proprietes & kVarianteUnite) != 0 && c.phrase - 1u == phrase) return c.code;
  }
  return 0;
}

// Segments, half-lines and sequences (kinds 2, 4 and 22) have no row and give 0.
std::uint16_t LitNomDeGenre(unsigned genre) {
  for (const NomDeGenre& n : kNomsDeGenres)
    if (n.genre == genre) return n.chaine;
  return 0;
}

}  // namespace trigonel
