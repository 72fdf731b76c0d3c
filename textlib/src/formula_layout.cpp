/*
 * Turns a calculation tree into positions on a character grid, in passes that share their state
 * only through the fields of the nodes. The marking passes decide which parentheses show and which
 * products get a cross, MesureNoeud works out sizes from the leaves up, and the two Place passes
 * hand rows and columns down from the root. Marks must be set before sizes are taken, because
 * shown parentheses take room, and sizes must be known before places. Rows grow downward: a plain
 * character spans 0 to 1 from its own row, so anything raised has a negative top.
 */
#include "formula_layout.h"

#include <algorithm>
#include <string>

#include "expression_source.h"

namespace scribano {
namespace {

constexpr std::size_t kPremierNomFonction = 28;  // vocabulary index of function 0

// The pointer is borrowed, the tree keeps ownership, and a const node still yields a child that
// can be changed. Some passes ask for slots 0 to 2 on whatever node they visit, leaves included,
// so those slots must exist even when they hold null.
TCalcNode* Fils(const TCalcNode* n, int k) { return n->fils[static_cast<std::size_t>(k)].get(); }

bool EstPrime(char c) { return c == '\'' || c == '"'; }

// Accepts null, so callers can test a child without first checking that it exists.
bool Est(const TCalcNode* n, std::int8_t nature) { return n != nullptr && n->nature == nature; }

bool EstOperateur(const TCalcNode* n, unsigned char op) {
  return Est(n, kNatureOperateur) && n->operateur == op;
}

// Both forms count, so the answer stays the same after MarqueParentheses has rewritten '*' as a
// cross.
bool EstProduit(const TCalcNode* n) {
  return EstOperateur(n, '*') || EstOperateur(n, kOperateurCroix);
}

bool EstSomme(const TCalcNode* n) { return EstOperateur(n, '+') || EstOperateur(n, '-'); }

// Parentheses around a + or - operator, or around a unary node.
bool ParenthesesAutourSommeOuUnaire(const TCalcNode* n) {
  if (!Est(n, kNatureParentheses)) return false;
  const TCalcNode* c = Fils(n, 0);
  // Other contents give false: in a+(b*c) the parentheses are not marked and so are not shown.
  return EstSomme(c) || Est(c, kNatureUnaire);
}

// Null is ignored, which suits optional children. PlaceColonnes uses the value as a column offset,
// so it must be 0 or 1.
void Marque(TCalcNode* n, std::uint8_t valeur) {
  if (n != nullptr) n->parenthesesVisibles = valeur;
}

bool EstArgumentVide(const TCalcNode* n) {
  return Est(n, kNatureVariable) && n->variable == kArgumentVide;
}

bool IntegraleVide(const TCalcNode* n) {
  for (int k = 0; k < 4; ++k)
    if (!EstArgumentVide(Fils(n, k))) return false;
  return true;
}

// A name measured by the rules shared by variables and user functions, once its '~' are
// handled by the caller: one character, an index after the first, a prime and an index.
TailleNom TailleParIndice(std::string_view nom, Reel6 largeurSansPrime) {
  // With the width passed in as 3, x12 comes out 3 wide with bottom 1.5, because an index hangs
  // half a row below the line.
  if (nom.size() <= 1) return {1, 1};
  if (!EstPrime(nom[1])) return {largeurSansPrime, 1.5};
  if (nom.size() == 2) return {2, 1};
  // The index shares the column of the prime, hence the minus one: x'1 is 2 wide, not 3.
  return {static_cast<Reel6>(nom.size()) - 1, 1.5};
}

std::string SansTildes(std::string_view nom) {
  std::string s;
  for (char c : nom)
    if (c != '~') s += c;
  return s;
}

bool EstPi(std::string_view nom) {
  return nom.size() == 2 && (nom[0] == 'p' || nom[0] == 'P') && (nom[1] == 'i' || nom[1] == 'I');
}

// Sizes of the name of a function that stands before its argument(s).
TailleNom TailleNomFonction(const TCalcContext& contexte, const TCalcNode* n) {
  // User names go first because they can carry an index and reach 1.5, while vocabulary names are
  // one plain row.
  if (n->code >= kPremiereFonctionUtilisateur)
    return TailleNomFonctionUtilisateur(NomDeFonction(contexte, n->code));
  switch (n->code) {
    case kAbs:
    case kNorm:
      return {2, 1};
    case kBar:
    case kFleche:
    case kHat:
    case kArcor:
    case kArc:
      // These signs take no column beside the argument, in line with the width w1 that
      // MesureFonction1 gives them.
      return {0, 1};
    default:
      return {static_cast<Reel6>(NomDeFonction(contexte, n->code).size()), 1};
  }
}

// Works from the finished sizes of both operands, which must exist. The gaps used here are
// repeated in PlaceColonnes, so change them together. For a+b with one-cell operands the width is
// 1 + 1 + 1.2 = 3.2.
void MesureOperateur(TCalcNode* n) {
  const TCalcNode* a = Fils(n, 0);
  const TCalcNode* b = Fils(n, 1);
  const Reel6 w1 = a->largeur, t1 = a->hauteurHaut, b1 = a->hauteurBas;
  const Reel6 w2 = b->largeur, t2 = b->hauteurHaut, b2 = b->hauteurBas;
  const Reel6 haut = std::min(t1, t2), bas = std::max(b1, b2);
  switch (n->operateur) {
    case '/':
      // The parts are stacked, so each counts with its full height. For a/b with plain letters the
      // top is 0 - 1 + 0.4 = -0.6 and the bottom 1 - 0 + 0.65 = 1.65. PlaceLignes then puts the
      // parts at -0.6 to 0.4 and 0.65 to 1.65, which leaves 0.25 between them.
      n->largeur = std::max(w1, w2) + 1;
      n->hauteurHaut = t1 - b1 + 0.4;
      n->hauteurBas = b2 - t2 + 0.65;
      return;
    case '^':
      n->largeur = w1 + w2;
      // The exponent overlaps the base by half a row: for x^2 the top is 0 + 0 - 1 + 0.5 = -0.5.
      n->hauteurHaut = t1 + t2 - b2 + 0.5;
      n->hauteurBas = b1;
      return;
    case '_':
      n->largeur = w1 + w2;
      n->hauteurHaut = t1;
      // Mirror of the exponent: plain letters give 1 - 0 + 1 - 0.5 = 1.5.
      n->hauteurBas = b1 - t2 + b2 - 0.5;
      return;
    default:
      break;
  }
  Reel6 espace = 1.2;  // + - dot product and cross
  if (n->operateur == '*') espace = 0.1;
  else if (n->operateur == kCodeEt || n->operateur == kCodeOu) espace = 2.4;
  else if (EstOperateurComparaison(n->operateur)) espace = 1.4;
  n->largeur = w1 + w2 + espace;
  n->hauteurHaut = haut;
  n->hauteurBas = bas;
}

void MesureFonction1(const TCalcContext& contexte, TCalcNode* n) {
  const TCalcNode* a = Fils(n, 0);
  const Reel6 w1 = a->largeur, t1 = a->hauteurHaut, b1 = a->hauteurBas;
  switch (n->code) {
    case kSqrt:
      // The radical sign widens with the height of its argument. A plain letter needs 0.5 + 1 +
      // 0.1 = 1.6 cells.
      n->largeur = (b1 - t1) / 2 + w1 + 0.1;
      n->hauteurHaut = t1 - 0.25;
      n->hauteurBas = b1;
      return;
    case kAbs:
      // The 2 is one cell on each side of the argument, which PlaceColonnes starts one cell in.
      n->largeur = 2 + w1 + 0.1;
      n->hauteurHaut = t1 - 0.125;
      n->hauteurBas = b1 + 0.125;
      return;
    case kBar:
    case kFleche:
      n->largeur = w1;
      n->hauteurHaut = t1 - 0.125;
      n->hauteurBas = b1;
      return;
    case kHat:
    case kArcor:
    case kArc:
      n->largeur = w1;
      n->hauteurHaut = t1 - 1;
      n->hauteurBas = b1;
      return;
    default: {
      const TailleNom nom = TailleNomFonction(contexte, n);
      // Parentheses around the argument are already inside w1, because the argument itself carries
      // the flag. A one-letter user function of x is 1 + 3 + 0.1 = 4.1 wide, x having grown from 1
      // to 3.
      n->largeur = nom.largeur + w1 + 0.1;
      n->hauteurHaut = t1;
      // An indexed user name ends at 1.5, lower than a plain argument that ends at 1.
      n->hauteurBas = n->code >= kPremiereFonctionUtilisateur ? std::max(b1, nom.bas) : b1;
      return;
    }
  }
}

void MesureFonction2(const TCalcContext& contexte, TCalcNode* n) {
  const TCalcNode* a = Fils(n, 0);
  const TCalcNode* b = Fils(n, 1);
  const Reel6 w1 = a->largeur, t1 = a->hauteurHaut, b1 = a->hauteurBas;
  const Reel6 w2 = b->largeur, t2 = b->hauteurHaut, b2 = b->hauteurBas;
  switch (n->code) {
    case kRoot:
      // Child 0 is the small raised index and child 1 the radicand. PlaceColonnes uses the 1.5 as
      // half a cell before the index, half between the two, and the rest at the end.
      n->largeur = w1 + w2 + 1.5;
      n->hauteurHaut = t2 + t1 - b1 + 0.5;
      n->hauteurBas = b2;
      return;
    case kAngle:
      n->largeur = 1 + w1 + w2;
      n->hauteurHaut = std::min(t1, t2) - 1.2;
      n->hauteurBas = std::max(b1, b2);
      return;
    case kAnp:
    case kCnp:
      n->largeur = std::max(w1, w2) + 1;
      // The second argument goes on top and the first below, so t2 and b2 give the top. Plain
      // letters span -0.5 to 1.5.
      n->hauteurHaut = t2 - b2 + 0.5;
      n->hauteurBas = b1 - t1 + 0.5;
      return;
    default: {
      // The name is one line of text before the arguments are taken in.
      const TailleNom nom = TailleNomFonction(contexte, n);
      // The 3 is one cell before, one between and one after the arguments. A three-letter name
      // with one-letter arguments gives 3 + 3 + 1 + 1 = 8.
      n->largeur = nom.largeur + 3 + w1 + w2;
      n->hauteurHaut = std::min({0.0, t1, t2});
      n->hauteurBas = std::max({nom.bas, b1, b2});
      return;
    }
  }
}

void MesureFonction3(TCalcNode* n) {
  const TCalcNode* a = Fils(n, 0);
  const TCalcNode* b = Fils(n, 1);
  const TCalcNode* c = Fils(n, 2);
  if (n->code == kLim) {
    n->largeur = a->largeur + b->largeur + 2 + c->largeur;
    n->hauteurHaut = c->hauteurHaut;
    // The first two children stand below the line, so their full height is added. With plain
    // letters the bottom is 1 + 1 = 2, and PlaceLignes sets them at 0.75 to 1.75.
    n->hauteurBas = std::max(c->hauteurBas,
                             std::max(a->hauteurBas - a->hauteurHaut,
                                      b->hauteurBas - b->hauteurHaut) + 1);
    return;
  }
  // Half the width of the wider bound, at least 1. PlaceColonnes computes the same m again as the
  // column on which both bounds are centred, so the two formulas must agree.
  const Reel6 m = std::max(std::max(a->largeur, b->largeur) / 2, 1.0);
  // A bound can stick out past a short body: width 10 over a body of 1 gives m = 5 and max(8, 10)
  // = 10.
  n->largeur = std::max({m + 2 + c->largeur, a->largeur, b->largeur});
  n->hauteurHaut = b->hauteurHaut - b->hauteurBas + c->hauteurHaut - 0.25;
  n->hauteurBas = a->hauteurBas - a->hauteurHaut + c->hauteurBas + 0.25;
}

void MesureIntegrale(TCalcNode* n) {
  const TCalcNode* bas = Fils(n, 0);
  const TCalcNode* haut = Fils(n, 1);
  const TCalcNode* f = Fils(n, 2);
  const TCalcNode* v = Fils(n, 3);
  // Empty arguments measure 0, so a zero sum means that only the sign is left, and it gets a fixed
  // size.
  if (bas->largeur + haut->largeur + f->largeur + v->largeur == 0) {
    n->largeur = 1;
    n->hauteurHaut = -1;
    n->hauteurBas = 1.5;
    return;
  }
  // Each candidate carries its offset from PlaceColonnes: the 2.5 is 1.5 before the integrand plus
  // 1 before the variable, and the lower bound starts half a cell left of the upper one.
  n->largeur = std::max({f->largeur + 2.5 + v->largeur, 1.5 + haut->largeur, 1 + bas->largeur});
  n->hauteurHaut = haut->hauteurHaut - haut->hauteurBas + std::min(f->hauteurHaut, v->hauteurHaut) - 0.5;
  n->hauteurBas = bas->hauteurBas - bas->hauteurHaut + std::max(f->hauteurBas, v->hauteurBas) + 0.5;
}

void MesureDistance(TCalcNode* n) {
  const std::string_view t = n->texte;
  const std::size_t virgule = t.find(',');
  n->hauteurHaut = 0;
  if (virgule == std::string_view::npos) {
    const TailleNom taille = TailleNomVariable(t);
    n->largeur = taille.largeur;
    n->hauteurBas = taille.bas;
    return;
  }
  auto simple = [](std::string_view nom) {
    // A name stays on one row if it is one character, alone or with a prime. Any other, even an
    // empty one, is given the depth of an index.
    return nom.size() == 1 || (nom.size() == 2 && EstPrime(nom[1]));
  };
  n->largeur = static_cast<Reel6>(t.size()) - 1;
  // The comma takes no cell: A,B is 2 wide with bottom 1, while A1,B is 3 wide with bottom 1.5.
  n->hauteurBas = simple(t.substr(0, virgule)) && simple(t.substr(virgule + 1)) ? 1 : 1.5;
}

void MesureVecteurNomme(TCalcNode* n) {
  const std::string_view t = n->texte;
  const bool virgule = t.find(',') != std::string_view::npos;
  n->hauteurHaut = -0.2;  // room for the arrow
  n->largeur = static_cast<Reel6>(t.size()) - (virgule ? 1 : 0);
  // Only a single character, or two separated by a comma, stays one row deep; u1 reaches 1.5.
  n->hauteurBas = t.size() == 1 || (t.size() == 3 && t[1] == ',') ? 1 : 1.5;
}

}  // namespace

std::string_view NomDeFonction(const TCalcContext& contexte, std::uint8_t code) {
  if (code < kNombreFonctionsPredefinies) return kVocabulaire[kPremierNomFonction + code];
  // A signed k lets one test reject codes below the user range as well as above it. Such a code
  // yields an empty name.
  const int k = code - kPremiereFonctionUtilisateur;
  if (k < 0 || k >= kNombreFonctionsUtilisateur) return {};
  return contexte.nomsFonctions[static_cast<std::size_t>(k)];
}

TailleNom TailleNomVariable(std::string_view nom) {
  // Tested first, since two letters would otherwise count as a letter with its index, 2 wide and
  // 1.5 deep.
  if (EstPi(nom)) return {1, 1};
  if (!nom.empty() && static_cast<unsigned char>(nom[0]) == kCodeGuillemetOuvrant) {
    // The enclosing marks are taken off before counting; a lone opening mark leaves nothing
    // inside.
    const std::string_view dedans = nom.size() >= 2 ? nom.substr(1, nom.size() - 2) : "";
    return {static_cast<Reel6>(LongueurAffichee(dedans)), 1};
  }
  if (nom.size() <= 1 || (nom.size() == 2 && nom[0] == '~')) return {1, 1};
  // A tilde takes no cell: ~x1 is 3 - 1 = 2 wide with bottom 1.5.
  const auto tildes = static_cast<Reel6>(std::count(nom.begin(), nom.end(), '~'));
  return TailleParIndice(nom, static_cast<Reel6>(nom.size()) - tildes);
}

TailleNom TailleNomFonctionUtilisateur(std::string_view nom) {
  // Tildes go first because TailleParIndice looks at fixed positions: ~f' becomes f', 2 wide with
  // bottom 1.
  const std::string s = SansTildes(nom);
  return TailleParIndice(s, static_cast<Reel6>(s.size()));
}

// Follows the left edge of the subtree to learn whether it opens with a number. In a power only
// the base counts; a sum, a fraction or a unary sign gives false. Parentheses are looked through
// because they may not be shown, so 3*(2) still gets its cross.
bool CommenceParNombre(const TCalcNode* n) {
  if (n == nullptr) return false;
  switch (n->nature) {
    case kNatureNombre:
    case kNatureDistance:
      return true;
    case kNatureOperateur:
      if (n->operateur == '^')
        return Est(Fils(n, 0), kNatureNombre) || Est(Fils(n, 0), kNatureDistance);
      return EstProduit(n) && CommenceParNombre(Fils(n, 0));
    case kNatureParentheses:
      return CommenceParNombre(Fils(n, 0));
    default:
      return false;
  }
}

// Mirror of CommenceParNombre on the right edge, with two differences: a power gives false, as it
// ends in its exponent, and a unary node passes on to its operand, so (-2)*3 counts.
bool FinitParNombre(const TCalcNode* n) {
  if (n == nullptr) return false;
  switch (n->nature) {
    case kNatureNombre:
    case kNatureDistance:
      return true;
    case kNatureOperateur:
      return EstProduit(n) && FinitParNombre(Fils(n, 1));
    case kNatureUnaire:
    case kNatureParentheses:
      return FinitParNombre(Fils(n, 0));
    default:
      return false;
  }
}

// Flags nodes that have another factor to their right, so that in (sin x)*y the function is later
// enclosed and y is not read as part of its argument. It must run before MarqueParentheses, which
// reads the flag and turns some '*' into crosses that this pass does not recognise.
void MarqueProduits(TCalcNode* n) {
  if (n == nullptr) return;
  switch (n->nature) {
    case kNatureOperateur:
      if (n->operateur == '*') {
        if (TCalcNode* a = Fils(n, 0)) a->suiviDeProduit = 1;
        // The right factor is followed by a product only if the whole product is. In (a*b)*c the
        // inner product is flagged and hands the flag to b, while c gets none.
        if (TCalcNode* b = Fils(n, 1)) b->suiviDeProduit = n->suiviDeProduit;
      }
      MarqueProduits(Fils(n, 0));
      MarqueProduits(Fils(n, 1));
      return;
    case kNatureUnaire:
    case kNatureParentheses:
      if (TCalcNode* a = Fils(n, 0)) a->suiviDeProduit = n->suiviDeProduit;
      MarqueProduits(Fils(n, 0));
      return;
    case kNatureFonction1:
    case kNatureFonction3:
    case kNatureFonction4:
      for (int k = 0; k < NombreFils(n->nature); ++k) MarqueProduits(Fils(n, k));
      return;
    default:
      return;
  }
}

// Goes from parent to child: a node marks its children, and parenthesis nodes pass the mark on to
// their content. Run it once per tree. On a second run the '*' case would no longer match a
// product already turned into a cross, and (-2)*3 would lose its parentheses.
void MarqueParentheses(TCalcNode* n) {
  if (n == nullptr) return;
  TCalcNode* a = Fils(n, 0);
  TCalcNode* b = Fils(n, 1);
  switch (n->nature) {
    case kNatureOperateur:
      switch (n->operateur) {
        case '*':
          if (ParenthesesAutourSommeOuUnaire(a)) Marque(a, 1);
          if (ParenthesesAutourSommeOuUnaire(b)) Marque(b, 1);
          // Without a sign, 2*3 would read as 23. In (x*2)*3 the left side also ends in a number
          // and gets the cross, while 2*x stays a plain '*'.
          if (FinitParNombre(a) && CommenceParNombre(b)) n->operateur = kOperateurCroix;
          break;
        case kOperateurScalaire:
          if (Est(a, kNatureVecteurParentheses)) Marque(a, 1);
          if (Est(b, kNatureVecteurParentheses)) Marque(b, 1);
          break;
        case '/':
          // The bar already separates the parts, so (a+b)/c loses its parentheses.
          Marque(a, 0);
          Marque(b, 0);
          break;
        case '^':
        case '_': {
          bool base = false;
          if (a != nullptr) {
            switch (a->nature) {
              case kNatureOperateur:
              case kNatureUnaire:
              case kNatureParentheses:
              case kNatureFonction2:
              case kNatureFonction3:
              case kNatureFonction4:
              case kNatureSigneVecteur:
              case kNatureOperationVecteurs:
              case kNatureNombreFoisVecteur:
              case kNatureVecteurParentheses:
              case kNatureVecteurSurNombre:
                base = true;
                break;
              case kNatureFonction1:
                // These two bring their own bars, so the exponent cannot be taken for part of the
                // argument.
                base = a->code != kAbs && a->code != kNorm;
                break;
              default:
                break;
            }
            // Without the parentheses the exponent or index would seem to belong only to the last
            // piece of a compound base.
            if (base) Marque(a, 1);
          }
          const bool exposantEntreParentheses =
              Est(b, kNatureParentheses) &&
              (EstOperateur(Fils(b, 0), '^') || EstOperateur(Fils(b, 0), '_'));
          // The change of height sets an exponent or index apart, so its parentheses go, except
          // around a further power or index as in x^(a^b).
          Marque(b, exposantEntreParentheses ? 1 : 0);
          break;
        }
        case '+':
        case '-':
          // Only the right operand matters: a-(b+c) would change value without parentheses,
          // (a+b)-c would not.
          if (ParenthesesAutourSommeOuUnaire(b)) Marque(b, 1);
          break;
        default:
          break;
      }
      break;
    case kNatureFonction1:
      switch (n->code) {
        case kAbs:
        case kSqrt:
        case kNorm:
        case kBar:
        case kFleche:
        case kHat:
        case kArcor:
        case kArc:
          Marque(a, 0);
          break;
        default: {
          // This pair encloses the whole function, name included, and is separate from the pair
          // around the argument.
          if (n->suiviDeProduit) n->parenthesesVisibles = 1;
          Marque(a, 0);
          // These functions show parentheses whatever the argument. Other names go without them
          // before a variable, a number or a direct fraction node, and take them before a sum, a
          // product or another function.
          bool montre = n->code == kExp || n->code == kInt || n->code >= kPremiereFonctionUtilisateur;
          if (a != nullptr) {
            switch (a->nature) {
              case kNatureOperateur: montre = montre || a->operateur != '/'; break;
              case kNatureFonction1:
              case kNatureUnaire:
              case kNatureParentheses:
              case kNatureFonction2:
              case kNatureFonction3:
              case kNatureFonction4:
                montre = true;
                break;
              default:
                break;
            }
          }
          if (montre) Marque(a, 1);
          break;
        }
      }
      break;
    case kNatureUnaire:
      if (Est(a, kNatureParentheses)) Marque(a, 1);
      break;
    case kNatureParentheses:
      // The content carries the flag and this node ends at 0, otherwise the two cells would be
      // counted twice. In 2*(a+b) the sum receives 1 and measures 3.2 + 2 = 5.2.
      Marque(a, n->parenthesesVisibles);
      n->parenthesesVisibles = 0;
      // Doubled parentheses show one pair even if no parent asked for it: in ((x)) the inner node
      // is marked and hands the 1 to x.
      if (Est(a, kNatureParentheses) || EstCondition(a)) Marque(a, 1);
      break;
    case kNatureVecteurParentheses:
      Marque(a, n->parenthesesVisibles);
      n->parenthesesVisibles = 0;
      if (Est(a, kNatureVecteurParentheses)) Marque(a, 1);
      break;
    case kNatureFonction2:
    case kNatureFonction3:
      if (n->suiviDeProduit) n->parenthesesVisibles = 1;
      break;
    case kNatureFonction4:
      // Clears any mark set by a parent, so the bare sign keeps its fixed size.
      if (IntegraleVide(n)) {
        n->parenthesesVisibles = 0;
        return;
      }
      if (n->suiviDeProduit) n->parenthesesVisibles = 1;
      break;
    case kNatureNombreFoisVecteur:
      if (Est(a, kNatureParentheses) && EstSomme(Fils(a, 0))) Marque(a, 1);
      if (Est(b, kNatureVecteurParentheses)) Marque(b, 1);
      break;
    case kNatureVecteurSurNombre:
      Marque(a, 0);
      Marque(b, 0);
      break;
    default:
      break;
  }
  // The children come last, since a parenthesis node must already hold its parent's mark when it
  // is visited.
  for (int k = 0; k < NombreFils(n->nature); ++k) MarqueParentheses(Fils(n, k));
}

// Children are measured first because each formula uses their finished sizes. Unlike the marking
// passes it reads operands without testing them, so a node must have the children its nature calls
// for.
void MesureNoeud(const TCalcContext& contexte, TCalcNode* n) {
  if (n == nullptr) return;
  for (int k = 0; k < NombreFils(n->nature); ++k) MesureNoeud(contexte, Fils(n, k));
  const TCalcNode* a = Fils(n, 0);
  const TCalcNode* b = Fils(n, 1);
  switch (n->nature) {
    case kNatureNombre:
      n->largeur = static_cast<Reel6>(n->texte.size());
      n->hauteurHaut = 0;
      n->hauteurBas = 1;
      break;
    case kNatureVariable:
      if (n->variable == kArgumentVide) {
        // MesureIntegrale relies on this zero width to recognise an empty integral.
        n->largeur = n->hauteurHaut = n->hauteurBas = 0;
      } else {
        const TailleNom taille = TailleNomVariable(NomVariable(contexte, n->variable));
        n->largeur = taille.largeur;
        n->hauteurHaut = 0;
        n->hauteurBas = taille.bas;
      }
      break;
    case kNatureDistance:
      MesureDistance(n);
      break;
    case kNatureVecteurNomme:
      MesureVecteurNomme(n);
      break;
    case kNatureOperateur:
      MesureOperateur(n);
      break;
    case kNatureFonction1:
      MesureFonction1(contexte, n);
      break;
    case kNatureUnaire:
      n->largeur = (n->operateur == kCodeNon ? 3.5 : 1) + a->largeur;
      n->hauteurHaut = a->hauteurHaut;
      n->hauteurBas = a->hauteurBas;
      break;
    case kNatureParentheses:
    case kNatureVecteurParentheses:
      n->largeur = a->largeur;
      n->hauteurHaut = a->hauteurHaut;
      n->hauteurBas = a->hauteurBas;
      break;
    case kNatureFonction2:
      MesureFonction2(contexte, n);
      break;
    case kNatureFonction3:
      MesureFonction3(n);
      break;
    case kNatureFonction4:
      MesureIntegrale(n);
      break;
    case kNatureSigneVecteur:
      n->largeur = 1 + a->largeur;
      n->hauteurHaut = a->hauteurHaut;
      n->hauteurBas = a->hauteurBas;
      break;
    case kNatureOperationVecteurs:
      n->largeur = a->largeur + b->largeur + 1.2 + (n->operateur == kCodeProduitVectoriel ? 0.2 : 0);
      n->hauteurHaut = std::min(a->hauteurHaut, b->hauteurHaut);
      n->hauteurBas = std::max(a->hauteurBas, b->hauteurBas);
      break;
    case kNatureNombreFoisVecteur:
      n->largeur = a->largeur + b->largeur + 0.1;
      n->hauteurHaut = std::min(a->hauteurHaut, b->hauteurHaut);
      n->hauteurBas = std::max(a->hauteurBas, b->hauteurBas);
      break;
    case kNatureVecteurSurNombre:
      n->largeur = std::max(a->largeur, b->largeur) + 1;
      n->hauteurHaut = a->hauteurHaut - a->hauteurBas;
      n->hauteurBas = b->hauteurBas - b->hauteurHaut + 0.65;
      break;
    default:
      break;
  }
  // Done after the switch so that any nature grows the same way and the parent sees the enlarged
  // size. A marked x goes from 1 to 3 cells wide and spans -0.05 to 1.05.
  if (n->parenthesesVisibles) {
    n->largeur += 2;
    n->hauteurHaut -= 0.05;
    n->hauteurBas += 0.05;
  }
}

// Gives each child its parent's row, then moves those that are raised or lowered. It needs final
// sizes, because moved children are mostly aligned on the node's top or bottom edge.
void PlaceLignes(TCalcNode* n) {
  if (n == nullptr) return;
  const int nombre = NombreFils(n->nature);
  for (int k = 0; k < nombre; ++k)
    if (TCalcNode* c = Fils(n, k)) c->y = n->y;
  TCalcNode* a = Fils(n, 0);
  TCalcNode* b = Fils(n, 1);
  const Reel6 y = n->y, t = n->hauteurHaut, bas = n->hauteurBas;
  switch (n->nature) {
    case kNatureOperateur:
      if (n->operateur == '/') {
        // y + t is the top edge of the node, and taking away the child's own top makes the two
        // edges meet. The bottom edge works the same way.
        a->y = y + t - a->hauteurHaut;
        b->y = y + bas - b->hauteurBas;
      } else if (n->operateur == '^') {
        b->y = y + t - b->hauteurHaut;
      } else if (n->operateur == '_') {
        b->y = y + bas - b->hauteurBas;
      }
      break;
    case kNatureVecteurSurNombre:
      // Placed by its bottom, which lands at 0.4 below the row, where the numerator of an unmarked
      // '/' also ends.
      a->y = y - a->hauteurBas + 0.4;
      b->y = y + bas - b->hauteurBas;
      break;
    case kNatureFonction2:
      if (n->code == kRoot) {
        a->y = y + t - a->hauteurHaut;
      } else if (n->code == kAnp || n->code == kCnp) {
        a->y = y + bas - a->hauteurBas;
        b->y = y + t - b->hauteurHaut;
      }
      break;
    case kNatureFonction3:
      if (n->code == kLim) {
        // Both share one row, and subtracting the higher top keeps the taller of them from rising
        // above 0.75.
        a->y = b->y = y - std::min(a->hauteurHaut, b->hauteurHaut) + 0.75;
        break;
      }
      [[fallthrough]];
    case kNatureFonction4:
      // Shared by integrals and the other three-argument signs: child 1 is the upper bound, child
      // 0 the lower one, and the body keeps the node's row.
      b->y = y + t - b->hauteurHaut;
      a->y = y + bas - a->hauteurBas;
      break;
    default:
      break;
  }
  for (int k = 0; k < nombre; ++k) PlaceLignes(Fils(n, k));
}

// Gives each child its parent's column, then adds the offsets that the Mesure functions reserved.
// Sizes and parenthesis marks must be final.
void PlaceColonnes(const TCalcContext& contexte, TCalcNode* n) {
  if (n == nullptr) return;
  const int nombre = NombreFils(n->nature);
  for (int k = 0; k < nombre; ++k)
    if (TCalcNode* c = Fils(n, k)) c->x = n->x;
  TCalcNode* a = Fils(n, 0);
  TCalcNode* b = Fils(n, 1);
  TCalcNode* c = Fils(n, 2);
  const Reel6 x = n->x;
  // The value doubles as the one cell taken by a shown opening parenthesis.
  const Reel6 p = n->parenthesesVisibles;
  switch (n->nature) {
    case kNatureOperateur: {
      a->x = x + p;
      const Reel6 w1 = a->largeur;
      switch (n->operateur) {
        case '*': b->x = p + x + w1 + 0.1; break;
        // Both parts of a fraction start on the same column, whatever their widths.
        case '/': b->x = p + x; break;
        case '^':
        case '_': b->x = p + x + w1; break;
        case kCodeEt:
        case kCodeOu: b->x = p + x + w1 + 2.4; break;
        default:
          b->x = p + x + w1 + (EstOperateurComparaison(n->operateur) ? 1.4 : 1.2);
          break;
      }
      break;
    }
    case kNatureFonction1:
      switch (n->code) {
        case kSqrt: a->x = p + x + (n->hauteurBas - n->hauteurHaut) / 2 + 0.1; break;
        case kBar:
        case kFleche:
        case kHat:
        case kArcor:
        case kArc: a->x = p + x; break;
        case kAbs:
        case kNorm: a->x = p + x + 1; break;
        default: a->x = p + x + TailleNomFonction(contexte, n).largeur + 0.1; break;
      }
      break;
    case kNatureUnaire:
      if (n->operateur == '+' || n->operateur == '-') a->x = x + 1;
      else if (n->operateur == kCodeNon) a->x = x + 3.5;
      else a->x = x;
      break;
    case kNatureFonction2:
      switch (n->code) {
        case kRoot:
          a->x = x + p + 0.5;
          b->x = x + a->largeur + p + 1;
          break;
        case kAngle:
          a->x = x + p;
          b->x = a->x + a->largeur + 1;
          break;
        case kAnp:
        case kCnp:
          a->x = b->x = x + p + 1;
          break;
        default:
          a->x = x + TailleNomFonction(contexte, n).largeur + p + 1;
          b->x = a->x + a->largeur + 1;
          break;
      }
      break;
    case kNatureFonction3:
      if (n->code == kLim) {
        a->x = x + p;
        b->x = x + a->largeur + 1.5 + p;
        c->x = x + a->largeur + b->largeur + 2 + p;
      } else {
        const Reel6 m = std::max(std::max(a->largeur, b->largeur) / 2, 1.0);
        // Bounds of widths 4 and 2 give m = 2, so they start at 0 and 1, and the body at 4.
        a->x = p + x + m - a->largeur / 2;
        b->x = p + x + m - b->largeur / 2;
        c->x = p + x + 2 + m;
      }
      break;
    case kNatureFonction4:
      b->x = x + 1.5 + p;
      a->x = x + 1 + p;
      c->x = x + 1.5 + p;
      Fils(n, 3)->x = c->x + c->largeur + 1;
      break;
    case kNatureSigneVecteur:
      a->x = x + 1;
      break;
    case kNatureOperationVecteurs:
      a->x = x + p;
      b->x = p + x + a->largeur + 1.2 + (n->operateur == kCodeProduitVectoriel ? 0.2 : 0);
      break;
    case kNatureNombreFoisVecteur:
      a->x = x + p;
      b->x = p + x + a->largeur + 0.1;
      break;
    case kNatureVecteurSurNombre:
      a->x = b->x = x + p;
      break;
    default:
      break;
  }
  for (int k = 0; k < nombre; ++k) PlaceColonnes(contexte, Fils(n, k));
}

// Meant for a freshly built tree, since the marks and crosses stay in the nodes. Callers that need
// only the extent can stop here.
void MesureTailles(TCalcContext& contexte) {
  TCalcNode* racine = contexte.racine.get();
  if (racine == nullptr) return;
  MarqueProduits(racine);
  MarqueParentheses(racine);
  racine->hauteurHaut = racine->hauteurBas = racine->largeur = 0;
  MesureNoeud(contexte, racine);
}

// Without a root it does nothing. The sizes must come before the root's place is handed down.
void MesureArbre(TCalcContext& contexte, Reel6 colonne) {
  TCalcNode* racine = contexte.racine.get();
  if (racine == nullptr) return;
  MesureTailles(contexte);
  racine->y = 0;
  racine->x = colonne;
  PlaceLignes(racine);
  PlaceColonnes(contexte, racine);
}

}  // namespace scribano
