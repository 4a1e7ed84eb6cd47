#!/usr/bin/env bash
# Compares two folders of screenshots (as scripts/screenshots.sh takes them) picture by picture:
# one line per file name found in either folder, "identical", "N pixels differ" or "missing in
# DIR", and for each picture that differs a diff image in OUTDIR (differing pixels in red over
# a faded copy of the first picture). Pictures of different sizes count every pixel of the
# larger area that they do not share as differing. Always exits 0: it reports, it does not judge.
#
# Usage: scripts/compare-screenshots.sh DIR_A DIR_B OUTDIR
set -uo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 DIR_A DIR_B OUTDIR" >&2
  exit 0
fi
dir_a=$1
dir_b=$2
outdir=$3
mkdir -p "$outdir"
compare=/usr/bin/compare
identify=/usr/bin/identify
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

identical=0
differing=0
missing=0
while IFS= read -r name; do
  a="$dir_a/$name"
  b="$dir_b/$name"
  if [ ! -f "$a" ]; then
    echo "$name: missing in $dir_a"
    missing=$((missing + 1))
    continue
  fi
  if [ ! -f "$b" ]; then
    echo "$name: missing in $dir_b"
    missing=$((missing + 1))
    continue
  fi
  size_a=$("$identify" -format '%wx%h' "$a" 2>/dev/null)
  size_b=$("$identify" -format '%wx%h' "$b" 2>/dev/null)
  if [ "$size_a" != "$size_b" ]; then
    # compare needs equal sizes: both go onto a canvas of the larger width and height, where
    # the part only one of them covers differs.
    w=$(printf '%s\n%s\n' "${size_a%x*}" "${size_b%x*}" | sort -n | tail -n 1)
    h=$(printf '%s\n%s\n' "${size_a#*x}" "${size_b#*x}" | sort -n | tail -n 1)
    /usr/bin/convert "$a" -background magenta -extent "${w}x$h" "png:$work/a.png"
    /usr/bin/convert "$b" -background cyan -extent "${w}x$h" "png:$work/b.png"
    pixels=$("$compare" -metric AE "$work/a.png" "$work/b.png" "$outdir/$name" 2>&1 >/dev/null)
    echo "$name: $pixels pixels differ (sizes $size_a and $size_b)"
    differing=$((differing + 1))
    continue
  fi
  # compare exits 0 for equal pictures, 1 for different ones, 2 on an error; the count of
  # differing pixels goes to standard error.
  pixels=$("$compare" -metric AE "$a" "$b" "$outdir/$name" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -eq 0 ] && [ "$pixels" = 0 ]; then
    echo "$name: identical"
    rm -f "$outdir/$name"
    identical=$((identical + 1))
  elif [ "$status" -le 1 ]; then
    echo "$name: $pixels pixels differ"
    differing=$((differing + 1))
  else
    echo "$name: could not be compared ($pixels)"
    differing=$((differing + 1))
  fi
done < <(find "$dir_a" "$dir_b" -maxdepth 1 -type f -name '*.png' -printf '%f\n' 2>/dev/null | sort -u)

echo "$identical identical, $differing differ, $missing missing; diff images in $outdir"
exit 0
