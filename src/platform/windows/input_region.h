#pragma once
// Which part of a window takes the pointer, from the page's rectangles and the click-through
// state. Pure.
//
// The part is made a window region (SetWindowRgn): where a window has none, the system gives
// the pointer to the window beneath, whatever process draws in it. Hit-testing could not do
// this here: the web view's own child window, which belongs to the browser's process, answers
// for every point it covers, and a window's "transparent" hit-test answer passes the pointer
// only to windows of its own thread. A region also bounds what the window shows, so the page's
// rectangles must cover all it draws; per-pixel transparency inside them is unchanged.
#include <windows.h>

#include <optional>
#include <vector>

#include "core/bridge/window_target.h"

namespace mimble::win32 {

struct PointerInput {
  // Every pointer event goes to what lies beneath (WS_EX_TRANSPARENT).
  bool passes_through = false;
  // The window region, in physical pixels from the window's top-left corner; none: the whole
  // window.
  std::optional<std::vector<RECT>> region;
};

// `rects` are logical pixels of the client area, which begins `client_offset` physical pixels
// into the window; none: the page has set no region. Each rectangle becomes the whole pixels
// that cover it at `dpi`. Click-through takes all input away and leaves the window whole, so
// nothing it draws is cut off while it cannot be touched; a region of no rectangles takes all
// input away too (an empty window region would hide the window).
PointerInput pointer_input(bool click_through, const std::optional<std::vector<LogicalRect>>& rects, UINT dpi,
                           POINT client_offset);

}  // namespace mimble::win32
