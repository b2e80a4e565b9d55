# A desktop as users have one, for the end-to-end tests: a real X server (Xorg with its dummy
# video driver, so that RandR shows two monitors side by side, as a laptop at a desk has), its
# keyboard and pointer those XTEST gives every server. Sourced after headless.sh.
#
#   desktop_server DIR FIRST LAST
#     starts Xorg on the first free display from :FIRST to :LAST, its configuration and log in
#     DIR, with two 1920 × 1080 monitors, DUMMY0 (primary) at the left and DUMMY1 at its
#     right; exports DISPLAY; its process id is $DESKTOP_PID, stopped by desktop_stop.
DESKTOP_PID=""

desktop_stop() {
  if [ -n "$DESKTOP_PID" ]; then kill "$DESKTOP_PID" 2>/dev/null || true; wait "$DESKTOP_PID" 2>/dev/null || true; fi
  DESKTOP_PID=""
}

desktop_server() {
  local dir="$1" n
  mkdir -p "$dir"
  cat >"$dir/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3840 1080
  EndSubSection
EndSection
CONF
  # The server itself, not the wrapper that lets only a console's user start one.
  local xorg=/usr/lib/xorg/Xorg
  [ -x "$xorg" ] || xorg=Xorg
  for n in $(seq "$2" "$3"); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    "$xorg" ":$n" -config "$dir/xorg.conf" -configdir "$dir/none" -logfile "$dir/xorg.log" \
      -noreset -nolisten tcp -novtswitch -sharevts >"$dir/xorg.out" 2>&1 &
    DESKTOP_PID=$!
    export DISPLAY=":$n"
    # Answering and still running: another script that took the display at the same moment
    # has a server there, and this one ends at once.
    local _
    for _ in $(seq 1 200); do
      kill -0 "$DESKTOP_PID" 2>/dev/null || break
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.05
    done
    if kill -0 "$DESKTOP_PID" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
      xrandr --newmode desk 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
      xrandr --addmode DUMMY0 desk
      xrandr --addmode DUMMY1 desk
      xrandr --output DUMMY0 --mode desk --pos 0x0 --primary --output DUMMY1 --mode desk --pos 1920x0
      desktop_probe_outputs
      return 0
    fi
    desktop_stop
  done
  echo "desktop: Xorg did not start on any display from :$2 to :$3:" >&2
  tail -20 "$dir/xorg.log" >&2
  return 1
}

# The dummy driver counts an output as connected once it shows a mode, but the server's
# current output list (the one toolkits read, without probing) catches up only at the next
# probe: one full query makes both outputs count.
desktop_probe_outputs() {
  xrandr >/dev/null
}
