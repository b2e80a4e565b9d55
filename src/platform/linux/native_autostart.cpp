#include "platform/linux/native_autostart.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <cstring>

#include "platform/linux/autostart_entry.h"
#include "platform/linux/handle.h"

namespace mimble::gtk {
namespace {

Failure from(GError* error, const std::string& what) {
  std::string text = what + ": " + (error ? error->message : "unknown error");
  if (error) g_error_free(error);
  return fail(std::move(text));
}

}  // namespace

NativeAutostart::NativeAutostart(std::string folder, std::string program)
    : folder_(std::move(folder)), program_(std::move(program)) {
  const GCharPtr path(g_build_filename(folder_.c_str(), autostart_file_name().c_str(), nullptr));
  path_ = path.get();
}

NativeAutostart NativeAutostart::for_this_program() {
  const GCharPtr folder(g_build_filename(g_get_user_config_dir(), "autostart", nullptr));
  // The program the user is running, wherever it was started from; an empty path (no /proc)
  // makes set_enabled fail with a reason instead of writing an entry that starts nothing.
  const GCharPtr program(g_file_read_link("/proc/self/exe", nullptr));
  return NativeAutostart(folder.get(), program ? program.get() : "");
}

Result<bool> NativeAutostart::enabled() {
  gchar* contents = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(path_.c_str(), &contents, &length, &error)) {
    if (g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT)) {
      g_error_free(error);
      return false;
    }
    return from(error, "cannot read " + path_);
  }
  const GCharPtr owned(contents);
  return autostart_entry_enabled(std::string_view(contents, length));
}

Result<> NativeAutostart::set_enabled(bool on) {
  if (!on) {
    if (g_unlink(path_.c_str()) != 0 && errno != ENOENT) {
      return fail("cannot remove " + path_ + ": " + std::strerror(errno));
    }
    return {};
  }
  auto entry = autostart_entry(program_);
  if (!entry) return fail("cannot start " + program_ + " at sign-in: " + entry.error());
  if (g_mkdir_with_parents(folder_.c_str(), 0700) != 0) {
    return fail("cannot create " + folder_ + ": " + std::strerror(errno));
  }
  // Written whole or not at all: a half-written entry would start nothing.
  GError* error = nullptr;
  if (!g_file_set_contents(path_.c_str(), entry->data(), static_cast<gssize>(entry->size()), &error)) {
    return from(error, "cannot write " + path_);
  }
  return {};
}

}  // namespace mimble::gtk
