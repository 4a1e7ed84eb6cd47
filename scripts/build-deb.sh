#!/usr/bin/env bash
# Builds the Debian package korvalin_<version>_<arch>.deb into build/deb, with Debian's hardening
# flags, and checks it with lintian: errors and warnings fail the build (the overrides in
# packaging/ say why each remaining warning is accepted).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
korvalin_install_packages "${KORVALIN_BUILD_PACKAGES[@]}" "${KORVALIN_HELP_PACKAGES[@]}" \
  "${KORVALIN_PACKAGING_PACKAGES[@]}"

# Debian's compiler and linker flags with all hardening: fortified functions, stack protector,
# full RELRO with immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxx_flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
linker_flags=$(dpkg-buildflags --get LDFLAGS)

rm -f build/deb/korvalin_*.deb
cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKORVALIN_BUILD_TESTS=OFF -DKORVALIN_BUILD_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$cxx_flags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$linker_flags" >/dev/null
cmake --build build/deb --parallel "$(nproc)"
(cd build/deb && cpack -G DEB >/dev/null)
package=$(ls build/deb/korvalin_*.deb)
echo "$package"
lintian --fail-on error,warning "$package"
