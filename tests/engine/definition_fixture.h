#pragma once

// A fixture figure for the definition-data readers, the object order and the release of
// object storage: objects of every kind a reader asks for, written straight into the
// figure's tables, and a dump of the figure that names every reference by its object.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "record/message_parameters.h"
#include "figure_fixture.h"
#include "record/construction_catalogue.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel::test {

using namespace constructions;

// Appends a parameter slot to object n (its slots must be the last ones appended): a coded
// text, a code naming the objects, and constants.
inline void AjouteParametre(TFigure& f, TNumeroObjet n, std::string_view texte, std::vector<TNumeroObjet> objets,
                            std::vector<Reel6> constantes = {}) {
  TObjectEntry& e = f.EntreesObjets[n];
  if (e.nbParametres == 0) e.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
  ++e.nbParametres;
  TParameterSlot& s = f.CreneauxParametres[++f.dernierCreneau];
  s = TParameterSlot{};
  s.longueurReference = static_cast<std::uint8_t>(texte.size());
  s.indiceReference = static_cast<std::uint16_t>(f.derniereReference + 1);
  for (char c : texte) f.ObjetsReferences[++f.derniereReference] = c;
  // Result type, variable count, dummy count, the variables, then one made-up operation.
  std::vector<std::uint8_t> code = {8, static_cast<std::uint8_t>(objets.size()), 0};
  for (TNumeroObjet o : objets) code.push_back(o);
  code.insert(code.end(), {31, 1, 41, 42});
  s.longueurCode = static_cast<std::uint8_t>(code.size());
  s.indiceCode = static_cast<std::uint16_t>(f.dernierOctetCode + 1);
  for (std::uint8_t b : code) f.CodesExpressions[++f.dernierOctetCode] = b;
  s.nbConstantes = static_cast<std::uint8_t>(constantes.size());
  s.indiceConstantes = static_cast<std::uint16_t>(f.derniereConstante + 1);
  for (Reel6 c : constantes) f.ConstantesParametres[++f.derniereConstante] = c;
}

// The objects of the fixture, by number.
namespace fx {
inline constexpr TNumeroObjet A = 14, B = 15, C = 16, D = 17, E = 18, AB = 19, d = 20, P = 21, c = 22, r = 23,
                              F = 24, segAB = 25, T = 26, u = 27, P1x = 28, S = 29, dr = 30, Q = 31, G1 = 32, H = 33,
                              demiAB = 34, Un = 35, R1 = 36, m = 37, Cy = 38, Co = 39;
}  // namespace fx

class FigureDonnees : public FigureDeTest {
 public:
  FigureDonnees() {
    using namespace genres;
    TFigure& f = **this;
    Ajoute(kPoint, kPointLibreEspace, "A", {0, 0, 0, 0.1});
    Ajoute(kPoint, kPointLibreEspace, "B", {1, 0, 0, 0.1});
    Ajoute(kPoint, kPointLibreEspace, "C", {0, 1, 0, 0.1});
    Ajoute(kPoint, kPointLibreEspace, "D", {2, 0, 0, 0.1});
    Ajoute(kPoint, kPointLibreEspace, "E", {0, 0, 0, 0.1});
    Ajoute(kDroite, kDroiteDeuxPoints, "", {0, 0, 0, 1, 0, 0}, {fx::A, fx::B});
    Ajoute(kDroite, kDroiteParallele, "d", {0, 1, 0, 1, 0, 0}, {fx::C, fx::AB});
    Ajoute(kPlan, kPlanNommeTroisPoints, "P", {0, 0, 1, 0}, {fx::A, fx::B, fx::C});
    Ajoute(kCercle, kCercleCirconscrit, "c", {}, {fx::A, fx::B, fx::C});
    Ajoute(kReel, kReelLibre, "r", {2, 0.1});
    Ajoute(kPoint, kPointLibreEspace, "F", {5, 5, 5, 0.1});
    f.EntreesObjets[fx::F].EtatObjet = etat::kAccesInterdit;
    Ajoute(genres::kSegment, constructions::kSegment, "", {}, {fx::A, fx::B});
    Ajoute(kCommande, kTrace, "T");
    f.EntreesObjets[fx::T].style.mot = 'T';
    Ajoute(kVecteur, kVecteurCoordonnees, "u", {1, 2, 3});
    Ajoute(kPolygone, kPolygoneSommets, "P1x", {}, {fx::A, fx::B, fx::C});
    Ajoute(genres::kSphere, constructions::kSphere, "S", {0, 0, 0, 1}, {fx::A});
    Ajoute(kDroite, kDroiteMunieRepere, "dr", {0, 0, 0, 0, 0, 1});
    Ajoute(kPlan, kPlanMuniRepere, "Q", {0, 1, 0, 0});
    Ajoute(kPoint, kPointCoordonnees, "G1", {3, 3, 3});
    f.EntreesObjets[fx::G1].nonvalide = 1;
    f.EntreesObjets[fx::G1].motif = 441;
    Ajoute(kPoint, kMilieu, "H", {0.5, 0, 0}, {fx::A, fx::B});
    f.EntreesObjets[fx::H].EtatObjet = etat::kProtege;
    Ajoute(genres::kDemiDroite, constructions::kDemiDroite, "", {0, 0, 0, 1, 0, 0}, {fx::A, fx::B});
    Ajoute(kUnite, kUniteLongueur, "Un", {2});
    Ajoute(genres::kRepere, constructions::kRepere, "R1", {}, {fx::A});
    Ajoute(kPoint, kPointLibreSurSegment, "m", {0.5, 0, 0, 0.5, 0.01}, {fx::A, fx::B});
    Ajoute(genres::kCylindre, constructions::kCylindre, "Cy", {1}, {fx::A, fx::B});
    Ajoute(genres::kCone, constructions::kCone, "Co", {1}, {fx::A, fx::B});
  }
};

