#pragma once
// The launcher entry that starts Mimble when the user signs in: a desktop entry in the user's
// autostart folder whose Exec line starts the program now running. A program path may hold
// spaces, quotes, dollars, backslashes or percent signs: each is quoted as the desktop-entry
// format asks, so the path is run as it is and never read as more than one argument or a field
// code. Pure.
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace mimble::gtk {

// The entry's file name, after the application id (the name the package's launcher entry
// has, so a copy of that one made by hand is the same entry).
std::string autostart_file_name();

// `program` as one argument of an Exec line: in double quotes, with ", `, $ and \ escaped by a
// backslash and % doubled. This is the Exec level only; the key file's own string escaping
// (of backslashes again) is applied when the value is written. Fails for a path that is
// empty, relative, not UTF-8, or holds a control character (which no Exec line can carry).
Result<std::string> exec_argument(std::string_view program);

// The whole entry, as the text of a key file. Fails as exec_argument does, and for a path
// with "%" (see the definition).
Result<std::string> autostart_entry(std::string_view program);

// Whether an entry of this text starts anything: one marked hidden, or switched off by the
// desktop, counts as removed; so does text that is no desktop entry at all.
bool autostart_entry_enabled(std::string_view text);

}  // namespace mimble::gtk
