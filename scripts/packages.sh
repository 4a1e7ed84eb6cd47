# Installs the Debian packages that Korvalin needs, but only those that are missing, so a second
# run installs nothing. Sourced by ./test, ./run and the packaging script.
#
# One list per purpose; ./run installs only what the program needs to build and run.

# Packages to build the program: the toolchain and Qt 6 Widgets.
KORVALIN_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev)
# The compiler of the help file, chmcmd (and chmls), from Free Pascal.
KORVALIN_HELP_PACKAGES=(fp-utils-3.2.2)
# The font with the metrics the windows were drawn with.
KORVALIN_FONT_PACKAGES=(fonts-liberation2)
# Packages to run it on a desktop: the launcher that opens the help file, web pages and mail,
# a viewer for the help file, and Qt's translations (qtbase_de.qm), which make Qt's own dialogs
# German.
KORVALIN_RUN_PACKAGES=(xdg-utils xchm qt6-translations-l10n)
# The test frameworks, needed only with KORVALIN_BUILD_TESTS.
KORVALIN_TEST_LIBRARY_PACKAGES=(libgtest-dev libgmock-dev)
# Google Benchmark, needed only with KORVALIN_BUILD_BENCHMARKS.
KORVALIN_BENCH_PACKAGES=(libbenchmark-dev)
# Packages for the tests: a virtual X server, its keyboard layouts (setxkbmap) and the tools
# that drive the real program on it, a second reader of the help file, and clang with its fuzzing
# runtime. poppler-utils reads the Rechenweg's PDF and the class sets' worksheets and solutions
# back as text (pdftotext). ccache keeps the object files of ./test's builds for the next run;
# ./run never uses it.
KORVALIN_TEST_PACKAGES=(xvfb xauth x11-xkb-utils xdotool xclip x11-utils libchm-bin clang libclang-rt-14-dev
  poppler-utils ccache)
# The validators of the installed desktop entry, AppStream metadata and manual page.
KORVALIN_VALIDATOR_PACKAGES=(desktop-file-utils appstream man-db)
# The Debian package: dpkg-shlibdeps computes its library dependencies, lintian checks it.
KORVALIN_PACKAGING_PACKAGES=(dpkg-dev lintian)
# Packages for reading the real program as a screen reader does: a session bus, the desktop's
# accessibility bus and registry, and their Python bindings.
KORVALIN_A11Y_TEST_PACKAGES=(dbus dbus-bin at-spi2-core python3-pyatspi procps)

korvalin_missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$package"
    fi
  done
}

korvalin_install_packages() {
  local missing
  mapfile -t missing < <(korvalin_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}
