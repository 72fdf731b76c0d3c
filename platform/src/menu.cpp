/*
 * Keeps menus as plain data in one table, from handle to a list of items, and tells the current
 * backend when items change or a menu goes. Callers hold handles; each operation looks its menu up
 * again, and most that take an item resolve it through Locate, by position or by command id down
 * into popups. A popup item stores the handle of another menu in the same table, so menus nest by
 * reference. Nothing here draws: TrackPopupMenu asks the backend for a choice and posts it to the
 * owner as WM_COMMAND.
 */
#include "platform/menu.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core_state.h"
#include "platform/backend.h"
#include "platform/window.h"

namespace platform {
namespace {

// Bits an item may keep; MakeItem drops the rest, such as MF_BYPOSITION, which says how to look an
// item up and not what it is.
constexpr unsigned kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR |
                                MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP;

struct Item {
  unsigned flags = 0;  // state bits only
  unsigned id = 0;
  Hmenu popup;
  std::string caption;
};

struct Menu {
  bool bar = false;
  std::vector<Item> items;
};

struct MenuTable {
  std::map<std::uint32_t, Menu> menus;
  // Counts up from 1 and is not wound back by a destroy, so an old handle does not come to name a
  // new menu until ResetMenus.
  std::uint32_t next = 1;
};

MenuTable& Table() {
  static MenuTable table;
  return table;
}

Menu* Find(Hmenu h) {
  auto it = Table().menus.find(h.value);
  return it == Table().menus.end() ? nullptr : &it->second;
}

Hmenu Create(bool bar) {
  auto& t = Table();
  Hmenu h(t.next++);
  t.menus[h.value].bar = bar;
  return h;
}

struct Location {
  Hmenu menu;
  std::size_t index = 0;
};

// Finds an item by position in menu, or by command id in menu and then its popups.
std::optional<Location> Locate(Hmenu menu, unsigned item, unsigned flags, int depth = 0) {
  Menu* m = Find(menu);
  // Popups can refer back to a menu above them; the depth limit ends such a loop.
  if (!m || depth > 16) return std::nullopt;
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return std::nullopt;
    return Location{menu, item};
  }
  // Looks through the whole level before going into a popup, so a direct item wins over the same
  // id in a popup listed earlier. Popups and separators do not match by id.
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const Item& it = m->items[i];
    if (!(it.flags & (MF_POPUP | MF_SEPARATOR)) && it.id == item) return Location{menu, i};
  }
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    Menu* again = Find(menu);  // the table may not move, but stay safe against reentry
    if (!again || i >= again->items.size()) break;
    if (again->items[i].flags & MF_POPUP) {
      if (auto found = Locate(again->items[i].popup, item, flags & ~MF_BYPOSITION, depth + 1)) return found;
    }
  }
  return std::nullopt;
}

// The pointer is good until the menu's items change or the menu goes.
Item* At(const Location& loc) {
  Menu* m = Find(loc.menu);
  return m && loc.index < m->items.size() ? &m->items[loc.index] : nullptr;
}

Item MakeItem(unsigned flags, unsigned idOrPopup, std::string_view caption) {
  Item it;
  it.flags = flags & kStateBits;
  if (flags & MF_POPUP) {
    it.popup = Hmenu(idOrPopup);
  } else if (!(flags & MF_SEPARATOR)) {
    it.id = idOrPopup;
  }
  if (!(flags & MF_SEPARATOR)) it.caption = std::string(caption);
  return it;
}

bool ValidPopup(unsigned flags, unsigned idOrPopup) { return !(flags & MF_POPUP) || Find(Hmenu(idOrPopup)); }

void Changed(Hmenu h) { CurrentBackend().MenuChanged(h); }

