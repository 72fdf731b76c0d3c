#pragma once

// SCRIBANO, the text and formula library: its exports.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

#define SCRIBANO_API __attribute__((visibility("default")))

namespace scribano {

// The library's version text, "3.00"; the program requires exact equality.
SCRIBANO_API std::string NUMERODEVERSION();

// ---- Font and colour state --------------------------------------------------------------
// One state for every caller. Sizes 0-4, types 0-8 (8 the Symbol font), colour indexes 0-15.

// The character cell of the current size, in pixels.
SCRIBANO_API std::uint8_t LARG();
SCRIBANO_API std::uint8_t HAUT();
SCRIBANO_API std::uint8_t COULEURTEXTE();
SCRIBANO_API std::uint8_t GETTEXTECOUL(platform::Hdc dc);
// Stores the index and sets the context's text colour from the colour table.
SCRIBANO_API void SETTEXTECOUL(platform::Hdc dc, std::uint8_t couleur);
// One saved copy of the font and its cell; a second SAUVEFONT overwrites the first.
SCRIBANO_API void SAUVEFONT();
SCRIBANO_API void RECUPEREFONT();
// Set the font, then create it, select it into dc and delete what it replaced.
SCRIBANO_API void SELECTFONTTAILLEETTYPE(platform::Hdc dc, std::uint8_t taille, std::uint8_t type);
SCRIBANO_API void SELECTFONTTYPE(platform::Hdc dc, std::uint8_t type);
SCRIBANO_API void SELECTFONTTAILLE(platform::Hdc dc, std::uint8_t taille);
// Set the font description only; no device context is touched.
SCRIBANO_API void SETFONTTAILLEETTYPE(std::uint8_t taille, std::uint8_t type);
SCRIBANO_API void SETFONTTYPE(std::uint8_t type);
SCRIBANO_API void SETFONTTAILLE(std::uint8_t taille);
SCRIBANO_API std::uint8_t GETFONTTAILLE();
// The type read back from the style flags; a Symbol font reads back as its flags' type.
SCRIBANO_API std::uint8_t GETFONTTYPE();

// ---- Styled texts and shapes ------------------------------------------------------------
// Texts are Windows-1252, at most 255 characters (longer ones are cut). "~c" draws c in the
// Symbol font; the STYLE exports also read "$" codes (colours, types, "$<" size 1, "$N"
// normal, "$$" new line). Names ending in G and the shapes take pixels; the others take
// character cells (column x LARG, row x HAUT). Each character takes one cell.

SCRIBANO_API void EMESSG(platform::Hdc dc, std::string_view texte, double x, double y);
SCRIBANO_API void EMESS(platform::Hdc dc, std::string_view texte, double colonne, double ligne);
// The library's size, type and colour are as they were afterwards.
SCRIBANO_API void EMESSGSTYLE(platform::Hdc dc, std::string_view texte, double x, double y,
                              std::uint8_t couleur, std::uint8_t type);
SCRIBANO_API void EMESSSTYLE(platform::Hdc dc, std::string_view texte, double colonne,
                             double ligne, std::uint8_t couleur, std::uint8_t type);
// Fills the rectangle with the background colour and centres the styled text in it.
SCRIBANO_API void EMESSSTYLEPAVE(platform::Hdc dc, std::string_view texte, double x1, double y1,
                                 double x2, double y2, std::uint8_t couleurTexte,
                                 std::uint8_t couleurFond, std::uint8_t type);
SCRIBANO_API void DESSINERECTANGLE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                                   std::uint8_t epaisseur, std::uint8_t couleur);
// Corners rounded by a 16 by 16 ellipse.
SCRIBANO_API void DESSINEROUNDRECTANGLE(platform::Hdc dc, double x1, double y1, double x2,
                                        double y2, std::uint8_t epaisseur, std::uint8_t couleur);
SCRIBANO_API void DESSINESEGMENT(platform::Hdc dc, double x1, double y1, double x2, double y2,
                                 std::uint8_t epaisseur, std::uint8_t couleur);
// Filled without outline.
SCRIBANO_API void DESSINEPAVE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                              std::uint8_t couleur);
SCRIBANO_API void DESSINEROUNDPAVE(platform::Hdc dc, double x1, double y1, double x2, double y2,
                                   std::uint8_t couleur);
// EMESS of the text in a frame half a cell wider all round, as long as the stored text.
SCRIBANO_API void ENCADRECHAINE(platform::Hdc dc, std::string_view texte, double colonne,
                                double ligne, std::uint8_t couleur);
