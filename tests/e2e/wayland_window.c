/* A plain program window of the Wayland sessions' scenarios: a native Wayland window
 * (xdg-shell) in one solid colour, titled by its first argument, that tells on standard output
 * what reaches it: "shown <width> <height>" each time it is drawn at a new size, and
 * "press <x> <y>" for each button pressed over it (where, in its own coordinates). Commands on
 * standard input: "maximized", "fullscreen", "windowed".
 */
#define _GNU_SOURCE
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

static struct wl_compositor *compositor;
static struct wl_shm *shm;
static struct xdg_wm_base *wm_base;
static struct wl_seat *seat;
static struct wl_surface *surface;
static struct xdg_toplevel *toplevel;
static int pending_width, pending_height, shown_width, shown_height;
static double pointer_x, pointer_y;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version) {
  (void)data, (void)version;
  if (strcmp(interface, wl_compositor_interface.name) == 0) {
    compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 1);
  } else if (strcmp(interface, wl_shm_interface.name) == 0) {
    shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
  } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
    wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
  } else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  }
}
static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void on_ping(void *data, struct xdg_wm_base *base, uint32_t serial) {
  (void)data;
  xdg_wm_base_pong(base, serial);
}
static const struct xdg_wm_base_listener wm_base_listener = {on_ping};

static void draw(int width, int height) {
  const int stride = width * 4;
  const size_t size = (size_t)stride * (size_t)height;
  const int fd = memfd_create("wayland-window", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, (off_t)size) < 0) exit(1);
  uint32_t *pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) exit(1);
  for (size_t i = 0; i < size / 4; i++) pixels[i] = 0xff2060c0;  /* an opaque blue */
  munmap(pixels, size);
  struct wl_shm_pool *pool = wl_shm_create_pool(shm, fd, (int32_t)size);
  struct wl_buffer *buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_surface_attach(surface, buffer, 0, 0);
  wl_surface_damage(surface, 0, 0, width, height);
  wl_surface_commit(surface);
  /* The compositor keeps the buffer as long as it shows it; one buffer per size is few. */
}

static void on_surface_configure(void *data, struct xdg_surface *xdg, uint32_t serial) {
  (void)data;
  xdg_surface_ack_configure(xdg, serial);
  const int width = pending_width > 0 ? pending_width : 640;
  const int height = pending_height > 0 ? pending_height : 480;
  if (width == shown_width && height == shown_height) {
    wl_surface_commit(surface);
    return;
  }
  draw(width, height);
  shown_width = width;
  shown_height = height;
  printf("shown %d %d\n", width, height);
}
static const struct xdg_surface_listener surface_listener = {on_surface_configure};

static void on_toplevel_configure(void *data, struct xdg_toplevel *t, int32_t width, int32_t height,
                                  struct wl_array *states) {
  (void)data, (void)t, (void)states;
  pending_width = width;
  pending_height = height;
}
static void on_toplevel_close(void *data, struct xdg_toplevel *t) {
  (void)data, (void)t;
  exit(0);
}
static const struct xdg_toplevel_listener toplevel_listener = {on_toplevel_configure, on_toplevel_close};

static void on_enter(void *data, struct wl_pointer *p, uint32_t serial, struct wl_surface *s, wl_fixed_t x, wl_fixed_t y) {
  (void)data, (void)p, (void)serial, (void)s;
  pointer_x = wl_fixed_to_double(x);
  pointer_y = wl_fixed_to_double(y);
}
static void on_leave(void *data, struct wl_pointer *p, uint32_t serial, struct wl_surface *s) {
  (void)data, (void)p, (void)serial, (void)s;
}
static void on_motion(void *data, struct wl_pointer *p, uint32_t time, wl_fixed_t x, wl_fixed_t y) {
  (void)data, (void)p, (void)time;
  pointer_x = wl_fixed_to_double(x);
  pointer_y = wl_fixed_to_double(y);
}
static void on_button(void *data, struct wl_pointer *p, uint32_t serial, uint32_t time, uint32_t button, uint32_t state) {
  (void)data, (void)p, (void)serial, (void)time, (void)button;
  if (state == WL_POINTER_BUTTON_STATE_PRESSED) printf("press %.0f %.0f\n", pointer_x, pointer_y);
}
static void on_axis(void *data, struct wl_pointer *p, uint32_t time, uint32_t axis, wl_fixed_t value) {
  (void)data, (void)p, (void)time, (void)axis, (void)value;
}
static const struct wl_pointer_listener pointer_listener = {on_enter, on_leave, on_motion, on_button, on_axis};

/* The pointer once the seat has one: a compositor without a mouse has none until the tests'
 * stand-in mouse appears. */
static struct wl_pointer *pointer;
static void on_capabilities(void *data, struct wl_seat *s, uint32_t capabilities) {
  (void)data;
  if (!pointer && (capabilities & WL_SEAT_CAPABILITY_POINTER)) {
    pointer = wl_seat_get_pointer(s);
    wl_pointer_add_listener(pointer, &pointer_listener, NULL);
  }
}
static const struct wl_seat_listener seat_listener = {on_capabilities};

int main(int argc, char **argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "wayland-window: no compositor to connect to\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!compositor || !shm || !wm_base || !seat) {
    fprintf(stderr, "wayland-window: the compositor lacks what a window needs\n");
    return 1;
  }
  xdg_wm_base_add_listener(wm_base, &wm_base_listener, NULL);
  wl_seat_add_listener(seat, &seat_listener, NULL);
  surface = wl_compositor_create_surface(compositor);
  struct xdg_surface *xdg = xdg_wm_base_get_xdg_surface(wm_base, surface);
  xdg_surface_add_listener(xdg, &surface_listener, NULL);
  toplevel = xdg_surface_get_toplevel(xdg);
  xdg_toplevel_add_listener(toplevel, &toplevel_listener, NULL);
  xdg_toplevel_set_title(toplevel, argc > 1 ? argv[1] : "plain window");
  xdg_toplevel_set_app_id(toplevel, "mimble-test-window");
  wl_surface_commit(surface);

  struct pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  char line[64];
  for (;;) {
    wl_display_flush(display);
    if (poll(fds, 2, -1) < 0) return 1;
    if (fds[0].revents & POLLIN) {
      if (wl_display_dispatch(display) < 0) return 1;
    } else if (fds[0].revents & (POLLHUP | POLLERR)) {
      return 1;
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      if (!fgets(line, sizeof line, stdin)) return 0;  /* the test is done with it */
      if (strncmp(line, "maximized", 9) == 0) xdg_toplevel_set_maximized(toplevel);
      else if (strncmp(line, "fullscreen", 10) == 0) xdg_toplevel_set_fullscreen(toplevel, NULL);
      else if (strncmp(line, "windowed", 8) == 0) {
        xdg_toplevel_unset_fullscreen(toplevel);
        xdg_toplevel_unset_maximized(toplevel);
      }
    }
  }
}
