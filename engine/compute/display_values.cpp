/*
 * Computes numeric expressions given as text, puts their values or their formula mark-up into the
 * val(...) items of display texts, and reduces a plane equation to four expressions. A value is
 * obtained by compiling the text, refusing invalid objects, then taking the shortest route: a
 * folded constant, a direct read of one object, or an evaluation block. The two passes over val
 * items share the same delimiting of an item but differ in what they put in its place. The formula
 * and plane conversions change flags in the compiler's shared state around a compilation and put
 * them back afterwards.
 */
#include "compute/display_values.h"

#include <algorithm>
#include <memory>

#include "common/numbers.h"
#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "record/expression_messages.h"
#include "record/message_parameters.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr std::size_t kTexteMax = 255;
constexpr std::uint16_t kPasEquation = 633;
// The compiler refuses forbidden objects and notes invalid ones only in contexts above 1. In this
// context CalculeValeurDonnee therefore tests validity itself.
constexpr std::uint8_t kContexteAffichage = 1;
constexpr std::uint8_t kContexteFormule = 4;
constexpr int kDecimalesMax = 10;
constexpr char kGuillemetOuvrant = static_cast<char>(0xAB);  // «
constexpr char kGuillemetFermant = static_cast<char>(0xBB);  // »

void Coupe(std::string& texte) {
  if (texte.size() > kTexteMax) texte.resize(kTexteMax);
}

// Only spaces are trimmed, and a text made of spaces alone gives an empty string.
std::string Rogne(std::string_view t) {
  const std::size_t debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = t.find_last_not_of(' ');
  return std::string(t.substr(debut, fin - debut + 1));
}

// Looks at the objects the compiled expression names directly, in the list that the compiler
// filled.
bool NommeObjetNonValide(const TFigure& figure, const TCompiledExpression& r) {
  for (unsigned j = 0; j < r.nbObjets; ++j)
    if (figure.EntreesObjets[r.objets[j]].nonvalide) return true;
  return false;
}

// One val item: "val(" at debut, its closing ')' and the last ',' outside inner
// parentheses (npos without decimals).
struct ItemVal {
  std::size_t debut = 0;
  std::size_t fermante = 0;
  std::size_t virgule = std::string::npos;
};

// The scan starts just after "val(" and counts inner parentheses. In "val(min(1,2),3)" the comma
// inside min is at depth 1 and is ignored, while the one before 3 is recorded.
bool TrouveItem(const std::string& texte, std::size_t debut, ItemVal& item) {
  item.debut = debut;
  item.virgule = std::string::npos;
  int profondeur = 0;
  for (std::size_t i = debut + 4; i < texte.size(); ++i) {
    const char ch = texte[i];
    if (ch == '(') {
      ++profondeur;
    } else if (ch == ')') {
      if (profondeur == 0) {
        item.fermante = i;
        return true;
      }
      --profondeur;
    } else if (ch == ',' && profondeur == 0) {
      // A later comma at depth 0 replaces an earlier one, so the last is kept.
      item.virgule = i;
    }
  }
  // The item is never closed; fermante has not been set by this call and must not be read.
  return false;
}

// In "val()" the closing parenthesis stands directly after the four characters of "val(".
bool ItemVide(const ItemVal& item) { return item.fermante == item.debut + 4; }
// True when the expression before the comma or the decimals after it are missing, as in "val(,2)"
// or "val(a,)".
bool VirguleAuBord(const ItemVal& item) {
  return item.virgule != std::string::npos && (item.virgule == item.debut + 4 || item.virgule + 1 == item.fermante);
}

