#include "compute/expression_interpreter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "record/expression_messages.h"
#include "compute/function_library.h"
#include "compute/vector_algebra.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

using Octet = std::uint8_t;
namespace tv = type_valeur;
namespace op = operation;

constexpr int kValeursSuite = 8;

// Values of object n from value 1 on, or nullptr when its run lies outside the table.
const Reel6* ValeursDe(const TFigure& figure, TNumeroObjet n, int nombre) {
  const std::size_t debut = figure.EntreesObjets[n].indiceReels;
  if (debut < 1 || debut + static_cast<std::size_t>(nombre) - 1 > kReelsMax) return nullptr;
  return &figure.ValeursObjets[debut];
}
Reel6* ValeursDe(TFigure& figure, TNumeroObjet n, int nombre) {
  return const_cast<Reel6*>(ValeursDe(static_cast<const TFigure&>(figure), n, nombre));
}

constexpr int CreneauxVariable(Octet genre) {
  if (genre == tv::kPoint || genre == tv::kVecteur) return 3;
  if (genre == tv::kFonction || genre == tv::kSuite) return 0;
  return 1;
}

// The same two answers as tables, read once per operation or variable of every run.
constexpr std::array<Octet, 256> kArites = [] {
  std::array<Octet, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<Octet>(DonneArite(static_cast<Octet>(c)));
  return t;
}();
constexpr std::array<Octet, 256> kCreneauxGenre = [] {
  std::array<Octet, 256> t{};
  for (int g = 0; g < 256; ++g) t[static_cast<std::size_t>(g)] = static_cast<Octet>(CreneauxVariable(static_cast<Octet>(g)));
  return t;
}();

bool EstRecurrence(Octet construction) {
  return construction == constructions::kSuiteRecurrenteOrdre1 || construction == constructions::kSuiteRecurrenteOrdre2;
}

void Appelle(TFigure& figure, TNumeroObjet objet, std::span<const Reel6> arguments, Reel6& x, bool& echec);

// The codes of the one- and two-number functions, one case each in the two interpreters.
#define TRIGONEL_FONCTIONS_NOMBRE                                                                    \
  TRIGONEL_UNAIRE(1) TRIGONEL_UNAIRE(3) TRIGONEL_UNAIRE(4) TRIGONEL_UNAIRE(5) TRIGONEL_UNAIRE(6)        \
  TRIGONEL_UNAIRE(11) TRIGONEL_UNAIRE(12) TRIGONEL_UNAIRE(13) TRIGONEL_UNAIRE(14) TRIGONEL_UNAIRE(15)   \
  TRIGONEL_UNAIRE(16) TRIGONEL_UNAIRE(17) TRIGONEL_UNAIRE(18) TRIGONEL_UNAIRE(19) TRIGONEL_UNAIRE(20)   \
  TRIGONEL_UNAIRE(21)                                                                                \
  TRIGONEL_BINAIRE(31) TRIGONEL_BINAIRE(32) TRIGONEL_BINAIRE(33) TRIGONEL_BINAIRE(34) TRIGONEL_BINAIRE(35) \
  TRIGONEL_BINAIRE(36) TRIGONEL_BINAIRE(37) TRIGONEL_BINAIRE(38) TRIGONEL_BINAIRE(39) TRIGONEL_BINAIRE(40) \
  TRIGONEL_BINAIRE(41) TRIGONEL_BINAIRE(42) TRIGONEL_BINAIRE(43) TRIGONEL_BINAIRE(44) TRIGONEL_BINAIRE(45) \
  TRIGONEL_BINAIRE(46) TRIGONEL_BINAIRE(47) TRIGONEL_BINAIRE(48)

