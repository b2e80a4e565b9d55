/* A GTK module the end-to-end tests (and the app bench) load into Mimble through GTK's own
 * GTK_MODULES variable; the shipped program contains nothing of it. It watches every web
 * view of the process: once a page has loaded, it subscribes to the host events through the
 * page's own window.__MIMBLE__ bridge and writes each delivery as one JSON line to
 * $MIMBLE_PROBE_DIR/events.jsonl (unless MIMBLE_PROBE_LISTEN is "0": a bench that measures the
 * program leaves out the probe's own work per event). Every line a page posts (its own script
 * may post through window.webkit.messageHandlers.mimbleProbe too) gets "received_ms": when it
 * reached this process, on the monotonic clock. A latency takes both of its ends from that
 * one clock: a page's own clock (performance.timeOrigin) is not the host's, and the two may
 * differ by more than the latency. The reports of key, grab, monitor, unmonitor and close say
 * when they were done ("at_ms") on the same clock. Commands arrive as lines on the FIFO
 * $MIMBLE_PROBE_DIR/cmd:
 *   eval <id> <label> <body>     run the function body (it may await) in that window's page,
 *                                report the value it returns
 *   xtest <id> <keycode>         press and release a key through XTEST, report when the press
 *                                went ("sent_ms", on the monotonic clock)
 *   keys <id> <keycode> <count> <interval ms>
 *                                press and release a key `count` times, one every interval,
 *                                report when the last release is sent
 *   key <id> <keycode> <1|0>     press (1) or release (0) a key through XTEST
 *   grab <id> <ms>               grab the XTEST keyboard device (as a screen locker grabs a
 *                                keyboard) for that long, report when it starts and ends
 *   monitor <id> <name> <x> <y> <width> <height> <output 1|0> <primary 1|0>
 *                                define a monitor, shown by the screen's output or by none,
 *                                and make that output primary or leave no primary
 *   unmonitor <id> <name>        delete a monitor defined so, and leave no primary
 *   close <id> <label>           close that window as its title bar's close button does
 *                                (a delete event the program may answer), report when asked
 *   frames <id> <label>          report how many frames the host has drawn so far of that
 *                                window's web view ("*": of every web view, summed), and
 *                                when, on the monotonic clock (ms), for a rate over time
 *   window <id> <label>          report whether that window ("*": the first one with a web
 *                                view) is viewable on the X server (a hidden window is not),
 *                                where it is on the screen and how large, and the screen's size
 */
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

static FILE *events;
static GString *pending;
static gboolean listen_to_events = TRUE;

static const char *kInstall =
    "(() => {"
    "  if (window.__mimbleProbe) return; window.__mimbleProbe = true;"
    "  const b = window.__MIMBLE__;"
    "  const label = b ? b.label : null;"
    "  const post = (o) => window.webkit.messageHandlers.mimbleProbe.postMessage(JSON.stringify(o));"
    "  post({k: 'loaded', label, hosted: !!b, href: location.href});"
    "  if (!b || !window.__mimbleProbeListen) return;"
    "  for (const ev of ['pet-input','pet-hidden','pet-locked','pet-unseen','window-moved','settings-changed','pet-demo'])"
    "    b.listen(ev, (p) => post({k: 'event', label, event: ev, payload: p}));"
    "  document.addEventListener('mousedown', (e) => post({k: 'dom', label, type: 'mousedown'}), true);"
    "  window.addEventListener('storage', (e) => post({k: 'storage', label, key: e.key, value: e.newValue}));"
    "})()";

static void write_line(const char *json) {
  if (!events) return;
  fputs(json, events);
  fputc('\n', events);
  fflush(events);
}

static const char *label_of(WebKitWebView *view) {
  GtkWidget *top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  const char *role = GTK_IS_WINDOW(top) ? gtk_window_get_role(GTK_WINDOW(top)) : NULL;
  return role ? role : "";
}

