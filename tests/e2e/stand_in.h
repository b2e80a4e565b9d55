/* What the stand-in services of the end-to-end tests share (screen_saver.c, login_manager.c):
 * lines on standard input drive them, each handled whole, until "quit" or the end of the
 * input; what they have done, they print on standard output, a line at a time. */
#include <glib.h>
#include <glib-unix.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static void stand_in_say(const char *line) {
  printf("%s\n", line);
  fflush(stdout);
}

typedef void (*StandInHandler)(const char *line);

typedef struct {
  GMainLoop *loop;
  GString *pending;
  StandInHandler handler;
} StandInInput;

static gboolean stand_in_on_input(gint fd, GIOCondition condition, gpointer data) {
  (void)condition;
  StandInInput *input = data;
  char buffer[256];
  ssize_t n = read(fd, buffer, sizeof buffer);
  if (n <= 0) {
    g_main_loop_quit(input->loop);
    return G_SOURCE_REMOVE;
  }
  g_string_append_len(input->pending, buffer, n);
  char *newline;
  while ((newline = memchr(input->pending->str, '\n', input->pending->len))) {
    char *line = g_strndup(input->pending->str, (gsize)(newline - input->pending->str));
    g_string_erase(input->pending, 0, newline - input->pending->str + 1);
    if (strcmp(line, "quit") == 0) {
      g_main_loop_quit(input->loop);
    } else {
      input->handler(line);
    }
    g_free(line);
  }
  return G_SOURCE_CONTINUE;
}

/* Runs the main loop, handing each line of standard input to `handler`, until "quit". */
static void stand_in_run(StandInHandler handler) {
  StandInInput input = {g_main_loop_new(NULL, FALSE), g_string_new(NULL), handler};
  g_unix_fd_add(0, G_IO_IN | G_IO_HUP, stand_in_on_input, &input);
  g_main_loop_run(input.loop);
  g_string_free(input.pending, TRUE);
  g_main_loop_unref(input.loop);
}