// The compiled text written back with names: the dummy letters as typed, each object
// letter as its object's name, a sequence's name followed by "_". A replacement for a
// dummy letter, when given, stands in its place.
std::string TexteAvecNoms(const TFigure& figure, const TCompiledExpression& r,
                          const std::array<std::string_view, kMuettesMax>* remplacementsMuettes = nullptr) {
  // A successful compilation stores the dummy letters in front of the text, so they are skipped
  // here; the min keeps substr within a shorter text.
  const std::string_view code = r.texte.texte().substr(std::min<std::size_t>(r.nbLettresMuettes, r.texte.longueur));
  std::string t;
  for (const char ch : code) {
    if (ch < 'A' || ch > 'Z') {
      t += ch;
      continue;
    }
    // Letters number the dummies first and the objects next: with one dummy and two objects, A is
    // the dummy and B and C are the objects.
    const unsigned i = static_cast<unsigned>(ch - 'A');
    if (i < r.nbLettresMuettes) {
      if (remplacementsMuettes != nullptr) {
        t += (*remplacementsMuettes)[i];
      } else {
        t += r.lettresMuettes[i];
        if (r.typesMuettes[i] == type_valeur::kSuite) t += '_';
      }
    } else if (i < static_cast<unsigned>(r.nbLettresMuettes + r.nbObjets)) {
      const TNumeroObjet objet = r.objets[i - r.nbLettresMuettes];
      t += LitNomObjet(objet, figure);
      if (figure.EntreesObjets[objet].genre == genres::kSuite) t += '_';
    } else {
      t += ch;
    }
  }
  return t;
}

// u_(n-1)^2 becomes (u_(n-1))^2: a term of a one-letter sequence followed by '!' or '^'.
void ParentheseTermeSuite(std::string& t) {
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != ')' || (t[i + 1] != '!' && t[i + 1] != '^')) continue;
    int profondeur = 0;
    std::size_t ouvrante = std::string::npos;
    // Walks back to the parenthesis that matches the one at i, passing over nested pairs.
    for (std::size_t j = i; j-- > 0;) {
      if (t[j] == ')') {
        ++profondeur;
      } else if (t[j] == '(') {
        if (profondeur == 0) {
          ouvrante = j;
          break;
        }
        --profondeur;
      }
    }
    if (ouvrante == std::string::npos || ouvrante < 2 || t[ouvrante - 1] != '_') continue;
    // The closing parenthesis goes in first, because an insertion before the term would shift
    // position i.
    t.insert(i + 1, 1, ')');
    t.insert(ouvrante - 2, 1, '(');
    i += 2;  // past the inserted ")"
  }
}

// The count restarts at 0, so a second call replaces the earlier list of dummies instead of adding
// to it.
void PrepareMuettes(TCompiledExpression& r, std::initializer_list<std::pair<char, std::uint8_t>> muettes) {
  r.nbLettresMuettes = 0;
  for (const auto& [lettre, type] : muettes) {
    r.lettresMuettes[r.nbLettresMuettes] = lettre;
    r.typesMuettes[r.nbLettresMuettes] = type;
    ++r.nbLettresMuettes;
  }
}

// Compiles with the compiler's type check off, as the formula conversion wants.
void CompileSansVerification(const TFigure& figure, TCompiledExpression& r, std::uint16_t& erreur) {
  // The state is shared by all compilations, so the former value of the flag is put back whatever
  // error the compiler reports.
  TEtatCompilateur& etat = EtatCompilateur();
  const bool verification = etat.verificationType;
  etat.verificationType = false;
  CompileExpression(figure, r, true, erreur);
  etat.verificationType = verification;
}

}  // namespace

void CalculeValeurDonnee(TFigure& figure, std::string_view texte, std::uint8_t contexte, Reel6& valeur,
                         std::uint16_t& erreur) {
  valeur = 0;
  erreur = message::kAucune;
  std::string t(texte);
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  std::unique_ptr<TCompiledExpression> record;
  CompileTexte(figure, t, contexte, type_valeur::kNombre, record, erreur);
  // Codes below this threshold do not prevent a value and are cleared; the validity of the objects
  // is tested next.
  if (erreur >= message::kPremiereErreurSaisie) return;
  erreur = message::kAucune;
  // The values of an invalid object are stale: nothing is computed from them.
  if (record == nullptr || NommeObjetNonValide(figure, *record)) {
    erreur = message::kCalculImpossible;
    return;
  }
  // A folded expression has no code to run: its single constant is the value.
  if (record->constante) {
    valeur = record->constantes[0];
    return;
  }
  // A four-byte code with one object stands for that object alone. Its number is in byte 3 and its
  // value is read without preparing a block.
  if (record->longueurCode == 4 && record->code[1] == 1) {
    valeur = LitReelObjet1(record->code[3], figure);
    return;
  }
  std::unique_ptr<TEvaluationBlock> bloc;
  PrepareBlocEvaluation(figure, *record, bloc);
  // Dummy letters have no value here: they read 0.
  for (int s = creneau::kPremiereMuette; s < creneau::kPremiereConstante; ++s) bloc->valeurs[static_cast<std::size_t>(s)] = 0;
  // What remains with four bytes is a lone dummy, whose code holds no operation to write the
  // result slot.
  if (record->longueurCode == 4) bloc->valeurs[creneau::kResultat] = 0;
  EvalueCode(figure, *bloc);
  if (bloc->erreur) {
    erreur = message::kCalculImpossible;
    return;
  }
  valeur = bloc->valeurs[creneau::kResultat];
}

