# A private headless desktop for the scripts that run the real program (tests and benchmarks):
# a work folder and an X server (Xvfb) of their own, both gone when the script ends. Sourced.
#
#   headless_session NAME FIRST LAST
#     makes the work folder $WORK (/tmp/mimble-NAME.XXXXXX) and starts Xvfb on the first free
#     display from :FIRST to :LAST (its log in $WORK/xvfb.log), exported as DISPLAY; its
#     process id is $XVFB_PID. Each script takes its own range, so that they may run side by side.
WORK=""
XVFB_PID=""

headless_cleanup() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  if [ -n "$WORK" ]; then rm -rf "$WORK" 2>/dev/null || { sleep 1; rm -rf "$WORK" 2>/dev/null; } || true; fi
}

headless_session() {
  WORK="$(mktemp -d "/tmp/mimble-$1.XXXXXX")"
  trap headless_cleanup EXIT
  local n display=""
  for n in $(seq "$2" "$3"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "$1: no free X display from :$2 to :$3" >&2; return 1; }
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
  done
  export DISPLAY="$display"
}
