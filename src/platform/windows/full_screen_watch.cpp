#include "platform/windows/full_screen_watch.h"

#include "platform/windows/desktop_monitors.h"
#include "platform/windows/placement.h"

namespace mimble::win32 {
namespace {

// The watch of this thread, for the callbacks. Set for the watch's lifetime.
thread_local FullScreenWatch* t_watch = nullptr;

DesktopRect frame_of(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return desktop_rect(rect);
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

void FullScreenWatch::update() {
  if (!IsWindow(pet_)) return;
  const std::optional<Foreground> now = active_program(read_foreground_window(pet_));
  const QUERY_USER_NOTIFICATION_STATE shell = now ? shell_state_() : QUNS_ACCEPTS_NOTIFICATIONS;
  const DesktopRect pet = frame_of(pet_);
  state_.set_full_screen_active(full_screen_active(now, shell, pet, monitors_));
  // Stepping aside has just hidden the pet, or shown it again: it is covered as it now is.
  state_.set_covered(pet_covered(now, shell, pet, IsWindowVisible(pet_) != FALSE, monitors_));
}

}  // namespace mimble::win32
