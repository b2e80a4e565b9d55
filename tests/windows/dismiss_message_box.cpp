// Test helper, run under the same Wine server as mimble.exe: waits for a message box titled
// "Mimble", records its text in the file named by the first argument, and presses its OK
// button. Exit code 0 when it found and answered one, 1 when none came within the time given
// in seconds by the second argument.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The static text of a message box (its first "Static" child with text).
std::wstring box_text(HWND box) {
  for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
       child = FindWindowExW(box, child, L"Static", nullptr)) {
    wchar_t text[4096];
    if (GetWindowTextW(child, text, ARRAYSIZE(text)) > 0) return text;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int seconds = std::atoi(argv[2]);
  for (int waited = 0; waited < seconds * 10; ++waited) {
    // The dialog class of message boxes.
    HWND box = FindWindowW(L"#32770", L"Mimble");
    // Found as soon as it exists: answered once it is shown with its text.
    const std::wstring text = box && IsWindowVisible(box) ? box_text(box) : std::wstring();
    if (!text.empty()) {
      if (FILE* out = std::fopen(argv[1], "wb")) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
        std::fwrite(utf8.data(), 1, utf8.size(), out);
        std::fclose(out);
      }
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return 0;
    }
    Sleep(100);
  }
  return 1;
}
