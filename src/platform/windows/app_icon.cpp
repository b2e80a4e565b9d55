#include "platform/windows/app_icon.h"

#include "platform/windows/resource_ids.h"

namespace mimble::win32 {
namespace {

HICON load(int size_metric_x, int size_metric_y) {
  const int width = GetSystemMetrics(size_metric_x);
  const int height = GetSystemMetrics(size_metric_y);
  if (HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MIMBLE_ICON_ID),
                               IMAGE_ICON, width, height, LR_SHARED)) {
    return static_cast<HICON>(icon);
  }
  return static_cast<HICON>(
      LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, width, height, LR_SHARED));
}

}  // namespace

HICON app_icon_large() { return load(SM_CXICON, SM_CYICON); }
HICON app_icon_small() { return load(SM_CXSMICON, SM_CYSMICON); }

}  // namespace mimble::win32
