/*
 * Turns a coded character string into a calculation tree by recursive descent, one character
 * ahead. Control goes down from chains of conditions to sums, products, powers and primaries, and
 * each level takes its operands off a shared fixed-size stack and puts one combined node back. The
 * first error is stored in the context and clears a flag that the other routines test before they
 * touch the stack again. The text entry points copy the source, have it prepared into codes, then
 * run the parser; the syntax checks do this on a throwaway context and keep only its error code.
 */
#include "expression_parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "expression_source.h"

namespace scribano {
namespace {

bool EstChiffre(unsigned char c) { return c >= '0' && c <= '9'; }

// Parser state of one call. Every routine leaves exactly one operand on the stack when it
// succeeds; after the first error nothing more is parsed (no later code could be reported).
class Analyseur {
 public:
  Analyseur(TCalcContext& contexte, std::string_view code) : contexte_(contexte), code_(code) {}

  // After a successful parse the single remaining operand sits in slot 0 and becomes the root. On
  // failure the root is left alone, and the loop frees whatever operands were still stacked.
  void Analyse() {
    Somme();
    if (ok_) SuiteCondition();
    if (ok_ && Suivant() != kCodeFin) Erreur(kErreurCaracteresEnTrop);
    if (ok_) contexte_.racine = std::move(pile_[0]);
    // Partial trees go from the top down.
    while (hauteur_ > 0) pile_[--hauteur_].reset();
  }

 private:
  unsigned char Suivant() const {
    return position_ < code_.size() ? static_cast<unsigned char>(code_[position_]) : kCodeFin;
  }
  // At the end of the text this returns kCodeFin without advancing, so position_ never exceeds the
  // size and the substr calls stay in range.
  unsigned char Consomme() {
    const unsigned char c = Suivant();
    if (position_ < code_.size()) ++position_;
    return c;
  }

  // Later calls are ignored, so the code reported is that of the first failure even when callers
  // fail in turn while unwinding.
  void Erreur(std::int16_t code) {
    if (!ok_) return;
    contexte_.erreur = code;
    ok_ = false;
  }

  // Once an error is set the node is simply destroyed. A full stack is itself an error, so callers
  // that go on after pushing must look at ok_ again.
  void Empile(TCalcNodePtr n) {
    if (!ok_) return;
    if (hauteur_ == pile_.size()) {
      Erreur(kErreurPileSaturee);
      return;
    }
    pile_[hauteur_++] = std::move(n);
  }
  TCalcNodePtr Depile() {
    if (hauteur_ == 0) return {};
    return std::move(pile_[--hauteur_]);
  }

  // Comparisons nest to the left: a < b < c becomes (a < b) < c. After kCodeEt or kCodeOu the
  // recursive call reads everything that follows, so with "et" and "ou" for those codes, a<b et
  // c<d ou e<f groups as a<b et (c<d ou e<f).
  void SuiteCondition() {
    while (ok_) {
      const unsigned char c = Suivant();
      if (EstOperateurComparaison(c)) {
        Consomme();
        Somme();
        if (!ok_) return;
        TCalcNodePtr droite = Depile();
        TCalcNodePtr gauche = Depile();
        const bool vd = EstVecteur(droite.get());
        const bool vg = EstVecteur(gauche.get());
        // Two vectors may only be compared with '='; a vector against a number is refused for
        // every operator.
        if (vd != vg || (vd && c != '=')) return Erreur(kErreurMelangeVecteurs);
        Empile(NouvelOperateur(c, std::move(gauche), std::move(droite)));
      } else if (c == kCodeEt || c == kCodeOu) {
        // Same priority as the comparisons' chain: the right side takes the rest.
        Consomme();
        Somme();
        if (ok_) SuiteCondition();
        if (!ok_) return;
        TCalcNodePtr droite = Depile();
        TCalcNodePtr gauche = Depile();
        if (!EstCondition(droite.get()) || !EstCondition(gauche.get()))
          return Erreur(kErreurEtOuSansCondition);
        Empile(NouvelOperateur(c, std::move(gauche), std::move(droite)));
      } else if (c == kCodeNon) {
        // "a non b" has no reading that keeps both operands.
        return Erreur(kErreurNonInfixe);
      } else {
        return;
      }
    }
  }

