#!/usr/bin/env bash
# Takes screenshots of the real program, driven by keys only as a user drives it, on a virtual X
# server of its own: the main window at every stage of one run of each code, and the Rechenweg
# window for every verdict the decoder can reach and for the encoding of each code. Two builds
# shot with it can be compared with scripts/compare-screenshots.sh.
#
# It relies on what a user sees and types only: the window titles "Korvalin ..." and
# "Rechenweg...", Tab and an arrow key to choose the code, Ctrl+Return for the stage button,
# overtyping in the interleaved box, F2 for the Rechenweg of the first word after a run,
# Ctrl+Page Down for the next word there and Alt+C for its encoding.
#
# Deterministic: a fixed screen of 1600x1200x24 at 96 dpi, no window manager, a settings folder
# of its own (no remembered zoom), the pointer in a corner where no tooltip shows, and every
# shot taken with the focus moved off the program's windows, so that no blinking caret is
# caught; a shot is repeated until two in a row are identical.
#
# Usage: scripts/screenshots.sh PROGRAM OUTDIR
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM OUTDIR" >&2
  exit 2
fi
program=$(realpath "$1")
mkdir -p "$2"
outdir=$(cd "$2" && pwd)
[ -x "$program" ] || { echo "$program is not a program" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The X server picks a free display itself and names it.
Xvfb -displayfd 5 -screen 0 1600x1200x24 -dpi 96 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config"
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool mousemove 1599 1199

main=

start_program() {
  (cd "$work" && exec "$program" >>"$work/program.log" 2>&1) &
  program_pid=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvalin' | head -n 1)
  [ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
  focus "$main"
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

focus() {
  xdotool windowfocus --sync "$1"
  sleep 0.2
}

# Captures window $1 into $2 once it stands still: the focus goes to the root window first (no
# caret, the same inactive look in every shot), then captures repeat until two agree.
capture() {
  local window=$1 file=$2 i
  xdotool windowfocus "$root"
  sleep 0.3
  /usr/bin/import -silent -window "$window" "png:$work/last.png"
  for i in $(seq 30); do
    sleep 0.3
    /usr/bin/import -silent -window "$window" "png:$work/now.png"
    if [ "$(/usr/bin/compare -metric AE "$work/last.png" "$work/now.png" null: 2>&1)" = 0 ]; then
      break
    fi
    mv "$work/now.png" "$work/last.png"
    [ "$i" -lt 30 ] || echo "warning: $file did not stand still" >&2
  done
  # Without the creation and change dates, equal pictures give equal files.
  /usr/bin/convert "$work/now.png" -strip "$file"
}

shoot_main() {
  capture "$main" "$outdir/$1.png"
  echo "$1.png"
}

# The Rechenweg window as tall as the screen; a text longer than that is shot page by page
# (Page Down) into NAME.png, NAME-p2.png, ... until a page no longer moves.
shoot_rechenweg() {
  local name=$1 page=1 file
  local window
  window=$(xdotool search --onlyvisible --name '^Rechenweg' | head -n 1)
  [ -n "$window" ] || { echo "no Rechenweg window" >&2; exit 1; }
  focus "$window"
  xdotool key Home
  file="$outdir/$name.png"
  capture "$window" "$file"
  echo "$name.png  ($(xdotool getwindowname "$window"))"
  while [ "$page" -lt 10 ]; do
    page=$((page + 1))
    focus "$window"
    xdotool key Page_Down
    capture "$window" "$work/page.png"
    if [ "$(/usr/bin/compare -metric AE "$file" "$work/page.png" null: 2>&1)" = 0 ]; then break; fi
    file="$outdir/$name-p$page.png"
    mv "$work/page.png" "$file"
    echo "$name-p$page.png"
  done
  focus "$window"
  xdotool key Home
}

open_rechenweg() {
  focus "$main"
  xdotool key F2
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Rechenweg' | head -n 1)
  [ -n "$window" ] || { echo "F2 opened no Rechenweg window" >&2; exit 1; }
  # The width the program chose, the whole height of the screen.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool windowmove "$window" 0 0 windowsize "$window" "$WIDTH" 1200
  sleep 0.3
}

rechenweg_key() {
  local window
  window=$(xdotool search --onlyvisible --name '^Rechenweg' | head -n 1)
  focus "$window"
  xdotool key --clearmodifiers "$1"
}

stage_button() {
  focus "$main"
  xdotool key --clearmodifiers ctrl+Return
}

# Overtypes characters of the interleaved box, which has the focus after "Interleaving":
# each argument is POSITION:CHARACTER, 0-based, in ascending order.
overtype() {
  local caret=0 item position character
  focus "$main"
  xdotool key ctrl+Home
  for item in "$@"; do
    position=${item%%:*}
    character=${item#*:}
    if [ "$position" -gt "$caret" ]; then
      xdotool key --delay 5 --repeat $((position - caret)) Right
    fi
    xdotool type -- "$character"
    caret=$((position + 1))
  done
}

# One whole run of code CODE (1 or 2) on INPUT with the overtypes of the array OVERTYPES, then a
# Rechenweg shot of each code word, named by the array NAMES (one name per word).
# Usage: run PREFIX CODE INPUT OVERTYPES NAMES
run() {
  local prefix=$1 code=$2 input=$3
  local -n overtypes=$4 names=$5
  start_program
  shoot_main "$prefix-main-1-start"
  focus "$main"
  xdotool type --delay 20 -- "$(tr 'A-Z' 'a-z' <<<"$input")"
  # The checked code is the mode group's one tab stop; the arrow keys check the other one and
  # stop at the ends.
  if [ "$code" = 1 ]; then
    xdotool key Tab Up
  else
    xdotool key Tab Down
  fi
  shoot_main "$prefix-main-2-input-typed"
  stage_button
  shoot_main "$prefix-main-3-after-codieren"
  stage_button
  shoot_main "$prefix-main-4-after-interleaving"
  overtype "${overtypes[@]}"
  shoot_main "$prefix-main-5-overtyped"
  stage_button
  shoot_main "$prefix-main-6-after-interleaving-retour"
  stage_button
  shoot_main "$prefix-main-7-after-decodieren"

  # F2 after a run shows the decoding of the first word; Ctrl+Page Down walks on.
  open_rechenweg
  local i
  for i in "${!names[@]}"; do
    [ "$i" -eq 0 ] || rechenweg_key ctrl+Next
    shoot_rechenweg "$(printf '%s-rechenweg-decoding-word%02d-%s' "$prefix" $((i + 1)) "${names[$i]}")"
  done
  # Back to the first word, and its encoding.
  for i in "${!names[@]}"; do
    [ "$i" -eq 0 ] || rechenweg_key ctrl+Prior
  done
  rechenweg_key alt+c
  shoot_rechenweg "$prefix-rechenweg-encoding-word01"
  stop_program
}

# The overtypes below were found by trying error patterns on each word with the program's own
# codes, and checked through its pipeline: the interleaved text of N words holds character p of
# word w at p * N + w. The comments give each word's errors as "position: sent -> typed".

# Double-error code, 23 words of 12 characters.
text_2err="REED SOLOMON CODES UEBER DEM KOERPER MIT EINUNDDREISSIG ELEMENTEN SCHUETZEN EINEN KURZEN \
TEXT. DAS INTERLEAVING VERTEILT EINEN BUENDELFEHLER AUF VIELE CODEWOERTER, JEDES SIEHT WENIGE!!"
overtypes_2err=(
  2:B 3:A 4:A 8:E 9:! 20:? 21:T 26:A 27:Y 28:A 34:F 39:F 44:Q 45:J 51:N 53:, 56:! 60:L 65:U 67:.
  77:T 80:P 82:, 83:Y 84:F 85:P 87:K 89:K 90:I 98:A 100:O 101:J 103:P 108:P 113:A 114:C 121:Z
  125:? 130:U 139:A 145:R 147:U 150:N 155:N 168:Z 173:. 180:H 190:L 197:U 199:H 201:W 206:T
  220:E 227:Z 240:Q 244:! 248:L "249: " 265:P 270:U 271:L
)
words_2err=(
  error-free                                     # nothing overtyped
  one-error-corrected                            # 6: O->A
  one-error-at-position-0-corrected              # 0: A->B
  two-errors-case-A-corrected                    # 0: X->A, 1: J->A
  two-errors-case-B-corrected                    # 0: Q->A, 1: I->Y
  two-errors-case-C-corrected                    # 1: O->A, 2: G->N
  miscorrected-into-codeword-case-A              # 4: R->A, 5: E->Z, 8: S->L
  miscorrected-into-codeword-case-B              # 2: V->',', 6: E->R, 7: M->Z
  miscorrected-into-codeword-case-C              # 0: Z->E, 3: K->T, 4: N->O
  miscorrected-into-no-codeword-one-error        # 0: R->!, 4: Z->J, 6: N->U
  miscorrected-into-no-codeword-one-error-at-0   # 2: W->!, 5: ' '->?, 10: E->Q
  not-correctable-no-square-root-case-A          # 1: ?->F, 3: .->P, 4: ' '->P
  not-correctable-no-square-root-case-B          # 6: ' '->N, 7: I->., 11: R->P
  not-correctable-no-square-root-case-C          # 3: A->',', 8: I->U, 9: N->E
  not-correctable-position-outside-one-error     # 2: C->L, 3: ' '->Y, 10: L->!
  not-correctable-position-outside-case-A        # 3: D->F, 5: E->U, 8: E->H
  not-correctable-position-outside-case-B        # 1: Z->F, 3: V->P, 4: U->P
  not-correctable-position-outside-case-C        # 6: E->N, 8: ' '->W, 11: F->U
  not-correctable-equal-positions-case-A         # 3: G->K, 10: ' '->L, 11: C->L
  not-correctable-equal-positions-case-B         # 2: S->U, 7: W->H, 10: R->' '
  not-correctable-equal-positions-case-C         # 0: C->?, 3: L->K, 9: E->Z
  undetected-another-codeword                    # 0: G->T, 1: G->Q, 2: L->., 3: !->I, 4: S->A
  undetected-syndromes-not-all-zero              # 1: C->J, 4: W->C, 8: G->T (S0 = S1 = 0)
)
run 2err 2 "$text_2err" overtypes_2err words_2err

# Single-error code, 7 words of 6 characters.
overtypes_1err=(2:A 3:A 4:A 5:E 6:A 10:F 11:B 12:R 13:, 19:A 22:A)
words_1err=(
  error-free                           # nothing overtyped
  one-error-corrected                  # 3: R->A
  one-error-at-position-0-corrected    # 0: ?->A
  miscorrected-into-codeword           # 0: U->A, 1: ' '->F
  not-correctable-position-outside     # 0: F->A, 1: A->B
  undetected-another-codeword          # 0: V->E, 1: O->R, 2: R->A
  undetected-syndromes-not-all-zero    # 0: B->A, 1: Z->',' (S0 = 0)
)
run 1err 1 "FEHLER FINDEN, FEHLER HEILEN" overtypes_1err words_1err

# Not shot: a last piece shorter than a code word. It needs an interleaved text cut shorter, and
# the interleaved box only lets characters be overtyped (Delete, Backspace, cut, paste and drag
# and drop change nothing there), so no user can make one.
echo "screenshots in $outdir"
