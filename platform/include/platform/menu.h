#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Menu item flags, with the standard Windows numbers.
constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_UNCHECKED = 0x0000;
constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_POPUP = 0x0010;
constexpr unsigned MF_MENUBARBREAK = 0x0020;
constexpr unsigned MF_MENUBREAK = 0x0040;
constexpr unsigned MF_HELP = 0x4000;
constexpr unsigned MF_BYPOSITION = 0x0400;
constexpr unsigned MF_SEPARATOR = 0x0800;

// Result of the query functions when the item does not exist.
constexpr int kNoMenuItem = -1;

// An in-memory menu model: a bar (CreateMenu) or a popup (CreatePopupMenu) holds items, each a
// command (caption, id), a popup (caption, sub-menu) or a separator. Captions are Windows-1252
// and keep their '&'. Positions count from 0. MF_BYCOMMAND finds an item by id in the menu or,
// failing that, in its popups, depth first. The Qt backend mirrors these models to real menus.
PLATFORM_API Hmenu CreateMenu();
PLATFORM_API Hmenu CreatePopupMenu();
// Destroys a menu and its popups; false for an unknown handle.
PLATFORM_API bool DestroyMenu(Hmenu menu);
PLATFORM_API bool IsMenu(Hmenu menu);

// idOrPopup: the command id, or for MF_POPUP the value of the sub-menu's handle.
PLATFORM_API bool AppendMenu(Hmenu menu, unsigned flags, unsigned idOrPopup, std::string_view caption);
PLATFORM_API bool AppendMenu(Hmenu menu, unsigned flags, Hmenu popup, std::string_view caption);
// Inserts before the item at position (MF_BYPOSITION; a position past the end appends) or before
// the item with that command id (MF_BYCOMMAND).
PLATFORM_API bool InsertMenu(Hmenu menu, unsigned position, unsigned flags, unsigned idOrPopup,
                             std::string_view caption);
// Replaces the item (its caption, flags and id or popup).
PLATFORM_API bool ModifyMenu(Hmenu menu, unsigned position, unsigned flags, unsigned idOrPopup,
                             std::string_view caption);
// RemoveMenu takes the item out and keeps its popup alive; DeleteMenu also destroys the popup.
PLATFORM_API bool RemoveMenu(Hmenu menu, unsigned position, unsigned flags);
PLATFORM_API bool DeleteMenu(Hmenu menu, unsigned position, unsigned flags);

// kNoMenuItem for an unknown menu.
PLATFORM_API int GetMenuItemCount(Hmenu menu);
// The command id at a position; kNoMenuItem for a popup or a missing item, 0 for a separator.
PLATFORM_API int GetMenuItemID(Hmenu menu, int position);
// The popup at a position; the null handle when the item is not a popup.
PLATFORM_API Hmenu GetSubMenu(Hmenu menu, int position);
// The caption of an item; empty when it has none or does not exist.
PLATFORM_API std::string GetMenuString(Hmenu menu, unsigned item, unsigned flags);
// Copies at most max - 1 characters, zero-ended; returns the number copied.
PLATFORM_API int GetMenuString(Hmenu menu, unsigned item, char* buffer, int max, unsigned flags);
// The item's MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR bits (for a popup the
// high byte holds its item count); kNoMenuItem when the item does not exist.
PLATFORM_API int GetMenuState(Hmenu menu, unsigned item, unsigned flags);
// check: MF_CHECKED or MF_UNCHECKED; returns the previous state or kNoMenuItem.
PLATFORM_API int CheckMenuItem(Hmenu menu, unsigned item, unsigned flags);
// enable: MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the previous state or kNoMenuItem.
PLATFORM_API int EnableMenuItem(Hmenu menu, unsigned item, unsigned flags);
// The position of the first item whose caption equals caption exactly ('&' included), or
// kNoMenuItem.
PLATFORM_API int FindMenuItem(Hmenu menu, std::string_view caption);

// The menu bar of a window (shown by the Qt backend in the window's top-level QMainWindow when
// there is one, see platform/qt_backend.h).
PLATFORM_API bool SetMenu(Hwnd window, Hmenu menu);
PLATFORM_API Hmenu GetMenu(Hwnd window);
// The bar changed: the Qt backend refreshes its mirror (it also does so on any model change).
PLATFORM_API void DrawMenuBar(Hwnd window);

// Shows a popup menu at a screen point; the chosen command reaches owner as a posted
// WM_COMMAND (wParam the id, lParam 0). Returns false when nothing was chosen.
// Headless: the choice comes from the test's script (platform/headless.h).
PLATFORM_API bool TrackPopupMenu(Hmenu menu, unsigned flags, int x, int y, Hwnd owner);

}  // namespace platform