// Runs the operations of a code (byte k of the code at code[k - 1]) from the 0-based index
// `debut` on the value slots v, with u the unit of length. Inline in each of its callers:
// stored expressions run it at every recomputation.
[[gnu::always_inline]] inline void ExecuteOperations(TFigure& figure, const Octet* code, int debut, int longueur,
                                                     Reel6* v, Reel6 u, bool& erreurRun) {
  bool erreur = false;
  int i = debut;
  while (i < longueur) {
    const Octet o = code[i];
    const Octet r = code[i + 1];
    const Octet a = code[i + 2];
    // Each number operation is dispatched with its code as a constant, so that the function
    // library's own switch folds away; only binary ones read a second operand byte (the code
    // may end just before it).
    switch (o) {
#define TRIGONEL_UNAIRE(c)                         \
  case c:                                          \
    AppliqueFonctionUnaire(c, v[a], v[r], erreur); \
    if (erreur) goto fin;                          \
    i += 3;                                        \
    continue;
#define TRIGONEL_BINAIRE(c)                                         \
  case c:                                                           \
    AppliqueFonctionBinaire(c, v[a], v[code[i + 3]], v[r], erreur); \
    if (erreur) goto fin;                                           \
    i += 4;                                                         \
    continue;
      TRIGONEL_FONCTIONS_NOMBRE
#undef TRIGONEL_UNAIRE
#undef TRIGONEL_BINAIRE
      default:
        break;
    }
    const Octet b = kArites[o] == 2 ? code[i + 3] : 0;
    if (o >= 1 && o <= 30) {  // codes without a function: nothing is written
      i += 3;
      continue;
    }
    if (o >= 31 && o <= 50) {
      i += 4;
      continue;
    }
    if (o >= op::kPremierAppel && o <= op::kDernierAppel) {
      const int j = o - (op::kPremierAppel - 1);
      const TNumeroObjet objet = code[2 + j];
      const int nbArguments = a;
      Reel6 arguments[10] = {};
      for (int k = 0; k < nbArguments && k < 10; ++k) arguments[k] = v[code[i + 3 + k]];
      Reel6 x = 0;
      bool echec = false;
      Appelle(figure, objet, std::span<const Reel6>(arguments, static_cast<std::size_t>(nbArguments < 10 ? nbArguments : 10)), x, echec);
      if (echec) {
        erreur = true;
        goto fin;
      }
      v[r] = x;
      i += nbArguments + 3;
      continue;
    }
    Reel6 rx = 0, ry = 0, rz = 0;
    switch (o) {
      case op::kVecteurOppose:
        rx = v[a] == 0 ? 0 : -v[a];
        ry = v[a + 1] == 0 ? 0 : -v[a + 1];
        rz = v[a + 2] == 0 ? 0 : -v[a + 2];
        break;
      case op::kSommeVecteurs:
        rx = v[a] + v[b], ry = v[a + 1] + v[b + 1], rz = v[a + 2] + v[b + 2];
        break;
      case op::kDifferenceVecteurs:
        rx = v[a] - v[b], ry = v[a + 1] - v[b + 1], rz = v[a + 2] - v[b + 2];
        break;
      case op::kVecteurDeuxPoints:
        rx = v[b] - v[a], ry = v[b + 1] - v[a + 1], rz = v[b + 2] - v[a + 2];
        break;
      case op::kProduitVectoriel:
        if (std::fabs(u) < SeuilNul) {
          erreur = true;
          goto fin;
        }
        CalculeProduitVectoriel(v[a], v[a + 1], v[a + 2], v[b], v[b + 1], v[b + 2], rx, ry, rz);
        rx /= u, ry /= u, rz /= u;
        break;
      case op::kNombreFoisVecteur:
        rx = v[a] * v[b], ry = v[a] * v[b + 1], rz = v[a] * v[b + 2];
        break;
      case op::kVecteurParNombre:
        if (std::fabs(v[b]) < SeuilNul) {
          erreur = true;
          goto fin;
        }
        rx = v[a] / v[b], ry = v[a + 1] / v[b], rz = v[a + 2] / v[b];
        break;
      // Vector relations compare all three components.
      case op::kVecteursEgaux:
      case op::kVecteursDifferents: {
        const bool egaux = v[a] == v[b] && v[a + 1] == v[b + 1] && v[a + 2] == v[b + 2];
        v[r] = (egaux == (o == op::kVecteursEgaux)) ? 1 : 0;
        i += 4;
        continue;
      }
      case op::kProduitScalaire:
      case op::kDistance:
      case op::kNorme:
      case op::kCarreNorme: {
        if (std::fabs(u) < SeuilNul) {
          erreur = true;
          goto fin;
        }
        Reel6 valeur = 0;
        if (o == op::kProduitScalaire)
          valeur = CalculeProduitScalaire(v[a], v[a + 1], v[a + 2], v[b], v[b + 1], v[b + 2]) / (u * u);
        else if (o == op::kDistance)
          valeur = CalculeNorme(v[b] - v[a], v[b + 1] - v[a + 1], v[b + 2] - v[a + 2]) / u;
        else if (o == op::kNorme)
          valeur = CalculeNorme(v[a], v[a + 1], v[a + 2]) / u;
        else
          valeur = CalculeProduitScalaire(v[a], v[a + 1], v[a + 2], v[a], v[a + 1], v[a + 2]) / (u * u);
        v[r] = valeur;
        i += kArites[o] + 2;
        continue;
      }
      default:
        // No compiler writes any other code: stop rather than misread the rest.
        erreur = true;
        goto fin;
    }
    v[r] = rx;
    v[r + 1] = ry;
    v[r + 2] = rz;
    i += kArites[o] + 2;
  }
fin:
  if (erreur) erreurRun = true;
}

// An operation of a code made only of number functions, decoded once: its kind, result slot
// and operand slots. The steps end with a step of kind kFinPas.
struct TPasNombre {
  Octet sorte = 0, r = 0, a = 0, b = 0;
};
inline constexpr std::size_t kPasNombreMax = kOctetsCodeBloc / 3 + 2;

// The kinds of steps: kFinPas, then the number functions in the order of the list; 0 for a
// code that is none.
inline constexpr Octet kFinPas = 0;
constexpr std::array<Octet, 256> kSortesPas = [] {
  std::array<Octet, 256> t{};
  Octet sorte = kFinPas;
#define TRIGONEL_UNAIRE(c) t[c] = ++sorte;
#define TRIGONEL_BINAIRE(c) t[c] = ++sorte;
  TRIGONEL_FONCTIONS_NOMBRE
#undef TRIGONEL_UNAIRE
#undef TRIGONEL_BINAIRE
  return t;
}();