void Destroy(Hmenu h, int depth) {
  Menu* m = Find(h);
  if (!m || depth > 16) return;
  // Handles are copied out because erasing frees m and its items. The menu goes before its popups,
  // so one that refers back to it finds nothing and stops.
  std::vector<Hmenu> popups;
  for (const Item& it : m->items)
    if (it.flags & MF_POPUP) popups.push_back(it.popup);
  Table().menus.erase(h.value);
  CurrentBackend().MenuDestroyed(h);
  for (Hmenu p : popups) Destroy(p, depth + 1);
}

}  // namespace

namespace detail {
void ResetMenus() {
  Table().menus.clear();
  Table().next = 1;
}
}  // namespace detail

Hmenu CreateMenu() { return Create(true); }
Hmenu CreatePopupMenu() { return Create(false); }

bool DestroyMenu(Hmenu menu) {
  if (!Find(menu)) return false;
  Destroy(menu, 0);
  return true;
}

bool IsMenu(Hmenu menu) { return Find(menu) != nullptr; }

bool AppendMenu(Hmenu menu, unsigned flags, unsigned idOrPopup, std::string_view caption) {
  Menu* m = Find(menu);
  if (!m || !ValidPopup(flags, idOrPopup) || (flags & MF_POPUP && idOrPopup == menu.value)) return false;
  m->items.push_back(MakeItem(flags, idOrPopup, caption));
  Changed(menu);
  return true;
}

bool AppendMenu(Hmenu menu, unsigned flags, Hmenu popup, std::string_view caption) {
  return AppendMenu(menu, flags | MF_POPUP, popup.value, caption);
}

bool InsertMenu(Hmenu menu, unsigned position, unsigned flags, unsigned idOrPopup, std::string_view caption) {
  if (!Find(menu) || !ValidPopup(flags, idOrPopup)) return false;
  // By position, an index past the end is cut to the end: 9 in a menu of 3 items appends. By
  // command, the new item goes before the one found, in whichever popup holds it.
  Location where{menu, 0};
  if (flags & MF_BYPOSITION) {
    where.index = std::min<std::size_t>(position, Find(menu)->items.size());
  } else {
    auto found = Locate(menu, position, MF_BYCOMMAND);
    if (!found) return false;
    where = *found;
  }
  Menu* m = Find(where.menu);
  m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(where.index), MakeItem(flags, idOrPopup, caption));
  Changed(where.menu);
  return true;
}

bool ModifyMenu(Hmenu menu, unsigned position, unsigned flags, unsigned idOrPopup, std::string_view caption) {
  auto loc = Locate(menu, position, flags);
  // The whole item is replaced, so a check or gray mark is lost unless flags carries it again.
  if (!loc || !ValidPopup(flags, idOrPopup)) return false;
  *At(*loc) = MakeItem(flags & ~MF_BYPOSITION, idOrPopup, caption);
  Changed(loc->menu);
  return true;
}

bool RemoveMenu(Hmenu menu, unsigned position, unsigned flags) {
  auto loc = Locate(menu, position, flags);
  if (!loc) return false;
  // A popup on the item lives on and can be attached again; DeleteMenu is the one that destroys
  // it.
  Menu* m = Find(loc->menu);
  m->items.erase(m->items.begin() + static_cast<std::ptrdiff_t>(loc->index));
  Changed(loc->menu);
  return true;
}

bool DeleteMenu(Hmenu menu, unsigned position, unsigned flags) {
  auto loc = Locate(menu, position, flags);
  if (!loc) return false;
  // Copied first, since RemoveMenu erases the item that At points to.
  Item item = *At(*loc);
  RemoveMenu(loc->menu, static_cast<unsigned>(loc->index), MF_BYPOSITION);
  if (item.flags & MF_POPUP) DestroyMenu(item.popup);
  return true;
}

int GetMenuItemCount(Hmenu menu) {
  Menu* m = Find(menu);
  return m ? static_cast<int>(m->items.size()) : kNoMenuItem;
}

int GetMenuItemID(Hmenu menu, int position) {
  if (position < 0) return kNoMenuItem;
  Item* it = At(Location{menu, static_cast<std::size_t>(position)});
  if (!it || (it->flags & MF_POPUP)) return kNoMenuItem;
  return static_cast<int>(it->id);
}

