// Tests on agitated configurations: a relation holds of the construction only when it holds
// on the present configuration and on every configuration the moved free objects take. Also
// whether an object changes when the free objects move, and whether it depends on one.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "common/message_boxes.h"
#include "common/random.h"
#include "draw/redraw_paths.h"
#include "language/figure_lifecycle.h"
#include "language/object_names.h"
#include "language/rollback_stack.h"
#include "motion/agitated_tests.h"
#include "motion/moved_objects.h"
#include "motion/test_predicates.h"
#include "motion/test_tolerance.h"
#include "platform/cp1252.h"
#include "record/expression_messages.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

// A value that moves by less than this between two draws has not changed.
constexpr Reel6 kEcartVariation = 0.1;
constexpr std::size_t kValeursComparees = 40;

// Recomputes the moved objects and their dependants, with the moving markers set so that
// the recomputation knows what was just moved.
void RecalculeDeplaces(TFigure& figure, const TEnsemble& deplaces, bool visible) {
  figure.objetsMisAJour = deplaces;
  figure.miseAJourRestreinte = 1;
  RecalculeApresDeplacement(figure, deplaces, visible);
}

void OteMarqueursDeplacement(TFigure& figure) {
  figure.objetsMisAJour.reset();
  figure.miseAJourRestreinte = 0;
}

void EcritIssue(const TIssueEssais& issue, TResultat& r) {
  r.Vrai = issue.vrai ? 1 : 0;
  r.Douteux = issue.douteux ? 1 : 0;
  r.ObjetInvalide = issue.objetInvalide ? 1 : 0;
  r.Place = issue.place;
}

void InitialiseVerdict(TResultat& r) {
  r.Vrai = 0;
  r.Possible = 1;
  r.Douteux = 0;
  r.ObjetInvalide = 0;
  r.Place = 0;
}

// The figure and the parameters are live records of the engine.
bool RecordsUtilisables(const TFigure* figure, const TParametres* parametres) {
  return EstFigureVivante(figure) && EstParametresVivant(parametres);
}

// The trials of the table on the figure, backed up and restored around them unless they
// run visibly, then the responsible objects of a failure.
void TesteTableParAgitation(TFigure& figure, const TTableTests& tests, bool toutes, TParametres& p, bool toujours,
                            TResultat& r) {
  TListeAMouvoir liste;
  ConstruitListeAMouvoir(figure, p, liste);
  if (p.NomsAMouvoir.vide())
    for (unsigned k = 1; k < liste.nombre && k < kObjetsAMouvoirMax; ++k) {
      p.Bascule1[k] = p.Bascule1[0];
      p.Bascule2[k] = p.Bascule2[0];
      p.Niveau[k] = p.Niveau[0];
    }
  const bool bouge = liste.nombre != 0;
  if (bouge || toujours) {
    EcritIssue(TesteParAgitation(figure, tests, toutes, p, bouge ? p.Essais : 1, liste), r);
  } else {
    TVerdict v;
    ExecuteTest(figure, tests.codes[0], tests.listes[0], v);
    EcritIssue({v.vrai, v.douteux, v.objetInvalide, v.place}, r);
  }
  if (r.Vrai == 0 && bouge) NoteObjetsDeplaces(figure, liste, r);
}


// The frame of both tests: the tolerance, the backup (unless the trials run visibly), the
// argument check that fills the table, the trials, and the figure put back.
template <typename Prepare>
void TesteSurConfigurations(TFigure& figure, std::uint8_t precision, TParametres& p, bool toutes, bool toujours,
                            TResultat& r, Prepare prepare) {
  FixeTolerance(precision);
  DebuteRequeteTest();
  if (p.Visible == 0) EmpileFigure(figure);
  TTableTests tests;
  if (prepare(tests)) {
    TesteTableParAgitation(figure, tests, toutes, p, toujours, r);
  } else {
    r.Possible = 0;
  }
  if (p.Visible == 0) {
    RestaureFigure(figure);
    if (r.Possible != 0) PREPAREDESSIN(figure);
  }
}

}  // namespace

std::uint8_t ChoisitPlaceInvalide(const TComptesPlaces& comptes) {
  for (unsigned k = 1; k < kPlacesComptees; ++k)
    if (comptes[k] >= comptes[k + 1]) return static_cast<std::uint8_t>(k);
  return static_cast<std::uint8_t>(kPlacesComptees);
}