// The operations from the 0-based index `debut` as steps, when each is a number function whose
// operands lie within the code and none reads or writes slot 0 (the steps then run without
// the unit); false otherwise (the code then runs as bytes).
bool DecodePas(const Octet* code, int debut, int longueur, std::array<TPasNombre, kPasNombreMax>& pas) {
  std::size_t nombre = 0;
  for (int i = debut; i < longueur;) {
    const Octet o = code[i];
    const Octet sorte = kSortesPas[o];
    const int taille = sorte == kFinPas ? 0 : DonneArite(o) + 2;
    if (taille == 0 || i + taille > longueur || nombre + 1 == pas.size()) return false;
    const TPasNombre p{sorte, code[i + 1], code[i + 2], taille == 4 ? code[i + 3] : Octet{0}};
    if (p.r == creneau::kUnite || p.a == creneau::kUnite || (taille == 4 && p.b == creneau::kUnite)) return false;
    pas[nombre++] = p;
    i += taille;
  }
  pas[nombre] = {kFinPas};
  return true;
}

void Appelle(TFigure& figure, TNumeroObjet objet, std::span<const Reel6> arguments, Reel6& x, bool& echec) {
  const TObjectEntry& e = figure.EntreesObjets[objet];
  Reel6 y = 0, z = 0;
  if (e.genre == tv::kSuite) {
    EvalueDefinition(figure, objet, static_cast<std::uint16_t>(e.indiceParametres + 1), objet, arguments, x, y, z,
                     echec);
    return;
  }
  if (e.indiceParametres < 1 || e.indiceParametres > kCreneauxMax) {
    echec = true;
    return;
  }
  if (figure.CreneauxParametres[e.indiceParametres].constante) {
    const Reel6* valeurs = ValeursDe(figure, objet, 1);
    echec = valeurs == nullptr;
    if (!echec) x = valeurs[0];
    return;
  }
  EvalueDefinition(figure, objet, e.indiceParametres, 0, arguments, x, y, z, echec);
}

}  // namespace

void PrepareBlocEvaluation(const TFigure& figure, const TCompiledExpression& record,
                           std::unique_ptr<TEvaluationBlock>& bloc) {
  bloc = std::make_unique<TEvaluationBlock>();
  TEvaluationBlock& b = *bloc;
  const std::size_t longueur = record.longueurCode <= kOctetsCodeBloc ? record.longueurCode : kOctetsCodeBloc;
  for (std::size_t k = 0; k < longueur; ++k) b.code[k] = record.code[k];
  b.longueurCode = static_cast<Octet>(longueur);
  for (int s = creneau::kPremiereConstante; s <= record.nbConstantes; ++s)
    b.valeurs[static_cast<std::size_t>(s)] = record.constantes[static_cast<std::size_t>(s - creneau::kPremiereConstante)];
  for (int j = 0; j < record.nbObjets; ++j) {
    const TNumeroObjet objet = record.objets[static_cast<std::size_t>(j)];
    const Octet genre = figure.EntreesObjets[objet].genre;
    const int nombre = CreneauxVariable(genre);
    const Reel6* valeurs = nombre > 0 ? ValeursDe(figure, objet, nombre) : nullptr;
    if (valeurs == nullptr) continue;
    const int premier = record.premierCreneau[static_cast<std::size_t>(record.nbLettresMuettes + j)];
    for (int k = 0; k < nombre; ++k) b.valeurs[static_cast<std::size_t>(premier + k)] = valeurs[k];
  }
  b.nbVariables = record.nbObjets;
  b.nbMuettes = record.nbLettresMuettes;
  b.debutOperations = static_cast<Octet>(record.nbObjets + record.nbLettresMuettes + 4);
  const Reel6* unite = ValeursDe(figure, figure.uniteParDefaut, 1);
  b.valeurs[creneau::kUnite] = unite != nullptr ? unite[0] : 1.0;
  // A constant or a lone variable has its result at once; a lone dummy is its own result.
  b.creneauParametre = creneau::kPremiereMuette;
  if (record.constante) {
    b.valeurs[creneau::kResultat] = record.constantes[0];
    b.resultatPret = true;
  } else if (record.longueurCode == 4 && record.code[1] == 1) {
    const int premier = record.premierCreneau[record.nbLettresMuettes];
    for (int k = 0; k < 3; ++k)
      b.valeurs[static_cast<std::size_t>(creneau::kResultat + k)] = b.valeurs[static_cast<std::size_t>(premier + k)];
    b.resultatPret = true;
  } else if (record.longueurCode == 4) {
    b.creneauParametre = creneau::kResultat;
    b.resultatPret = true;
  }
}

void EvalueCode(TFigure& figure, TEvaluationBlock& bloc) {
  if (bloc.resultatPret) return;
  bloc.erreur = false;
  bloc.position = bloc.debutOperations;
  ExecuteOperations(figure, bloc.code.data(), bloc.debutOperations - 1, bloc.longueurCode, bloc.valeurs.data(),
                    bloc.valeurs[creneau::kUnite], bloc.erreur);
  bloc.position = bloc.longueurCode;
}

