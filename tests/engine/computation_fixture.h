#pragma once

// A figure for the computation tests, built by writing entries straight into the tables:
// points, lines, circles, a sphere, planes, a frame, a transformation and a length unit
// with hand-picked values.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "figure_fixture.h"
#include "record/construction_catalogue.h"

namespace trigonel::test {

namespace c = constructions;
namespace g = genres;

inline const Reel6 kRacine3 = std::sqrt(3.0);

class FigureDeCalcul : public FigureDeTest {
 public:
  FigureDeCalcul() {
    A = Point("A", 1, 0, 0);
    B = Point("B", 0, 2, 0);
    C = Point("C", 0, 0, 3);
    D = Point("D", 3, 4, 0);
    E = Point("E", 1, 1, 1);
    F = Point("F", 2, 0, 0);
    G = Point("G", 4, 0, 0);
    H = Point("H", 0, 4, 0);
    I = Point("I", 2, 2, 0);
    J = Point("J", 2, 0, 5);
    N = Point("N", 4, 4, 0);
    F3 = Point("F3", 3, 0, 0);
    T3 = Point("T3", 0, 3, 0);
    Y1 = Point("Y1", 0, 1, 0);
    Z1 = Point("Z1", 0, 0, 1);
    M1 = Point("M1", 1, kRacine3, 0);
    // The line y = 0, z = 1 along x.
    L = Ajoute(g::kDroite, c::kDroiteDeuxPoints, "", {0, 0, 1, 1, 0, 0}, {A, B});
    K = Cercle("K", {0, 0, 0}, {0, 0, 1}, 2, {2, 0, 0});
    K2 = Cercle("K2", {2, 0, 0}, {0, 0, 1}, 2, {4, 0, 0});
    K3 = Cercle("K3", {1, 0, 0}, {1, 0, 0}, kRacine3, {1, kRacine3, 0});
    K5 = Cercle("K5", {1, 1, 0}, {1, 0, 0}, kRacine3 - 1, {1, kRacine3, 0});
    K6 = Cercle("K6", {1, -1, 0}, {1, 0, 0}, kRacine3 - 1, {1, -kRacine3, 0});
    K7 = Cercle("K7", {0, 0, 0}, {0, 0, 1}, 1, {1, 0, 0});
    K8 = Cercle("K8", {0, 0, 1}, {0, 0, 1}, 2, {2, 0, 1});
    S = Ajoute(g::kSphere, c::kSphere, "S", {0, 0, 0, 3, 3}, {A});
    R = Ajoute(g::kRepere, c::kRepere, "R", {1, 2, 3, 2, 0, 0, 0, 3, 0, 0, 0, 4}, {A});
    // The translation of vector (1, 2, 3).
    T = Ajoute(g::kTransformation, c::kTranslationVecteur, "T", {1, 1, 0, 0, 2, 0, 1, 0, 3, 0, 0, 1});
    // The plane z = 2.
    P = Ajoute(g::kPlan, c::kPlanNommeTroisPoints, "P", {0, 0, 1, -2}, {A, B, C});
    // A quarter of the circle K, from (2, 0, 0).
    Arc = Ajoute(g::kArc, c::kArcDeCercle, "Arc", {0, 0, 0, 0, 0, 1, 2, 2, 0, 0, 3.14159265359 / 2},
                 {L, 0, F, B});
    U = Ajoute(g::kUnite, c::kUniteLongueur, "U", {2, 2, 0, 0});
    // The plane z = 1 with the frame origin (0, 0, 1), vectors x and y.
    PF = Ajoute(g::kPlan, c::kPlanMuniRepere, "PF", {0, 0, 1, -1, 1, 0, 0, 0, 1, 0, 0, 0, 1}, {A});
    for (const auto& [nom, n] : {std::pair<const char*, TNumeroObjet>{"L", L}, {"S", S}, {"R", R}, {"T", T},
                                 {"P", P}, {"Arc", Arc}, {"U", U}, {"PF", PF}})
      Nomme(nom, n);
  }

  static constexpr TNumeroObjet o = 7;  // the built-in origin

  // The object of a fixture name; "0" for none, "o" the origin, "Rxyz" the space frame.
  TNumeroObjet Numero(const std::string& nom) const {
    if (nom == "0") return 0;
    if (nom == "o") return o;
    if (nom == "Rxyz") return 1;
    return noms_.at(nom);
  }

  TNumeroObjet Nomme(std::string_view nom, TNumeroObjet n) {
    noms_[std::string(nom)] = n;
    return n;
  }

  TNumeroObjet Point(std::string_view nom, Reel6 x, Reel6 y, Reel6 z) {
    const TNumeroObjet n = Ajoute(g::kPoint, c::kPointLibreEspace, nom, {x, y, z, 0.1});
    Constantes(n, 1);
    return Nomme(nom, n);
  }

  TNumeroObjet Cercle(std::string_view nom, std::initializer_list<Reel6> centre, std::initializer_list<Reel6> normale,
                      Reel6 rayon, std::initializer_list<Reel6> point) {
    std::vector<Reel6> v(centre);
    v.insert(v.end(), normale);
    v.push_back(rayon);
    v.insert(v.end(), point);
    const TNumeroObjet n = Ajoute(g::kCercle, c::kCercleCirconscrit, nom, {}, {A, B, C});
    TFigure& f = **this;
    TObjectEntry& e = f.EntreesObjets[n];
    e.nbReels = static_cast<std::uint8_t>(v.size());
    for (Reel6 x : v) f.ValeursObjets[++f.dernierReel] = x;
    return Nomme(nom, n);
  }

  // Gives object n p parameters whose values stand as constants among its values.
  void Constantes(TNumeroObjet n, unsigned p) {
    TFigure& f = **this;
    TObjectEntry& e = f.EntreesObjets[n];
    e.nbParametres = static_cast<std::uint8_t>(p);
    e.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
    for (unsigned i = 0; i < p; ++i) {
      TParameterSlot& s = f.CreneauxParametres[++f.dernierCreneau];
      s = TParameterSlot{};
      s.constante = 1;
    }
  }

  // Parameter p of object n, already given its slot by Constantes, becomes the expression.
  bool Expression(TNumeroObjet n, unsigned p, std::string_view texte) {
    TFigure& f = **this;
    std::unique_ptr<TCompiledExpression> record;
    std::uint16_t erreur = 0;
    CompileTexte(f, texte, 1, 8, record, erreur);
    if (record == nullptr || erreur != 0) return false;
    std::uint16_t resultat = 0;
    RangeExpressionCreneau(f, *record, static_cast<std::uint16_t>(f.EntreesObjets[n].indiceParametres + p - 1),
                           resultat);
    return resultat == 0;
  }

  TNumeroObjet A, B, C, D, E, F, G, H, I, J, N, F3, T3, Y1, Z1, M1, L, K, K2, K3, K5, K6, K7, K8, S, R, T, P, Arc, U,
      PF;

 private:
  std::map<std::string, TNumeroObjet> noms_;
};

}  // namespace trigonel::test
