#include "platform/linux/bus_values.h"

namespace mimble::gtk {
namespace {

bool is(GVariant* value, const char* type) {
  return value && g_variant_is_of_type(value, G_VARIANT_TYPE(type));
}

}  // namespace

std::optional<bool> only_boolean(GVariant* arguments) {
  if (!is(arguments, "(b)")) return std::nullopt;
  gboolean value = FALSE;
  g_variant_get(arguments, "(b)", &value);
  return value != FALSE;
}

std::optional<std::string> only_object_path(GVariant* arguments) {
  if (!is(arguments, "(o)")) return std::nullopt;
  const char* path = nullptr;
  g_variant_get(arguments, "(&o)", &path);
  return std::string(path);
}

std::optional<bool> boolean_value(GVariant* value) {
  if (!is(value, "b")) return std::nullopt;
  return g_variant_get_boolean(value) != FALSE;
}

bool no_arguments(GVariant* arguments) { return !arguments || is(arguments, "()"); }

}  // namespace mimble::gtk
