// The random agitation of free objects: a small step for each, random or along a running
// direction that bounces at the ends of its range, and a window check for the objects that
// must stay in sight.

#include <cmath>
#include <cstdint>

#include "common/random.h"
#include "compute/construction_geometry.h"
#include "language/rollback_stack.h"
#include "motion/free_object_motion.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "window/keyboard_piloting.h"

namespace trigonel {

namespace {

// The random redraws and retries below wait for a draw close enough to the present value;
// a value that no draw can come close to (out of its range) must not hold the agitation.
constexpr unsigned kTiragesMax = 10000;
constexpr unsigned kEssaisFenetreMax = 100;
// The placements of a point on a half-line or line in running mode, and where it goes when
// none of them is in the window.
constexpr unsigned kPlacementsMax = 11;
constexpr Reel6 kPositionDeRepli = 0.5;
constexpr unsigned kMoitiesMax = 20;
// A support, an interval or an arc angle shorter than this cannot scale a step.
constexpr Reel6 kLongueurNulle = 1e-10;

Reel6 ReelNonNul() {
  for (unsigned k = 0; k < kTiragesMax; ++k)
    if (const Reel6 r = common::ReelAleatoire(); r != 0) return r;
  return 0.5;
}

// Draws tire() until |value - centre| < ecart; false when no draw came close enough.
template <typename Tirage>
bool TireProche(Tirage tire, Reel6 centre, Reel6 ecart, Reel6& valeur) {
  for (unsigned k = 0; k < kTiragesMax; ++k) {
    const Reel6 v = tire();
    if (std::fabs(v - centre) < ecart) {
      valeur = v;
      return true;
    }
  }
  return false;
}

class Agitation {
 public:
  Agitation(TFigure& figure, TNumeroObjet n, std::int32_t niveau, std::int8_t& direction, bool aleatoire,
            std::uint8_t& bascule2, std::uint8_t bascule2Sauve)
      : f_(figure),
        n_(n),
        c_(niveau),
        a_(DiviseurAgitation(niveau)),
        direction_(direction),
        aleatoire_(aleatoire),
        bascule2_(bascule2),
        bascule2Sauve_(bascule2Sauve) {}

  void Agite() {
    namespace c = constructions;
    switch (f_.EntreesObjets[n_].construction) {
      case c::kPointLibreEspace: return PointEspace();
      case c::kPointLibreDansPlan: return PointDansPlan();
      case c::kReelLibre: return ReelLibre();
      case c::kEntierLibre: return EntierLibre();
      case c::kPointLibreCoordonneesEntieres:
        return PointEntier(static_cast<unsigned>(common::EntierAleatoire(3)) + 4u);
      case c::kPointLibreAbscisseEntiere: return PointEntier(4);
      case c::kPointLibreSurSegment:
      case c::kReelLibreIntervalle: return Fraction(2.5 / a_, 1.0 / a_);
      case c::kEntierLibreIntervalle: return EntierIntervalle();
      case c::kPointLibreSurCercle: return PointCercle();
      case c::kPointLibreSurArc: return PointArc();
      case c::kPointLibreDansPolygone: return PointPolygone();
      case c::kPointLibreSurSphere: return PointSphere();
      case c::kPointLibreSurDemiDroite:
      case c::kPointLibreSurDroite: return PointSurSupport();
      default: return;
    }
  }

 private:
  Reel6 Valeur(unsigned k) const { return LitReelObjet(k, n_, f_); }
  void Ecrit(unsigned k, Reel6 v) { EcritReelObjet(f_, n_, k, v); }
  int Sens() const { return aleatoire_ ? SigneAleatoire() : direction_; }
  void Rebondit() { direction_ = static_cast<std::int8_t>(-direction_); }
  bool Dehors() { return bascule2_ != 0 && EstHorsFenetreApresPilotage(f_, n_); }

  // An object that is outside the window moves freely until it comes back in; inside, it
  // is kept in again when the caller asked for it.
  void ReArmeFenetre() {
    std::int32_t x = 0, y = 0;
    if (EstObjetHorsFenetre(f_, n_, x, y)) bascule2_ = 0;
    else if (bascule2_ == 0 && bascule2Sauve_ != 0) bascule2_ = 1;
  }

  // Value k moves by delta within [bas, haut]; a move that would leave it goes the other way
  // and turns the running direction.
  void PasBorne(unsigned k, Reel6 delta, Reel6 bas, Reel6 haut) {
    const Reel6 t = Valeur(k);
    if (t + delta >= bas && t + delta <= haut) {
      Ecrit(k, t + delta);
    } else {
      Rebondit();
      Ecrit(k, t - delta);
    }
  }

  void PointEspace() {
    const Reel6 echelle = f_.vue.pixelsParUnite;
    if (!(echelle > 0)) return;
    const Reel6 s = c_ / echelle;
    for (unsigned k = 1; k <= 3; ++k) {
      const int d = Sens();
      Ecrit(k, Valeur(k) + d * ReelNonNul() * s);
    }
  }

