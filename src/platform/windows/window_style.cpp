#include "platform/windows/window_style.h"

namespace mimble::win32 {

WindowStyles window_styles(const WindowConfig& config) {
  WindowStyles styles{WS_CLIPCHILDREN, 0};
  if (config.decorated) {
    styles.style |= WS_OVERLAPPEDWINDOW;
    if (!config.resizable) styles.style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
  } else {
    styles.style |= WS_POPUP;
    if (config.resizable) styles.style |= WS_THICKFRAME;
  }
  if (config.transparent) styles.ex_style |= WS_EX_LAYERED;
  if (config.keep_above) styles.ex_style |= WS_EX_TOPMOST;
  styles.ex_style |= config.skip_taskbar ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW;
  if (!config.focusable) styles.ex_style |= WS_EX_NOACTIVATE;
  return styles;
}

DWORD click_through_style(DWORD ex_style, bool on, bool layered_by_config) {
  if (on) return ex_style | WS_EX_LAYERED | WS_EX_TRANSPARENT;
  ex_style &= ~static_cast<DWORD>(WS_EX_TRANSPARENT);
  if (!layered_by_config) ex_style &= ~static_cast<DWORD>(WS_EX_LAYERED);
  return ex_style;
}

}  // namespace mimble::win32