// Every object with its kind, construction, text, values, parents, parameters (coded text,
// the objects their code names, constants), unit, convex and stick-to point, the references
// written as names; and the figure-wide references. Two figures whose objects are the same
// up to their numbers give the same dump.
inline std::string DumpParNoms(const TFigure& f) {
  std::vector<std::string> lignes;
  auto nom = [&f](unsigned n) { return n == 0 ? std::string("-") : LitNomEcrit(static_cast<TNumeroObjet>(n), f); };
  for (unsigned i = 1; i <= f.nbObjets; ++i) {
    std::ostringstream o;
    const auto n = static_cast<TNumeroObjet>(i);
    const TObjectEntry& e = f.EntreesObjets[n];
    o << nom(n) << " genre " << unsigned(e.genre) << " code " << unsigned(e.construction) << " texte '"
      << LitTexteObjet(n, f) << "' etat " << e.EtatObjet << " style " << e.style.mot << " valide "
      << unsigned(e.nonvalide) << " unite " << nom(e.unite) << " convexe " << nom(e.convexe) << " collage "
      << nom(e.collage) << " valeurs";
    for (unsigned k = 1; k <= e.nbReels; ++k) o << ' ' << LitReelObjet(k, n, f);
    o << " parents";
    for (unsigned j = 1; j <= e.nbParents; ++j) o << ' ' << nom(LitParentObjet(j, n, f));
    for (unsigned p = 1; p <= e.nbParametres; ++p) {
      const TParameterSlot& s = f.CreneauxParametres[LitIndiceParametre(p, n, f)];
      o << " | param '" << std::string_view(&f.ObjetsReferences[s.indiceReference], s.longueurReference) << "' code";
      for (unsigned b = 0; b < s.longueurCode; ++b) {
        const unsigned octet = f.CodesExpressions[s.indiceCode + b];
        const unsigned nbObjets = f.CodesExpressions[s.indiceCode + 1];
        if (b >= 3 && b < 3 + nbObjets)
          o << ' ' << nom(octet);
        else
          o << ' ' << octet;
      }
      o << " const";
      for (unsigned k = 0; k < s.nbConstantes; ++k) o << ' ' << f.ConstantesParametres[s.indiceConstantes + k];
      o << " fixe " << unsigned(s.constante);
    }
    lignes.push_back(o.str());
  }
  // Objects in name order, so that a figure reordered gives the same dump.
  std::sort(lignes.begin(), lignes.end());
  std::ostringstream o;
  o << "objets " << unsigned(f.nbObjets) << "\n";
  for (const std::string& l : lignes) o << l << "\n";
  o << "pilote " << nom(f.objetPilote) << " redefini " << nom(f.objetRedefini) << " unite " << nom(f.uniteParDefaut)
    << " repere " << nom(f.repereParDefaut) << " face";
  for (TNumeroObjet x : f.planFace) o << ' ' << nom(x);
  o << " isole";
  for (TNumeroObjet x : f.planIsole) o << ' ' << nom(x);
  o << " trace";
  std::vector<std::string> traces;
  for (unsigned x = 0; x < f.selectionTrace.size(); ++x)
    if (f.selectionTrace.test(x)) traces.push_back(nom(x));
  std::sort(traces.begin(), traces.end());
  for (const std::string& t : traces) o << ' ' << t;
  o << "\n";
  return o.str();
}

// Everything a reader might change in the figure, compared table by table.
inline bool MemesTables(const TFigure& a, const TFigure& b) {
  return a.nbObjets == b.nbObjets && a.dernierReel == b.dernierReel && a.dernierParent == b.dernierParent &&
         a.dernierCreneau == b.dernierCreneau && a.derniereConstante == b.derniereConstante &&
         a.derniereReference == b.derniereReference && a.dernierOctetCode == b.dernierOctetCode &&
         a.dernierCaractereNom == b.dernierCaractereNom && a.NomsObjets == b.NomsObjets &&
         a.ValeursObjets == b.ValeursObjets && a.ConstantesParametres == b.ConstantesParametres &&
         a.ParentsObjets == b.ParentsObjets && a.CodesExpressions == b.CodesExpressions &&
         a.ObjetsReferences == b.ObjetsReferences && a.CreneauxParametres == b.CreneauxParametres &&
         a.EntreesObjets == b.EntreesObjets && a.selectionTrace == b.selectionTrace &&
         a.objetPilote == b.objetPilote && a.uniteParDefaut == b.uniteParDefaut &&
         a.repereParDefaut == b.repereParDefaut && a.degresParDefaut == b.degresParDefaut &&
         a.planFace == b.planFace && a.planIsole == b.planIsole && a.objetRedefini == b.objetRedefini;
}

inline std::string Param1() { return std::string(ParametreMessage1.texte()); }
inline std::string Param2() { return std::string(ParametreMessage2.texte()); }

}  // namespace trigonel::test
