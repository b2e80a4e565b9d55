#pragma once
// A change of a power setting as Windows sends it with PBT_POWERSETTINGCHANGE: the setting's
// GUID, the length of its data, and its data (one DWORD here), in one block.
#include <windows.h>

#include <cstddef>
#include <cstring>

namespace mimble::win32::test {

struct PowerSettingChange {
  alignas(POWERBROADCAST_SETTING) unsigned char bytes[offsetof(POWERBROADCAST_SETTING, Data) + 2 * sizeof(DWORD)]{};

  PowerSettingChange(const GUID& setting, DWORD length, DWORD value) {
    auto& change = *reinterpret_cast<POWERBROADCAST_SETTING*>(bytes);
    change.PowerSetting = setting;
    change.DataLength = length;
    std::memcpy(bytes + offsetof(POWERBROADCAST_SETTING, Data), &value, sizeof value);
  }
  const POWERBROADCAST_SETTING& setting() const { return *reinterpret_cast<const POWERBROADCAST_SETTING*>(bytes); }
};

}  // namespace mimble::win32::test
