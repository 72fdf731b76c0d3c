#pragma once

// The tree of the figure menu and the option numbers by which figure texts name its items:
// "2-1-1-1" is the first item of the first popup of the first popup of the top-level popup
// 2 ("&Créer"). Command ids 1..255 are the menu's items, 211..240 its popups; the other ids
// (0, 161, 167, 201, 241..255) are neither and act as popups without members.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

inline constexpr std::uint16_t kSeparateurMenu = 0;
inline constexpr std::uint16_t kPremierPopupMenu = 211;
inline constexpr std::uint16_t kDernierPopupMenu = 240;
inline constexpr std::uint16_t kPopupCreer = 212;
inline constexpr std::uint16_t kPopupDivers = 215;

// Option numbers are at most this long.
inline constexpr std::size_t kLongueurOptionMax = 10;

// The top-level popups in menu-bar order.
std::span<const std::uint16_t> PopupsPrincipaux();
// The items of a popup in order, kSeparateurMenu for a separator; empty for any other id.
std::span<const std::uint16_t> ArticlesPopup(std::uint16_t id);
bool EstPopupMenu(std::uint16_t id);
// An item of the menu that a user can choose.
bool EstCommandeMenu(std::uint16_t id);

// The option number of the id; empty when the id has no place in the menu.
std::string CheminOptionMenu(std::uint16_t id);
// The first id 1..255 whose option number is exactly the text; 0 when none.
std::uint16_t OptionDeChemin(std::string_view chemin);
// A command's members are itself; a popup's every command below it, at any depth.
void MembresOption(std::uint16_t id, TEnsemble& membres);
// The popups that hold at least one allowed command.
void PopupsVisibles(const TEnsemble& permises, TEnsemble& visibles);

// Every id with an option number, in menu order (128, numbered "4-18", after 131 "4-1").
void ListeOrdonneeOptions(std::uint16_t& nombre, std::array<std::uint16_t, 256>& ids);

// The ids of the items that are not allowed, in menu order; a popup none of whose members
// is allowed stands alone for its whole subtree.
void ListeOptionsInterdites(const TEnsemble& autorisees, std::uint8_t& nombre, std::array<std::uint16_t, 250>& ids);

// The item of the option number with all its members out of (or into) the set. An unknown
// number sets the error 627 and leaves the set; the error is written only on failure.
void RetireOption(std::string_view chemin, TEnsemble& options, std::uint16_t& erreur);
void AjouteOption(std::string_view chemin, TEnsemble& options, std::uint16_t& erreur);

}  // namespace trigonel
