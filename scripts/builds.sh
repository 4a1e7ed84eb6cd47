# shellcheck shell=bash
# The optimised build that ./test tests and scripts/build-deb.sh packages: one folder, one way to
# configure it, so that the package is made of the object files the tests ran. Its flags (Release
# with Debian's hardening) are CMake's defaults, in cmake/KorvalinOptimisedBuild.cmake, which
# ./run's build/run gets too. Sourced by ./test and the packaging script.

KORVALIN_RELEASE_DIR=build/release

# Configures build/release; further arguments go to CMake (whether to build the tests and the
# benchmarks).
korvalin_configure_release() {
  cmake -S . -B "$KORVALIN_RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVALIN_WERROR=ON \
    "$@" >/dev/null
}