  void PointDansPlan() {
    const Reel6 s = c_ / 10.0;
    for (unsigned k = 4; k <= 5; ++k) {
      const int d = Sens();
      Ecrit(k, Valeur(k) + d * ReelNonNul() * s);
    }
  }

  void ReelLibre() {
    const int d = Sens();
    const Reel6 t = Valeur(1);
    Ecrit(1, t + (std::fabs(t) < 0.1 ? 0.3 * d : d * t / a_));
  }

  void EntierLibre() {
    const int d = Sens();
    Ecrit(1, Valeur(1) + d * c_);
  }

  // An integer value steps by the level; out of the window it turns back once, then its
  // step is halved each time it is out again.
  void PointEntier(unsigned k) {
    ReArmeFenetre();
    int d = Sens();
    const Reel6 t = Valeur(k);
    Reel6 u = c_;
    bool rebond = false;
    unsigned moities = 0;
    for (;;) {
      Ecrit(k, t + d * u);
      if (!Dehors()) return;
      if (!rebond) {
        rebond = true;
        d = -d;
        Rebondit();
      } else {
        u = Round(u / 2);
        d = -d;
        rebond = false;
        if (++moities > kMoitiesMax) return;
      }
    }
  }

  // Value 4 in [0, 1]: a random position closer than ecart, or a step along the direction.
  void Fraction(Reel6 ecart, Reel6 pas) {
    const Reel6 t = Valeur(4);
    if (aleatoire_) {
      Reel6 r = t;
      if (TireProche([] { return common::ReelAleatoire(); }, t, ecart, r)) Ecrit(4, r);
      return;
    }
    PasBorne(4, direction_ * pas, 0, 1);
  }

  void EntierIntervalle() {
    // A reversed interval is as wide as the right one; an empty one cannot scale a step.
    const Reel6 largeur = std::fabs(Valeur(3) - Valeur(2));
    if (largeur < kLongueurNulle) return;
    Fraction(2.0 * c_ / largeur, c_ / largeur);
  }

  void PointCercle() {
    const Reel6 t = Valeur(4);
    if (aleatoire_) {
      Reel6 r = t;
      if (TireProche([] { return 6.28 * common::ReelAleatoire() - 3.14; }, t, 2.0 * c_ * kPi / 180, r)) Ecrit(4, r);
      return;
    }
    Reel6 v = t + c_ * direction_ * kPi / 180;
    if (v > kPi || v < -kPi) v -= 2 * kPi * std::floor((v + kPi) / (2 * kPi));
    Ecrit(4, v);
  }

  // The step is in degrees along the arc, so it scales with the arc's own angle.
  void PointArc() {
    const Reel6 angle = std::fabs(LitReelObjet(11, LitParentObjet1(n_, f_), f_));
    if (angle < kLongueurNulle) return;
    Fraction(2.0 * c_ * kPi / (180 * angle), (c_ / angle) * kPi / 180);
  }

  void PointPolygone() {
    if (aleatoire_) {
      Ecrit(4, common::ReelAleatoire());
      Ecrit(5, common::ReelAleatoire());
      return;
    }
    const Reel6 delta = static_cast<Reel6>(direction_) / a_;
    PasBorne(4, delta, 0, 1);
    PasBorne(5, delta, 0, 1);
  }

  void PointSphere() {
    if (aleatoire_) {
      Reel6 v = Valeur(4);
      if (TireProche([] { return 360 * common::ReelAleatoire() - 180; }, v, 2.0 * c_, v)) Ecrit(4, v);
      v = Valeur(5);
      if (TireProche([] { return 180 * common::ReelAleatoire() - 90; }, v, 2.0 * c_, v)) Ecrit(5, v);
      return;
    }
    const Reel6 delta = static_cast<Reel6>(direction_) * c_;
    PasBorne(4, delta, -180, 180);
    PasBorne(5, delta, -90, 90);
  }

