#include "platform/windows/missing_runtime.h"

#include <windows.h>

#include "core/app/app.h"
#include "platform/windows/text.h"

namespace mimble::win32 {

std::wstring missing_runtime_text(const std::string& reason) {
  return L"Mimble needs the Microsoft Edge WebView2 Runtime to show the pet, and it cannot be "
         L"used on this computer (" + widen(reason) + L").\n\n"
         L"To install it:\n"
         L"1. Open https://developer.microsoft.com/microsoft-edge/webview2/ in a browser.\n"
         L"2. Under \"Evergreen Bootstrapper\" or \"Evergreen Standalone Installer\", download the "
         L"installer for your computer and run it.\n"
         L"3. Start Mimble again.\n\n"
         L"Windows 11 includes the runtime; on Windows 10 it comes with many programs and with "
         L"Windows Update.";
}

void show_missing_runtime(const std::string& reason) {
  const std::wstring title = widen(kApp.product_name);
  MessageBoxW(nullptr, missing_runtime_text(reason).c_str(), title.c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TASKMODAL);
}

}  // namespace mimble::win32
