#pragma once
// The full path of the program now running (mimble.exe), however long.
#include <string>

namespace mimble::win32 {

// Empty when the system cannot tell.
std::wstring program_path();
// Its folder, without the trailing backslash.
std::wstring program_folder();

}  // namespace mimble::win32
