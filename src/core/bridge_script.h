#pragma once
// The page side of the bridge, injected by the host at document start into frames of its
// own origin: it defines window.__MIMBLE__ {label, invoke, listen, emit} and the delivery
// function the host calls with each reply and event.
#include <string>
#include <string_view>

namespace mimble {

// The script for a window with this label.
std::string bridge_script(std::string_view label);

}  // namespace mimble
