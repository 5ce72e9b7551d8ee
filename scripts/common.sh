# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev poppler-utils locales)

# The fuzz targets build with Clang and its libFuzzer runtime (test.sh only).
FUZZ_PACKAGES=(clang libclang-rt-dev)

# The single-arithmetic check reads the source through Clang (test.sh only).
CHECK_PACKAGES=(clang-tools)

# Installs the packages named, or PACKAGES, that are missing.
install_missing() {
  local want=("$@") missing=()
  [ ${#want[@]} -eq 0 ] && want=("${PACKAGES[@]}")
  for p in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Parallel jobs: CMAKE_BUILD_PARALLEL_LEVEL for the builds and
# CTEST_PARALLEL_LEVEL for ctest when they are set, else one per core. A
# compiler with the sanitizers needs far more memory, so the sanitizer build
# takes half the cores unless CMAKE_BUILD_PARALLEL_LEVEL says otherwise.
CORES="$(nproc)"
BUILD_JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$CORES}"
TEST_JOBS="${CTEST_PARALLEL_LEVEL:-$CORES}"
SAN_BUILD_JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(( CORES > 1 ? CORES / 2 : 1 ))}"

# Configure options of the calling script for every build it makes (test.sh
# turns warnings into errors and the tests on); run.sh keeps what the build
# folder has.
CONFIGURE_OPTIONS=()

# The German locale the tests run the number texts under (a decimal comma
# must never reach them), generated when the system lacks it.
provide_german_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

# Configures and builds; extra arguments go to the build (run.sh passes
# --target strakewright to build the program alone).
build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIGURE_OPTIONS[@]}" >/dev/null
  cmake --build "$BUILD_DIR" --parallel "$BUILD_JOBS" "$@"
}

# The tests (no benchmarks) with AddressSanitizer and UndefinedBehaviorSanitizer,
# in the folder given.
build_sanitized() {
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIGURE_OPTIONS[@]}" \
        -DSTRAKEWRIGHT_SANITIZE=ON -DSTRAKEWRIGHT_BUILD_BENCH=OFF >/dev/null
  cmake --build "$1" --parallel "$SAN_BUILD_JOBS"
}

# The libFuzzer targets (Clang, both sanitizers, the core alone), in the
# folder given.
build_fuzz() {
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        "${CONFIGURE_OPTIONS[@]}" -DSTRAKEWRIGHT_SANITIZE=ON -DSTRAKEWRIGHT_BUILD_FUZZ=ON \
        -DSTRAKEWRIGHT_BUILD_UI=OFF -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$1" --parallel "$SAN_BUILD_JOBS" --target fuzz_design_file
}
