/*
 * Copies menus of the platform's own model into Qt menu bars and menus, and sends choices back as
 * WM_COMMAND messages. Copying goes one way and is not incremental: a changed model shows only
 * after a rebuild, which empties the bar and adds the items again, with AddItem and FillMenu
 * calling each other for nested popups. A shared list remembers which bar shows which menu.
 */
#include "qt_menu_mirror.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "platform/menu.h"
#include "platform/qt_backend.h"
#include "platform/qt_text.h"
#include "platform/window.h"

namespace platform::qt {
namespace {

struct Mirror {
  // Becomes null when Qt destroys the bar, which is how stale entries are recognised and dropped.
  QPointer<QMenuBar> bar;
  Hmenu menu;
  Hwnd target;
  std::vector<QPointer<QMenu>> popups;
};

std::vector<Mirror>& Mirrors() {
  static std::vector<Mirror> mirrors;
  return mirrors;
}

constexpr int kMaxDepth = 16;

// Adds one model item to a QMenu or QMenuBar (both are QWidgets taking actions).
template <typename Container>
QMenu* AddItem(Container* into, Hmenu menu, int position, Hwnd target, int depth) {
  auto pos = static_cast<unsigned>(position);
  int state = GetMenuState(menu, pos, MF_BYPOSITION);
  QString caption = ToQString(GetMenuString(menu, pos, MF_BYPOSITION));
  // A backspace right-aligns the rest of the caption, the key name that Qt shows after a tab.
  caption.replace(QChar(8), QChar('\t'));
  // A popup's state carries its item count in the high byte, where MF_SEPARATOR's bit is.
  if (!(state & MF_POPUP) && (state & MF_SEPARATOR)) {
    into->addSeparator();
    return nullptr;
  }
  bool enabled = !(state & (MF_GRAYED | MF_DISABLED));
  if (state & MF_POPUP) {
    auto* sub = new QMenu(caption, into);
    sub->setEnabled(enabled);
    // The depth limit ends the recursion even if a menu contains itself; a popup met at depth 16
    // is added without items.
    if (depth < kMaxDepth) FillMenu(sub, GetSubMenu(menu, position), target, depth + 1);
    into->addMenu(sub);
    return sub;
  }
  auto id = static_cast<unsigned>(GetMenuItemID(menu, position));
  QAction* action = into->addAction(caption);
  action->setData(id);
  action->setEnabled(enabled);
  bool checked = (state & MF_CHECKED) != 0;
  // Only checked items are checkable, so clicking an unchecked one cannot put a mark on it in Qt
  // alone.
  action->setCheckable(checked);
  action->setChecked(checked);
  if (target) {
    // The id and target are captured by value, and the connection ends with the action.
    QObject::connect(action, &QAction::triggered, action,
                     [target, id] { PostMessage(target, WM_COMMAND, static_cast<Wparam>(id), 0); });
  }
  return nullptr;
}

void Rebuild(Mirror& m) {
  if (!m.bar) return;
  for (auto& p : m.popups)
    if (p) p->deleteLater();
  // Clearing the bar removes its actions but does not delete the sub-menus, which are its
  // children, so they are tracked and deleted separately. Deferred deletion lets a popup that is
  // still handling an event finish first.
  m.popups.clear();
  m.bar->clear();
  if (!IsMenu(m.menu)) return;
  int n = GetMenuItemCount(m.menu);
  for (int i = 0; i < n; ++i)
    if (QMenu* sub = AddItem(m.bar.data(), m.menu, i, m.target, 1)) m.popups.emplace_back(sub);
}

}  // namespace

void FillMenu(QMenu* qmenu, Hmenu menu, Hwnd target, int depth) {
  int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) AddItem(qmenu, menu, i, target, depth);
}

void RefreshAllMirrors() {
  auto& mirrors = Mirrors();
  std::erase_if(mirrors, [](const Mirror& m) { return !m.bar; });
  for (Mirror& m : mirrors) Rebuild(m);
}

void MirrorMenuBar(QMenuBar* bar, Hmenu menu, Hwnd target) {
  if (!bar) return;
  auto& mirrors = Mirrors();
  std::erase_if(mirrors, [](const Mirror& m) { return !m.bar; });
  for (Mirror& m : mirrors) {
    // A bar has at most one entry: mirroring it again replaces the menu and target.
    if (m.bar == bar) {
      m.menu = menu;
      m.target = target;
      Rebuild(m);
      return;
    }
  }
  mirrors.push_back(Mirror{bar, menu, target, {}});
  Rebuild(mirrors.back());
}

}  // namespace platform::qt