namespace {

// The value slots of a run of a stored expression: the unit, the result slots, the nine
// dummy slots (the arguments, then 0), the constants and the variables' current values
// (three slots for a point or a vector, one for a number, none for a function or a sequence).
// Slots above 12 are written before any operation reads them (constants, variables,
// intermediate results); the result's second and third slots are read for every type.
// False when a run lies outside the figure's tables.
[[gnu::always_inline]] inline bool RemplitCreneaux(const TFigure& figure, const TParameterSlot& p, const Octet* code,
                                                   Reel6 u, std::span<const Reel6> arguments, Reel6* v) {
  v[creneau::kUnite] = u;
  v[1] = v[2] = v[3] = 0;
  v[4] = v[5] = v[6] = v[7] = v[8] = v[9] = v[10] = v[11] = v[12] = 0;
  if (!arguments.empty())
    std::memcpy(&v[creneau::kPremiereMuette], arguments.data(), (arguments.size() < 9 ? arguments.size() : 9) * sizeof(Reel6));
  if (const std::size_t nbConstantes = p.nbConstantes; nbConstantes > 0) {
    // indiceConstantes in 1 .. kConstantesMax - nbConstantes + 1 (0 wraps above it).
    if (nbConstantes > kConstantesExpression ||
        static_cast<std::size_t>(p.indiceConstantes) - 1 > kConstantesMax - nbConstantes)
      return false;
    // Most expressions hold one or two constants: copied in place rather than by memmove.
    const Reel6* constantes = &figure.ConstantesParametres[p.indiceConstantes];
    v[creneau::kPremiereConstante] = constantes[0];
    if (nbConstantes > 1) {
      v[creneau::kPremiereConstante + 1] = constantes[1];
      if (nbConstantes > 2)
        std::memcpy(&v[creneau::kPremiereConstante + 2], constantes + 2, (nbConstantes - 2) * sizeof(Reel6));
    }
  }
  // Thirteen variables always fit in slots 41-80.
  const Octet* objet = code + 3;
  const Octet* const finObjets = objet + code[1];
  const bool placeSure = finObjets - objet <= 13;
  Reel6* cible = v + creneau::kAvantVariables + 1;
  Reel6* const finCibles = v + creneau::kDerniereVariable + 1;
  const Reel6* const valeurs = figure.ValeursObjets.data();
  for (; objet != finObjets; ++objet) {
    const TObjectEntry& e = figure.EntreesObjets[*objet];
    const unsigned nombre = kCreneauxGenre[e.genre];
    if (nombre == 0) continue;
    // The run 1 .. kReelsMax holds the values (a first index 0 wraps above it).
    const unsigned premier = e.indiceReels;
    if (premier - 1u > kReelsMax - nombre || (!placeSure && cible + nombre > finCibles)) return false;
    cible[0] = valeurs[premier];
    if (nombre == 3) {
      cible[1] = valeurs[premier + 1];
      cible[2] = valeurs[premier + 2];
    }
    cible += nombre;
  }
  return true;
}

// The code of a parameter slot, or nullptr when its run lies outside the code table.
const Octet* CodeDe(const TFigure& figure, const TParameterSlot& p) {
  if (p.indiceCode < 1 || p.longueurCode < 4 || static_cast<std::size_t>(p.indiceCode) + p.longueurCode - 1 > kOctetsCodeMax)
    return nullptr;
  return &figure.CodesExpressions[p.indiceCode];
}

// A stored expression outside a sequence, with operations: the run of every recomputation.
[[gnu::always_inline]] inline void EvalueOperations(TFigure& figure, TNumeroObjet proprietaire, const TParameterSlot& p,
                                        const Octet* code, std::span<const Reel6> arguments, Reel6& x, Reel6& y,
                                        Reel6& z, bool& echec) {
  // Each run has its own work area: calls recurse.
  std::array<Reel6, kCreneauxBloc> v;
  const Reel6 u = LitFacteurUnite(proprietaire, figure);
  if (!RemplitCreneaux(figure, p, code, u, arguments, v.data())) {
    echec = true;
    return;
  }
  ExecuteOperations(figure, code, 3 + code[1] + code[2], p.longueurCode, v.data(), u, echec);
  if (echec) return;
  x = v[1];
  y = v[2];
  z = v[3];
}

}  // namespace

// What a run of a stored expression with operations looks up and checks before its first
// operation, found once: where its code lies and where each variable slot takes its value,
// with slots of its own that hold its constants in place. A plan holds while the figure keeps
// the generation it was made for.
struct TEvaluationPlans {
  struct Plan {
    std::uint64_t generation = std::numeric_limits<std::uint64_t>::max();  // none
    std::uint16_t indiceCode = 0;
    std::uint8_t longueurCode = 0;
    std::uint8_t debut = 0;      // 0-based index of the first operation
    std::uint8_t nbValeurs = 0;  // variable slots 41 .. 40 + nbValeurs
    bool occupe = false;         // a run uses the slots (a call of itself runs without them)
    bool muettesEcrites = false;  // the last run wrote arguments into the dummy slots
    bool decode = false;          // the code runs as the zone's steps, else as bytes
    // The unit of length of the owner the plan was made for: its value's index, or 0 and
    // the factor itself (1 without a unit).
    TNumeroObjet proprietaire = 0;
    std::uint16_t indiceUnite = 0;
    Reel6 uniteFixe = 1;
    std::array<std::uint16_t, creneau::kDerniereVariable - creneau::kAvantVariables> sources{};
    // The slots of the runs: the constants, and 0 wherever no run has written yet. A run
    // writes only the unit, the arguments, the variables, intermediate results and the
    // result, so what the next run reads before writing is what a fresh area gives it.
    struct Zone {
      std::array<Reel6, kCreneauxBloc> v{};
      std::array<TPasNombre, kPasNombreMax> pas{};
    };
    std::unique_ptr<Zone> creneaux;
  };
  std::array<Plan, kCreneauxMax + 1> plans;
};