void ConstruitListeAMouvoir(const TFigure& figure, const TParametres& parametres, TListeAMouvoir& liste) {
  if (parametres.NomsAMouvoir.vide()) ListeObjetsLibresNonFixes(figure, parametres.NomsFixes.texte(), liste);
  else ChoisitObjetsAMouvoir(figure, parametres.NomsAMouvoir.texte(), liste);
  // The schedule moves every free object for such a list; the agitation and the
  // responsible objects need its names.
  if (liste.nombre == kSansListe) ListeObjetsLibresNonFixes(figure, {}, liste);
}

TIssueEssais TesteParAgitation(TFigure& figure, const TTableTests& tests, bool toutes, const TParametres& p,
                               std::uint8_t essais, const TListeAMouvoir& liste) {
  TIssueEssais issue;
  const bool aleatoire = p.Mode != 0;
  unsigned essai = 0;
  TEnsemble deplaces;
  bool douteuxVu = false;
  bool invalideVu = false;
  TComptesPlaces comptes{};

  auto plan = std::make_unique<TPlanMouvement>();
  TDirections directions{};
  std::array<Reel6, kObjetsAMouvoirMax> departs{};
  TBascules bascule2 = p.Bascule2;
  std::uint8_t pause = p.Pause;
  if (!aleatoire) {
    TPositionsFinales sansCibles;
    DeplaceObjetsLibres(figure, liste, p.Reel, *plan, sansCibles, pause);
    deplaces = ObjetsDuPlan(*plan);
  } else {
    const unsigned n = std::min<unsigned>(liste.nombre, kObjetsAMouvoirMax);
    TireDirections(n, directions);
    for (unsigned i = 0; i < n; ++i) {
      const int s = SigneAleatoire();
      int a = 0;
      while (a == 0) a = common::EntierAleatoire(10);
      Reel6 b = 0;
      while (b == 0) b = common::ReelAleatoire();
      departs[i] = s * (common::EntierAleatoire(2) == 0 ? b : a);
    }
  }

  // Ends the trials on a failing configuration; the invalid-object flag is this pass's.
  const auto echoue = [&](const TVerdict& v) {
    issue.vrai = false;
    issue.douteux = false;
    issue.objetInvalide = v.objetInvalide;
    issue.place = invalideVu ? ChoisitPlaceInvalide(comptes) : v.place;
    return issue;
  };
  // A code without a predicate decides nothing, so it does not hold.
  const auto execute = [&](unsigned i) {
    TVerdict v;
    ExecuteTest(figure, tests.codes[i], tests.listes[i], v);
    if (v.place != 0) {
      invalideVu = true;
      if (v.place <= kPlacesComptees) ++comptes[v.place];
    }
    if (v.douteux) douteuxVu = true;
    return v;
  };

  for (bool premier = true;; premier = false) {
    if (!premier && (aleatoire || deplaces.any())) {
      if (aleatoire) AgiteObjetsLibres(figure, liste, p.Niveau, deplaces, directions, p.Bascule1, bascule2, p.Bascule2);
      ++essai;
      TireParametresAleatoires(figure, *plan);
      RecalculeDeplaces(figure, deplaces, p.Visible != 0);
      if (aleatoire) TEMPORISATION(pause);
      OteMarqueursDeplacement(figure);
    }
    if (tests.nombre == 1) {
      const TVerdict v = execute(0);
      if (!v.vrai) return echoue(v);
    } else if (tests.nombre > 1) {
      std::array<bool, kTestsCombinesMax> resultats{};
      TVerdict v;
      for (unsigned i = 0; i < tests.nombre; ++i) {
        v = execute(i);
        resultats[i] = v.vrai;
        if (toutes && !v.vrai) return echoue(v);
      }
      if (!toutes && std::none_of(resultats.begin(), resultats.begin() + tests.nombre, [](bool b) { return b; }))
        return echoue(v);
    }
    if (essai >= essais || (!aleatoire && deplaces.none())) break;
  }
  issue.douteux = douteuxVu;
  issue.objetInvalide = invalideVu;
  if (invalideVu) issue.place = ChoisitPlaceInvalide(comptes);
  return issue;
}

