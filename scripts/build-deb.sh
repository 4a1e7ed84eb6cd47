#!/usr/bin/env bash
# Builds the Debian package korvalin_<version>_<arch>.deb into build/deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
korvalin_install_packages "${KORVALIN_BUILD_PACKAGES[@]}" "${KORVALIN_HELP_PACKAGES[@]}" \
  "${KORVALIN_PACKAGING_PACKAGES[@]}"
cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKORVALIN_BUILD_TESTS=OFF -DKORVALIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/deb --parallel "$(nproc)"
(cd build/deb && cpack -G DEB)
ls build/deb/korvalin_*.deb
