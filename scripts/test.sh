#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest; then
# builds the same tree with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own folder and runs the whole suite again under them; last, fuzzes
# the design-file reader for a minute.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
provide_german_locale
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

# The design-file reader under libFuzzer (Clang, with both sanitizers) for
# 60 s from the seed corpus. Inputs it adds stay in the build folder; an
# input that breaks a promise is kept there as crash-* or timeout-*: copy it
# into tests/fuzz/corpus, where the ordinary tests replay it.
install_missing "${FUZZ_PACKAGES[@]}"
FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
build_fuzz "$FUZZ_BUILD_DIR"
(
  mkdir -p "$FUZZ_BUILD_DIR/corpus" "$FUZZ_BUILD_DIR/findings" "$FUZZ_BUILD_DIR/tmp"
  export TMPDIR="$FUZZ_BUILD_DIR/tmp"
  export ASAN_OPTIONS="detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  "$FUZZ_BUILD_DIR/fuzz_design_file" -max_total_time=60 -timeout=5 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$FUZZ_BUILD_DIR/findings/" \
      "$FUZZ_BUILD_DIR/corpus" "$ROOT/tests/fuzz/corpus"
)
