#!/usr/bin/env bash
# Starts the desktop's accessibility bus and registry on the session bus, then the real program
# with Qt's accessibility bridge on, and hands it to accessible_tree.py, which reads it as a
# screen reader does.
# Usage: accessible_tree.sh PROGRAM   (run under dbus-run-session and xvfb-run)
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

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
pids+=($!)
wait_for_name org.a11y.Bus
a11y_daemon=$(pgrep -P "${pids[0]}" dbus-daemon || true)
# The registry registers on the accessibility bus; accessible_tree.py waits for the program.
/usr/libexec/at-spi2-registryd &
pids+=($!)

# A settings folder of its own, so that no zoom of an earlier start applies.
(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_ACCESSIBILITY=1 \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Korvalin ' | head -n 1)
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/accessible_tree.py"
