# Shared by run.sh and test.sh: installs the Debian packages the game needs, when some
# are missing, and configures and builds one build folder.

GRIDLARK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comic-neue fonts-dejavu-core
  qt6-translations-l10n
)
# What test.sh needs besides: clang and its runtime for the libFuzzer targets; dpkg-dev
# (dpkg-shlibdeps), desktop-file-utils, appstream and lintian to make and check the Debian
# package; poppler's pdftotext and pdfinfo to read back the PDF files in the tests;
# util-linux's setpriv to run the permission tests as a user without root's rights; a virtual
# display, a D-Bus session, the accessibility bus and pyatspi to play the game as a screen
# reader does; xdotool and python3-xlib to find the game's window and close it as a window manager does;
# the Orca screen reader and speech-dispatcher (whose generic module writes Orca's speech to a
# file) to hear the game as a blind player does.
GRIDLARK_TEST_PACKAGES=(clang libclang-rt-14-dev dpkg-dev desktop-file-utils appstream lintian poppler-utils util-linux
  xvfb dbus-x11 at-spi2-core python3-pyatspi xdotool python3-xlib orca speech-dispatcher)
# What the browser version needs (scripts/web.sh): Emscripten to build the core to
# WebAssembly, node and npm for its tests' packages (npm ci in tests/web) and to run them,
# and Chromium, the browser the tests drive headless. node and npm count as there when their
# commands are (another packaging of node brings npm with it).
GRIDLARK_WEB_PACKAGES=(emscripten chromium)
GRIDLARK_WEB_COMMAND_PACKAGES=(node:nodejs npm:npm)
# What bench/peer_compare.sh needs besides: node and npm to install and run the peer.
GRIDLARK_BENCH_PACKAGES=(nodejs npm)

# Installs whatever of the given packages is missing; does nothing when all are present.
install_missing_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing packages (${missing[*]}) and no sudo to install them: install them as root." >&2
      return 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# Installs the package of each "command:package" pair whose command is missing.
install_missing_commands() {
  local pair wanted=()
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || wanted+=("${pair#*:}")
  done
  [ ${#wanted[@]} -eq 0 ] || install_missing_packages "${wanted[@]}"
}

# configure_and_build BUILD_DIR BUILD_TYPE [cmake options...]
configure_and_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$GRIDLARK_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
