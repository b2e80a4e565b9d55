/* A stand-in mouse for the Wayland sessions' scenarios: it moves the compositor's pointer and
 * presses its buttons as a real mouse would, through the protocol the compositor offers for
 * it: wlroots' virtual pointer (sway), or KWin's fake input (which KWin grants only with
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). Commands arrive one a line on standard input; each is
 * answered "done" once the compositor has had it (or "error ..."):
 *   move <dx> <dy>                  relative motion, as the mouse's own travel
 *   to <x> <y> <width> <height>     to that point of the desktop, which is width x height
 *   press <button> | release <button>    the kernel's button code (272 left, 273 right)
 *   wheel <notches>                 the wheel turned, positive towards the user
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1 *wlr_manager;
static struct org_kde_kwin_fake_input *kwin_input;
static struct wl_seat *seat;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version) {
  (void)data;
  if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    wlr_manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  } else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 3) {
    kwin_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3);
  } else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  }
}
static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

int main(void) {
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "wayland-pointer: no compositor to connect to\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  struct zwlr_virtual_pointer_v1 *pointer = NULL;
  if (wlr_manager) {
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(wlr_manager, seat);
  } else if (kwin_input) {
    org_kde_kwin_fake_input_authenticate(kwin_input, "mimble tests", "end-to-end tests");
  } else {
    fprintf(stderr, "wayland-pointer: the compositor offers no virtual pointer\n");
    return 1;
  }
  wl_display_roundtrip(display);
  setvbuf(stdout, NULL, _IOLBF, 0);
  printf("ready\n");

  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    char verb[16] = "";
    double a = 0, b = 0, c = 0, d = 0;
    const int n = sscanf(line, "%15s %lf %lf %lf %lf", verb, &a, &b, &c, &d);
    const uint32_t t = now_ms();
    if (n == 3 && strcmp(verb, "move") == 0) {
      if (pointer) {
        zwlr_virtual_pointer_v1_motion(pointer, t, wl_fixed_from_double(a), wl_fixed_from_double(b));
        zwlr_virtual_pointer_v1_frame(pointer);
      } else {
        org_kde_kwin_fake_input_pointer_motion(kwin_input, wl_fixed_from_double(a), wl_fixed_from_double(b));
      }
    } else if (n == 5 && strcmp(verb, "to") == 0 && c > 0 && d > 0) {
      if (pointer) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, t, (uint32_t)a, (uint32_t)b, (uint32_t)c, (uint32_t)d);
        zwlr_virtual_pointer_v1_frame(pointer);
      } else {
        org_kde_kwin_fake_input_pointer_motion_absolute(kwin_input, wl_fixed_from_double(a), wl_fixed_from_double(b));
      }
    } else if (n == 2 && (strcmp(verb, "press") == 0 || strcmp(verb, "release") == 0)) {
      const uint32_t state = strcmp(verb, "press") == 0 ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED;
      if (pointer) {
        zwlr_virtual_pointer_v1_button(pointer, t, (uint32_t)a, state);
        zwlr_virtual_pointer_v1_frame(pointer);
      } else {
        org_kde_kwin_fake_input_button(kwin_input, (uint32_t)a, state);
      }
    } else if (n == 2 && strcmp(verb, "wheel") == 0) {
      /* A notch is 15 units of scrolling, as libinput counts a mouse wheel's. */
      if (pointer) {
        zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
        zwlr_virtual_pointer_v1_axis_discrete(pointer, t, WL_POINTER_AXIS_VERTICAL_SCROLL, wl_fixed_from_double(15 * a), (int32_t)a);
        zwlr_virtual_pointer_v1_frame(pointer);
      } else {
        org_kde_kwin_fake_input_axis(kwin_input, WL_POINTER_AXIS_VERTICAL_SCROLL, wl_fixed_from_double(15 * a));
      }
    } else {
      printf("error unknown command: %s", line);
      continue;
    }
    if (wl_display_roundtrip(display) < 0) {
      printf("error the compositor went away\n");
      return 1;
    }
    printf("done\n");
  }
  return 0;
}