// The search restarts at the beginning after each replacement, which ends because the replacement
// holds no "val(". The flag mauvais is only ever set here, so the caller must clear it first.
void RemplaceValDansTexte(TFigure& figure, std::string& texte, bool& mauvais) {
  for (;;) {
    const std::size_t debut = texte.find("val(");
    if (debut == std::string::npos) return;
    ItemVal item;
    if (!TrouveItem(texte, debut, item) || ItemVide(item) || VirguleAuBord(item)) return;
    int decimales = 0;
    std::uint16_t erreur = 0;
    Reel6 valeur = 0;
    const bool avecDecimales = item.virgule != std::string::npos;
    // The decimals are themselves an expression: "val(a,1+1)" shows two decimals. They are read
    // first, so wrong decimals stop the work before the value is computed.
    if (avecDecimales) {
      CalculeValeurDonnee(figure, std::string_view(texte).substr(item.virgule + 1, item.fermante - item.virgule - 1),
                          kContexteAffichage, valeur, erreur);
      if (erreur != 0 || valeur < 0 || valeur > kDecimalesMax) {
        mauvais = true;
        return;
      }
      decimales = static_cast<int>(Round(valeur));
    }
    const std::size_t finExpression = avecDecimales ? item.virgule : item.fermante;
    CalculeValeurDonnee(figure, std::string_view(texte).substr(debut + 4, finExpression - debut - 4),
                        kContexteAffichage, valeur, erreur);
    std::string remplacement;
    // A value that cannot be computed is marked and the following items are still treated. An
    // expression that does not compile ends the loop with the item as typed.
    if (erreur == message::kCalculImpossible) {
      mauvais = true;
      remplacement = " *";
    } else if (erreur != 0) {
      mauvais = true;
      return;
    } else {
      remplacement = common::ChaineDeReelExposant(valeur, decimales);
    }
    texte.replace(debut, item.fermante - debut + 1, remplacement);
    Coupe(texte);
  }
}

void ConvertitExpressionEnFormule(TFigure& figure, std::string& texte, std::uint16_t& erreur) {
  erreur = message::kAucune;
  auto r = std::make_unique<TCompiledExpression>();
  // A leading ';' declares the next letter as a sequence and n as a number; these two characters
  // are then dropped.
  if (!texte.empty() && texte[0] == ';' && texte.size() >= 2) {
    PrepareMuettes(*r, {{texte[1], type_valeur::kSuite}, {'n', type_valeur::kNombre}});
    texte.erase(0, 2);
  }
  // "x;a*f(x)" declares the dummy x and leaves "a*f(x)" to compile.
  if (texte.find(';') != std::string::npos && !texte.empty()) {
    PrepareMuettes(*r, {{texte[0], type_valeur::kNombre}});
    texte.erase(0, std::min<std::size_t>(2, texte.size()));
  }
  r->contexte = kContexteFormule;
  r->typeVoulu = type_valeur::kNombre;
  // While a plane equation is awaited, X, Y and Z replace the dummies prepared above.
  if (figure.commandeEnAttente == constructions::kPlanEquation) {
    r->typeVoulu = type_valeur::kRelation;
    PrepareMuettes(*r, {{'X', type_valeur::kNombre}, {'Y', type_valeur::kNombre}, {'Z', type_valeur::kNombre}});
  }
  r->texte.affecte(texte);
  CompileSansVerification(figure, *r, erreur);
  if (erreur >= message::kPremiereErreurSaisie) return;
  erreur = message::kAucune;

  // The written text and the lists below both use the letters and objects left in the record by
  // the compilation.
  std::string formule = TexteAvecNoms(figure, *r);
  ParentheseTermeSuite(formule);
  std::string scalaires;
  std::string fonctions;
  auto ajoute = [](std::string& liste, std::string_view nom) {
    if (!liste.empty()) liste += ',';
    liste += nom;
  };
  // Dummies come first among the scalars, then numbers and sequences; functions have their own
  // list. "x;a*f(x)", with a number a and a function f, gives "\a*f(x);s:x,a;f:f\".
  for (unsigned k = 0; k < r->nbLettresMuettes; ++k) ajoute(scalaires, std::string(1, r->lettresMuettes[k]));
  for (unsigned j = 0; j < r->nbObjets; ++j) {
    const TNumeroObjet objet = r->objets[j];
    const std::uint8_t genre = figure.EntreesObjets[objet].genre;
    if (genre == genres::kReel || genre == genres::kSuite) ajoute(scalaires, LitNomObjet(objet, figure));
    if (genre == genres::kFonction) ajoute(fonctions, LitNomObjet(objet, figure));
  }
  if (!scalaires.empty()) formule += ";s:" + scalaires;
  if (!fonctions.empty()) formule += ";f:" + fonctions;
  texte = "\\" + formule + "\\";
  Coupe(texte);
}

