#include "platform/windows/parent_console.h"

#include <windows.h>

#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

#include "platform/windows/text.h"

namespace mimble::win32 {
namespace {

// The host's text is UTF-8 and the console's is UTF-16: written as the console's own text,
// a path with an accent shows as it is, whatever the console's code page. A character cut
// in two by a writer waits for its second half.
class ConsoleBuffer final : public std::streambuf {
public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::lock_guard lock(mutex_);
    pending_.append(text, static_cast<std::size_t>(count));
    const std::size_t whole = whole_characters(pending_);
    const std::wstring wide = widen(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
    DWORD written = 0;
    if (!wide.empty()) WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return count;  // what the console refuses is lost, as it would be with no console
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    xsputn(&one, 1);
    return c;
  }

private:
  // The length of `text` without a last character whose bytes have not all come yet.
  static std::size_t whole_characters(const std::string& text) {
    // A character starts at a byte that is not a continuation byte (10xxxxxx); look back at
    // most the three bytes a character may have after its first.
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
      const auto byte = static_cast<unsigned char>(text[text.size() - back]);
      if ((byte & 0xC0) == 0x80) continue;
      const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
      return back >= length ? text.size() : text.size() - back;
    }
    return text.size();  // no start in sight: not UTF-8, written as it is
  }

  HANDLE console_;
  std::mutex mutex_;
  std::string pending_;
};

// A handle the starter gave: a console, a file or a pipe.
bool leads_somewhere(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

BOOL WINAPI leave_keys_to_the_prompt(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

}  // namespace

bool use_parent_console() {
  if (leads_somewhere(GetStdHandle(STD_ERROR_HANDLE))) return false;
  // A process that has a console already (Wine gives one to a program its console starts) is
  // refused with ERROR_ACCESS_DENIED, and writes there the same.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return false;
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (!leads_somewhere(console)) return false;
  SetConsoleCtrlHandler(leave_keys_to_the_prompt, TRUE);
  // Never destroyed: the standard streams are flushed once more after static objects have
  // gone, and the console stays this process's to the end.
  std::cerr.rdbuf(new ConsoleBuffer(console));
  std::cerr.clear();
  return true;
}

}  // namespace mimble::win32
