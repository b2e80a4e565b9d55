#pragma once
// Whether the settings can be kept. The web view writes local storage from its own process
// and says nothing when it cannot: with a read-only or full data folder, or a file where the
// folder should be, every change would be accepted and lost at the next start without a
// word. So the host tries the folder itself at start.
#include <string>

#include "core/base/result.h"

namespace mimble::gtk {

// Creates `folder` if it is missing and writes and removes a small file in it. Fails with
// why not, in a few words.
Result<> check_storage(const std::string& folder);

}  // namespace mimble::gtk
