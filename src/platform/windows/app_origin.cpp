#include "platform/windows/app_origin.h"

#include "platform/windows/text.h"

namespace mimble::win32 {
namespace {

wchar_t ascii_lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; }

}  // namespace

std::wstring app_url(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return std::wstring(kAppOrigin) + L"/" + widen(path);
}

std::optional<std::wstring_view> app_path(std::wstring_view uri) {
  if (uri.size() < kAppOrigin.size()) return std::nullopt;
  for (std::size_t i = 0; i < kAppOrigin.size(); ++i) {
    if (ascii_lower(uri[i]) != kAppOrigin[i]) return std::nullopt;
  }
  std::wstring_view rest = uri.substr(kAppOrigin.size());
  // "http://mimble.localhost.example/" or ":8080" or "@elsewhere" are other places.
  if (!rest.empty() && rest.front() != L'/' && rest.front() != L'?' && rest.front() != L'#') {
    return std::nullopt;
  }
  return rest;
}

}  // namespace mimble::win32
