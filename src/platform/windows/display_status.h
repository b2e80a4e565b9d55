#pragma once
// What a change of the display's power setting says, as Windows sends it to a window
// registered for GUID_SESSION_DISPLAY_STATUS (WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE): the
// display of this session is off, on, or dimmed. Dimmed counts as on: the user still sees the
// pet. Pure.
#include <windows.h>

#include <optional>

namespace mimble::win32 {

// Whether the display is off; none for a change of another setting, or one whose data is not
// that setting's one DWORD of a known value. The caller has made sure that `change` and the
// first DWORD of its data can be read.
std::optional<bool> display_off(const POWERBROADCAST_SETTING& change);

}  // namespace mimble::win32
