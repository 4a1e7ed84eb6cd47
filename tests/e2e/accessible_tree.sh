#!/usr/bin/env bash
# Starts a virtual X server, the desktop's accessibility bus and registry on the session bus, then
# the real program with Qt's accessibility bridge on, and hands it to accessible_tree.py, which
# reads it as a screen reader does.
# Usage: accessible_tree.sh PROGRAM   (run under dbus-run-session)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The bus launcher leaves its own dbus-daemon behind.
  if [ -n "${a11y_daemon:-}" ]; then kill "$a11y_daemon" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

bus_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
wait_for_name() {
  local i
  for i in $(seq 100); do
    bus_has "$1" && return 0
    sleep 0.1
  done
  echo "$1 did not appear on the session bus" >&2
  return 1
}

# The X server picks a free display itself and names it (xvfb-run -a can pick a display that
# another test run takes at the same moment). The screen is large enough for every zoom step:
# the window offers only the steps at which it fits.
Xvfb -displayfd 5 -screen 0 1600x1200x24 -dpi 96 -nolisten tcp 5>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# A German keyboard, as in a German classroom: the umlaut the test types has a key of its own.
# Without it xdotool lends the keysym a spare key for the moment of the press, and a program busy
# on a loaded machine can read the key after it was given back.
setxkbmap de

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
pids+=($!)
wait_for_name org.a11y.Bus
a11y_daemon=$(pgrep -P "${pids[1]}" dbus-daemon || true)
# The registry registers on the accessibility bus; accessible_tree.py waits for the program.
/usr/libexec/at-spi2-registryd &
pids+=($!)

# A settings folder of its own, so that no zoom of an earlier start applies.
start_program() {
  (cd "$work" && XDG_CONFIG_HOME="$work/config" QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") &
  program_pid=$!
  pids+=("$program_pid")
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Korvalin ' | head -n 1)
  xdotool windowfocus --sync "$window"
}

start_program
/usr/bin/python3 "$here/accessible_tree.py"
# It quits by its menu; the next start finds the zoom it kept.
timeout 10 tail --pid="$program_pid" -f /dev/null
start_program
/usr/bin/python3 "$here/accessible_tree.py" --after-restart