  // Points on a half-line (5) or a line (6): one unit of value 4 is the distance between
  // the support's two points, and a step from divisor q moves the point by 5 / q figure units.
  void PointSurSupport() {
    ReArmeFenetre();
    const bool demiDroite = f_.EntreesObjets[n_].construction == constructions::kPointLibreSurDemiDroite;
    const Reel6 l = CalculeDistanceObjets(LitParentObjet1(n_, f_), LitParentObjet2(n_, f_), f_);
    if (!(l > kLongueurNulle)) return;
    const auto pas = [l](Reel6 q) { return 5 / (q * l); };
    const auto diviseurAleatoire = [this] {
      const Reel6 q = common::ReelAleatoire() * a_;
      return q == 0 ? a_ / 2.0 : q;
    };
    const Reel6 t = Valeur(4);
    if (aleatoire_ && demiDroite) {
      int d = SigneAleatoire();
      Reel6 p = pas(diviseurAleatoire());
      for (unsigned essai = 0;; ++essai) {
        if (t + d * p < 0) d = -d;
        Ecrit(4, t + d * p);
        if (!Dehors()) return;
        if (essai + 1 >= kEssaisFenetreMax) break;
        p = pas(diviseurAleatoire());
        d = -d;
      }
      Ecrit(4, t);
      return;
    }
    if (aleatoire_) {
      const auto diviseurSigne = [this] {
        const Reel6 q = a_ * (1 - 2 * common::ReelAleatoire());
        return q == 0 ? a_ / 2.0 : q;
      };
      for (unsigned essai = 0; essai < kEssaisFenetreMax; ++essai) {
        Ecrit(4, t + pas(diviseurSigne()));
        if (!Dehors()) return;
      }
      Ecrit(4, t);
      return;
    }
    int d = direction_;
    Reel6 p = pas(a_);
    bool rebond = false;
    for (unsigned placements = 1;; ++placements) {
      if (demiDroite && t + d * p < 0) {
        d = -d;
        Rebondit();
        rebond = true;
      }
      Ecrit(4, t + d * p);
      if (!Dehors()) return;
      if (placements >= kPlacementsMax) break;
      if (!rebond) {
        rebond = true;
        d = -d;
        Rebondit();
        p = pas(diviseurAleatoire());
      } else {
        p /= 2;
        d = -d;
        rebond = false;
      }
    }
    Ecrit(4, kPositionDeRepli);
  }

  TFigure& f_;
  TNumeroObjet n_;
  std::int32_t c_;
  std::int32_t a_;
  std::int8_t& direction_;
  bool aleatoire_;
  std::uint8_t& bascule2_;
  std::uint8_t bascule2Sauve_;
};

}  // namespace

int SigneAleatoire() { return common::EntierAleatoire(2) == 0 ? -1 : 1; }

void TireDirections(unsigned nombre, TDirections& directions) {
  const unsigned n = nombre < kObjetsAMouvoirMax ? nombre : kObjetsAMouvoirMax;
  for (unsigned i = 0; i < n; ++i) directions[i][0] = static_cast<std::int8_t>(SigneAleatoire());
  for (unsigned i = 0; i < n; ++i) directions[i][1] = static_cast<std::int8_t>(SigneAleatoire());
}

std::int32_t DiviseurAgitation(std::int32_t niveau) {
  if (niveau == 1) return 50;
  if (niveau >= 2 && niveau <= 6) return 50 - 5 * niveau;
  switch (niveau) {
    case 7: return 10;
    case 8: return 5;
    case 9: return 4;
    case 10: return 3;
    default: return 2;
  }
}

void AgiteObjetsLibres(TFigure& figure, const TListeAMouvoir& liste, const TNiveaux& niveaux, TEnsemble& deplaces,
                       TDirections& directions, const TBascules& bascule1, TBascules& bascule2,
                       const TBascules& bascule2Sauve) {
  for (unsigned i = kObjetsPredefinis; i <= figure.nbObjets; ++i) {
    const auto n = static_cast<TNumeroObjet>(i);
    if (!EstObjetLibre(figure.EntreesObjets[i])) continue;
    const int place = PlaceDansListe(liste, LitNomObjet(n, figure));
    if (place < 0) continue;
    const auto j = static_cast<unsigned>(place);
    deplaces.set(i);
    Agitation(figure, n, niveaux[j], directions[j][0], bascule1[j] != 0, bascule2[j], bascule2Sauve[j]).Agite();
  }
}

bool EstObjetHorsFenetre(const TFigure& figure, TNumeroObjet objet, std::int32_t& x, std::int32_t& y) {
  const Reel6 v1 = LitReelObjet1(objet, figure), v2 = LitReelObjet2(objet, figure), v3 = LitReelObjet3(objet, figure);
  if (EstHorsDemiEtendue(v1, figure) || EstHorsDemiEtendue(v2, figure) || EstHorsDemiEtendue(v3, figure)) return true;
  const TPointModele p{ConvertitEnModeleBorne(v1, figure), ConvertitEnModeleBorne(v2, figure),
                       ConvertitEnModeleBorne(v3, figure)};
  x = ProjettePointX(p, figure);
  y = ProjettePointY(p, figure);
  return EstHorsClient(x, y, figure);
}

bool EstHorsFenetreApresPilotage(TFigure& figure, TNumeroObjet objet) {
  EmpileFigure(figure);
  ChoisitObjetPilote(figure, objet);
  RecalculeObjetsLiesAuPilote(figure);
  std::int32_t x = 0, y = 0;
  const bool dehors = EstObjetHorsFenetre(figure, objet, x, y);
  RestaureFigure(figure);
  return dehors;
}

}  // namespace trigonel
