#pragma once
// The folder the web views keep their data (local storage: the settings) in, shared by both
// windows: <local application data>\com.mimble.app. Created when missing.
#include <string>
#include <variant>

namespace mimble::windows_shell {

std::variant<std::wstring, std::string> web_data_folder();

}  // namespace mimble::windows_shell
