#pragma once
// How big a new window may be where it opens, and how logical sizes become physical ones.
// Pure. Rectangles are in physical pixels of the virtual screen, the coordinates SetWindowPos
// and GetWindowRect use; where windows go is the core's rule (core/app/placement.h).
#include <windows.h>

#include "core/app/placement.h"

namespace mimble::win32 {

inline constexpr UINT kBaseDpi = 96;

// Logical (device-independent) pixels to physical ones at `dpi`, rounded to the nearest.
int to_physical(double logical, UINT dpi);

DesktopRect desktop_rect(const RECT& rect);
RECT win32_rect(const DesktopRect& rect);

// An inner size shrunk where the window, `frame` added around it, would not fit in `area`;
// never below one pixel.
SIZE fitted_inner(SIZE inner, SIZE frame, const DesktopRect& area);

}  // namespace mimble::win32
