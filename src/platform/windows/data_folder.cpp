#include "platform/windows/data_folder.h"

#include <shlobj.h>

#include "core/app/app.h"
#include "platform/windows/handle.h"
#include "platform/windows/text.h"

namespace mimble::win32 {

Result<std::wstring> data_folder() {
  PWSTR base = nullptr;
  const HRESULT found = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &base);
  const CoString owned(base);
  if (FAILED(found) || !base) return fail("the local application data folder cannot be found");
  std::wstring folder = std::wstring(base) + L"\\" + widen(kApp.identifier);
  const int made = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) {
    return fail("cannot create the data folder " + narrow(folder) + " (system error " + std::to_string(made) + ")");
  }
  return folder;
}

}  // namespace mimble::win32
