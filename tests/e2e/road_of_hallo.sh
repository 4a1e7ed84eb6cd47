#!/usr/bin/env bash
# Drives the real program on an X server with real key events, which Qt Test bypasses: types
# hallo, encodes and interleaves it, overtypes the A (position 6) with Z, de-interleaves and
# decodes, then reads the output box and the statistics line back through the clipboard; then
# drives the menu.
# Usage: road_of_hallo.sh PROGRAM   (run under on_virtual_display.sh)
set -euo pipefail
program=$1
menu_bar=20  # about the height of the menu bar above the client area

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Korvalin ' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5

click() {  # click at client coordinates
  xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 1
  sleep 0.3
}
stage_button() { click 480 324; }
read_box() {  # select all in the box at the given client point, copy it, print the clipboard
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard
}

xdotool type --delay 50 hallo
stage_button
stage_button
# The interleaved box now has the focus with the caret at its start.
xdotool key --delay 50 Right Right Right Right Right
xdotool type z
stage_button
stage_button

output=$(read_box 100 400)
status=$(read_box 300 586)
echo "output: '$output'"
echo "status: '$status'"
expected_status='Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. Es traten 0-mal mehr als zwei Fehler auf.'
[ "$output" = "HALLO" ] || { echo "unexpected output"; exit 1; }
[ "$status" = "$expected_status" ] || { echo "unexpected statistics line"; exit 1; }

# The menu, as the program entry wires it: Info shows the about box, Hilfe (the working
# directory holds no help file) the information box centred on the screen, Beenden ends the
# program although the about box is still open.
find_window() {  # waits up to 10 s for a visible window with exactly this title
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
xdotool key --clearmodifiers alt+i
about=$(find_window Info) || { echo "Info showed no about box"; exit 1; }
echo "about box: $about"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+h
notice=$(find_window Informationen) || { echo "Hilfe showed no information box"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$notice")"
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
centre_x=$((X + WIDTH / 2)); centre_y=$((Y + HEIGHT / 2))
echo "information box centred at $centre_x,$centre_y on a screen of ${screen_width}x$screen_height"
off_x=$((centre_x - screen_width / 2)); off_y=$((centre_y - screen_height / 2))
[ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] || { echo "information box not centred"; exit 1; }
# The box belongs to the main window, which the window manager keeps it in front of.
owner=$(xprop -id "$notice" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((owner))" = "$((window))" ] || { echo "information box not owned by the main window"; exit 1; }
xdotool windowfocus --sync "$notice"
xdotool key Return
sleep 0.3
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+b
for _ in $(seq 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "Beenden did not end the program"; exit 1; fi
echo "1 passed, 0 failed"