void TESTVAR(TATester* test, TParametres* parametres, TResultat*& resultat) {
  if (!EstResultatVivant(resultat)) return;
  TResultat& r = *resultat;
  InitialiseVerdict(r);
  if (!EstATesterVivant(test) || !RecordsUtilisables(test->Figure, parametres)) {
    r.Possible = 0;
    return;
  }
  TesteSurConfigurations(*test->Figure, test->Precision, *parametres, true, false, r, [test](TTableTests& tests) {
    tests.nombre = 1;
    tests.codes[0] = test->Code;
    return VerifieArgumentsTest(*test->Figure, test->Code, test->Noms.texte(), tests.listes[0]);
  });
}

void TESTVARPLUS(TATesterPlus* test, TParametres* parametres, TResultat*& resultat) {
  if (!EstResultatVivant(resultat)) return;
  TResultat& r = *resultat;
  InitialiseVerdict(r);
  // More tests than the record holds is refused like more names than a test holds.
  if (!EstATesterPlusVivant(test) || test->Nombre > kTestsCombinesMax ||
      !RecordsUtilisables(test->Figure, parametres)) {
    r.Possible = 0;
    return;
  }
  TesteSurConfigurations(*test->Figure, test->Precision, *parametres, test->Toutes != 0, true, r,
                         [test](TTableTests& tests) {
                           tests.nombre = test->Nombre;
                           for (unsigned i = 0; i < tests.nombre; ++i) {
                             tests.codes[i] = test->Codes[i];
                             if (!VerifieArgumentsTest(*test->Figure, test->Codes[i], test->Noms[i].texte(),
                                                       tests.listes[i]))
                               return false;
                           }
                           return true;
                         });
}

bool ESTVARIABLEPARAGITATION(TFigure* figure, const std::string& nom, TParametres* parametres) {
  if (!EstFigureVivante(figure) || !EstParametresVivant(parametres)) return false;
  TFigure& f = *figure;
  EmpileFigure(f);
  bool variable = false;
  const TNumeroObjet n = DonneNumeroObjetNomme(nom, f);
  auto plan = std::make_unique<TPlanMouvement>();
  if (n != 0) {
    TListeAMouvoir liste;
    ConstruitListeAMouvoir(f, *parametres, liste);
    TPositionsFinales sansCibles;
    std::uint8_t pause = parametres->Pause;
    DeplaceObjetsLibres(f, liste, 0, *plan, sansCibles, pause);
  }
  if (n != 0 && plan->nombre != 0) {
    const TEnsemble deplaces = ObjetsDuPlan(*plan);
    const unsigned nombre = std::min<unsigned>(f.EntreesObjets[n].nbReels, kValeursComparees);
    std::array<Reel6, kValeursComparees> avant{};
    for (unsigned k = 0; k < nombre; ++k) avant[k] = LitReelObjet(k + 1, n, f);
    for (unsigned tirages = 1; !variable && tirages <= parametres->Essais + 1u; ++tirages) {
      TireParametresAleatoires(f, *plan);
      RecalculeApresDeplacement(f, deplaces, false);
      for (unsigned k = 0; k < nombre; ++k) {
        const Reel6 apres = LitReelObjet(k + 1, n, f);
        if (std::fabs(apres - avant[k]) >= kEcartVariation) variable = true;
        avant[k] = apres;
      }
    }
  }
  RestaureFigure(f);
  if (n != 0 && plan->nombre != 0) PREPAREDESSIN(f);
  return variable;
}

bool ESTVARIABLEPARANTECEDENTS(TFigure* figure, const std::string& nom) {
  if (!EstFigureVivante(figure)) return false;
  const TFigure& f = *figure;
  TNumeroObjet n = 0;
  std::uint16_t erreur = 0;
  TrouveObjetNomme(f, nom, 1, n, erreur);
  if (erreur == message::kNomInconnu || n == 0) {
    common::AfficheBoite("Il n'y a pas d'objet " + nom + ".", "Test impossible");
    return false;
  }
  // Breadth first over the antecedents; each object is visited once, so the walk is as
  // long as the figure at most.
  std::array<TNumeroObjet, kEntreesObjets> file{};
  TEnsemble vus;
  unsigned debut = 0, fin = 0;
  file[fin++] = n;
  vus.set(n);
  while (debut < fin) {
    const TNumeroObjet o = file[debut++];
    if (EstObjetLibre(f.EntreesObjets[o])) return true;
    const TListeObjets antecedents = ListeAntecedents(f, o);
    for (unsigned k = 0; k < antecedents.nombre; ++k) {
      const TNumeroObjet a = antecedents.objets[k];
      if (vus.test(a)) continue;
      vus.set(a);
      file[fin++] = a;
    }
  }
  return false;
}

}  // namespace trigonel