  // A leading sign covers the whole first product but not the rest of the sum: -a*b+c gives
  // (-(a*b))+c. Further terms nest to the left, so a-b-c is (a-b)-c.
  void Somme() {
    const unsigned char signe = Suivant();
    if (signe == '+' || signe == '-') {
      Consomme();
      Produit();
      if (!ok_) return;
      TCalcNodePtr a = Depile();
      TCalcNodePtr n = NouveauNoeud(EstVecteur(a.get()) ? kNatureSigneVecteur : kNatureUnaire);
      n->operateur = signe;
      // The node is built by hand here, so the flag has to be carried up from the operand; it is
      // set only for a sign on a number, not on a vector.
      n->sansVariable = n->nature == kNatureUnaire && a && a->sansVariable;
      n->fils[0] = std::move(a);
      Empile(std::move(n));
    } else {
      Produit();
    }
    while (ok_ && (Suivant() == '+' || Suivant() == '-')) {
      const unsigned char c = Consomme();
      Produit();
      if (!ok_) return;
      TCalcNodePtr droite = Depile();
      TCalcNodePtr gauche = Depile();
      const bool vd = EstVecteur(droite.get());
      const bool vg = EstVecteur(gauche.get());
      if (vd != vg) return Erreur(kErreurMelangeVecteurs);
      TCalcNodePtr n = NouvelOperateur(c, std::move(gauche), std::move(droite));
      if (vd) n->nature = kNatureOperationVecteurs;
      Empile(std::move(n));
    }
  }

  // Factors nest to the left, but '*' or '/' right after a division is refused as ambiguous: a*b/c
  // is read as (a*b)/c, while a/b*c and a/b/c give kErreurEnchainement. Any other product sign
  // resets the division flag.
  void Produit() {
    Puissance();
    bool division = false;
    while (ok_) {
      const unsigned char c = Suivant();
      if (c != '*' && c != '/' && c != '&' && c != kCodeProduitVectoriel) return;
      if (division && (c == '*' || c == '/')) return Erreur(kErreurEnchainement);
      division = c == '/';
      Consomme();
      Puissance();
      if (!ok_) return;
      TCalcNodePtr droite = Depile();
      TCalcNodePtr gauche = Depile();
      const bool vd = EstVecteur(droite.get());
      const bool vg = EstVecteur(gauche.get());
      TCalcNodePtr n;
      if (!vg && !vd && (c == '*' || c == '/')) {
        n = NouvelOperateur(c, std::move(gauche), std::move(droite));
      } else if (vg && vd && c == '&') {
        n = NouvelOperateur(kOperateurScalaire, std::move(gauche), std::move(droite));
      } else if (!vg && vd && c == '*') {
        // The order of operands matters: number times vector and vector over number are accepted,
        // while vector times number falls through to the error.
        n = NouveauNoeud(kNatureNombreFoisVecteur);
      } else if (vg && !vd && c == '/') {
        n = NouveauNoeud(kNatureVecteurSurNombre);
      } else if (vg && vd && c == kCodeProduitVectoriel) {
        n = NouveauNoeud(kNatureOperationVecteurs);
        n->operateur = c;
      } else {
        return Erreur(kErreurProduitVecteurs);
      }
      // The NouvelOperateur branches have already moved both operands into the node. These tests
      // keep the emptied pointers from overwriting its children; the other branches still need
      // their operands attached.
      if (gauche) n->fils[0] = std::move(gauche);
      if (droite) n->fils[1] = std::move(droite);
      Empile(std::move(n));
    }
  }

  // Only one '^' or '_' is taken per operand, so a^b^c is an error and needs parentheses. The
  // exponent is a primary, not a sum, so a signed exponent must be parenthesised too.
  void Puissance() {
    Primaire();
    bool exposant = false;
    while (ok_ && (Suivant() == '^' || Suivant() == '_')) {
      if (exposant) return Erreur(kErreurEnchainement);
      exposant = true;
      const unsigned char c = Consomme();
      Primaire();
      if (!ok_) return;
      TCalcNodePtr e = Depile();
      TCalcNodePtr base = Depile();
      if (EstCondition(e.get()) || EstCondition(base.get())) return Erreur(kErreurNonOuPuissance);
      // The exponent's stored text is compared, not its value: a vector accepts the literal 2 but
      // not an expression worth 2.
      const bool carre = e && e->nature == kNatureNombre && e->texte == "2";
      if (EstVecteur(e.get()) || (EstVecteur(base.get()) && !carre))
        return Erreur(kErreurPuissanceVecteur);
      Empile(NouvelOperateur(c, std::move(base), std::move(e)));
    }
  }

  // The character is consumed before the choice is made, which is why Nombre steps back by one.
  // Function codes are tested first and rebased to start at 0, the form the switch in Fonction
  // expects.
  void Primaire() {
    const unsigned char c = Consomme();
    if (c >= kCodePremiereFonction && c <= kCodeDerniereFonction)
      Fonction(static_cast<std::uint8_t>(c - kCodePremiereFonction));
    else if (c <= kDerniereVariable)
      Variable(c);
    else if (EstChiffre(c))
      Nombre();
    else if (c == '(')
      Parenthese();
    else if (c == kCodeVecteur)
      Vecteur();
    else
      Erreur(kErreurOperande);
  }

