#pragma once
// Starting at sign-in on Linux (core/app/autostart.h): the launcher entry of autostart_entry.h
// in $XDG_CONFIG_HOME/autostart (by default ~/.config/autostart), where desktops look for
// what to start when the user signs in. UI thread.
#include <string>

#include "core/app/autostart.h"

namespace mimble::gtk {

class NativeAutostart final : public Autostart {
public:
  // The entry in `folder` starts `program`.
  NativeAutostart(std::string folder, std::string program);
  // The user's autostart folder, starting the program now running.
  static NativeAutostart for_this_program();

  Result<bool> enabled() override;
  Result<> set_enabled(bool on) override;

private:
  std::string folder_;
  std::string program_;
  std::string path_;
};

}  // namespace mimble::gtk
