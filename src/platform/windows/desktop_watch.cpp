#include "platform/windows/desktop_watch.h"

#include <ostream>

namespace mimble::win32 {

NativeDesktopWatch::NativeDesktopWatch(HostState& state, HWND pet, std::ostream& err) {
  if (pet) full_screen_ = std::make_unique<FullScreenWatch>(state, pet);
  auto session = SessionWindow::create(
      state,
      [this] {
        if (full_screen_) full_screen_->monitors_changed();
      },
      err);
  if (!session) {
    err << "mimble: neither the session's lock nor the display's power can be followed: " << session.error() << "\n";
    return;
  }
  session_ = std::move(*session);
}

}  // namespace mimble::win32
