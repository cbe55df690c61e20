#!/usr/bin/env bash
# Checks the program's Debian package without installing it on this machine: unpacks it into a scratch
# root (dpkg -x), checks its control fields and files, validates the desktop entry and metainfo it carries,
# and starts the unpacked program with the system's Qt (tools/check-window.sh).
# Usage: tools/check-package.sh DEB-FILE | FOLDER   (a folder: the newest package of this program in it)
# Exit status 77 (skipped) when there is no package.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
name=qx-ririvoz-idazi-vividu
# The version of the one place it is set, the project() line.
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$here/../CMakeLists.txt")

deb=$1
if [ -d "$deb" ]; then
    deb=$(ls -t "$deb/${name}_${version}_"*.deb 2>/dev/null | head -n1)
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "SKIP: no ${name}_${version} package in $1 (make package builds one in build-package/)"
    exit 77
fi
echo "== $deb ($(stat -c %s "$deb") bytes)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

dpkg-deb --field "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
depends=$(field Depends)
# dpkg-shlibdeps' share of Depends names the system's Qt and C library.
for dep in xdg-utils libqt6widgets6 libc6; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
[ -n "$(field Section)" ] || fail "no Section"
grep -q '@lunavesk\.example>' <<<"$(field Maintainer)" || fail "Maintainer is '$(field Maintainer)'"

dpkg -x "$deb" "$root" || fail "dpkg -x failed"
desktop=$(ls "$root"/usr/share/applications/*.desktop 2>/dev/null | head -n1)
id=$(basename "${desktop:-none}" .desktop)
expected=(
    "usr/bin/$name"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "the package lacks /$f"
done
[ $failed -eq 0 ] || exit 1
echo "== files"
(cd "$root" && find . -type f | sort)

program=$root/usr/bin/$name
file "$program" | grep -q 'ELF.*stripped' || fail "the program is not a stripped ELF: $(file -b "$program")"
readelf -d "$program" | grep -Eq 'R(UN)?PATH' && fail "the program carries a library search path"
ldd "$program" | grep -q 'not found' && fail "libraries not found: $(ldd "$program" | grep 'not found')"

echo "== desktop entry and metainfo"
"$here/../tests/resources/check_desktop_files.sh" "$desktop" "$root/usr/share/metainfo/$id.metainfo.xml" \
    "$id" "$name" "$version" || failed=1

echo "== start"
"$here/check-window.sh" "$program" "$desktop" || failed=1

[ $failed -eq 0 ] && echo "PASS: the package unpacks and its program starts"
exit $failed
