# The optimised build: the one ./test tests (build/release), ./run starts (build/run) and the
# Debian package ships (scripts/build-deb.sh packages build/release itself). It is CMake's
# Release, -O3 -DNDEBUG, with the hardening Debian 12's dpkg-buildflags gives a package built
# with hardening=+all, plus -fcf-protection. The flags are written here rather than asked of
# dpkg-buildflags, so that ./run needs no dpkg-dev and every build of the program gets the same
# code, whoever starts it. Leaving out Debian's -O2 and -g is on purpose: the figures of the
# benchmarks are the figures of the program users run, and the package is stripped anyway.
#
# The sanitizer build (KORVALIN_SANITIZE) is not hardened: it is never shipped, and
# _FORTIFY_SOURCE's checked calls would hide some accesses from AddressSanitizer.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

option(KORVALIN_HARDEN "Build with Debian's hardening flags (ignored with KORVALIN_SANITIZE)" ON)

if(KORVALIN_HARDEN AND NOT KORVALIN_SANITIZE)
  # Position-independent executables, linked with -pie.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)

  # Stack protector and format checks (dpkg-buildflags' CXXFLAGS), and its CPPFLAGS.
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
  # glibc's fortified calls need an optimised build; without optimisation glibc warns instead,
  # which -Werror would turn into a failed build.
  add_compile_definitions(
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  # Control-flow protection exists on x86 only.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    add_compile_options(-fcf-protection)
  endif()
  # Full RELRO: relocations read-only after start, every symbol bound at once.
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
