# Shared helpers for the project's scripts; sourced, never run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${MIMBLE_BUILD_DIR:-$ROOT/build}"

say() { printf 'mimble: %s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Configure (once) and build the host, which also builds and embeds the pages.
build_host() {
  local type="${1:-RelWithDebInfo}"
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] || ! grep -q "CMAKE_BUILD_TYPE:STRING=$type\$" "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  fi
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# Configure (once) and cross-build the Windows host and its tests with mingw-w64.
WINDOWS_BUILD_DIR="${MIMBLE_WINDOWS_BUILD_DIR:-$ROOT/build-win}"
build_windows() {
  if [ ! -f "$WINDOWS_BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$WINDOWS_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  fi
  cmake --build "$WINDOWS_BUILD_DIR" -j "$(nproc)"
}
