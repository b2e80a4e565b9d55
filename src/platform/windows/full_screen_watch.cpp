#include "platform/windows/full_screen_watch.h"

#include "platform/windows/desktop_monitors.h"
#include "platform/windows/placement.h"

namespace mimble::win32 {
namespace {

// The watch of this thread, for the callbacks. Set for the watch's lifetime.
thread_local FullScreenWatch* t_watch = nullptr;

// The longest class name the shell's windows have, with room to tell a longer one apart.
constexpr int kClassNameLength = 64;

DesktopRect frame_of(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return desktop_rect(rect);
}

bool shell_window(HWND window) {
  if (window == GetDesktopWindow() || window == GetShellWindow()) return true;
  wchar_t name[kClassNameLength];
  const int length = GetClassNameW(window, name, kClassNameLength);
  return length > 0 && shell_window_class(std::wstring_view(name, static_cast<std::size_t>(length)));
}

// Whether `window` is stacked above `pet`: the first of the two from the top of the stack.
bool stacked_above(HWND window, HWND pet) {
  struct Search {
    HWND window, pet;
    bool above;
  } search{window, pet, false};
  EnumWindows(
      [](HWND each, LPARAM out) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(out);
        if (each != search.window && each != search.pet) return TRUE;
        search.above = each == search.window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.above;
}

}  // namespace

QUERY_USER_NOTIFICATION_STATE user_notification_state() {
  QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
  if (FAILED(SHQueryUserNotificationState(&state))) return QUNS_ACCEPTS_NOTIFICATIONS;
  return state;
}

FullScreenWatch::FullScreenWatch(HostState& state, HWND pet, ShellState shell_state)
    : state_(state), pet_(pet), shell_state_(shell_state), monitors_(desktop_monitors()) {
  t_watch = this;
  foreground_changes_.reset(SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, on_event, 0,
                                            0, WINEVENT_OUTOFCONTEXT));
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(pet, &process);
  if (thread) {
    pet_changes_.reset(SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_LOCATIONCHANGE, nullptr, on_event, process,
                                       thread, WINEVENT_OUTOFCONTEXT));
  }
  follow_foreground();
}

FullScreenWatch::~FullScreenWatch() { t_watch = nullptr; }

void FullScreenWatch::monitors_changed() {
  monitors_ = desktop_monitors();
  update();
}

void CALLBACK FullScreenWatch::on_event(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                        DWORD) {
  FullScreenWatch* watch = t_watch;
  // A window's own changes, not those of its parts (the caret, a control's items).
  if (!watch || object != OBJID_WINDOW || child != CHILDID_SELF) return;
  switch (event) {
    case EVENT_SYSTEM_FOREGROUND: watch->follow_foreground(); return;
    case EVENT_OBJECT_LOCATIONCHANGE:
      if (window == watch->foreground_ || window == watch->pet_) watch->update();
      return;
    case EVENT_OBJECT_SHOW:
    case EVENT_OBJECT_HIDE:
      if (window == watch->pet_) watch->update();
      return;
    default: return;
  }
}

void FullScreenWatch::follow_foreground() {
  foreground_ = GetForegroundWindow();
  // The moves of the windows of its process: a thread of another process is not ours to name
  // (Wine refuses it), and a program's windows are mostly its one UI thread's anyway.
  DWORD process = 0;
  if (!foreground_ || !GetWindowThreadProcessId(foreground_, &process)) process = 0;
  if (process != foreground_process_) {
    foreground_process_ = process;
    foreground_moves_.reset();
    if (process) {
      foreground_moves_.reset(SetWinEventHook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE, nullptr,
                                              on_event, process, 0, WINEVENT_OUTOFCONTEXT));
    }
  }
  update();
}

std::optional<Foreground> FullScreenWatch::foreground() const {
  const HWND window = GetForegroundWindow();
  if (!window || !IsWindowVisible(window) || IsIconic(window) || shell_window(window)) return std::nullopt;
  return Foreground{frame_of(window), window == pet_, stacked_above(window, pet_)};
}

void FullScreenWatch::update() {
  if (!IsWindow(pet_)) return;
  const std::optional<Foreground> now = foreground();
  const QUERY_USER_NOTIFICATION_STATE shell = now ? shell_state_() : QUNS_ACCEPTS_NOTIFICATIONS;
  const DesktopRect pet = frame_of(pet_);
  state_.set_full_screen_active(full_screen_active(now, shell, pet, monitors_));
  // Stepping aside has just hidden the pet, or shown it again: it is covered as it now is.
  state_.set_covered(pet_covered(now, shell, pet, IsWindowVisible(pet_) != FALSE, monitors_));
}

}  // namespace mimble::win32
