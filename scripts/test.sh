#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest; then
# builds the same tree with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own folder and runs the whole suite again under them; last, fuzzes
# the design-file reader for a minute. Each phase says when it starts and
# what it took; the last line sums the three up.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The program's own code must build without a single warning. The tests and
# benchmarks are built even in a folder configured without them, and a run
# that finds no test fails.
CONFIGURE_OPTIONS=(-DSTRAKEWRIGHT_WERROR=ON -DBUILD_TESTING=ON -DSTRAKEWRIGHT_BUILD_BENCH=ON)

duration() { echo "$(( $1 / 60 ))m$(( $1 % 60 / 10 ))$(( $1 % 10 ))s"; }
PHASE="" PHASE_START=0 DONE=()
# phase NAME WHAT: announces the phase NAME, which does WHAT.
phase() {
  PHASE="$1" PHASE_START=$SECONDS
  echo
  echo "=== test.sh: $PHASE: $2 (started $(date -u +%H:%M:%S) UTC)"
}
phase_passed() {
  local took
  took="$(duration $((SECONDS - PHASE_START)))"
  echo "=== test.sh: $PHASE passed in $took"
  DONE+=("$PHASE passed in $took")
  PHASE=""
}
summary() {
  local status=$? line
  if [ -n "$PHASE" ]; then DONE+=("$PHASE FAILED after $(duration $((SECONDS - PHASE_START))) (exit status $status)"); fi
  line="$(IFS=';'; echo "${DONE[*]}")"
  echo
  echo "=== test.sh summary: ${line//;/, }; $(duration $SECONDS) in all"
}
trap summary EXIT

phase "normal suite" "build and ctest in $BUILD_DIR"
install_missing "${PACKAGES[@]}" "${CHECK_PACKAGES[@]}"
provide_german_locale
build
export QT_QPA_PLATFORM=offscreen
(cd "$BUILD_DIR" && ctest --output-on-failure --no-tests=error --parallel "$TEST_JOBS")
phase_passed

# Sanitizers: any undefined behaviour, bad memory access or leak a test
# reaches fails it. Only Qt's and the system libraries' own leaks are
# suppressed (tests/sanitizer/lsan.supp).
SAN_BUILD_DIR="${SAN_BUILD_DIR:-$ROOT/build-sanitize}"
phase "sanitizer suite" "build and ctest in $SAN_BUILD_DIR"
build_sanitized "$SAN_BUILD_DIR"
(
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0"
  cd "$SAN_BUILD_DIR" && ctest --output-on-failure --no-tests=error --parallel "$TEST_JOBS"
)
phase_passed

# The design-file reader under libFuzzer (Clang, with both sanitizers) for
# 60 s from the seed corpus. Inputs it adds stay in the build folder; an
# input that breaks a promise is kept there as crash-* or timeout-*: copy it
# into tests/fuzz/corpus, where the ordinary tests replay it. Its running
# report goes to fuzz.log there; the end of it is shown.
FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
phase "fuzz run" "build in $FUZZ_BUILD_DIR and fuzz the design-file reader for 60 s"
install_missing "${FUZZ_PACKAGES[@]}"
build_fuzz "$FUZZ_BUILD_DIR"
(
  mkdir -p "$FUZZ_BUILD_DIR/corpus" "$FUZZ_BUILD_DIR/findings" "$FUZZ_BUILD_DIR/tmp"
  export TMPDIR="$FUZZ_BUILD_DIR/tmp"
  export ASAN_OPTIONS="detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  log="$FUZZ_BUILD_DIR/fuzz.log"
  status=0
  "$FUZZ_BUILD_DIR/fuzz_design_file" -max_total_time=60 -timeout=5 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$FUZZ_BUILD_DIR/findings/" \
      "$FUZZ_BUILD_DIR/corpus" "$ROOT/tests/fuzz/corpus" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 80 "$log"
    echo "fuzz run failed (exit status $status): the whole report is $log, the input in $FUZZ_BUILD_DIR/findings"
    exit "$status"
  fi
  grep -E '^(Done |stat::)' "$log" || true
  echo "fuzz run passed: no crash, leak, undefined behaviour or timeout (report: $log)"
)
phase_passed
