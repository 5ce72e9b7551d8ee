#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest; then
# builds the same tree with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own folder and runs the whole suite again under them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
export QT_QPA_PLATFORM=offscreen
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)")

# Sanitizers: any undefined behaviour, bad memory access or leak a test
# reaches fails it. Only Qt's and the system libraries' own leaks are
# suppressed (tests/sanitizer/lsan.supp).
SAN_BUILD_DIR="${SAN_BUILD_DIR:-$ROOT/build-sanitize}"
build_sanitized "$SAN_BUILD_DIR"
(
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0"
  cd "$SAN_BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)"
)
