/* Starts KWin's Wayland session with an X display of its own for XWayland, as KDE's own
 * wrapper does: KWin starts XWayland on listening sockets it is handed. This claims the first
 * free display from FIRST to LAST (its lock file, its socket in /tmp/.X11-unix and the
 * abstract one), says which on standard error ("display :N"), and runs the program with
 * `--xwayland-fd` for each socket and `--xwayland-display :N` after its own arguments.
 *   xwayland-sockets FIRST LAST PROGRAM [ARGUMENT...]
 * The lock file and the socket stay when the program ends: the test that started it removes
 * them.
 */
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

static int listening(const char *path, int abstract) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);  /* inherited by the program: no CLOEXEC */
  if (fd < 0) return -1;
  struct sockaddr_un address = {.sun_family = AF_UNIX};
  const size_t length = strlen(path);
  if (length + 2 > sizeof address.sun_path) return -1;
  memcpy(address.sun_path + (abstract ? 1 : 0), path, length);
  const socklen_t size = (socklen_t)(offsetof(struct sockaddr_un, sun_path) + length + (abstract ? 1 : 0));
  if (bind(fd, (struct sockaddr *)&address, size) < 0 || listen(fd, 16) < 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: xwayland-sockets FIRST LAST PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const int first = atoi(argv[1]), last = atoi(argv[2]);
  mkdir("/tmp/.X11-unix", 01777);
  for (int n = first; n <= last; n++) {
    char lock[64], path[64];
    snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
    snprintf(path, sizeof path, "/tmp/.X11-unix/X%d", n);
    const int lock_fd = open(lock, O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (lock_fd < 0) continue;  /* another server's */
    if (access(path, F_OK) == 0) {
      close(lock_fd);
      unlink(lock);
      continue;
    }
    dprintf(lock_fd, "%10d\n", (int)getpid());  /* the program's, once it runs in this process */
    close(lock_fd);
    const int unix_fd = listening(path, 0);
    const int abstract_fd = listening(path, 1);
    if (unix_fd < 0 || abstract_fd < 0) {
      unlink(path);
      unlink(lock);
      continue;
    }
    char **args = calloc((size_t)argc + 4, sizeof *args);
    char unix_arg[16], abstract_arg[16], display[16];
    snprintf(unix_arg, sizeof unix_arg, "%d", unix_fd);
    snprintf(abstract_arg, sizeof abstract_arg, "%d", abstract_fd);
    snprintf(display, sizeof display, ":%d", n);
    int i = 0;
    for (int a = 3; a < argc; a++) args[i++] = argv[a];
    args[i++] = "--xwayland-fd";
    args[i++] = unix_arg;
    args[i++] = "--xwayland-fd";
    args[i++] = abstract_arg;
    args[i++] = "--xwayland-display";
    args[i++] = display;
    args[i] = NULL;
    fprintf(stderr, "display %s\n", display);
    execv(args[0], args);
    fprintf(stderr, "xwayland-sockets: cannot run %s: %s\n", args[0], strerror(errno));
    unlink(path);
    unlink(lock);
    return 1;
  }
  fprintf(stderr, "xwayland-sockets: no free X display from :%d to :%d\n", first, last);
  return 1;
}
