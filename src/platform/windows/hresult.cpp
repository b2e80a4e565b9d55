#include "platform/windows/hresult.h"

#include <cstdio>

namespace mimble::win32 {

std::string hresult_text(HRESULT error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(error));
  return code;
}

}  // namespace mimble::win32
