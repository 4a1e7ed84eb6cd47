#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop and the package see:
#   - every installed file is where the desktop, the software centre and man look for it;
#   - desktop-file-validate, appstreamcli validate --no-net and man (with its warnings on) accept
#     the desktop entry, the AppStream metadata and the manual page;
#   - the entry, the icon and the metadata share one id, the entry speaks German too and starts
#     the program in the installed help file's folder, under the prefix given when installing;
#   - the installed program prints --help and --version without a display, refuses what it does
#     not know with exit code 2, and passes Qt's own options on to Qt.
#
# Usage: check_install.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1
version=$2
app_id=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
manual=$prefix/share/man/man1/korvalin.1.gz
program=$prefix/bin/korvalin
for file in "$program" "$desktop" "$metainfo" "$manual" \
  "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "$prefix/share/korvalin/Korvalin.chm" \
  "$prefix/share/doc/korvalin/copyright" "$prefix/share/doc/korvalin/changelog.Debian.gz"; do
  [ -s "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ "$failures" -eq 0 ] || exit 1

# The validators: errors fail; hints are printed for the reader.
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Icon)" = "$app_id" ] || fail "the entry's icon is '$(entry Icon)', not $app_id"
[ "$(entry Exec)" = "korvalin" ] || fail "the entry starts '$(entry Exec)'"
# "Hilfe" opens the help file from the working directory the entry starts the program in.
[ "$(entry Path)" = "$prefix/share/korvalin" ] ||
  fail "the entry starts the program in '$(entry Path)', not in $prefix/share/korvalin"
[ -n "$(entry 'Name\[de\]')" ] || fail "no German name"
[ -n "$(entry 'Comment\[de\]')" ] || fail "no German comment"
for keyword in Fehlerkorrektur Reed-Solomon Interleaving Codierung; do
  grep -q "^Keywords\[de\]=.*\b$keyword;" "$desktop" || fail "German keyword $keyword missing"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
  fail "the metadata has no dated release $version"

# The manual page: formatted without a warning from man or groff.
page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$prefix/man-warnings") || fail "man -l"
[ ! -s "$prefix/man-warnings" ] || fail "man warns: $(cat "$prefix/man-warnings")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "HELP FILE" FILES "EXIT STATUS"; do
  grep -q "^$section" <<<"$page" || fail "manual page without section $section"
done
grep -q "Korvalin $version" <<<"$page" || fail "manual page without the version $version"

# The command line, with no display: the xcb platform would abort if the window system were
# touched. Each row: arguments, expected exit code, text expected on stdout, text on stderr.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$program" "$@" \
    >"$prefix/out" 2>"$prefix/err"
}
check() {
  local arguments=$1 code=$2 out=$3 err=$4 status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  run $arguments || status=$?
  [ "$status" -eq "$code" ] || fail "korvalin $arguments: exit $status, expected $code"
  if [ -n "$out" ]; then
    grep -qF -- "$out" "$prefix/out" || fail "korvalin $arguments: stdout lacks '$out'"
  else
    [ ! -s "$prefix/out" ] || fail "korvalin $arguments: unexpected stdout $(cat "$prefix/out")"
  fi
  if [ -n "$err" ]; then
    grep -qF -- "$err" "$prefix/err" || fail "korvalin $arguments: stderr lacks '$err'"
  else
    [ ! -s "$prefix/err" ] || fail "korvalin $arguments: unexpected stderr $(cat "$prefix/err")"
  fi
}
check "--help" 0 "-v, --version" ""
check "-h" 0 "Usage: $program [options]" ""
check "--version" 0 "Korvalin $version" ""
check "-v" 0 "GPL-3.0-or-later" ""
check "--bogus" 2 "" "korvalin: Unknown option 'bogus'."
check "Korvalin.chm" 2 "" "korvalin: Unexpected argument 'Korvalin.chm'."
run --version
[ "$(head -n 1 "$prefix/out")" = "Korvalin $version" ] ||
  fail "--version's first line is not 'Korvalin $version'"

# Qt's own options reach QApplication: with -platform offscreen the program opens its window
# without a display and keeps running until the timeout ends it (exit 124).
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 3 "$program" -platform offscreen \
  >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "korvalin -platform offscreen ended with $status instead of running"

# A class set is painted without a display as well: the program switches to the offscreen
# platform itself, where the xcb platform asked for above would abort.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$program" \
  --worksheet "$prefix/blaetter.pdf" --seed 1 --copies 2 >/dev/null 2>"$prefix/err" || status=$?
[ "$status" -eq 0 ] || fail "korvalin --worksheet without a display: exit $status, $(cat "$prefix/err")"
head -c 5 "$prefix/blaetter.pdf" | grep -q '^%PDF-' || fail "korvalin --worksheet wrote no PDF"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed files, validators, manual page and command line: all checks passed"