void LibereBloc(TEvaluationPlans* plans) { delete plans; }

namespace {

// The plan of a slot whose run RemplitCreneaux would fill without failure, else nothing.
void FaitPlan(TFigure& figure, TNumeroObjet proprietaire, std::uint16_t creneauParametre, const TParameterSlot& p,
              const Octet* code) {
  TEvaluationPlans* plans = figure.plansEvaluation.get();
  if (plans == nullptr) {
    figure.plansEvaluation.adopte(TPointeurBloc<TEvaluationPlans>(new TEvaluationPlans));
    plans = figure.plansEvaluation.get();
  }
  TEvaluationPlans::Plan& plan = plans->plans[creneauParametre];
  if (plan.occupe) return;
  plan.generation = std::numeric_limits<std::uint64_t>::max();
  const std::size_t nbConstantes = p.nbConstantes;
  if (nbConstantes > kConstantesExpression ||
      (nbConstantes > 0 && static_cast<std::size_t>(p.indiceConstantes) - 1 > kConstantesMax - nbConstantes))
    return;
  unsigned nbValeurs = 0;
  for (int j = 0; j < code[1]; ++j) {
    const TObjectEntry& e = figure.EntreesObjets[code[3 + j]];
    const unsigned nombre = kCreneauxGenre[e.genre];
    const unsigned premier = e.indiceReels;
    if (nombre == 0) continue;
    if (premier - 1u > kReelsMax - nombre || nbValeurs + nombre > plan.sources.size()) return;
    for (unsigned k = 0; k < nombre; ++k) plan.sources[nbValeurs++] = static_cast<std::uint16_t>(premier + k);
  }
  if (!plan.creneaux) plan.creneaux = std::make_unique<TEvaluationPlans::Plan::Zone>();
  TEvaluationPlans::Plan::Zone& zone = *plan.creneaux;
  Reel6* v = zone.v.data();
  std::fill(v, v + kCreneauxBloc, 0.0);
  plan.decode = DecodePas(code, 3 + code[1] + code[2], p.longueurCode, zone.pas);
  for (std::size_t k = 0; k < nbConstantes; ++k)
    v[creneau::kPremiereConstante + k] = figure.ConstantesParametres[p.indiceConstantes + k];
  plan.indiceCode = p.indiceCode;
  plan.longueurCode = p.longueurCode;
  plan.debut = static_cast<Octet>(3 + code[1] + code[2]);
  plan.nbValeurs = static_cast<Octet>(nbValeurs);
  plan.muettesEcrites = false;
  // As LitFacteurUnite reads it.
  plan.proprietaire = proprietaire;
  plan.indiceUnite = 0;
  plan.uniteFixe = 1;
  if (const TNumeroObjet unite = figure.EntreesObjets[proprietaire].unite; unite != 0) {
    const std::size_t i = figure.EntreesObjets[unite].indiceReels;
    plan.uniteFixe = 0;
    if (i >= 1 && i <= kReelsMax) plan.indiceUnite = static_cast<std::uint16_t>(i);
  }
  plan.generation = figure.generationStructure;
}

// The arguments and the variables' current values into the plan's slots.
[[gnu::always_inline]] inline void RemplitSelonPlan(const TFigure& figure, TEvaluationPlans::Plan& plan, Reel6* v,
                                                    std::span<const Reel6> arguments) {
  if (plan.muettesEcrites || !arguments.empty()) {
    std::fill(v + creneau::kPremiereMuette, v + creneau::kPremiereConstante, 0.0);
    std::memcpy(&v[creneau::kPremiereMuette], arguments.data(), (arguments.size() < 9 ? arguments.size() : 9) * sizeof(Reel6));
    plan.muettesEcrites = !arguments.empty();
  }
  const Reel6* const valeurs = figure.ValeursObjets.data();
  Reel6* const cible = v + creneau::kAvantVariables + 1;
  const std::uint16_t* source = plan.sources.data();
  switch (plan.nbValeurs) {
    // Most expressions read one to three values.
    case 3: cible[2] = valeurs[source[2]]; [[fallthrough]];
    case 2: cible[1] = valeurs[source[1]]; [[fallthrough]];
    case 1: cible[0] = valeurs[source[0]]; [[fallthrough]];
    case 0: break;
    default:
      for (unsigned k = 0, n = plan.nbValeurs; k < n; ++k) cible[k] = valeurs[source[k]];
  }
}

// The run of a planned slot that no run uses and that runs as bytes: the same slots as
// RemplitCreneaux fills, without its look-ups.
[[gnu::always_inline]] inline void EvalueSelonPlan(TFigure& figure, TNumeroObjet proprietaire,
                                                   TEvaluationPlans::Plan& plan, std::span<const Reel6> arguments,
                                                   Reel6& x, Reel6& y, Reel6& z, bool& echec) {
  TEvaluationPlans::Plan::Zone& zone = *plan.creneaux;
  Reel6* const v = zone.v.data();
  plan.occupe = true;
  const Reel6* const valeurs = figure.ValeursObjets.data();
  const Reel6 u = proprietaire != plan.proprietaire ? LitFacteurUnite(proprietaire, figure)
                  : plan.indiceUnite != 0           ? valeurs[plan.indiceUnite]
                                                    : plan.uniteFixe;
  v[creneau::kUnite] = u;
  RemplitSelonPlan(figure, plan, v, arguments);
  ExecuteOperations(figure, &figure.CodesExpressions[plan.indiceCode], plan.debut, plan.longueurCode, v, u, echec);
  plan.occupe = false;
  if (echec) return;
  x = v[1];
  y = v[2];
  z = v[3];
}

}  // namespace