static void on_probe_message(WebKitUserContentManager *m, WebKitJavascriptResult *r, gpointer d) {
  (void)m; (void)d;
  JSCValue *value = webkit_javascript_result_get_js_value(r);
  if (!jsc_value_is_string(value)) return;
  char *text = jsc_value_to_string(value);
  /* The page posts one JSON object a line; its closing brace makes room for the stamp. */
  const size_t length = strlen(text);
  if (length >= 2 && text[0] == '{' && text[length - 1] == '}') {
    text[length - 1] = '\0';
    char *line = g_strdup_printf("%s%s\"received_ms\":%.3f}", text, length > 2 ? "," : "",
                                 (double)g_get_monotonic_time() / 1000.0);
    write_line(line);
    g_free(line);
  } else {
    write_line(text);
  }
  g_free(text);
}

static void install(WebKitWebView *view) {
  WebKitUserContentManager *content = webkit_web_view_get_user_content_manager(view);
  if (!g_object_get_data(G_OBJECT(content), "mimble-probe")) {
    g_object_set_data(G_OBJECT(content), "mimble-probe", GINT_TO_POINTER(1));
    g_signal_connect(content, "script-message-received::mimbleProbe", G_CALLBACK(on_probe_message), NULL);
    webkit_user_content_manager_register_script_message_handler(content, "mimbleProbe");
  }
  webkit_web_view_evaluate_javascript(view, listen_to_events ? "window.__mimbleProbeListen = true" : "0", -1,
                                      NULL, NULL, NULL, NULL, NULL);
  webkit_web_view_evaluate_javascript(view, kInstall, -1, NULL, NULL, NULL, NULL, NULL);
}

static gboolean on_load_changed(GSignalInvocationHint *hint, guint n, const GValue *params, gpointer d) {
  (void)hint; (void)n; (void)d;
  WebKitWebView *view = WEBKIT_WEB_VIEW(g_value_get_object(&params[0]));
  WebKitLoadEvent event = (WebKitLoadEvent)g_value_get_enum(&params[1]);
  if (event == WEBKIT_LOAD_FINISHED) install(view);
  return TRUE;
}

/* The frames a web view composited: the host draws the view once for each frame its web
 * process hands over (one draw per display frame in which the page changed something, none
 * while nothing changes, even with animation frames requested), so its draws count them.
 * The toplevel's frame clock would count the other widgets' paints too. */
static const char *kFrames = "mimble-probe-frames";

static void on_view_drawn(GtkWidget *view, cairo_t *cr, gpointer d) {
  (void)cr; (void)d;
  guint64 *count = g_object_get_data(G_OBJECT(view), kFrames);
  if (count) ++*count;
}

static void count_frames(WebKitWebView *view) {
  if (g_object_get_data(G_OBJECT(view), kFrames)) return;
  g_object_set_data_full(G_OBJECT(view), kFrames, g_new0(guint64, 1), g_free);
  g_signal_connect_after(view, "draw", G_CALLBACK(on_view_drawn), NULL);
}

/* The size a window has when it is first mapped, before its page can ask for another. */
static gboolean on_map(GSignalInvocationHint *hint, guint n, const GValue *params, gpointer d) {
  (void)hint; (void)n; (void)d;
  GObject *object = g_value_get_object(&params[0]);
  if (WEBKIT_IS_WEB_VIEW(object)) {
    count_frames(WEBKIT_WEB_VIEW(object));
    return TRUE;
  }
  if (!GTK_IS_WINDOW(object)) return TRUE;
  const char *role = gtk_window_get_role(GTK_WINDOW(object));
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(object), &width, &height);
  char *line = g_strdup_printf("{\"k\":\"map\",\"role\":\"%s\",\"width\":%d,\"height\":%d,\"t\":%.3f}",
                               role ? role : "", width, height, (double)g_get_real_time() / 1000.0);
  write_line(line);
  g_free(line);
  return TRUE;
}

typedef struct {
  char *id;
  char *label;
} EvalTag;

