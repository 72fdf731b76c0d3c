/*
 * Runs one generation of an iterative command by appending copies of its pattern objects to the
 * figure's tables. The command's parents are read first; then names, table room and solid slots
 * are settled before anything is written, so a refusal leaves the figure as it was. A map from
 * object number to image carries the references: it starts as the identity, takes the
 * replacements, then gains each copy as it is made. The command's own parents go through the same
 * map at the end, which is what makes the next generation build on the newest copies.
 */
#include "window/iterative_creation.h"

#include <algorithm>
#include <array>

#include "compute/points_in_polygons.h"
#include "compute/recomputation.h"
#include "draw/drawable_builders.h"
#include "draw/model_building.h"
#include "draw/redraw_paths.h"
#include "language/object_creation.h"
#include "language/object_order.h"
#include "record/construction_catalogue.h"
#include "record/figure_capacity.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "solids/solid_table.h"
#include "window/keyboard_piloting.h"

namespace trigonel {

namespace {

using TImages = std::array<TNumeroObjet, kEntreesObjets>;

constexpr std::size_t kNomCopieMax = 10;

// The pattern objects of the command and the pairs of replaced objects and replacements.
struct TIteration {
  // remplaces[i] goes with remplacants[i]; the two lists have the same length.
  std::vector<TNumeroObjet> modele, remplaces, remplacants;
};

TIteration LitIteration(const TFigure& f, TNumeroObjet n) {
  const TObjectEntry& e = f.EntreesObjets[n];
  TIteration it;
  // The minuterie of the command is its number of pattern objects, held down to the number of
  // parents. With minuterie 2 and 6 parents, parents 1-2 are the pattern, 3-4 the replaced objects
  // and 5-6 the replacements, so 3 pairs with 5 and 4 with 6. An odd parent left over is ignored.
  const unsigned k = std::min<unsigned>(e.minuterie, e.nbParents);
  const unsigned paires = (e.nbParents - k) / 2;
  for (unsigned j = 1; j <= k; ++j) it.modele.push_back(LitParentObjet(j, n, f));
  for (unsigned j = 1; j <= paires; ++j) {
    it.remplaces.push_back(LitParentObjet(k + j, n, f));
    it.remplacants.push_back(LitParentObjet(k + paires + j, n, f));
  }
  return it;
}

// What one copy of each pattern object appends to the tables.
TBesoinsCreation BesoinsGeneration(const TFigure& f, const TIteration& it, const std::vector<std::string>& noms) {
  // These sums must keep step with what CopieObjet and CopieCreneau append, since those two write
  // after the last used element without checking the room.
  TBesoinsCreation b;
  b.objets = static_cast<unsigned>(it.modele.size());
  for (std::size_t i = 0; i < it.modele.size(); ++i) {
    const TOccupation o = OccupationObjet(f, it.modele[i]);
    b.caracteresNom += static_cast<unsigned>(noms[i].size());
    b.reels += o.reels;
    b.parents += o.parents;
    b.creneaux += o.creneaux;
    b.constantes += o.constantes;
    b.references += o.references;
    b.octetsCode += o.octetsCode;
    b.pointsLieu += o.pointsLieu;
    b.pointsPolygone += o.pointsPolygone;
  }
  return b;
}

unsigned SolidesDuModele(const TFigure& f, const TIteration& it) {
  return static_cast<unsigned>(std::count_if(it.modele.begin(), it.modele.end(), [&f](TNumeroObjet x) {
    return EstConstructionSolide(f.EntreesObjets[x].construction);
  }));
}

// Copies the run [debut, debut + longueur) of a 1-based table at its end.
template <typename Table>
std::uint16_t CopieRun(Table& table, std::uint16_t& dernier, unsigned debut, unsigned longueur) {
  // With dernier at 40 and a run of 3 starting at 12, elements 12-14 go to 41-43, 41 is returned
  // and dernier becomes 43.
  const auto nouveau = static_cast<std::uint16_t>(dernier + 1);
  for (unsigned i = 0; i < longueur; ++i) table[nouveau + i] = table[debut + i];
  dernier = static_cast<std::uint16_t>(dernier + longueur);
  return nouveau;
}

// A parameter slot copied at the end of the slots, with its constants, coded text and code;
// the objects its code names are mapped to their images.
void CopieCreneau(TFigure& f, unsigned source, const TImages& images) {
  // Taken by value: its indices are redirected to the new runs while the source slot keeps its
  // own.
  TParameterSlot s = f.CreneauxParametres[source];
  if (s.nbConstantes != 0)
    s.indiceConstantes = CopieRun(f.ConstantesParametres, f.derniereConstante, s.indiceConstantes, s.nbConstantes);
  if (s.longueurReference != 0)
    s.indiceReference = CopieRun(f.ObjetsReferences, f.derniereReference, s.indiceReference, s.longueurReference);
  if (s.longueurCode != 0) {
    s.indiceCode = CopieRun(f.CodesExpressions, f.dernierOctetCode, s.indiceCode, s.longueurCode);
    // The second byte of the code is a count and the object numbers start at the fourth. The
    // loop's second test keeps a count too large for the run from changing bytes beyond it.
    const unsigned nombre = f.CodesExpressions[s.indiceCode + 1u];
    for (unsigned v = 0; v < nombre && 3u + v < s.longueurCode; ++v) {
      std::uint8_t& x = f.CodesExpressions[s.indiceCode + 3u + v];
      x = images[x];
    }
  }
  f.CreneauxParametres[++f.dernierCreneau] = s;
}

// Pattern object x copied as the new last object named nom, every reference to a mapped
// object going to its image.
TNumeroObjet CopieObjet(TFigure& f, TNumeroObjet x, const std::string& nom, const TImages& images) {
  MarqueStructureChangee(f);
  TObjectEntry e = f.EntreesObjets[x];
  if (e.nbReels != 0) e.indiceReels = CopieRun(f.ValeursObjets, f.dernierReel, e.indiceReels, e.nbReels);
  if (e.nbParents != 0) {
    // The old start is kept because the index is overwritten before the run is read. A parent that
    // belongs to the pattern resolves to its new copy only if it was copied earlier in the list.
    const unsigned debut = e.indiceParents;
    e.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
    for (unsigned j = 0; j < e.nbParents; ++j) f.ParentsObjets[++f.dernierParent] = images[f.ParentsObjets[debut + j]];
  }
  if (e.nbParametres != 0) {
    const unsigned debut = e.indiceParametres;
    e.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
    for (unsigned p = 0; p < e.nbParametres; ++p) CopieCreneau(f, debut + p, images);
  }
  e.longueurNom = static_cast<std::uint8_t>(nom.size());
  e.debutNom = 0;
  if (!nom.empty()) {
    e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
    for (char ch : nom) f.NomsObjets[++f.dernierCaractereNom] = ch;
  }
  if (e.nbPointsLieu != 0) {
    // For an object with locus points, minuterie is the start of their run. The run is only
    // reserved here; the points are not copied.
    e.minuterie = static_cast<std::uint16_t>(f.dernierPointLieu + 1);
    f.dernierPointLieu = static_cast<std::uint16_t>(f.dernierPointLieu + e.nbPointsLieu);
  }
  // A link to an object outside the iteration maps to itself, so the copy shares it with the
  // original.
  e.convexe = images[e.convexe];
  e.unite = images[e.unite];
  e.collage = images[e.collage];
  // Solids and free points in a polygon have an entry in a side table; the copy takes a new one
  // instead of keeping the original's number.
  if (EstConstructionSolide(e.construction))
    e.solide = static_cast<std::uint8_t>(AlloueSolide(f, e.genre));
  else if (e.construction == constructions::kPointLibreDansPolygone)
    e.solide = static_cast<std::uint8_t>(AjoutePointPolygone(f, constructions::kPointLibreDansPolygone));
  const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
  f.nbObjets = n;
  f.EntreesObjets[n] = e;
  return n;
}

}  // namespace

// Counts upwards from the name's own number: "A12" gives base "A" and 12, so A13 comes next if A12
// is borne. "A" starts at A1, and leading zeros are lost, "A07" being tried first as A7.
std::string NomDeCopie(const TFigure& f, std::string_view nom, bool vecteur, const std::vector<std::string>& pris) {
  std::size_t fin = nom.size();
  while (fin > 0 && nom[fin - 1] >= '0' && nom[fin - 1] <= '9') --fin;
  const std::string base(nom.substr(0, fin));
  unsigned long numero = 1;
  if (fin < nom.size()) {
    // More digits than a number holds are not a number the copies could count on.
    const std::string_view chiffres = nom.substr(fin, 9);
    numero = std::stoul(std::string(chiffres));
  }
  for (;; ++numero) {
    const std::string chiffres = std::to_string(numero);
    // The cut depends on the number's length: a ten-letter base keeps nine letters before 9 and
    // eight before 10.
    std::string candidat = base.substr(0, kNomCopieMax > chiffres.size() ? kNomCopieMax - chiffres.size() : 0) + chiffres;
    const std::string cherche = vecteur ? "vec(" + candidat + ")" : candidat;
    if (DonneNumeroObjetNomme(cherche, f) == 0 && std::find(pris.begin(), pris.end(), candidat) == pris.end())
      return candidat;
  }
}

void GenerationIterative(TFigure& f, TNumeroObjet n) {
  if (f.modeTrace != 0 || f.traceALaDemande != 0) return;
  if (n < kPremierObjetUtilisateur || n > f.nbObjets) return;
  const TIteration it = LitIteration(f, n);
  if (it.modele.empty()) return;

  // The names are chosen before any copy exists, so the list being filled is also passed as the
  // names taken; otherwise two pattern objects could receive the same one.
  std::vector<std::string> noms;
  for (TNumeroObjet x : it.modele) {
    const TObjectEntry& e = f.EntreesObjets[x];
    noms.push_back(e.longueurNom == 0 ? std::string()
                                      : NomDeCopie(f, LitNomObjet(x, f), e.genre == genres::kVecteur, noms));
  }
  if (VerifieCapacite(f, BesoinsGeneration(f, it, noms)) != 0) return;
  const unsigned solides = SolidesDuModele(f, it);
  if (solides != 0 && (!f.tableSolides || CompteSolidesLibres(*f.tableSolides) < solides)) return;

  // Say object 12 is the pattern, built on 10, and 10 is replaced by 12, with 20 objects in the
  // figure. Copy 21 is built on 12, and 12 then maps to 21. The command's pattern becomes 21, its
  // replaced object 12 and its replacement 21, so the next copy, 22, is built on 21.
  TImages images;
  for (unsigned x = 0; x < images.size(); ++x) images[x] = static_cast<TNumeroObjet>(x);
  for (std::size_t i = 0; i < it.remplaces.size(); ++i) images[it.remplaces[i]] = it.remplacants[i];
  for (std::size_t i = 0; i < it.modele.size(); ++i) {
    const TNumeroObjet copie = CopieObjet(f, it.modele[i], noms[i], images);
    images[it.modele[i]] = copie;
    // Computed at once, so that a later copy built on this one finds its values ready.
    RecalculeObjet(f, copie);
  }
  const TObjectEntry& commande = f.EntreesObjets[n];
  for (unsigned j = 0; j < commande.nbParents; ++j) {
    TNumeroObjet& x = f.ParentsObjets[commande.indiceParents + j];
    x = images[x];
  }

  // The command now lists the copies, which come after it: it moves after them.
  const TNumerosSuivis suivi(f, {n});
  std::uint16_t erreur = 0;
  ReordonneObjets(f, erreur);
  // Choosing the same pilot again renews the dependence marks, which the new copies do not have
  // from a marking of their own.
  ChoisitObjetPilote(f, f.objetPilote);
  for (unsigned x = suivi[0]; x <= f.nbObjets && suivi[0] != 0; ++x) {
    const auto objet = static_cast<TNumeroObjet>(x);
    if (f.EntreesObjets[objet].genre != genres::kAffichage) ConstruitModeleObjet(f, objet);
    ConstruitDessinObjet(f, objet);
  }
  PeintFigureDoubleTampon(f);
}

}  // namespace trigonel
