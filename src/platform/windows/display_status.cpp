#include "platform/windows/display_status.h"

#include <cstring>

namespace mimble::win32 {
namespace {

// The values of GUID_SESSION_DISPLAY_STATUS.
constexpr DWORD kDisplayOff = 0;
constexpr DWORD kDisplayOn = 1;
constexpr DWORD kDisplayDimmed = 2;

}  // namespace

std::optional<bool> display_off(const POWERBROADCAST_SETTING& change) {
  if (!IsEqualGUID(change.PowerSetting, GUID_SESSION_DISPLAY_STATUS) || change.DataLength != sizeof(DWORD)) {
    return std::nullopt;
  }
  DWORD value = 0;
  std::memcpy(&value, change.Data, sizeof value);  // Data is declared one byte long
  switch (value) {
    case kDisplayOff: return true;
    case kDisplayOn:
    case kDisplayDimmed: return false;
    default: return std::nullopt;
  }
}

}  // namespace mimble::win32
