#pragma once
// A COM error code as people look it up: "0x80070005".
#include <windows.h>

#include <string>

namespace mimble::win32 {

std::string hresult_text(HRESULT error);

}  // namespace mimble::win32