namespace {

// Sequences, constant slots and the short codes of a lone variable or dummy.
[[gnu::noinline]] void EvalueDefinitionGenerale(TFigure& figure, TNumeroObjet proprietaire, const TParameterSlot& p,
                                                TNumeroObjet suite, std::span<const Reel6> arguments, Reel6& x,
                                                Reel6& y, Reel6& z, bool& echec) {
  auto argument = [&](std::size_t k) { return k < arguments.size() ? arguments[k] : 0.0; };

  Reel6* sv = nullptr;  // the sequence's eight values
  bool recurrence = false;
  bool ordre2 = false;
  Reel6 indice = 0;
  Reel6 i0 = 0;
  if (suite != 0) {
    sv = ValeursDe(figure, suite, kValeursSuite);
    if (sv == nullptr) {
      echec = true;
      return;
    }
    const Octet construction = figure.EntreesObjets[suite].construction;
    recurrence = EstRecurrence(construction);
    ordre2 = construction == constructions::kSuiteRecurrenteOrdre2;
    indice = argument(0);
    i0 = Round(sv[0]);
    // Integer arguments are taken within 1e-6.
    if (!(indice >= 0 && indice <= 30000) || std::fabs(indice - Round(indice)) > 1e-6) {
      echec = true;
      return;
    }
    indice = Round(indice);
    if (indice < i0 || (recurrence && sv[2] > 0 && sv[2] <= indice)) {
      echec = true;
      return;
    }
    Reel6 terme = 0;
    bool connu = true;
    if (recurrence && indice == sv[3])
      terme = sv[4];
    else if (ordre2 && indice == sv[3] - 1)
      terme = sv[7];
    else if (recurrence && indice == i0)
      terme = sv[5];
    else if (ordre2 && indice == i0 + 1)
      terme = sv[6];
    else if (p.constante)
      terme = sv[1];
    else
      connu = false;
    if (connu) {
      x = terme;
      return;
    }
  } else if (p.constante) {
    return;
  }

  const Octet* code = CodeDe(figure, p);
  if (code == nullptr) {
    echec = true;
    return;
  }
  const int nbVariables = code[1];
  const int nbMuettes = code[2];

  if (p.longueurCode == 4) {
    if (nbVariables == 1) {
      const TNumeroObjet objet = code[3];
      const int nombre = figure.EntreesObjets[objet].genre == tv::kVecteur ? 3 : 1;
      const Reel6* valeurs = ValeursDe(figure, objet, nombre);
      if (valeurs == nullptr) {
        echec = true;
        return;
      }
      x = valeurs[0];
      if (nombre == 3) y = valeurs[1], z = valeurs[2];
      return;
    }
    const int b = code[3];
    if (recurrence && b == 2) {
      x = ordre2 ? sv[6] : sv[5];
    } else if (recurrence && b == 3) {
      x = static_cast<long long>(indice - i0) % 2 == 0 ? sv[5] : sv[6];
    } else {
      x = argument(static_cast<std::size_t>(b - 1));
      y = argument(static_cast<std::size_t>(b));
      z = argument(static_cast<std::size_t>(b + 1));
    }
    return;
  }

  // Each run has its own work area: calls recurse.
  std::array<Reel6, kCreneauxBloc> v;
  const Reel6 u = LitFacteurUnite(proprietaire, figure);
  if (!RemplitCreneaux(figure, p, code, u, arguments, v.data())) {
    echec = true;
    return;
  }
  const int debut = 3 + nbVariables + nbMuettes;

  if (!recurrence) {
    ExecuteOperations(figure, code, debut, p.longueurCode, v.data(), u, echec);
  } else {
    // The terms are computed in order from the cache; a smaller index restarts it.
    if (indice < sv[3]) {
      if (ordre2) {
        sv[3] = i0 + 1;
        sv[4] = sv[6];
        sv[7] = sv[5];
      } else {
        sv[3] = i0;
        sv[4] = sv[5];
      }
    }
    v[4] = sv[3] + 1;
    v[5] = sv[4];
    if (ordre2) v[6] = sv[7];
    for (;;) {
      ExecuteOperations(figure, code, debut, p.longueurCode, v.data(), u, echec);
      if (echec) {
        sv[2] = v[4];
        return;
      }
      if (v[4] == indice) {
        sv[3] = indice;
        sv[4] = v[1];
        if (ordre2) sv[7] = v[5];
        break;
      }
      v[4] += 1;
      if (ordre2) v[6] = v[5];
      v[5] = v[1];
    }
  }
  if (echec) return;
  x = v[1];
  y = v[2];
  z = v[3];
}

}  // namespace