static void on_eval_done(GObject *source, GAsyncResult *result, gpointer data) {
  EvalTag *tag = data;
  GError *error = NULL;
  JSCValue *value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
  GString *line = g_string_new("{\"k\":\"eval\",\"id\":\"");
  g_string_append(line, tag->id);
  g_string_append(line, "\",\"label\":\"");
  g_string_append(line, tag->label);
  if (value) {
    char *json = jsc_value_is_undefined(value) ? NULL : jsc_value_to_json(value, 0);
    g_string_append(line, "\",\"ok\":true,\"value\":");
    g_string_append(line, json ? json : "null");
    g_free(json);
    g_object_unref(value);
  } else {
    char *escaped = g_strescape(error ? error->message : "failed", NULL);
    g_string_append(line, "\",\"ok\":false,\"error\":\"");
    g_string_append(line, escaped);
    g_string_append(line, "\"");
    g_free(escaped);
    g_clear_error(&error);
  }
  g_string_append(line, "}");
  write_line(line->str);
  g_string_free(line, TRUE);
  g_free(tag->id);
  g_free(tag->label);
  g_free(tag);
}

static void collect_views(GtkWidget *widget, gpointer list) {
  if (WEBKIT_IS_WEB_VIEW(widget)) {
    *(GList **)list = g_list_prepend(*(GList **)list, widget);
  } else if (GTK_IS_CONTAINER(widget)) {
    gtk_container_foreach(GTK_CONTAINER(widget), collect_views, list);
  }
}

/* Every web view of the process's windows; the list is the caller's to free. */
static GList *all_views(void) {
  GList *tops = gtk_window_list_toplevels();
  GList *views = NULL;
  for (GList *t = tops; t; t = t->next) collect_views(GTK_WIDGET(t->data), &views);
  g_list_free(tops);
  return views;
}

static void run_eval(const char *id, const char *label, const char *script) {
  GList *views = all_views();
  int found = 0;
  for (GList *v = views; v; v = v->next) {
    WebKitWebView *view = v->data;
    if (strcmp(label_of(view), label) != 0) continue;
    EvalTag *tag = g_new0(EvalTag, 1);
    tag->id = g_strdup(id);
    tag->label = g_strdup(label);
    webkit_web_view_call_async_javascript_function(view, script, -1, NULL, NULL, NULL, NULL, on_eval_done, tag);
    found = 1;
  }
  g_list_free(views);
  if (!found) {
    char *line = g_strdup_printf("{\"k\":\"eval\",\"id\":\"%s\",\"label\":\"%s\",\"ok\":false,\"error\":\"no such window\"}", id, label);
    write_line(line);
    g_free(line);
  }
}

static void run_xtest(const char *id, int keycode) {
  Display *display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  /* Read before the press leaves: a latency from it errs long, never short. */
  gint64 sent = g_get_monotonic_time();
  XTestFakeKeyEvent(display, (unsigned)keycode, True, CurrentTime);
  XFlush(display);
  XTestFakeKeyEvent(display, (unsigned)keycode, False, CurrentTime);
  XFlush(display);
  char *line = g_strdup_printf("{\"k\":\"xtest\",\"id\":\"%s\",\"sent_ms\":%.3f}", id, (double)sent / 1000.0);
  write_line(line);
  g_free(line);
}

typedef struct {
  char *id;
  unsigned keycode;
  int left;
} KeyRun;

static gboolean on_key_tick(gpointer data) {
  KeyRun *run = data;
  Display *display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  XTestFakeKeyEvent(display, run->keycode, True, CurrentTime);
  XTestFakeKeyEvent(display, run->keycode, False, CurrentTime);
  XFlush(display);
  if (--run->left > 0) return G_SOURCE_CONTINUE;
  char *line = g_strdup_printf("{\"k\":\"keys\",\"id\":\"%s\"}", run->id);
  write_line(line);
  g_free(line);
  g_free(run->id);
  g_free(run);
  return G_SOURCE_REMOVE;
}

