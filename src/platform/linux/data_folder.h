#pragma once
// The folder the web views keep their data (local storage: the settings) in:
// $XDG_DATA_HOME/mimble, by default ~/.local/share/mimble.
#include <string>

namespace mimble::gtk {

std::string data_folder();

}  // namespace mimble::gtk