namespace {

// The run without a plan, which makes the plan of an ordinary slot for the next runs.
void EvalueDefinitionSansPlan(TFigure& figure, TNumeroObjet proprietaire, std::uint16_t creneauParametre,
                              TNumeroObjet suite, std::span<const Reel6> arguments, Reel6& x, Reel6& y, Reel6& z,
                              bool& echec, bool planifie) {
  const TParameterSlot& p = figure.CreneauxParametres[creneauParametre];
  if (suite != 0 || p.constante || p.longueurCode <= 4)
    return EvalueDefinitionGenerale(figure, proprietaire, p, suite, arguments, x, y, z, echec);
  const Octet* code = CodeDe(figure, p);
  if (code == nullptr) {
    echec = true;
    return;
  }
  if (planifie) FaitPlan(figure, proprietaire, creneauParametre, p, code);
  EvalueOperations(figure, proprietaire, p, code, arguments, x, y, z, echec);
}

#ifndef NDEBUG
bool MemeReel(Reel6 a, Reel6 b) { return a == b || (std::isnan(a) && std::isnan(b)); }
#endif

}  // namespace

namespace {

#ifndef NDEBUG
// A change of structure that left the generation alone shows here: the run without the plan
// looks everything up again and must give what the plan gave.
void VerifiePlan(TFigure& figure, TNumeroObjet proprietaire, std::uint16_t creneauParametre,
                 std::span<const Reel6> arguments, Reel6 x0, Reel6 y0, Reel6 z0, bool echec0, Reel6 x, Reel6 y,
                 Reel6 z, bool echec) {
  EvalueDefinitionSansPlan(figure, proprietaire, creneauParametre, 0, arguments, x0, y0, z0, echec0, false);
  if (echec0 != echec || (!echec && (!MemeReel(x0, x) || !MemeReel(y0, y) || !MemeReel(z0, z)))) {
    std::fprintf(stderr, "trigonel: the evaluation plan of slot %u is stale\n", creneauParametre);
    std::abort();
  }
}
#endif

// Every run but that of a slot decoded into steps.
[[gnu::noinline]] void EvalueDefinitionAutre(TFigure& figure, TNumeroObjet proprietaire, std::uint16_t creneauParametre,
                                             TNumeroObjet suite, std::span<const Reel6> arguments, Reel6& x, Reel6& y,
                                             Reel6& z, bool& echec) {
  if (creneauParametre < 1 || creneauParametre > kCreneauxMax) {
    echec = true;
    return;
  }
  if (TEvaluationPlans* plans = figure.plansEvaluation.get(); plans != nullptr && suite == 0) {
    TEvaluationPlans::Plan& plan = plans->plans[creneauParametre];
    if (plan.generation == figure.generationStructure && !plan.occupe) {
#ifndef NDEBUG
      const Reel6 x0 = x, y0 = y, z0 = z;
#endif
      EvalueSelonPlan(figure, proprietaire, plan, arguments, x, y, z, echec);
#ifndef NDEBUG
      VerifiePlan(figure, proprietaire, creneauParametre, arguments, x0, y0, z0, false, x, y, z, echec);
#endif
      return;
    }
  }
  EvalueDefinitionSansPlan(figure, proprietaire, creneauParametre, suite, arguments, x, y, z, echec, true);
}

}  // namespace

// The run of most recomputations, kept apart so that it sets up nothing else: that of a planned
// slot decoded into steps, as ExecuteOperations runs the same operations. The steps call
// nothing and read no unit, so the run neither marks the plan used (a decoded plan never is)
// nor looks the unit up. Each step jumps to the next from its own end, where the jump is better
// foreseen than from one dispatch shared by all.
void EvalueDefinition(TFigure& figure, TNumeroObjet proprietaire, std::uint16_t creneauParametre,
                      TNumeroObjet suite, std::span<const Reel6> arguments, Reel6& x, Reel6& y, Reel6& z,
                      bool& echec) {
  static const void* const kEtiquettes[] = {
      &&fin,
#define TRIGONEL_UNAIRE(c) &&pas##c,
#define TRIGONEL_BINAIRE(c) &&pas##c,
      TRIGONEL_FONCTIONS_NOMBRE
#undef TRIGONEL_UNAIRE
#undef TRIGONEL_BINAIRE
  };
  echec = false;
  TEvaluationPlans* plans = figure.plansEvaluation.get();
  if (plans == nullptr || suite != 0 || creneauParametre - 1u >= kCreneauxMax)
    return EvalueDefinitionAutre(figure, proprietaire, creneauParametre, suite, arguments, x, y, z, echec);
  TEvaluationPlans::Plan& plan = plans->plans[creneauParametre];
  if (plan.generation != figure.generationStructure || !plan.decode)
    return EvalueDefinitionAutre(figure, proprietaire, creneauParametre, suite, arguments, x, y, z, echec);
#ifndef NDEBUG
  const Reel6 x0 = x, y0 = y, z0 = z;
#endif
  TEvaluationPlans::Plan::Zone& zone = *plan.creneaux;
  Reel6* const v = zone.v.data();
  RemplitSelonPlan(figure, plan, v, arguments);
  const TPasNombre* pas = zone.pas.data();
  goto *kEtiquettes[pas->sorte];
  // A flag of each step's own: the compiler drops the test after functions that never fail.
#define TRIGONEL_UNAIRE(c)                                   \
  pas##c : {                                                 \
    bool erreur = false;                                     \
    AppliqueFonctionUnaire(c, v[pas->a], v[pas->r], erreur); \
    if (erreur) goto echoue;                                 \
    ++pas;                                                   \
    goto *kEtiquettes[pas->sorte];                           \
  }
