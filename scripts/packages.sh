# Installs the Debian packages that Korvalin needs, but only those that are missing, so a second
# run installs nothing. Sourced by ./test and ./run.

# Packages to build the program: the toolchain, Qt 6 Widgets and the test libraries.
KORVALIN_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev
  libbenchmark-dev)
# Packages to run it on a desktop: a font with the metrics of the layout, and the launcher that
# opens the help file, web pages and mail.
KORVALIN_RUN_PACKAGES=(fonts-liberation2 xdg-utils)
# Packages for the tests that drive the real program on an X server.
KORVALIN_TEST_PACKAGES=(xvfb xauth xdotool xclip x11-utils)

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
