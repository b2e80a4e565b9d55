#pragma once
// Starting Mimble when the user signs in: one setting, kept where the system looks for what to
// start (on Windows the user's Run entry, on Linux a launcher entry in the user's autostart
// folder), never in Mimble's own settings. The installer's choice and the dashboard's switch
// are the same setting, so its state is read from the system each time it is asked for: an
// entry removed by other means shows as off. Each platform supplies this port. UI thread.
#include "core/base/result.h"

namespace mimble {

class Autostart {
public:
  virtual ~Autostart() = default;
  // Whether the system will start this program at sign-in.
  virtual Result<bool> enabled() = 0;
  // Makes it so: on, the entry starts the program now running; off, no entry is left.
  virtual Result<> set_enabled(bool on) = 0;
};

}  // namespace mimble
