#!/usr/bin/env bash
# Checks ./run as a newcomer meets it: on a machine without the packages that only the tests and
# benchmarks need. In a private mount namespace the programs, headers and CMake packages of those
# packages are hidden behind empty files and folders; there ./run configures and builds the
# program from scratch in a folder of its own and starts it on a virtual X server, and the check
# waits until the main window is there.
#
# Usage: scripts/check-first-run.sh   (as root, or where unprivileged user namespaces are allowed)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
source scripts/packages.sh

build=build/first-run
timeout_seconds=${KORVALIN_FIRST_RUN_TIMEOUT:-900}

if [ "${1:-}" = "--inside" ]; then
  # In the private namespace: hide, prove it is hidden, then become ./run.
  shift
  empty_file=$1
  empty_dir=$2
  shift 2
  for path in "$@"; do
    if [ -d "$path" ]; then
      mount --bind "$empty_dir" "$path"
    else
      mount --bind "$empty_file" "$path"
    fi
  done
  # A hidden program is an empty file without execute permission, which bash's `command -v`
  # still names, so look for an executable one on PATH.
  for program in xvfb-run xdotool extract_chmLib clang++ ccache; do
    IFS=: read -ra path_dirs <<<"$PATH"
    for dir in "${path_dirs[@]}"; do
      if [ -f "$dir/$program" ] && [ -x "$dir/$program" ] && [ -s "$dir/$program" ]; then
        echo "first run: $dir/$program is still visible" >&2
        exit 1
      fi
    done
  done
  [ -z "$(ls -A /usr/include/gtest 2>/dev/null)" ] || {
    echo "first run: GoogleTest is still visible" >&2
    exit 1
  }
  # The compiler comes from ./run's own packages: no launcher of the tests' compiler cache that
  # ./test or the user may have set.
  KORVALIN_RUN_BUILD_DIR=$build exec env -u CMAKE_CXX_COMPILER_LAUNCHER \
    -u CMAKE_C_COMPILER_LAUNCHER ./run
fi

# What only the tests and benchmarks need: their programs, headers and CMake packages.
hidden=()
for package in "${KORVALIN_TEST_PACKAGES[@]}" "${KORVALIN_TEST_LIBRARY_PACKAGES[@]}" \
  "${KORVALIN_BENCH_PACKAGES[@]}" "${KORVALIN_VALIDATOR_PACKAGES[@]}"; do
  while IFS= read -r path; do
    [ -e "$path" ] && hidden+=("$path")
  done < <(dpkg -L "$package" | grep -E '^/usr/bin/.|^/usr/include/[^/]+$|^/usr/lib/[^/]+/cmake/[^/]+$')
done

work=$(mktemp -d)
display_file=$work/display
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill -- -"$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
touch "$work/empty-file"
mkdir "$work/empty-dir"

# The X server runs outside the namespace; Xvfb writes the display number it chose.
exec 3>"$display_file"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "first run: Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$display_file")

namespace=(unshare --mount --propagation private)
[ "$(id -u)" -ne 0 ] && namespace=(unshare --mount --map-root-user --propagation private)

rm -rf "$build"
log=$work/run.log
echo "first run: building $build with ${#hidden[@]} test-only files hidden"
started=$(date +%s)
# setsid: the build and the program form one process group, ended together.
DISPLAY=$display setsid "${namespace[@]}" "$self" --inside "$work/empty-file" "$work/empty-dir" \
  "${hidden[@]}" >"$log" 2>&1 &
program_pid=$!

# The same PID builds, then becomes the program: wait for its window or its end.
window=
while [ -z "$window" ]; do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    tail -n 40 "$log"
    echo "first run: ./run ended before the window appeared" >&2
    exit 1
  fi
  if [ $(($(date +%s) - started)) -gt "$timeout_seconds" ]; then
    tail -n 40 "$log"
    echo "first run: no window after ${timeout_seconds}s" >&2
    exit 1
  fi
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Korvalin ' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] || sleep 1
done

grep -q 'KORVALIN_BUILD_TESTS:BOOL=OFF' "$build/CMakeCache.txt" || {
  echo "first run: $build was configured with the tests" >&2
  exit 1
}
# Every object file was compiled here, by the compiler alone.
if grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=.' "$build/CMakeCache.txt"; then
  echo "first run: $build compiled through $(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' \
    "$build/CMakeCache.txt")" >&2
  exit 1
fi
compiled=$(awk '$4 ~ /\.o$/' "$build/.ninja_log" | wc -l)
echo "first run: $compiled object files compiled with $(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' \
  "$build/CMakeCache.txt")"
echo "first run: window $window ($(DISPLAY=$display xdotool getwindowname "$window")) after $(($(date +%s) - started))s"
