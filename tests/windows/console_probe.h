#pragma once
// What the console probe (console_probe.cpp) and its test (parent_console_test.cpp) agree on:
// the line it writes and what its exit codes mean.
#include <windows.h>

namespace mimble::win32::probe {

// Written to std::cerr in pieces, the "ü" cut between two of them.
inline constexpr char kLineStart[] = "mimble: a line for J\xc3";
inline constexpr char kLineEnd[] = "\xbcrgen's console\n";
inline constexpr wchar_t kLineAsShown[] = L"mimble: a line for J\u00fcrgen's console";

enum Exit : DWORD {
  kSilent = 10,       // "write": standard error left as it was (nowhere, or redirected)
  kAttached = 11,     // "write": standard error now writes to the starter's console
  kShown = 20,        // "console": the line shows in the console
  kNotShown = 21,     // "console": the child attached, but the line is not in the console
  kNoConsole = 22,    // "console": no console could be made for the test
  kNotStarted = 23,   // "console": the child did not start
  kBadArguments = 2,
};

}  // namespace mimble::win32::probe