Hmenu GetSubMenu(Hmenu menu, int position) {
  if (position < 0) return Hmenu();
  Item* it = At(Location{menu, static_cast<std::size_t>(position)});
  return it && (it->flags & MF_POPUP) ? it->popup : Hmenu();
}

std::string GetMenuString(Hmenu menu, unsigned item, unsigned flags) {
  auto loc = Locate(menu, item, flags);
  return loc ? At(*loc)->caption : std::string();
}

int GetMenuString(Hmenu menu, unsigned item, char* buffer, int max, unsigned flags) {
  if (!buffer || max <= 0) return 0;
  std::string s = GetMenuString(menu, item, flags);
  // One byte is kept for the terminator: max 5 cuts "Open file" to "Open" and returns 4.
  std::size_t n = std::min(s.size(), static_cast<std::size_t>(max - 1));
  s.copy(buffer, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int GetMenuState(Hmenu menu, unsigned item, unsigned flags) {
  auto loc = Locate(menu, item, flags);
  if (!loc) return kNoMenuItem;
  const Item* it = At(*loc);
  if (!(it->flags & MF_POPUP)) return static_cast<int>(it->flags);
  int count = std::max(0, GetMenuItemCount(it->popup));
  // A popup packs its item count, capped at 255, above the low flag byte: 3 items give 0x300 plus
  // the flags.
  return (std::min(count, 0xFF) << 8) | static_cast<int>(it->flags & 0xFF);
}

int CheckMenuItem(Hmenu menu, unsigned item, unsigned flags) {
  auto loc = Locate(menu, item, flags);
  if (!loc) return kNoMenuItem;
  Item* it = At(*loc);
  int old = static_cast<int>(it->flags & MF_CHECKED);
  // flags carries both the lookup mode and the new mark; without MF_CHECKED the mark is cleared.
  it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  Changed(loc->menu);
  return old;
}

int EnableMenuItem(Hmenu menu, unsigned item, unsigned flags) {
  auto loc = Locate(menu, item, flags);
  if (!loc) return kNoMenuItem;
  Item* it = At(*loc);
  int old = static_cast<int>(it->flags & (MF_GRAYED | MF_DISABLED));
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  Changed(loc->menu);
  return old;
}

int FindMenuItem(Hmenu menu, std::string_view caption) {
  Menu* m = Find(menu);
  if (!m) return kNoMenuItem;
  for (std::size_t i = 0; i < m->items.size(); ++i)
    if (!(m->items[i].flags & MF_SEPARATOR) && m->items[i].caption == caption) return static_cast<int>(i);
  return kNoMenuItem;
}

bool SetMenu(Hwnd window, Hmenu menu) {
  detail::WindowRecord* w = detail::FindWindow(window);
  // An empty handle is allowed and takes the menu off the window.
  if (!w || (menu && !Find(menu))) return false;
  w->menu = menu;
  CurrentBackend().WindowMenuChanged(window);
  return true;
}

Hmenu GetMenu(Hwnd window) {
  detail::WindowRecord* w = detail::FindWindow(window);
  return w ? w->menu : Hmenu();
}

void DrawMenuBar(Hwnd window) {
  if (detail::FindWindow(window)) CurrentBackend().WindowMenuChanged(window);
}

bool TrackPopupMenu(Hmenu menu, unsigned flags, int x, int y, Hwnd owner) {
  if (!Find(menu) || !IsWindow(owner)) return false;
  unsigned id = CurrentBackend().ShowPopupMenu(menu, flags, Point{x, y}, owner);
  // 0 means nothing was chosen. A choice is posted, so the owner handles it when the queue is next
  // dispatched, not inside this call.
  if (id == 0) return false;
  PostMessage(owner, WM_COMMAND, static_cast<Wparam>(id), 0);
  return true;
}

}  // namespace platform