static void run_keys(const char *id, int keycode, int count, int interval_ms) {
  if (count <= 0) return;
  KeyRun *run = g_new0(KeyRun, 1);
  run->id = g_strdup(id);
  run->keycode = (unsigned)keycode;
  run->left = count;
  g_timeout_add(interval_ms > 0 ? (guint)interval_ms : 1, on_key_tick, run);
}

/* When, on the clock the pages' lines are stamped on at their arrival ("received_ms"). */
static void report(const char *id, const char *what) {
  char *line = g_strdup_printf("{\"k\":\"%s\",\"id\":\"%s\",\"at_ms\":%.3f}", what, id,
                               (double)g_get_monotonic_time() / 1000.0);
  write_line(line);
  g_free(line);
}

static Display *xdisplay(void) { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

static void run_key(const char *id, int keycode, int down) {
  XTestFakeKeyEvent(xdisplay(), (unsigned)keycode, down ? True : False, CurrentTime);
  XFlush(xdisplay());
  report(id, "key");
}

/* The device XTEST types on: a slave keyboard of the core keyboard. */
static int xtest_keyboard(Display *display) {
  int count = 0, id = -1;
  XIDeviceInfo *devices = XIQueryDevice(display, XIAllDevices, &count);
  for (int i = 0; i < count; i++) {
    if (devices[i].use == XISlaveKeyboard && strstr(devices[i].name, "XTEST")) id = devices[i].deviceid;
  }
  XIFreeDeviceInfo(devices);
  return id;
}

typedef struct {
  char *id;
  int device;
} Grab;

static gboolean on_grab_end(gpointer data) {
  Grab *grab = data;
  XIUngrabDevice(xdisplay(), grab->device, CurrentTime);
  XSync(xdisplay(), False);
  report(grab->id, "ungrabbed");
  g_free(grab->id);
  g_free(grab);
  return G_SOURCE_REMOVE;
}

static void run_grab(const char *id, int ms) {
  Display *display = xdisplay();
  int device = xtest_keyboard(display);
  /* No events wanted: the grab only takes the device away from everyone else. */
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {0};
  XIEventMask mask = {device, sizeof bits, bits};
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  int status = device < 0 ? -1
                          : XIGrabDevice(display, device, DefaultRootWindow(display), CurrentTime, None,
                                         XIGrabModeAsync, XIGrabModeAsync, False, &mask);
  if (gdk_x11_display_error_trap_pop(gdk_display_get_default()) || status != Success) {
    report(id, "grab-failed");
    return;
  }
  report(id, "grabbed");
  Grab *grab = g_new0(Grab, 1);
  grab->id = g_strdup(id);
  grab->device = device;
  g_timeout_add((guint)(ms > 0 ? ms : 1), on_grab_end, grab);
}

/* RandR announces a changed monitor definition to nobody; choosing the primary output is
 * announced (screen and output change events), so every client reads the monitors again. */
static void announce_monitors(Display *display, Window root, RROutput primary) {
  XRRSetOutputPrimary(display, root, primary ? primary : None);
  XSync(display, False);
}

static void run_monitor(const char *id, const char *name, int x, int y, int width, int height, int with_output,
                        int primary) {
  Display *display = xdisplay();
  Window root = DefaultRootWindow(display);
  XRRScreenResources *resources = XRRGetScreenResourcesCurrent(display, root);
  RROutput output = resources && resources->noutput > 0 ? resources->outputs[0] : None;
  XRRMonitorInfo *monitor = XRRAllocateMonitor(display, with_output ? 1 : 0);
  monitor->name = XInternAtom(display, name, False);
  monitor->x = x;
  monitor->y = y;
  monitor->width = width;
  monitor->height = height;
  monitor->mwidth = width / 4;
  monitor->mheight = height / 4;
  if (with_output) monitor->outputs[0] = output;
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  XRRSetMonitor(display, root, monitor);
  gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
  XRRFreeMonitors(monitor);
  /* Through the output first, so that a change is announced even when it stays primary. */
  announce_monitors(display, root, output);
  if (!primary) announce_monitors(display, root, None);
  if (resources) XRRFreeScreenResources(resources);
  report(id, "monitor");
}

static void run_unmonitor(const char *id, const char *name) {
  Display *display = xdisplay();
  Window root = DefaultRootWindow(display);
  /* Deleting a monitor that is not there is an X error, which would end the program. */
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  XRRDeleteMonitor(display, root, XInternAtom(display, name, False));
  gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
  XRRScreenResources *resources = XRRGetScreenResourcesCurrent(display, root);
  announce_monitors(display, root, resources && resources->noutput > 0 ? resources->outputs[0] : None);
  announce_monitors(display, root, None);
  if (resources) XRRFreeScreenResources(resources);
  report(id, "monitor");
}

static void run_close(const char *id, const char *label) {
  GList *views = all_views();
  for (GList *v = views; v; v = v->next) {
    if (strcmp(label_of(v->data), label) != 0) continue;
    GtkWidget *top = gtk_widget_get_toplevel(GTK_WIDGET(v->data));
    if (GTK_IS_WINDOW(top)) gtk_window_close(GTK_WINDOW(top));
  }
  g_list_free(views);
  report(id, "close");
}

static void run_frames(const char *id, const char *label) {
  GList *views = all_views();
  guint64 frames = 0;
  int found = 0;
  for (GList *v = views; v; v = v->next) {
    if (strcmp(label, "*") != 0 && strcmp(label_of(v->data), label) != 0) continue;
    guint64 *count = g_object_get_data(G_OBJECT(v->data), kFrames);
    if (count) frames += *count;
    found = 1;
  }
  g_list_free(views);
  char *line =
      found ? g_strdup_printf("{\"k\":\"frames\",\"id\":\"%s\",\"label\":\"%s\",\"frames\":%" G_GUINT64_FORMAT
                              ",\"t\":%.3f}",
                              id, label, frames, (double)g_get_monotonic_time() / 1000.0)
            : g_strdup_printf("{\"k\":\"frames\",\"id\":\"%s\",\"label\":\"%s\",\"error\":\"no such window\"}",
                              id, label);
  write_line(line);
  g_free(line);
}

static void run_window(const char *id, const char *label) {
  GList *views = all_views();
  GtkWidget *top = NULL;
  for (GList *v = views; v && !top; v = v->next) {
    if (strcmp(label, "*") == 0 || strcmp(label_of(v->data), label) == 0) top = gtk_widget_get_toplevel(v->data);
  }
  g_list_free(views);
  GdkWindow *window = top ? gtk_widget_get_window(top) : NULL;
  Display *display = xdisplay();
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child;
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  const int known = window && XGetWindowAttributes(display, gdk_x11_window_get_xid(window), &attributes) &&
                    XTranslateCoordinates(display, gdk_x11_window_get_xid(window), DefaultRootWindow(display), 0,
                                          0, &x, &y, &child);
  gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
  char *line =
      known ? g_strdup_printf("{\"k\":\"window\",\"id\":\"%s\",\"label\":\"%s\",\"viewable\":%s,\"x\":%d,"
                              "\"y\":%d,\"width\":%d,\"height\":%d,\"screen\":[%d,%d]}",
                              id, label, attributes.map_state == IsViewable ? "true" : "false", x, y,
                              attributes.width, attributes.height, DisplayWidth(display, DefaultScreen(display)),
                              DisplayHeight(display, DefaultScreen(display)))
            : g_strdup_printf("{\"k\":\"window\",\"id\":\"%s\",\"label\":\"%s\",\"error\":\"no such window\"}",
                              id, label);
  write_line(line);
  g_free(line);
}

static void run_command(char *line) {
  char *rest = NULL;
  char *verb = strtok_r(line, " ", &rest);
  if (!verb) return;
  if (strcmp(verb, "eval") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *label = strtok_r(NULL, " ", &rest);
    if (id && label && rest) run_eval(id, label, rest);
  } else if (strcmp(verb, "xtest") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *code = strtok_r(NULL, " ", &rest);
    if (id && code) run_xtest(id, atoi(code));
  } else if (strcmp(verb, "keys") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *code = strtok_r(NULL, " ", &rest);
    char *count = strtok_r(NULL, " ", &rest);
    char *interval = strtok_r(NULL, " ", &rest);
    if (id && code && count && interval) run_keys(id, atoi(code), atoi(count), atoi(interval));
  } else if (strcmp(verb, "key") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *code = strtok_r(NULL, " ", &rest);
    char *down = strtok_r(NULL, " ", &rest);
    if (id && code && down) run_key(id, atoi(code), atoi(down));
  } else if (strcmp(verb, "grab") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *ms = strtok_r(NULL, " ", &rest);
    if (id && ms) run_grab(id, atoi(ms));
  } else if (strcmp(verb, "monitor") == 0) {
    char *args[8];
    int n = 0;
    while (n < 8 && (args[n] = strtok_r(NULL, " ", &rest))) n++;
    if (n == 8)
      run_monitor(args[0], args[1], atoi(args[2]), atoi(args[3]), atoi(args[4]), atoi(args[5]), atoi(args[6]),
                  atoi(args[7]));
  } else if (strcmp(verb, "unmonitor") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *name = strtok_r(NULL, " ", &rest);
    if (id && name) run_unmonitor(id, name);
  } else if (strcmp(verb, "close") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *label = strtok_r(NULL, " ", &rest);
    if (id && label) run_close(id, label);
  } else if (strcmp(verb, "frames") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *label = strtok_r(NULL, " ", &rest);
    if (id && label) run_frames(id, label);
  } else if (strcmp(verb, "window") == 0) {
    char *id = strtok_r(NULL, " ", &rest);
    char *label = strtok_r(NULL, " ", &rest);
    if (id && label) run_window(id, label);
  }
}

static gboolean on_command_input(gint fd, GIOCondition condition, gpointer data) {
  (void)condition; (void)data;
  char buffer[65536];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) g_string_append_len(pending, buffer, n);
  char *newline;
  while ((newline = memchr(pending->str, '\n', pending->len))) {
    char *line = g_strndup(pending->str, (gsize)(newline - pending->str));
    g_string_erase(pending, 0, newline - pending->str + 1);
    run_command(line);
    g_free(line);
  }
  return G_SOURCE_CONTINUE;
}

