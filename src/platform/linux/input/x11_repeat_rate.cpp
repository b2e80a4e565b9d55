#include "platform/linux/input/x11_repeat_rate.h"

#include <X11/XKBlib.h>

#include <memory>

namespace mimble::gtk {

KeyRepeat::Rate read_repeat_rate(Display* display) {
  KeyRepeat::Rate rate;
  using DescPtr = std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)>;
  DescPtr desc(XkbAllocKeyboard(), [](XkbDescPtr d) { XkbFreeKeyboard(d, 0, True); });
  if (desc && XkbGetControls(display, XkbRepeatKeysMask | XkbControlsEnabledMask, desc.get()) == Success &&
      desc->ctrls) {
    rate.delay = std::chrono::milliseconds(desc->ctrls->repeat_delay);
    rate.interval = std::chrono::milliseconds(desc->ctrls->repeat_interval);
    rate.enabled = (desc->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0;
  }
  return rate;
}

}  // namespace mimble::gtk