void ConvertitValEnFormules(TFigure& figure, std::string& texte) {
  std::size_t depuis = 0;
  for (;;) {
    const std::size_t debut = texte.find("val(", depuis);
    if (debut == std::string::npos) return;
    ItemVal item;
    if (!TrouveItem(texte, debut, item) || ItemVide(item)) return;
    // An odd number of backslashes before the item means that a span has been opened and not yet
    // closed.
    const auto barres = std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(debut), '\\');
    if (barres % 2 == 1) {
      // Inside a formula span: shown as typed.
      texte.insert(item.fermante + 1, 1, kGuillemetFermant);
      // Inserted after the closing mark, since this insertion shifts everything from debut on.
      texte.insert(debut, 1, kGuillemetOuvrant);
    } else {
      if (VirguleAuBord(item)) return;
      auto convertit = [&](std::size_t de, std::size_t a) {
        std::string argument = texte.substr(de, a - de);
        std::uint16_t erreur = 0;
        ConvertitExpressionEnFormule(figure, argument, erreur);
        // An argument that does not convert stays as typed, while the other argument can still be
        // converted.
        if (erreur != 0) return;
        std::replace(argument.begin(), argument.end(), ';', kPointVirguleGarde);
        texte.replace(de, a - de, argument);
      };
      // The decimals first, so that the expression's place is unchanged.
      if (item.virgule != std::string::npos) convertit(item.virgule + 1, item.fermante);
      convertit(debut + 4, item.virgule != std::string::npos ? item.virgule : item.fermante);
    }
    Coupe(texte);
    // This is past the item's "v" whether or not a guillemet was inserted before it, so the same
    // item is not found again, yet a val nested in its argument is.
    depuis = debut + 2;
  }
}

void PrepareTexteAffichage(TFigure& figure, std::string& texte) {
  ConvertitValEnFormules(figure, texte);
  std::replace(texte.begin(), texte.end(), kPointVirguleGarde, ';');
}