  // Primes, each over the previous one (f'' is prime over prime over f).
  TCalcNodePtr Primes(TCalcNodePtr n) {
    while (Suivant() == kOperateurPrime) {
      Consomme();
      n = NouvelUnaire(kOperateurPrime, std::move(n));
    }
    return n;
  }
  // Takes at most one factorial sign; a second one stays in the text and is left to the callers,
  // none of which reads it as an operator.
  TCalcNodePtr Factorielle(TCalcNodePtr n) {
    if (Suivant() != kOperateurFactorielle) return n;
    Consomme();
    return NouvelUnaire(kOperateurFactorielle, std::move(n));
  }

  // Primes come before the factorial here, whereas Parenthese takes the factorial first and then
  // the primes. Numbers take only a factorial.
  void Variable(std::uint8_t indice) {
    Empile(Factorielle(Primes(NouvelleVariable(indice))));
  }

  void Nombre() {
    // The first digit is already consumed, so the literal starts one character back. For 12.5 read
    // at position 4, position_ is 5 on entry and 8 after the loop, giving debut 4 and a length of
    // 4.
    const std::size_t debut = position_ - 1;
    while (EstChiffre(Suivant()) || Suivant() == '.') Consomme();
    const std::string_view texte = code_.substr(debut, position_ - debut);
    if (texte.size() > kLongueurNombreMax) return Erreur(kErreurNombreTropLong);
    if (std::count(texte.begin(), texte.end(), '.') > 1) return Erreur(kErreurDeuxPoints);
    Empile(Factorielle(NouveauNombre(texte)));
  }

  // The content may be a sum or a chain of conditions. A parenthesised vector gets its own kind of
  // node and takes neither factorial nor primes.
  void Parenthese() {
    Somme();
    if (ok_) SuiteCondition();
    if (!ok_) return;
    TCalcNodePtr contenu = Depile();
    const bool vecteur = EstVecteur(contenu.get());
    TCalcNodePtr n;
    if (vecteur) {
      n = NouveauNoeud(kNatureVecteurParentheses);
      n->fils[0] = std::move(contenu);
    } else {
      n = NouvellesParentheses(std::move(contenu));
    }
    if (Suivant() != ')') return Erreur(kErreurFinParenthese);
    Consomme();
    if (!vecteur) n = Primes(Factorielle(std::move(n)));
    Empile(std::move(n));
  }

  // The characters up to the next ')', which is left to the caller.
  std::string_view NomEntreParentheses() {
    const std::size_t debut = position_;
    while (Suivant() != ')' && Suivant() != kCodeFin) Consomme();
    // A name that is too long is cut without an error, although the whole of it has been consumed.
    return code_.substr(debut, std::min(position_ - debut, kLongueurNomMax));
  }

  void Vecteur() {
    if (Suivant() != '(') return Erreur(kErreurVecteurSansParenthese);
    Consomme();
    TCalcNodePtr n = NouveauNoeud(kNatureVecteurNomme);
    n->texte = NomEntreParentheses();
    if (Suivant() != ')') return Erreur(kErreurFinParenthese);
    Consomme();
    Empile(std::move(n));
  }

  // One argument: a sum, followed by a chain of conditions where the function allows one.
  void Argument(bool avecConditions) {
    Somme();
    if (ok_ && avecConditions) SuiteCondition();
  }
  bool Virgule() {
    if (Suivant() != ',') {
      Erreur(kErreurVirgule);
      return false;
    }
    Consomme();
    return true;
  }
  // Moves the top n operands, in order, into the node's children.
  void DepileArguments(TCalcNode& n, int nombre) {
    // The last argument is on top of the stack, so children are filled from the highest index
    // down: for min(a,b), b goes to slot 1 and then a to slot 0.
    for (int k = nombre - 1; k >= 0; --k) n.fils[static_cast<std::size_t>(k)] = Depile();
  }

