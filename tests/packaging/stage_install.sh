#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build tree with prefix /usr into a fresh staging directory, as a package would.
# Usage: stage_install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build=$1 stage=$2

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr
