#pragma once
// How a test talks to the stand-in WebView2 runtime inside a running mimble.exe: a hidden
// window of this class takes WM_COPYDATA commands (one line of text, dwData kCommand):
//   post LABEL JSON       the page of window LABEL posts JSON through its bridge
//   post-raw LABEL TEXT   it posts TEXT as it is (no sender key)
//   foreign LABEL         the page (and a frame of it) navigates to another origin
//   new-window LABEL      the page opens a window
//   download LABEL        the page starts a download
//   crash-page LABEL      the page's render process ends
//   crash-browser -       the browser process ends, with every view
#include <windows.h>

namespace mimble::standin {

inline constexpr wchar_t kControlClass[] = L"MimbleStandInControl";
inline constexpr ULONG_PTR kCommand = 0x4d424c53;

}  // namespace mimble::standin