// The datum is compiled as a relation to check it, then rewritten as one side minus the other,
// compiled in linear mode, and finally compiled again with each of four points in place of X, Y
// and Z.
void AnalyseEquationPlan(TFigure& figure, std::string_view donnee, std::uint8_t contexte, bool equationExigee,
                         TEquationPlan& plan, std::uint16_t& erreur) {
  erreur = message::kAucune;
  const std::string texte = Rogne(donnee);
  ParametreMessage1.affecte(std::string_view(texte).substr(0, kParametreMessageMax));

  TCompiledExpression& relation = plan.relation;
  relation = TCompiledExpression{};
  PrepareMuettes(relation, {{'X', type_valeur::kNombre}, {'Y', type_valeur::kNombre}, {'Z', type_valeur::kNombre}});
  relation.contexte = contexte;
  relation.typeVoulu = type_valeur::kRelation;
  relation.texte.affecte(texte);
  CompileExpression(figure, relation, false, erreur);
  // The compiler writes its own text into ParametreMessage1, so the datum has to be put back after
  // it has run.
  auto gardeDonnee = [&] { ParametreMessage1.affecte(std::string_view(texte).substr(0, kParametreMessageMax)); };
  // Both a datum that is no relation and a relation such as X<1 count as not being an equation.
  if (equationExigee && (erreur == message::kPasRelation ||
                         (erreur < message::kPremiereErreurSaisie && relation.operateurPrincipal != '='))) {
    gardeDonnee();
    erreur = kPasEquation;
  }
  if (erreur >= message::kPremiereErreurSaisie) return;

  // The sides at the top relation operator, outside parentheses.
  std::size_t position = std::string::npos;
  std::size_t largeur = 1;
  int profondeur = 0;
  // Stops at the first relation sign at depth 0. A following '=' or '>' belongs to it, which gives
  // width 2 for "<=", ">=" and "<>".
  for (std::size_t i = 0; i < texte.size() && position == std::string::npos; ++i) {
    const char ch = texte[i];
    if (ch == '(' || ch == '[') ++profondeur;
    if (ch == ')' || ch == ']') --profondeur;
    if (profondeur == 0 && (ch == '=' || ch == '<' || ch == '>')) {
      position = i;
      if (i + 1 < texte.size() && (texte[i + 1] == '=' || texte[i + 1] == '>')) largeur = 2;
    }
  }
  std::string gauche = texte;
  if (position != std::string::npos) {
    gauche = Rogne(std::string_view(texte).substr(0, position));
    const std::string droite = Rogne(std::string_view(texte).substr(position + largeur));
    // The parentheses keep the signs of the right side: X=Y-1 becomes X-(Y-1). A right side of 0
    // has nothing to subtract.
    if (droite != "0") gauche += "-(" + droite + ")";
  }

  auto lineaire = std::make_unique<TCompiledExpression>();
  PrepareMuettes(*lineaire, {{'X', type_valeur::kNombre}, {'Y', type_valeur::kNombre}, {'Z', type_valeur::kNombre}});
  lineaire->contexte = contexte;
  lineaire->typeVoulu = type_valeur::kNombre;
  lineaire->texte.affecte(gauche);
  TEtatCompilateur& etat = EtatCompilateur();
  // In this mode the compiler refuses an operation that is not linear in X, Y and Z, such as X*Y.
  const bool modeAvant = etat.modeEquationPlan;
  etat.modeEquationPlan = true;
  CompileExpression(figure, *lineaire, true, erreur);
  etat.modeEquationPlan = modeAvant;
  if (erreur == message::kPasNumerique) erreur = message::kEquationPlan;
  if (erreur >= message::kPremiereErreurSaisie) return;
  erreur = message::kAucune;

  // The left side at the three unit points and at the origin.
  static constexpr std::array<std::array<std::string_view, kMuettesMax>, 4> kPoints = {{
      {"(1)", "(0)", "(0)"},
      {"(0)", "(1)", "(0)"},
      {"(0)", "(0)", "(1)"},
      {"(0)", "(0)", "(0)"},
  }};
  // The coordinates are put in with parentheses so that 2X becomes 2(1), a product, and not the
  // number 21. For 2X+3=Z the first point gives 5 and the origin 3, so a is 5 - 3 = 2.
  for (std::size_t k = 0; k < kPoints.size(); ++k) {
    TCompiledExpression& partie = plan.parties[k];
    partie = TCompiledExpression{};
    partie.contexte = contexte;
    partie.typeVoulu = type_valeur::kNombre;
    partie.texte.affecte(TexteAvecNoms(figure, *lineaire, &kPoints[k]));
    CompileExpression(figure, partie, false, erreur);
    if (erreur >= message::kPremiereErreurSaisie) return;
    erreur = message::kAucune;
    plan.constantes[k] = partie.constante;
    // A part that depends on objects has no value yet: 0 is stored, and its compiled code stays in
    // plan.parties.
    plan.valeurs[k] = partie.constante ? partie.constantes[0] : 0;
  }
  gardeDonnee();
}

// Without a figure no name can be looked up, so the result is 0 with an error.
void CALCULVALEURDONNEE(TFigure* figure, const std::string& texte, std::uint8_t contexte, double& valeur,
                        std::uint16_t& erreur) {
  if (figure == nullptr) {
    valeur = 0;
    erreur = message::kCalculImpossible;
    return;
  }
  CalculeValeurDonnee(*figure, std::string_view(texte).substr(0, kTexteMax), contexte, valeur, erreur);
}

}  // namespace trigonel
