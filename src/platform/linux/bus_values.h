#pragma once
// What other programs hand over the bus, read as what it must be. A signal's arguments, a
// reply and a property are whatever the sender chose to send: each is checked against the
// one type it is allowed to have, and anything else reads as nothing. Pure.
#include <glib.h>

#include <optional>
#include <string>

namespace mimble::gtk {

// A lone boolean, as a reply or a signal's arguments: "(b)".
std::optional<bool> only_boolean(GVariant* arguments);

// A lone object path, as a reply: "(o)".
std::optional<std::string> only_object_path(GVariant* arguments);

// A property's value that is to be a boolean: "b".
std::optional<bool> boolean_value(GVariant* value);

// Whether a signal that carries nothing carries nothing: "()" (or no arguments at all).
bool no_arguments(GVariant* arguments);

}  // namespace mimble::gtk
