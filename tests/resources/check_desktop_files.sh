#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo and checks that they name the same program:
# one id, the installed executable, the themed icon and the version.
# Usage: check_desktop_files.sh DESKTOP-FILE METAINFO-FILE APP-ID EXECUTABLE VERSION
set -uo pipefail
desktop=$1 metainfo=$2 id=$3 exe=$4 version=$5
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (tools/setup.sh installs it)"
        exit 1
    }
done

echo "== desktop-file-validate $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate reports errors"
# It returns 0 on warnings too; a clean file prints nothing.
[ -z "$(desktop-file-validate "$desktop" 2>&1)" ] || fail "desktop-file-validate is not silent"

echo "== appstreamcli validate --no-net $metainfo"
appstreamcli validate --no-net --no-color "$metainfo" || fail "appstreamcli finds the metainfo invalid"

entry() { sed -n "s/^$1=//p" "$desktop"; }
tag() { sed -n "s:.*<$1[^>]*>\([^<]*\)</$1>.*:\1:p" "$metainfo"; }

[ "$(basename "$desktop")" = "$id.desktop" ] || fail "desktop file is not named $id.desktop"
[ "$(entry Icon)" = "$id" ] || fail "Icon= is '$(entry Icon)', not $id"
[ "$(entry Exec)" = "$exe" ] || fail "Exec= is '$(entry Exec)', not $exe"
[ "$(entry Name)" = "QX Ririvoz Idazi Vividu" ] || fail "Name= is '$(entry Name)'"
[ "$(tag id)" = "$id" ] || fail "metainfo id is '$(tag id)', not $id"
[ "$(tag launchable)" = "$id.desktop" ] || fail "metainfo launchable is '$(tag launchable)', not $id.desktop"
[ "$(tag binary)" = "$exe" ] || fail "metainfo binary is '$(tag binary)', not $exe"
grep -q "<release version=\"$version\" date=\"2026-12-12\"" "$metainfo" ||
    fail "metainfo has no release $version of 2026-12-12"
grep -q '@[A-Z_]*@' "$metainfo" && fail "metainfo still holds an unfilled @VARIABLE@"

[ $failed -eq 0 ] && echo "desktop entry and metainfo agree"
exit $failed