#define TRIGONEL_BINAIRE(c)                                              \
  pas##c : {                                                             \
    bool erreur = false;                                                 \
    AppliqueFonctionBinaire(c, v[pas->a], v[pas->b], v[pas->r], erreur); \
    if (erreur) goto echoue;                                             \
    ++pas;                                                               \
    goto *kEtiquettes[pas->sorte];                                       \
  }
  TRIGONEL_FONCTIONS_NOMBRE
#undef TRIGONEL_UNAIRE
#undef TRIGONEL_BINAIRE
fin:
  x = v[1];
  y = v[2];
  z = v[3];
  goto verifie;
echoue:
  echec = true;
verifie:
#ifndef NDEBUG
  VerifiePlan(figure, proprietaire, creneauParametre, arguments, x0, y0, z0, false, x, y, z, echec);
#endif
  return;
}

Reel6 EvalueParametreObjet(TFigure& figure, TNumeroObjet n, int k, int s) {
  TObjectEntry& e = figure.EntreesObjets[n];
  const auto creneau = static_cast<std::uint16_t>(e.indiceParametres + k - 1);
  Reel6* valeur = ValeursDe(figure, n, s);
  if (valeur == nullptr) return 0;
  valeur += s - 1;
  if (creneau >= 1 && creneau <= kCreneauxMax && figure.CreneauxParametres[creneau].constante) return *valeur;
  Reel6 x = *valeur, y = 0, z = 0;
  bool echec = false;
  EvalueDefinition(figure, n, creneau, 0, {}, x, y, z, echec);
  e.nonvalide = echec ? 1 : 0;
  if (echec) {
    e.motif = message::kCalculImpossibleMotif;
    return x;
  }
  valeur[0] = x;
  const TParameterSlot& p = figure.CreneauxParametres[creneau];
  if (figure.CodesExpressions[p.indiceCode] == tv::kVecteur) {
    valeur[1] = y;
    valeur[2] = z;
  }
  return x;
}

void RangeExpressionCreneau(TFigure& figure, const TCompiledExpression& record, std::uint16_t creneau,
                            std::uint16_t& resultat) {
  const std::size_t longueurTexte = record.texte.longueur;
  const std::size_t longueurCode = record.longueurCode;
  const std::size_t nbConstantes =
      record.constante ? 0 : static_cast<std::size_t>(record.nbConstantes - (creneau::kPremiereConstante - 1));
  if (creneau < 1 || creneau > kCreneauxMax || longueurCode > kOctetsCodeBloc ||
      figure.derniereReference + longueurTexte > kReferencesMax ||
      figure.dernierOctetCode + longueurCode > kOctetsCodeMax ||
      figure.derniereConstante + nbConstantes > kConstantesMax) {
    resultat = message::kStructureSaturee;
    return;
  }
  MarqueExpressionsChangees(figure);
  TParameterSlot& p = figure.CreneauxParametres[creneau];
  p = TParameterSlot{};
  p.longueurReference = static_cast<std::uint8_t>(longueurTexte);
  if (longueurTexte > 0) {
    p.indiceReference = static_cast<std::uint16_t>(figure.derniereReference + 1);
    for (std::size_t k = 0; k < longueurTexte; ++k) figure.ObjetsReferences[p.indiceReference + k] = record.texte.caracteres[k];
    figure.derniereReference = static_cast<std::uint16_t>(figure.derniereReference + longueurTexte);
  }
  p.longueurCode = static_cast<std::uint8_t>(longueurCode);
  if (longueurCode > 0) {
    p.indiceCode = static_cast<std::uint16_t>(figure.dernierOctetCode + 1);
    for (std::size_t k = 0; k < longueurCode; ++k) figure.CodesExpressions[p.indiceCode + k] = record.code[k];
    figure.dernierOctetCode = static_cast<std::uint16_t>(figure.dernierOctetCode + longueurCode);
  }
  p.constante = record.constante ? 1 : 0;
  p.nbConstantes = static_cast<std::uint8_t>(nbConstantes);
  if (nbConstantes > 0) {
    p.indiceConstantes = static_cast<std::uint16_t>(figure.derniereConstante + 1);
    for (std::size_t k = 0; k < nbConstantes; ++k) figure.ConstantesParametres[p.indiceConstantes + k] = record.constantes[k];
    figure.derniereConstante = static_cast<std::uint16_t>(figure.derniereConstante + nbConstantes);
  }
}

}  // namespace trigonel
