#include "platform/linux/storage_check.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace mimble::gtk {
namespace {

// About what a settings record and its store take: a folder that cannot take this cannot
// take them either.
constexpr std::size_t kProbeBytes = 16 * 1024;

std::string reason(int error) { return std::strerror(error); }

}  // namespace

Result<> check_storage(const std::string& folder) {
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    const int error = errno;
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return fail("a file is in its place");
    return fail("cannot create it (" + reason(error) + ")");
  }
  const std::string probe = folder + "/.write-check-" + std::to_string(getpid());
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot write in it (" + reason(errno) + ")");
  const std::vector<char> bytes(kProbeBytes, '\0');
  Result<> outcome;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      outcome = fail("cannot write in it (" + reason(n < 0 ? errno : ENOSPC) + ")");
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (close(fd) != 0 && outcome) outcome = fail("cannot write in it (" + reason(errno) + ")");
  unlink(probe.c_str());
  return outcome;
}

}  // namespace mimble::gtk
