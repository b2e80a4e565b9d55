#include "platform/linux/settings_lock.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace mimble::gtk {

SettingsLock::SettingsLock(const std::string& folder) {
  g_mkdir_with_parents(folder.c_str(), 0700);
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  int result;
  do {
    result = flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::Busy : Outcome::Unavailable;
  close(fd_);
  fd_ = -1;
}

SettingsLock::~SettingsLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace mimble::gtk
