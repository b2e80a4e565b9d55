/* Injects input through XTEST at exact rates and counts, for bench/run-flood and
 * bench/run-app; xdotool starts a process per event and cannot come near these rates.
 *   flood_injector flood <keys per second> <moves per second> <seconds>
 *       presses and releases letter keys (each held 2 ms, never h or l) and moves the pointer
 *       by a few pixels back and forth, each on its own fixed schedule; prints one JSON line
 *       with what it sent and how late it ever fell behind the schedule
 *   flood_injector pointer <x> <y> <side> <moves per second> <seconds>
 *       puts the pointer at (x, y), then moves it round the square of that side below and to
 *       the right of it, in relative steps on a fixed schedule, as a hand moving the mouse
 *       does; each round ends where it began, so the pointer never reaches a screen edge and
 *       stops there. Prints one JSON line with the moves sent, how late it ever fell behind
 *       and where the pointer ended
 *   flood_injector hotkey
 *       presses Ctrl+Alt+H and lets go; prints when it pressed H, in ms on the monotonic
 *       clock (the system's one: the probe in the program reads the same) */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static const char kLetters[] = "qwertyuiopasdfgjkzxcvbnm";
enum { kLetterCount = sizeof kLetters - 1 };
static const long kHoldNs = 2000000;

static long long now_ns(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void sleep_until(long long deadline) {
  struct timespec t = {(time_t)(deadline / 1000000000LL), (long)(deadline % 1000000000LL)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, NULL) != 0) {
  }
}

static int flood(Display *display, long keys_per_s, long moves_per_s, long seconds) {
  const long key_count = keys_per_s * seconds;
  const long move_count = moves_per_s * seconds;
  const long long key_every = 1000000000LL / keys_per_s;
  const long long move_every = 1000000000LL / moves_per_s;
  KeyCode codes[kLetterCount];
  for (int i = 0; i < kLetterCount; i++) {
    codes[i] = XKeysymToKeycode(display, XK_a + (kLetters[i] - 'a'));
  }

  long pressed = 0, released = 0, moved = 0;
  long long latest = 0;
  const long long start = now_ns(CLOCK_MONOTONIC) + 100000000LL;
  /* Three schedules merged: presses, releases (kHoldNs after each press) and moves (offset
   * by half a move interval so they interleave with the keys). */
  while (pressed < key_count || released < key_count || moved < move_count) {
    long long next_press = pressed < key_count ? start + pressed * key_every : -1;
    long long next_release = released < pressed ? start + released * key_every + kHoldNs : -1;
    long long next_move = moved < move_count ? start + moved * move_every + move_every / 2 : -1;
    long long next = -1;
    int which = -1;
    const long long candidates[3] = {next_press, next_release, next_move};
    for (int i = 0; i < 3; i++) {
      if (candidates[i] >= 0 && (next < 0 || candidates[i] < next)) {
        next = candidates[i];
        which = i;
      }
    }
    sleep_until(next);
    const long long late = now_ns(CLOCK_MONOTONIC) - next;
    if (late > latest) latest = late;
    if (which == 0) {
      XTestFakeKeyEvent(display, codes[pressed % kLetterCount], True, CurrentTime);
      pressed++;
    } else if (which == 1) {
      XTestFakeKeyEvent(display, codes[released % kLetterCount], False, CurrentTime);
      released++;
    } else {
      const int sign = moved % 2 ? -1 : 1;
      XTestFakeRelativeMotionEvent(display, 3 * sign, 2 * sign, CurrentTime);
      moved++;
    }
    XFlush(display);
  }
  XSync(display, False);
  const double elapsed = (double)(now_ns(CLOCK_MONOTONIC) - start) / 1e9;
  printf("{\"presses\":%ld,\"releases\":%ld,\"moves\":%ld,\"seconds\":%.3f,"
         "\"latest_ms\":%.3f,\"letters\":\"%s\"}\n",
         pressed, released, moved, elapsed, (double)latest / 1e6, kLetters);
  return 0;
}

/* Small enough that the X server's pointer acceleration (which starts above a few pixels an
 * event) leaves it as it is: every step is exactly this, each way. */
enum { kPointerStep = 2 };

static int pointer(Display *display, int x, int y, int side, long moves_per_s, long seconds) {
  static const int kDirections[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const int steps_per_side = side / kPointerStep;
  const long move_count = moves_per_s * seconds;
  const long long move_every = 1000000000LL / moves_per_s;
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XSync(display, False);
  long long latest = 0;
  const long long start = now_ns(CLOCK_MONOTONIC);
  for (long moved = 0; moved < move_count; moved++) {
    const long long next = start + moved * move_every;
    sleep_until(next);
    const long long late = now_ns(CLOCK_MONOTONIC) - next;
    if (late > latest) latest = late;
    const int *direction = kDirections[(moved / steps_per_side) % 4];
    XTestFakeRelativeMotionEvent(display, direction[0] * kPointerStep, direction[1] * kPointerStep, CurrentTime);
    XFlush(display);
  }
  Window root, child;
  int end_x = 0, end_y = 0, wx, wy;
  unsigned mask;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &end_x, &end_y, &wx, &wy, &mask);
  const double elapsed = (double)(now_ns(CLOCK_MONOTONIC) - start) / 1e9;
  printf("{\"moves\":%ld,\"seconds\":%.3f,\"latest_ms\":%.3f,\"end\":[%d,%d]}\n", move_count, elapsed,
         (double)latest / 1e6, end_x, end_y);
  return 0;
}

static int hotkey(Display *display) {
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
  const KeyCode h = XKeysymToKeycode(display, XK_h);
  XTestFakeKeyEvent(display, control, True, CurrentTime);
  XTestFakeKeyEvent(display, alt, True, CurrentTime);
  XSync(display, False);
  const long long t0 = now_ns(CLOCK_MONOTONIC);
  XTestFakeKeyEvent(display, h, True, CurrentTime);
  XFlush(display);
  XTestFakeKeyEvent(display, h, False, CurrentTime);
  XTestFakeKeyEvent(display, alt, False, CurrentTime);
  XTestFakeKeyEvent(display, control, False, CurrentTime);
  XSync(display, False);
  printf("{\"t0\":%.3f}\n", (double)t0 / 1e6);
  return 0;
}

int main(int argc, char **argv) {
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "flood_injector: no display\n");
    return 1;
  }
  int status = 2;
  if (argc == 5 && strcmp(argv[1], "flood") == 0 && atol(argv[2]) > 0 && atol(argv[3]) > 0 &&
      atol(argv[4]) > 0) {
    status = flood(display, atol(argv[2]), atol(argv[3]), atol(argv[4]));
  } else if (argc == 7 && strcmp(argv[1], "pointer") == 0 && atoi(argv[4]) >= 4 * kPointerStep &&
             atol(argv[5]) > 0 && atol(argv[6]) > 0) {
    status = pointer(display, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atol(argv[5]), atol(argv[6]));
  } else if (argc == 2 && strcmp(argv[1], "hotkey") == 0) {
    status = hotkey(display);
  } else {
    fprintf(stderr,
            "usage: flood_injector flood <keys/s> <moves/s> <seconds> | "
            "flood_injector pointer <x> <y> <side> <moves/s> <seconds> | flood_injector hotkey\n");
  }
  fflush(stdout);
  XCloseDisplay(display);
  return status;
}
