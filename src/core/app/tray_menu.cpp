#include "core/app/tray_menu.h"

namespace mimble {

void on_menu_event(HostState& state, Shell& shell, std::string_view id) {
  if (id == kMenuDashboard) {
    // Nothing is shown to the user on failure: the tray has nowhere to say it.
    (void)state.open_dashboard();
  } else if (id == kMenuShow) {
    state.set_hidden(false);
  } else if (id == kMenuHide) {
    state.set_hidden(true);
  } else if (id == kMenuLock) {
    state.set_locked(!state.locked());
  } else if (id == kMenuQuit) {
    shell.quit(0);
  }
}

void on_tray_event(HostState& state, const TrayEvent& event) {
  // The release, not the press: a double click then acts through its two releases and the
  // double-click event itself adds nothing.
  if (event.kind == TrayEvent::Kind::Click && event.button == TrayButton::Left &&
      event.state == TrayButtonState::Up) {
    (void)state.open_dashboard();
  }
}

}  // namespace mimble
