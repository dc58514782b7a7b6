#!/usr/bin/env bash
# Installing like a desktop program: `cmake --install` puts the program, a
# valid desktop entry that opens a file with it, the SVG icon, a valid
# AppStream entry and the copyright and change log into their standard
# places, and lists them in its manifest, from which the uninstall target
# removes them all again; `cpack -G DEB` builds a Debian package of the same
# that lintian finds no error in, and whose Depends name every package the
# program needs at run time: those of the libraries it links, the X platform
# plugin, and the fonts that stand in for its original ones.
# Builds in build-packaging/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-packaging
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DOMBRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target ombrixutils -j"$(nproc)" >/dev/null

# Installed into a prefix of its own.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/ombrixutils
entry=$prefix/share/applications/ombrixutils.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/ombrixutils.svg
[ -x "$program" ] || fail "no program at bin/ombrixutils"
[ -f "$entry" ] || fail "no desktop entry in share/applications"
[ -f "$icon" ] || fail "no icon in share/icons/hicolor/scalable/apps"
metainfo=$prefix/share/metainfo/invalid.ombrixutils.OmbrixUtils.metainfo.xml
doc=$prefix/share/doc/ombrixutils
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
[ -f "$metainfo" ] || fail "no AppStream entry in share/metainfo"
appstreamcli validate --no-net --no-color "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "the AppStream entry is not valid: $(cat "$work/appstream.log")"
[ -f "$doc/copyright" ] || fail "no copyright file in share/doc/ombrixutils"
gzip -t "$doc/changelog.gz" || fail "no compressed change log in share/doc/ombrixutils"

# The installed program runs a command with no display, and without
# arguments finds the module of its windows and stays up with the launcher.
printf '# Aaa bbb/\r\n' >"$work/items"
(unset DISPLAY WAYLAND_DISPLAY && "$program" names "$work/items" >/dev/null) ||
  fail "the installed program cannot run a command"
[ -f "$work/Names.txt" ] || fail "the installed program's names command wrote no Names.txt"
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$program" >/dev/null 2>&1 || status=$?
[ "$status" = 124 ] || fail "the installed program did not stay up with its launcher (status $status)"
man -l "$prefix/share/man/man1/ombrixutils.1.gz" >/dev/null 2>&1 || fail "the manual page does not show"
[ -f "$prefix/share/bash-completion/completions/ombrixutils" ] || fail "no bash completion installed"

# The entry starts the installed program and names the installed icon.
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Type)" = Application ] || fail "the entry is not an application"
# A file manager's "Open with" hands the chosen file to --open.
[ "$(key Exec)" = "$(basename "$program") --open=%f" ] || fail "Exec=$(key Exec) does not open a file with the installed program"
[[ ";$(key MimeType)" == *";text/plain;"* ]] || fail "the entry does not offer to open text files"
[ "$(key Icon)" = "$(basename "$icon" .svg)" ] || fail "Icon=$(key Icon) is not the installed icon"
[ "$(key Terminal)" = false ] || fail "the entry asks for a terminal"

# The icon is an SVG that renders.
/usr/bin/python3 - "$icon" <<'EOF' || fail "the icon is not a square SVG drawing"
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
x, y, width, height = (float(v) for v in root.get("viewBox").split())
assert width == height > 0, root.get("viewBox")
assert len(list(root.iter())) > 3, "empty drawing"
EOF
rsvg-convert -w 48 -h 48 "$icon" -o "$work/icon.png" || fail "the icon does not render"

# The AppStream entry names the desktop entry, and tells what the program is.
/usr/bin/python3 - "$metainfo" <<'EOF' || fail "the AppStream entry lacks what a software centre shows"
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
assert root.findtext("launchable[@type='desktop-id']") == "ombrixutils.desktop"
assert root.findtext("project_license") == "GPL-3.0-or-later"
assert root.findtext("summary").strip()
assert root.find("description/p") is not None
captions = [c.text for c in root.iterfind("screenshots/screenshot/caption")]
assert captions and all(c and c.strip() for c in captions), captions
EOF

