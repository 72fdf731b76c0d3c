#pragma once

// The layout of a calculation tree on the character grid: sizes in cells and text lines,
// the parentheses that are really shown, the multiplication crosses, rows and columns.
#include <string_view>

#include "calc_tree.h"

namespace scribano {

// Operator byte of a product shown with a multiplication cross.
inline constexpr unsigned char kOperateurCroix = 0xD7;

// Width and bottom of a name on the grid (its top is 0).
struct TailleNom {
  Reel6 largeur = 0;
  Reel6 bas = 1;
};

// A variable's name as held in the table (guillemets coded 0xF9, 0xFA).
TailleNom TailleNomVariable(std::string_view nom);
// A user function's name.
TailleNom TailleNomFonctionUtilisateur(std::string_view nom);
// The name of a function as it is written on the grid (vocabulary or user table).
std::string_view NomDeFonction(const TCalcContext& contexte, std::uint8_t code);

bool CommenceParNombre(const TCalcNode* n);
bool FinitParNombre(const TCalcNode* n);

// The passes, each over the subtree of n.
void MarqueProduits(TCalcNode* n);
void MarqueParentheses(TCalcNode* n);
void MesureNoeud(const TCalcContext& contexte, TCalcNode* n);
void PlaceLignes(TCalcNode* n);
void PlaceColonnes(const TCalcContext& contexte, TCalcNode* n);

// Lays out the tree under racine (which must exist): the root's row is 0 and its column the
// given one.
void MesureArbre(TCalcContext& contexte, Reel6 colonne);
// The first four steps only: flags and sizes, no places.
void MesureTailles(TCalcContext& contexte);

}  // namespace scribano
