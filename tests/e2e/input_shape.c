/* Prints the input shape of an X window as "<rectangles> <width>x<height>": how many
 * rectangles take the pointer's events and the extent they cover ("0 0x0" lets every event
 * through to what lies beneath). Given a point of the window, prints instead whether the shape
 * takes the pointer there ("in" or "out").
 *   input-shape <window id> [<x> <y>] */
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  if (argc != 2 && argc != 4) {
    fprintf(stderr, "usage: input-shape <window id> [<x> <y>]\n");
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "input-shape: cannot open the display\n");
    return 1;
  }
  int count = 0;
  int ordering = 0;
  XRectangle *rects = XShapeGetRectangles(display, (Window)strtoul(argv[1], NULL, 0), ShapeInput, &count, &ordering);
  if (argc == 4) {
    const int x = atoi(argv[2]), y = atoi(argv[3]);
    int in = 0;
    for (int i = 0; i < count; i++) {
      if (x >= rects[i].x && x < rects[i].x + rects[i].width && y >= rects[i].y && y < rects[i].y + rects[i].height) in = 1;
    }
    printf("%s\n", in ? "in" : "out");
  } else {
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < count; i++) {
      if (rects[i].x + rects[i].width > right) right = rects[i].x + rects[i].width;
      if (rects[i].y + rects[i].height > bottom) bottom = rects[i].y + rects[i].height;
    }
    printf("%d %dx%d\n", count, right, bottom);
  }
  if (rects) XFree(rects);
  XCloseDisplay(display);
  return 0;
}
