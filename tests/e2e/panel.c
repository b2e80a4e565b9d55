/* A desktop panel for the end-to-end tests: a dock window along the bottom edge of a monitor
 * that reserves its height (a strut), so the window manager's work area leaves it out, as a
 * real panel with a tray and a clock does. It stays until it is killed.
 *   panel <x> <y> <width> <height>      the panel's place on the root window */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: panel <x> <y> <width> <height>\n");
    return 2;
  }
  const int x = atoi(argv[1]), y = atoi(argv[2]), width = atoi(argv[3]), height = atoi(argv[4]);
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "panel: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSetWindowAttributes attributes = {.background_pixel = 0x303848};
  const Window panel = XCreateWindow(display, root, x, y, (unsigned)width, (unsigned)height, 0, CopyFromParent,
                                     InputOutput, CopyFromParent, CWBackPixel, &attributes);
  XStoreName(display, panel, "panel");
  Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  (unsigned char *)&dock, 1);
  /* left, right, top, bottom, then the start and end of each: the bottom strut spans the
   * panel's own width, counted from the root's bottom edge. */
  const int root_height = DisplayHeight(display, DefaultScreen(display));
  long strut[12] = {0, 0, 0, root_height - y, 0, 0, 0, 0, 0, 0, x, x + width - 1};
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                  PropModeReplace, (unsigned char *)strut, 12);
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                  (unsigned char *)strut, 4);
  XMapWindow(display, panel);
  XFlush(display);
  printf("ready\n");
  fflush(stdout);
  for (;;) pause();
}