// A curly brace from row to row + hauteur (cells).
SCRIBANO_API void ACCOLADE(platform::Hdc dc, double colonne, double ligne, double hauteur,
                           std::uint8_t couleur);

// ---- Calculation trees -------------------------------------------------------------------

// One node of a calculation tree; its layout is known inside the library only.
struct TCalcNode;
struct TCalcNodeDeleter {
  SCRIBANO_API void operator()(TCalcNode* node) const;
};
// A node owns its children; the root is owned by its context.
using TCalcNodePtr = std::unique_ptr<TCalcNode, TCalcNodeDeleter>;

inline constexpr int kNombreVariables = 32;
inline constexpr int kNombreFonctionsUtilisateur = 25;
// Function indexes of the user functions: 29..53, coded as the bytes 157..181.
inline constexpr int kPremiereFonctionUtilisateur = 29;

// One expression and what was parsed from it. The caller allocates it, fills texte (a
// Windows-1252 text of at most 255 characters) and hands it to LIBEREEXT at the end.
struct TCalcContext {
  std::string texte;
  TCalcNodePtr racine;
  std::array<std::string, kNombreVariables> nomsVariables;
  std::array<double, kNombreVariables> valeursVariables{};
  std::array<std::string, kNombreFonctionsUtilisateur> nomsFonctions;
  std::int16_t erreur = 0;
};

// Result codes of ARBREDECALCULEXT in erreur (0: the text parsed).
inline constexpr std::int16_t kErreurParentheses = 1;        // parentheses do not balance
inline constexpr std::int16_t kErreurExpressionVide = 2;
inline constexpr std::int16_t kErreurNombreTropLong = 3;     // more than 15 characters
inline constexpr std::int16_t kErreurDeuxPoints = 4;         // more than one decimal point
inline constexpr std::int16_t kErreurParentheseFonction = 6; // no '(' after a function name
inline constexpr std::int16_t kErreurMuSansCondition = 7;
inline constexpr std::int16_t kErreurVirgule = 8;
inline constexpr std::int16_t kErreurLimiteVide = 9;          // lim with an empty second argument
inline constexpr std::int16_t kErreurFinFonction = 10;        // ')' missing after the arguments
inline constexpr std::int16_t kErreurFinParenthese = 11;      // ')' missing
inline constexpr std::int16_t kErreurTexteTropLong = 12;      // the coded text passes 255 bytes
inline constexpr std::int16_t kErreurPileSaturee = 13;        // more than 50 pending operands
inline constexpr std::int16_t kErreurEnchainement = 14;       // '*' or '/' after '/', a^b^c
inline constexpr std::int16_t kErreurCaracteresEnTrop = 17;
inline constexpr std::int16_t kErreurEtOuSansCondition = 28;
inline constexpr std::int16_t kErreurNonOuPuissance = 29;
inline constexpr std::int16_t kErreurArgumentCondition = 30;
inline constexpr std::int16_t kErreurArgumentsCondition = 31;  // min, max, anp, cnp, root
inline constexpr std::int16_t kErreurTroisiemeCondition = 33;  // sigma, prod, lim
inline constexpr std::int16_t kErreurIntegraleCondition = 34;
inline constexpr std::int16_t kErreurNonInfixe = 35;           // 'non' after a complete operand
inline constexpr std::int16_t kErreurVecteurSansParenthese = 57;
inline constexpr std::int16_t kErreurOperande = 121;           // cannot start an operand
inline constexpr std::int16_t kErreurVecteurAuLieuNombre = -1;
inline constexpr std::int16_t kErreurPuissanceVecteur = -2;
inline constexpr std::int16_t kErreurProduitVecteurs = -3;
inline constexpr std::int16_t kErreurMelangeVecteurs = -4;

// Parses contexte.texte: fills the variable and function tables, erreur and, on success,
// racine. A tree left from an earlier parse is freed first.
SCRIBANO_API void ARBREDECALCULEXT(TCalcContext& contexte);
// Frees the tree and the context itself.
SCRIBANO_API void LIBEREEXT(std::unique_ptr<TCalcContext> contexte);
// ok: the text parses; affichable: it fails for no other reason than a vector where a number
// is needed (such a text can still be drawn).
SCRIBANO_API void CHECKSYNTAX(std::string_view texte, std::uint8_t& ok, std::uint8_t& affichable);
SCRIBANO_API bool SYNTAX(std::string_view texte);

