#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the Generic design.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build
exec "$BUILD_DIR/strakewright" "$@"
