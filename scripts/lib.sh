# Shared helpers for the project's scripts; sourced, never run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Two builds that never rebuild each other: the test build (every test and tool, with debug
# information), and the program as it ships (Release), which scripts/run starts,
# scripts/package packs and scripts/bench measures.
BUILD_DIR="${MIMBLE_BUILD_DIR:-$ROOT/build}"
RELEASE_DIR="${MIMBLE_RELEASE_DIR:-$ROOT/build-release}"
# Where scripts/package leaves the Debian package.
PACKAGE_DIR="$ROOT/build"

say() { printf 'mimble: %s\n' "$*" >&2; }

# The test layers, in the order scripts/test runs them all; scripts/setup knows what each needs.
TEST_LAYERS=(host pages browser windows e2e wayland package)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# configure DIR TYPE TESTS: the CMake build in DIR, of build type TYPE; TESTS is ON for the
# host tests and benchmarks too, OFF for the program alone (no test libraries needed).
configure() {
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" -DMIMBLE_TESTS="$3" >/dev/null
}

# build_host DIR TYPE TESTS [TARGET]: configures DIR when it is not yet so (see configure) and
# builds it, or only its TARGET, which also builds and embeds the pages.
build_host() {
  local dir="$1" type="$2" tests="$3" cache="$1/CMakeCache.txt"
  if [ ! -f "$cache" ] || ! grep -q "^CMAKE_BUILD_TYPE:STRING=$type\$" "$cache" ||
    ! grep -q "^MIMBLE_TESTS:BOOL=$tests\$" "$cache"; then
    configure "$dir" "$type" "$tests"
  fi
  cmake --build "$dir" -j "$(nproc)" ${4:+--target "$4"}
}

# build_program DIR TYPE: the program alone, in DIR (see build_host), for the tests that run
# it. DIR keeps its host tests when it has them; a fresh DIR gets none, so that building the
# program needs no test libraries.
build_program() {
  local tests=OFF
  if grep -q "^MIMBLE_TESTS:BOOL=ON\$" "$1/CMakeCache.txt" 2>/dev/null; then tests=ON; fi
  build_host "$1" "$2" "$tests" mimble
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
