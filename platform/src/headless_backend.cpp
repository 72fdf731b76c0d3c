/*
 * Gives tests a platform they control: time moves when told to, and message boxes and popup menus
 * are answered from scripted queues and recorded. The functions in namespace headless fill and
 * read one shared HeadlessBackend, which CurrentBackend returns while no other backend is
 * installed. Advancing the clock posts due timers to the message queue, and the pump then
 * dispatches them.
 */
#include "headless_backend.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core_state.h"
#include "gdi_internal.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace platform {
namespace detail {

namespace {
constexpr std::uint32_t kTenOClock = 10u * 60u * 60u * 100u;
}

HeadlessBackend& Headless() {
  static HeadlessBackend backend;
  return backend;
}

// Ticks are milliseconds, so tick / 10 is hundredths: from ten o'clock, tick 2500 gives 3,600,000
// + 250, which is 10:00:02.50.
std::uint32_t HeadlessBackend::TimeOfDayHundredths() { return (dayBase + tick / 10) % kHundredthsPerDay; }

void HeadlessBackend::Wait(std::uint32_t ms) {
  tick += ms;
  PostDueTimers(tick);
}

int HeadlessBackend::ShowMessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style) {
  headless::RecordedBox box;
  box.owner = owner;
  box.title = std::string(title);
  box.text = std::string(text);
  box.style = style;
  box.buttons = style & MB_TYPEMASK;
  box.icon = style & MB_ICONMASK;
  box.defaultButton = MessageBoxDefaultButton(style);
  box.buttonIds = MessageBoxButtons(style);
  // Read before NoteFocus clears the focus below; MessageBox puts the focus back once this
  // returns.
  box.focusBefore = GetFocus();
  if (answers.empty()) {
    box.answer = box.defaultButton;
  } else {
    box.answer = answers.front();
    answers.pop_front();
  }
  // The box takes the focus while it is up, as a real one does.
  NoteFocus(Hwnd());
  boxes.push_back(box);
  return box.answer;
}

unsigned HeadlessBackend::ShowPopupMenu(Hmenu menu, unsigned, Point screen, Hwnd owner) {
  unsigned choice = 0;
  if (!popupChoices.empty()) {
    choice = popupChoices.front();
    popupChoices.pop_front();
  }
  popups.push_back(headless::RecordedPopup{menu, screen, owner, choice});
  return choice;
}

void HeadlessBackend::Reset() {
  tick = 0;
  dayBase = kTenOClock;
  answers.clear();
  boxes.clear();
  popupChoices.clear();
  popups.clear();
  beeps.clear();
  width = 1024;
  height = 768;
  cursor = Point();
}

}  // namespace detail

Backend::~Backend() = default;

std::int16_t Backend::KeyState(int virtualKey) { return NotedKeyState(virtualKey); }

void Backend::Beep(unsigned) {}

namespace {
Backend* installed = nullptr;

std::vector<void (*)()>& InstallHooks() {
  // A local static, so a hook can be registered from another file's static initialiser before this
  // file's own have run.
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

void InstallBackend(Backend* backend) {
  // Set before the hooks run, so a hook that calls CurrentBackend gets the new backend. The
  // pointer is not owned.
  installed = backend;
  if (backend == nullptr) return;
  for (void (*hook)() : InstallHooks()) hook();
}

// A null or already listed hook is ignored. Nothing is called here; the hook waits for the next
// InstallBackend.
void WhenBackendInstalled(void (*hook)()) {
  auto& hooks = InstallHooks();
  if (hook != nullptr && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

Backend& CurrentBackend() { return installed ? *installed : detail::Headless(); }

namespace headless {

using detail::Headless;

void Reset() {
  detail::ResetWindows();
  detail::ResetTimers();
  detail::ResetMenus();
  detail::ResetCursors();
  Headless().Reset();
}

namespace {

// Dispatches until the queue is empty or, with a horizon, until the next message was posted
// after it (a handler that sleeps past the horizon must not drag the test clock on forever).
int PumpUpTo(std::optional<std::uint32_t> horizon, int limit) {
  int n = 0;
  Msg m;
  while (n < limit && PeekQueuedMessage(&m, Hwnd(), 0, 0, PM_NOREMOVE)) {
    // The first peek leaves the message queued, so stopping here keeps it for a later pump. With
    // horizon 500, one stamped 600 stays; WM_PAINT is exempt from the time test.
    if (horizon && m.message != WM_PAINT && !detail::TimeReached(*horizon, m.time)) break;
    PeekQueuedMessage(&m, Hwnd(), 0, 0, PM_REMOVE);
    DispatchMessage(m);
    ++n;
  }
  return n;
}

}  // namespace

int Pump(int limit) { return PumpUpTo(std::nullopt, limit); }

void AdvanceClock(std::uint32_t ms) {
  auto& h = Headless();
  std::uint32_t target = h.tick + ms;
  for (;;) {
    // Asked afresh each round, as handlers may start or stop timers. From tick 1000 with ms 250
    // and one timer due at 1100, the clock stops at 1100, then at 1250.
    auto next = NextTimerDue();
    if (!next || !detail::TimeReached(target, *next)) break;
    // A handler may have slept past this tick already.
    if (!detail::TimeReached(h.tick, *next)) h.tick = *next;
    PostDueTimers(h.tick);
    PumpUpTo(target, 100000);
  }
  if (detail::TimeReached(target, h.tick)) h.tick = target;
  PumpUpTo(target, 100000);
}

void SetTimeOfDay(std::uint32_t hundredths) {
  auto& h = Headless();
  std::uint32_t elapsed = (h.tick / 10) % kHundredthsPerDay;
  // Solves TimeOfDayHundredths for dayBase; the added day keeps the unsigned subtraction from
  // going below zero. At tick 5000, 500 have elapsed, so asking for 200 stores a day less 300.
  h.dayBase = (hundredths % kHundredthsPerDay + kHundredthsPerDay - elapsed) % kHundredthsPerDay;
}

void ScriptMessageBoxAnswers(std::vector<int> answers) { Headless().answers.assign(answers.begin(), answers.end()); }

const std::vector<RecordedBox>& MessageBoxes() { return Headless().boxes; }

void ClearMessageBoxes() { Headless().boxes.clear(); }

void ScriptPopupChoices(std::vector<unsigned> ids) { Headless().popupChoices.assign(ids.begin(), ids.end()); }

const std::vector<RecordedPopup>& PopupMenus() { return Headless().popups; }

const std::vector<unsigned>& Beeps() { return Headless().beeps; }

void SetKeyDown(int virtualKey, bool down) { NoteKey(virtualKey, down); }

void SetDesktopSize(int width, int height) {
  Headless().width = width;
  Headless().height = height;
}

std::uint32_t Now() { return Headless().tick; }

std::size_t LiveGdiObjectCount(int type) { return detail::CountObjects(type); }

}  // namespace headless
}  // namespace platform