G_MODULE_EXPORT void gtk_module_init(gint *argc, gchar ***argv) {
  (void)argc; (void)argv;
  const char *dir = g_getenv("MIMBLE_PROBE_DIR");
  if (!dir) return;
  /* WebKit's web processes initialise GTK too; only the host process has windows. */
  const char *name = g_get_prgname();
  if (name && g_str_has_prefix(name, "WebKit")) return;
  char *comm = NULL;
  if (g_file_get_contents("/proc/self/comm", &comm, NULL, NULL) && g_str_has_prefix(comm, "WebKit")) {
    g_free(comm);
    return;
  }
  g_free(comm);
  const char *listen = g_getenv("MIMBLE_PROBE_LISTEN");
  listen_to_events = !(listen && strcmp(listen, "0") == 0);
  char *path = g_build_filename(dir, "events.jsonl", NULL);
  events = fopen(path, "a");
  g_free(path);
  pending = g_string_new(NULL);
  char *fifo = g_build_filename(dir, "cmd", NULL);
  int fd = open(fifo, O_RDWR | O_NONBLOCK);
  g_free(fifo);
  if (fd >= 0) g_unix_fd_add(fd, G_IO_IN, on_command_input, NULL);
  g_type_class_ref(WEBKIT_TYPE_WEB_VIEW);
  g_signal_add_emission_hook(g_signal_lookup("load-changed", WEBKIT_TYPE_WEB_VIEW), 0, on_load_changed, NULL, NULL);
  g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, on_map, NULL, NULL);
  write_line("{\"k\":\"probe\"}");
}
