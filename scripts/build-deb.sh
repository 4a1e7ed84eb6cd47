#!/usr/bin/env bash
# Packages the optimised build build/release, the one ./test tests, as
# korvalin_<version>_<arch>.deb into build/deb, and checks it with lintian: errors and warnings
# fail (the overrides in packaging/ say why each remaining warning is accepted). Nothing is
# compiled anew for the package: it ships the program ./test ran, stripped, and this script
# checks that by its build id. The build's flags (Release with Debian's hardening) come from
# cmake/KorvalinOptimisedBuild.cmake, and this script checks the packaged program for them.
#
# Where build/release is not there yet, it is configured as ./test configures it, but without
# the tests and benchmarks (whose packages this script does not install), and built first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/builds.sh
korvalin_install_packages "${KORVALIN_BUILD_PACKAGES[@]}" "${KORVALIN_HELP_PACKAGES[@]}" \
  "${KORVALIN_PACKAGING_PACKAGES[@]}"

build=$KORVALIN_RELEASE_DIR
if [ ! -f "$build/CMakeCache.txt" ]; then
  korvalin_configure_release -DKORVALIN_BUILD_TESTS=OFF -DKORVALIN_BUILD_BENCHMARKS=OFF
fi
# After ./test this finds nothing to do.
cmake --build "$build" --parallel "$(nproc)"

rm -rf build/deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$PWD/build/deb" >/dev/null
package=$(ls build/deb/korvalin_*.deb)
echo "$package"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$package" "$contents"
failures=0
fail() {
  echo "build-deb: $*" >&2
  failures=$((failures + 1))
}

# The program in the package is the one that was built and tested: stripping keeps the build id.
build_id() { readelf --notes "$1" | sed -n 's/^ *Build ID: //p'; }
tested=$(build_id "$build/src/app/korvalin")
shipped=$(build_id "$contents/usr/bin/korvalin")
if [ -z "$tested" ] || [ "$tested" != "$shipped" ]; then
  fail "the packaged program (build id '$shipped') is not $build/src/app/korvalin ('$tested')"
fi

# Debian's hardening, read off the packaged program: a position-independent executable, full
# RELRO and the stack protector.
headers=$(readelf --file-header --program-headers --dynamic "$contents/usr/bin/korvalin")
grep -q 'Type: *DYN' <<<"$headers" || fail "the program is not position-independent"
grep -q 'GNU_RELRO' <<<"$headers" || fail "the program has no RELRO segment"
grep -q 'FLAGS.*BIND_NOW' <<<"$headers" || fail "the program is not bound at once (-z now)"
symbols=$(readelf --dyn-syms --wide "$contents/usr/bin/korvalin")
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program has no stack protector"
# What the program does not show by itself (it has no call glibc could fortify, and the C
# runtime's objects leave out the CET property): every object file was compiled optimised, with
# fortified calls, the stack protector and control-flow protection.
required=(-O3 -DNDEBUG -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
[ "$(uname -m)" = x86_64 ] && required+=(-fcf-protection)
commands=$(grep '"command":' "$build/compile_commands.json")
for flag in "${required[@]}"; do
  without=$(grep -c -v -e " $flag " <<<"$commands" || true)
  [ "$without" -eq 0 ] || fail "$without object files of $build compiled without $flag"
done

# The desktop entry is written when installing; in the package it must name the help folder
# under /usr, not the prefix build/release was configured with.
app_id=$(sed -n 's/^KORVALIN_APP_ID:STRING=//p' "$build/CMakeCache.txt")
entry=$contents/usr/share/applications/$app_id.desktop
grep -qx 'Path=/usr/share/korvalin' "$entry" ||
  fail "the desktop entry starts the program in '$(sed -n 's/^Path=//p' "$entry")'"
[ -s "$contents/usr/share/korvalin/Korvalin.chm" ] || fail "the help file is not in the package"

[ "$failures" -eq 0 ] || exit 1
lintian --fail-on error,warning "$package"