// Parses and evaluates the text (pi for "pi", 0 for every other variable). valeur and calculOk
// are left alone when the text does not parse.
SCRIBANO_API void EVALUATE(std::string_view texte, double& valeur, std::uint8_t& syntaxeOk,
                           std::uint8_t& calculOk);

// ---- Measurement of formulas and mixed texts ---------------------------------------------
// A mixed text: lines separated by CR, formulas between two backslashes, styled text
// between them. Extents use the current cell (LARG, HAUT): haut and bas are the top and
// bottom edges relative to the first line's top, largeur the width. ok is false when the
// (last) formula does not parse; such a formula counts as its stored characters.

SCRIBANO_API void ENCOMBREMENTG(std::string_view formule, std::int16_t& haut, std::int16_t& bas,
                                std::int16_t& largeur, std::uint8_t& ok);
// In lines and cells: the pixel answer divided by HAUT and LARG.
SCRIBANO_API void ENCOMBREMENT(std::string_view formule, double& haut, double& bas,
                               double& largeur, std::uint8_t& ok);
SCRIBANO_API void ENCOMBREMENTEXPG(std::string_view texte, std::int16_t& haut, std::int16_t& bas,
                                   std::int16_t& largeur, std::uint8_t& ok);
SCRIBANO_API void ENCOMBREMENTEXP(std::string_view texte, double& haut, double& bas,
                                  double& largeur, std::uint8_t& ok);

// ---- Drawing of mixed texts -------------------------------------------------------------
// Column and row in cells of the current size; the plain text is drawn in the library's
// current size, type and colour, the formulas in the given ones. A formula that does not
// parse is drawn as plain text up to its first ';'. A backslash without a partner is
// dropped. The library's font and colour are as they were afterwards, but when the text ends
// with a formula the cell (LARG, HAUT) is that of the formula's size.

SCRIBANO_API void EXPFORMTAILLETYPCOL(platform::Hdc dc, std::string_view texte, double colonne,
                                      double ligne, std::uint8_t taille, std::uint8_t type,
                                      std::uint8_t couleur);
// Formulas in size 0.
SCRIBANO_API void EXPFORMTYPCOL(platform::Hdc dc, std::string_view texte, double colonne,
                                double ligne, std::uint8_t type, std::uint8_t couleur);
// Formulas in size 0 and the current colour.
SCRIBANO_API void EXPFORMSTYLE(platform::Hdc dc, std::string_view texte, double colonne,
                               double ligne, std::uint8_t type);
// Formulas in size 0, type 0 and the current colour.
SCRIBANO_API void EXPFORM(platform::Hdc dc, std::string_view texte, double colonne, double ligne);
// Text and formulas in size 0 with their own colours and types. Afterwards the library holds
// size 0, the text type and the text colour.
SCRIBANO_API void EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(platform::Hdc dc, std::string_view texte,
                                                  double colonne, double ligne,
                                                  std::uint8_t couleurFormule,
                                                  std::uint8_t couleurTexte,
                                                  std::uint8_t typeFormule,
                                                  std::uint8_t typeTexte);
// EXPFORM framed, on a filled pane, or both; half a cell around the measured text.
SCRIBANO_API void EXPFORMCADRE(platform::Hdc dc, std::string_view texte, double colonne,
                               double ligne, std::uint8_t couleur);
SCRIBANO_API void EXPFORMPAVE(platform::Hdc dc, std::string_view texte, double colonne,
                              double ligne, std::uint8_t couleur);
SCRIBANO_API void EXPFORMCADREPAVE(platform::Hdc dc, std::string_view texte, double colonne,
                                   double ligne, std::uint8_t couleurCadre,
                                   std::uint8_t couleurFond);
SCRIBANO_API void EXPFORMROUNDCADRE(platform::Hdc dc, std::string_view texte, double colonne,
                                    double ligne, std::uint8_t couleur);
SCRIBANO_API void EXPFORMROUNDPAVE(platform::Hdc dc, std::string_view texte, double colonne,
                                   double ligne, std::uint8_t couleur);
SCRIBANO_API void EXPFORMROUNDCADREPAVE(platform::Hdc dc, std::string_view texte, double colonne,
                                        double ligne, std::uint8_t couleurCadre,
                                        std::uint8_t couleurFond);

}  // namespace scribano
