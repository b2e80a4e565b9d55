/* The window list a taskbar reads, as the Wayland sessions' scenarios see it: the wlroots
 * compositors' foreign toplevels (sway), or KDE Plasma's window management (KWin, which grants
 * it only with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). Prints one line per window,
 * "window <skip taskbar: 0|1> <active: 0|1>\t<app id>\t<title>" (wlroots lists no window a
 * taskbar should skip), then "end", and exits.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "plasma-window-management-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

struct listed {
  char title[256];
  char app_id[256];
  int skip_taskbar;
  int active;  /* it has the keyboard's focus */
  int gone;
};
static struct listed windows[256];
static int count;

static struct listed *new_window(void) {
  if (count == (int)(sizeof windows / sizeof *windows)) exit(1);
  struct listed *w = &windows[count++];
  memset(w, 0, sizeof *w);
  return w;
}
static void copy(char *to, const char *from) {
  snprintf(to, 256, "%s", from ? from : "");
}

/* ---- wlroots ---- */
static void on_title(void *data, struct zwlr_foreign_toplevel_handle_v1 *h, const char *title) {
  (void)h;
  copy(((struct listed *)data)->title, title);
}
static void on_app_id(void *data, struct zwlr_foreign_toplevel_handle_v1 *h, const char *app_id) {
  (void)h;
  copy(((struct listed *)data)->app_id, app_id);
}
static void on_output(void *data, struct zwlr_foreign_toplevel_handle_v1 *h, struct wl_output *o) {
  (void)data, (void)h, (void)o;
}
static void on_state(void *data, struct zwlr_foreign_toplevel_handle_v1 *h, struct wl_array *state) {
  (void)h;
  struct listed *w = data;
  w->active = 0;
  const uint32_t *entry;
  wl_array_for_each(entry, state) {
    if (*entry == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) w->active = 1;
  }
}
static void on_done(void *data, struct zwlr_foreign_toplevel_handle_v1 *h) { (void)data, (void)h; }
static void on_closed(void *data, struct zwlr_foreign_toplevel_handle_v1 *h) {
  (void)h;
  ((struct listed *)data)->gone = 1;
}
static const struct zwlr_foreign_toplevel_handle_v1_listener handle_listener = {
    on_title, on_app_id, on_output, on_output, on_state, on_done, on_closed};
static void on_toplevel(void *data, struct zwlr_foreign_toplevel_manager_v1 *m, struct zwlr_foreign_toplevel_handle_v1 *h) {
  (void)data, (void)m;
  zwlr_foreign_toplevel_handle_v1_add_listener(h, &handle_listener, new_window());
}
static void on_finished(void *data, struct zwlr_foreign_toplevel_manager_v1 *m) { (void)data, (void)m; }
static const struct zwlr_foreign_toplevel_manager_v1_listener manager_listener = {on_toplevel, on_finished};

/* ---- KDE Plasma ---- */
static struct org_kde_plasma_window_management *plasma;
static uint32_t plasma_version;
static void p_title(void *data, struct org_kde_plasma_window *w, const char *title) {
  (void)w;
  copy(((struct listed *)data)->title, title);
}
static void p_app_id(void *data, struct org_kde_plasma_window *w, const char *app_id) {
  (void)w;
  copy(((struct listed *)data)->app_id, app_id);
}
static void p_state(void *data, struct org_kde_plasma_window *w, uint32_t flags) {
  (void)w;
  ((struct listed *)data)->skip_taskbar = (flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_SKIPTASKBAR) != 0;
  ((struct listed *)data)->active = (flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE) != 0;
}
static void p_int(void *data, struct org_kde_plasma_window *w, int32_t n) { (void)data, (void)w, (void)n; }
static void p_uint(void *data, struct org_kde_plasma_window *w, uint32_t n) { (void)data, (void)w, (void)n; }
static void p_text(void *data, struct org_kde_plasma_window *w, const char *t) { (void)data, (void)w, (void)t; }
static void p_unmapped(void *data, struct org_kde_plasma_window *w) {
  (void)w;
  ((struct listed *)data)->gone = 1;
}
static void p_none(void *data, struct org_kde_plasma_window *w) { (void)data, (void)w; }
static void p_parent(void *data, struct org_kde_plasma_window *w, struct org_kde_plasma_window *p) {
  (void)data, (void)w, (void)p;
}
static void p_geometry(void *data, struct org_kde_plasma_window *w, int32_t x, int32_t y, uint32_t width, uint32_t height) {
  (void)data, (void)w, (void)x, (void)y, (void)width, (void)height;
}
static void p_menu(void *data, struct org_kde_plasma_window *w, const char *service, const char *path) {
  (void)data, (void)w, (void)service, (void)path;
}
static const struct org_kde_plasma_window_listener plasma_window_listener = {
    p_title, p_app_id, p_state, p_int, p_text, p_unmapped, p_none, p_parent, p_geometry,
    p_none, p_uint, p_text, p_text, p_menu, p_text, p_text, p_text};
static void m_desktop(void *data, struct org_kde_plasma_window_management *m, uint32_t state) {
  (void)data, (void)m, (void)state;
}
static void m_window(void *data, struct org_kde_plasma_window_management *m, uint32_t id) {
  (void)data;
  if (plasma_version >= 13) return;  /* told again with its uuid */
  org_kde_plasma_window_add_listener(org_kde_plasma_window_management_get_window(m, id), &plasma_window_listener, new_window());
}
static void m_order(void *data, struct org_kde_plasma_window_management *m, struct wl_array *ids) {
  (void)data, (void)m, (void)ids;
}
static void m_order_uuid(void *data, struct org_kde_plasma_window_management *m, const char *uuids) {
  (void)data, (void)m, (void)uuids;
}
static void m_window_uuid(void *data, struct org_kde_plasma_window_management *m, uint32_t id, const char *uuid) {
  (void)data, (void)id;
  org_kde_plasma_window_add_listener(org_kde_plasma_window_management_get_window_by_uuid(m, uuid), &plasma_window_listener,
                                     new_window());
}
static const struct org_kde_plasma_window_management_listener plasma_listener = {
    m_desktop, m_window, m_order, m_order_uuid, m_window_uuid};

static struct zwlr_foreign_toplevel_manager_v1 *wlr;
static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
    wlr = wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface, 1);
    zwlr_foreign_toplevel_manager_v1_add_listener(wlr, &manager_listener, NULL);
  } else if (strcmp(interface, org_kde_plasma_window_management_interface.name) == 0) {
    plasma_version = version < 16 ? version : 16;
    plasma = wl_registry_bind(registry, name, &org_kde_plasma_window_management_interface, plasma_version);
    org_kde_plasma_window_management_add_listener(plasma, &plasma_listener, NULL);
  }
}
static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

int main(void) {
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "wayland-window-list: no compositor to connect to\n");
    return 1;
  }
  wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!wlr && !plasma) {
    fprintf(stderr, "wayland-window-list: the compositor lists no windows\n");
    return 1;
  }
  /* The windows, then what each one is. */
  for (int i = 0; i < 3; i++) wl_display_roundtrip(display);
  for (int i = 0; i < count; i++) {
    const struct listed *w = &windows[i];
    if (!w->gone) printf("window %d %d\t%s\t%s\n", w->skip_taskbar, w->active, w->app_id, w->title);
  }
  printf("end\n");
  return 0;
}
