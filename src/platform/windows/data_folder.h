#pragma once
// The folder the web views keep their data (local storage: the settings) in, shared by both
// windows: <local application data>\com.mimble.app. Created when missing.
#include <string>

#include "core/base/result.h"

namespace mimble::win32 {

Result<std::wstring> data_folder();

}  // namespace mimble::win32
