/* A program window for the end-to-end tests that goes full screen the way programs ask a
 * window manager to (EWMH): full-screen <name> <x> <y> <width> <height> shows a window there,
 * and lines on standard input drive it:
 *   full | windowed   ask for _NET_WM_STATE_FULLSCREEN, or for it to end
 *   quit              close the window and end
 * It prints "ready <window id>" once the window is shown. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void full_screen(Display *display, Window window, int on) {
  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = on ? 1 : 0; /* _NET_WM_STATE_ADD or _REMOVE */
  event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  event.xclient.data.l[3] = 1; /* asked by a program */
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
}

int main(int argc, char **argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: full-screen NAME X Y WIDTH HEIGHT\n");
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (!display) return 1;
  int x = atoi(argv[2]), y = atoi(argv[3]);
  unsigned width = (unsigned)atoi(argv[4]), height = (unsigned)atoi(argv[5]);
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width, height, 0, 0, 0x336699);
  XStoreName(display, window, argv[1]);
  XSizeHints hints = {0};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = (int)width;
  hints.height = (int)height;
  XSetWMNormalHints(display, window, &hints);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &delete_window, 1);
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) break;
  }
  printf("ready %lu\n", window);
  fflush(stdout);

  struct pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {0, POLLIN, 0}};
  char buffer[256];
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ClientMessage && (Atom)event.xclient.data.l[0] == delete_window) goto done;
    }
    if (poll(fds, 2, -1) < 0) break;
    if (!(fds[1].revents & (POLLIN | POLLHUP))) continue;
    ssize_t n = read(0, buffer, sizeof buffer - 1);
    if (n <= 0) break;
    buffer[n] = 0;
    for (char *line = strtok(buffer, "\n"); line; line = strtok(NULL, "\n")) {
      if (strcmp(line, "full") == 0) full_screen(display, window, 1);
      if (strcmp(line, "windowed") == 0) full_screen(display, window, 0);
      if (strcmp(line, "quit") == 0) goto done;
    }
  }
done:
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
