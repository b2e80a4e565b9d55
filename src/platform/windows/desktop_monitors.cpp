#include "platform/windows/desktop_monitors.h"

#include <shellscalingapi.h>

#include "platform/windows/placement.h"

namespace mimble::win32 {
namespace {

BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM out) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<DesktopMonitor>*>(out)->push_back(
        {desktop_rect(info.rcMonitor), desktop_rect(info.rcWork), (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

}  // namespace

std::vector<DesktopMonitor> desktop_monitors() {
  std::vector<DesktopMonitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

UINT monitor_dpi(const DesktopRect& rect) {
  const RECT area = win32_rect(rect);
  UINT x = kBaseDpi, y = kBaseDpi;
  if (FAILED(GetDpiForMonitor(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI, &x, &y))) {
    return kBaseDpi;
  }
  return x;
}

}  // namespace mimble::win32
