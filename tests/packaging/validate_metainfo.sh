#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates the installed AppStream data offline, together with the desktop entry it launches, with
# the machine's own appstreamcli: its verdict decides (errors and warnings fail); its notes, pedantic
# ones included, are shown. Each AppStream release knows its own rules: 1.0 (Debian 13) has nothing
# to say but the pedantic note on the capital letters of the ID, the usual reverse-DNS application
# ID that the desktop entry and the icon share; 0.16 (Debian 12) adds that it does not know the
# <developer> tag, which 1.0 asks for in place of <developer_name>.
# Usage: validate_metainfo.sh PREFIX_DIR
set -uo pipefail
prefix=$1

[[ -f $prefix/share/metainfo/org.zevovod.Zevovod.metainfo.xml ]] ||
    { echo "FAIL: no metainfo under $prefix" >&2; exit 1; }
# validate-tree checks the metainfo as `validate` does, and also that its launchable exists.
appstreamcli validate-tree --no-net --pedantic "$prefix"
status=$?
if ((status != 0)); then
    echo "FAIL: appstreamcli $(appstreamcli --version | grep -o '[0-9.]*$') rejects the metainfo (status $status)" >&2
    exit 1
fi