  // Each case reads its arguments and builds n, but leaves the closing parenthesis to the shared
  // end, which also stores the code and pushes the node.
  void Fonction(std::uint8_t code) {
    if (Suivant() != '(') return Erreur(kErreurParentheseFonction);
    Consomme();
    TCalcNodePtr n;
    switch (code) {
      case kMu: {
        Argument(true);
        if (!ok_) return;
        TCalcNodePtr a = Depile();
        if (!EstCondition(a.get())) return Erreur(kErreurMuSansCondition);
        n = NouvelleFonction(code, std::move(a));
        break;
      }
      case kMin:
      case kMax:
      case kAnp:
      case kCnp:
      case kRoot:
      case kAngle: {
        Argument(false);
        if (!ok_ || !Virgule()) return;
        Argument(false);
        if (!ok_) return;
        n = NouveauNoeud(kNatureFonction2);
        DepileArguments(*n, 2);
        n->sansVariable = n->fils[0] && n->fils[0]->sansVariable && n->fils[1] && n->fils[1]->sansVariable;
        if (code != kAngle && (EstCondition(n->fils[0].get()) || EstCondition(n->fils[1].get())))
          return Erreur(kErreurArgumentsCondition);
        break;
      }
      // An omitted argument is replaced by a kArgumentVide variable, so four operands are on the
      // stack when DepileArguments runs. An empty slot is recognised by its terminator: a comma
      // for the first three, ')' for the last.
      case kIntegrale: {
        for (int k = 0; k < 4; ++k) {
          if (k > 0 && !Virgule()) return;
          const unsigned char fin = k < 3 ? ',' : ')';
          if (Suivant() == fin)
            Empile(NouvelleVariable(kArgumentVide));
          else
            Argument(k == 0);
          if (!ok_) return;
        }
        n = NouveauNoeud(kNatureFonction4);
        DepileArguments(*n, 4);
        for (int k = 0; k < 3; ++k)
          if (EstCondition(n->fils[static_cast<std::size_t>(k)].get()))
            return Erreur(kErreurIntegraleCondition);
        break;
      }
      case kSigma:
      case kProd:
      case kLim: {
        // Sigma and prod accept conditions in their first two arguments and may leave the second
        // empty; lim allows neither. The third argument must be present and must not be a
        // condition.
        const bool conditions = code != kLim;
        Argument(conditions);
        if (!ok_ || !Virgule()) return;
        if (Suivant() == ',') {
          if (code == kLim) return Erreur(kErreurLimiteVide);
          Empile(NouvelleVariable(kArgumentVide));
        } else {
          Argument(conditions);
        }
        if (!ok_ || !Virgule()) return;
        Argument(false);
        if (!ok_) return;
        n = NouveauNoeud(kNatureFonction3);
        DepileArguments(*n, 3);
        if (EstCondition(n->fils[2].get())) return Erreur(kErreurTroisiemeCondition);
        break;
      }
      // The argument is a raw name, not an expression, so nothing is parsed or taken off the
      // stack.
      case kDist:
        n = NouveauNoeud(kNatureDistance);
        n->texte = NomEntreParentheses();
        break;
      default: {
        Argument(false);
        if (!ok_) return;
        TCalcNodePtr a = Depile();
        if (EstCondition(a.get())) return Erreur(kErreurArgumentCondition);
        // Only kNorm takes a vector here. CHECKSYNTAX treats this error code differently from the
        // others.
        if (EstVecteur(a.get()) && code != kNorm) return Erreur(kErreurVecteurAuLieuNombre);
        n = NouvelleFonction(code, std::move(a));
        break;
      }
    }
    n->code = code;
    if (Suivant() != ')') return Erreur(kErreurFinFonction);
    Consomme();
    Empile(std::move(n));
  }

  TCalcContext& contexte_;
  // A view only: the string must outlive the parser.
  std::string_view code_;
  std::size_t position_ = 0;  // index of the next character
  // Slots below hauteur_ hold the pending operands, the most recent at hauteur_ - 1.
  std::array<TCalcNodePtr, kTaillePileOperandes> pile_;
  std::size_t hauteur_ = 0;
  bool ok_ = true;
};

}  // namespace

// The error field is written only on failure; a successful parse does not clear a code already
// there.
void AnalyseTexteCode(TCalcContext& contexte, std::string_view code) {
  contexte.racine.reset();
  Analyseur(contexte, code).Analyse();
}

// Works on a copy, so contexte.texte keeps the source as given. The old tree is dropped first, so
// a failed preparation does not leave a stale root behind.
void ARBREDECALCULEXT(TCalcContext& contexte) {
  std::string travail = contexte.texte;
  contexte.racine.reset();
  if (PrepareExpression(contexte, travail)) AnalyseTexteCode(contexte, travail);
}

// Takes ownership: the tree is released first, then the context when the parameter goes out of
// scope. Null is accepted.
void LIBEREEXT(std::unique_ptr<TCalcContext> contexte) {
  if (contexte) contexte->racine.reset();
}

// Both results are read before the context is given up. affichable becomes 0 only for
// kErreurVecteurAuLieuNombre; with any other error ok is 0 while affichable stays 1.
void CHECKSYNTAX(std::string_view texte, std::uint8_t& ok, std::uint8_t& affichable) {
  auto contexte = std::make_unique<TCalcContext>();
  contexte->texte = texte;
  ARBREDECALCULEXT(*contexte);
  ok = contexte->erreur == 0;
  affichable = contexte->erreur != kErreurVecteurAuLieuNombre;
  LIBEREEXT(std::move(contexte));
}

bool SYNTAX(std::string_view texte) {
  std::uint8_t ok = 0;
  std::uint8_t affichable = 0;
  CHECKSYNTAX(texte, ok, affichable);
  return ok != 0;
}

}  // namespace scribano