# The manifest lists exactly the files installed, and uninstalling removes
# every one of them.
manifest=$build/install_manifest.txt
diff <(sort "$manifest") <(find "$prefix" -type f -o -type l | sort) >"$work/manifest.diff" ||
  fail "the manifest does not list what was installed: $(cat "$work/manifest.diff")"
cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" -type f -o -type l)
[ -z "$left" ] || fail "uninstall left files behind: $left"
[ ! -e "$manifest" ] || fail "uninstall kept the manifest"

# The Debian package, which lintian finds no error in.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ombrixutils_*.deb)
# lintian warns on every run as root; that says nothing about the package.
lintian --fail-on error "$deb" >"$work/lintian.log" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian found errors: $(cat "$work/lintian.log")"
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/ombrixutils usr/share/applications/ombrixutils.desktop \
            usr/share/icons/hicolor/scalable/apps/ombrixutils.svg \
            usr/share/metainfo/invalid.ombrixutils.OmbrixUtils.metainfo.xml \
            usr/share/doc/ombrixutils/copyright usr/share/doc/ombrixutils/changelog.gz \
            usr/share/man/man1/ombrixutils.1.gz usr/share/bash-completion/completions/ombrixutils \
            usr/lib/ombrixutils/libombrixutils-windows.so; do
  grep -q " \./$path\$" <<<"$contents" || fail "the package lacks /$path"
done
[ "$(dpkg-deb -f "$deb" Package)" = ombrixutils ] || fail "the package is not named ombrixutils"
depends=$(dpkg-deb -f "$deb" Depends)
declare -A listed=()
IFS=, read -ra entries <<<"$depends"
for entry_text in "${entries[@]}"; do
  read -r name relation <<<"$entry_text"
  listed[$name]=1
  # Every dependency is installed here, in a version that satisfies it.
  version=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "Depends names $name, which is not installed"
  if [ -n "$relation" ]; then
    read -r op wanted <<<"$(tr -d '()' <<<"$relation")"
    dpkg --compare-versions "$version" "$op" "$wanted" || fail "$name $version does not satisfy $relation"
  fi
done

# The package owning a file, without its architecture; with merged /usr a
# package may list the file under /lib rather than /usr/lib, or the reverse.
owner() {
  local path
  for path in "$1" "$(realpath "$1")" "${1#/usr}" "/usr$1"; do
    if dpkg -S "$path" >/dev/null 2>&1; then
      dpkg -S "$path" | head -n1 | cut -d: -f1
      return
    fi
  done
}
needs() {
  local package
  package=$(owner "$2") || true
  [ -n "$package" ] || fail "no package holds $2 ($1)"
  [ -n "${listed[$package]:-}" ] || fail "Depends lacks $package, which holds $2 ($1)"
}

# The program, and the module of its windows that it loads to show one.
for binary in "$build/src/app/ombrixutils" "$build/src/app/libombrixutils-windows.so"; do
  libraries=$(ldd "$binary")
  while read -r soname; do
    path=$(awk -v so="$soname" '$1 == so { print $3 }' <<<"$libraries")
    [ -n "$path" ] || fail "$soname is not found"
    needs "linked library" "$path"
  done < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done

# The X platform plugin, beside the Qt libraries the windows link.
libraries=$(ldd "$build/src/app/libombrixutils-windows.so")
gui=$(realpath "$(awk '$1 == "libQt6Gui.so.6" { print $3 }' <<<"$libraries")")
plugin=$(dirname "$gui")/qt6/plugins/platforms/libqxcb.so
[ -f "$plugin" ] || fail "the X platform plugin is not installed"
needs "X platform plugin" "$plugin"

# The families that stand in for Bookman Old Style and MS Sans Serif.
for family in "URW Bookman" "Liberation Sans" "DejaVu Sans"; do
  font=$(fc-list ":family=$family" file | head -n1 | sed 's/: *$//')
  [ -n "$font" ] || fail "no font of the family $family"
  needs "font $family" "$(realpath "$font")"
done

echo "test-packaging: install, uninstall, desktop entry, icon, AppStream entry and Debian package checked"
