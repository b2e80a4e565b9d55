#include "platform/windows/desktop_watch.h"

#include <ostream>

namespace mimble::win32 {

NativeDesktopWatch::NativeDesktopWatch(HostState& state, HWND pet, std::ostream& err)
    : full_screen_(state, pet) {
  auto session = SessionWindow::create(state, [this] { full_screen_.monitors_changed(); }, err);
  if (!session) {
    err << "mimble: neither the session's lock nor the display's power can be followed: " << session.error() << "\n";
    return;
  }
  session_ = std::move(*session);
}

}  // namespace mimble::win32
