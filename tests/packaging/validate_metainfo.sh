#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates the installed AppStream data offline, together with the desktop entry it launches:
# no issue of any severity, pedantic included, except the one explained below.
# Usage: validate_metainfo.sh PREFIX_DIR
set -uo pipefail
prefix=$1

[[ -f $prefix/share/metainfo/org.zevovod.Zevovod.metainfo.xml ]] ||
    { echo "FAIL: no metainfo under $prefix" >&2; exit 1; }
# validate-tree checks the metainfo as `validate` does, and also that its launchable exists.
report=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1)
status=$?
echo "$report"
# Accepted (pedantic): the ID keeps the capital of the usual reverse-DNS application ID, the
# same as the desktop entry's and the icon's names.
unexplained=$(grep -E '^ *[EWIP]: ' <<<"$report" |
    grep -Ev '^ *P: org\.zevovod\.Zevovod:[0-9]+: cid-contains-uppercase-letter org\.zevovod\.Zevovod$')
if ((status != 0)) || [[ -n $unexplained ]]; then
    echo "FAIL: appstreamcli reported the lines above" >&2
    exit 1
fi
