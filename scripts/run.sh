#!/usr/bin/env bash
# Installs what is missing, builds the program alone (the tests and
# benchmarks are built by test.sh) and starts it on the Generic design. The
# program needs a graphical display.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build --target strakewright
exec "$BUILD_DIR/strakewright" "$@"
