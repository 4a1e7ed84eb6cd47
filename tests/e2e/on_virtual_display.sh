#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a settings folder of its own so that no
# zoom kept by an earlier start of the program applies. The X server picks a free display itself
# and names it: xvfb-run -a looks for a free number first and starts the server after, so two
# tests starting at the same moment can both pick the same display.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(cat "$work/display")" XDG_CONFIG_HOME="$work/config" "$@"
