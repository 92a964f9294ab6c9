#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs Debian's package checker on the package: any error or warning fails the test; the
# informational and pedantic notes are shown and pass. The package's own lintian overrides, if
# it ships any, apply.
# Usage: lint_debian_package.sh DEB_FILE
set -uo pipefail
deb=$1

# --no-cfg and --ignore-lintian-env: the same verdict whatever the machine's or the user's
# lintian settings. --fail-on replaces the default (errors only).
lintian --no-cfg --ignore-lintian-env --fail-on error,warning --display-info --pedantic "$deb"
status=$?
if ((status != 0)); then
    echo "FAIL: lintian reported the errors or warnings above (status $status)" >&2
    exit 1
fi
echo "lintian accepts $(basename "$deb")"
