#!/usr/bin/env bash
# Installing like a desktop program: `cmake --install` puts the program, a
# valid desktop entry that opens a file with it, the MIME type of Items files
# (which the entry opens, and no other type, so that the default application
# of text files stays the user's), the SVG icon, a valid
# AppStream entry and the copyright and change log into their standard
# places, and lists them in its manifest, from which the uninstall target
# removes them all again; `cpack -G DEB` builds a Debian package of the same
# that lintian finds no error in, and whose Depends name every package the
# program needs at run time: those of the libraries it links, the X platform
# plugin, and the fonts that stand in for its original ones.
# Each of these is a named check (scripts/checks.sh). Builds in
# build-packaging/.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=checks.sh
source scripts/checks.sh
build=build-packaging
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --preset packaging >/dev/null
cmake --build "$build" --target ombrixutils -j"$(nproc)" >/dev/null

# Installed into a prefix of its own.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/ombrixutils
entry=$prefix/share/applications/ombrixutils.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/ombrixutils.svg
metainfo=$prefix/share/metainfo/invalid.ombrixutils.OmbrixUtils.metainfo.xml
mime=$prefix/share/mime/packages/ombrixutils.xml
doc=$prefix/share/doc/ombrixutils

# installed PATH TEST WHAT: the file PATH passes the test TEST (-f, -x).
installed() { test "$2" "$1" || fail "$3 at ${1#"$prefix"/}" "none"; }
check "the program is installed" installed "$program" -x "the program"
check "the desktop entry is installed" installed "$entry" -f "a desktop entry"
check "the icon is installed" installed "$icon" -f "an icon"
check "the AppStream entry is installed" installed "$metainfo" -f "an AppStream entry"
check "the MIME type of Items files is installed" installed "$mime" -f "a shared-mime-info definition"
check "the copyright file is installed" installed "$doc/copyright" -f "a copyright file"
check "the bash completion is installed" installed "$prefix/share/bash-completion/completions/ombrixutils" -f \
  "a bash completion"

# accepted WHAT COMMAND...: COMMAND succeeds on WHAT; its output's end is
# what was seen when it does not.
accepted() {
  local what=$1
  shift
  "$@" >"$work/accepted.log" 2>&1 || fail "$what" "$(tail -n 5 "$work/accepted.log")"
}
check "the desktop entry is valid" accepted "a valid desktop entry" desktop-file-validate "$entry"
check "the AppStream entry is valid" accepted "a valid AppStream entry" \
  appstreamcli validate --no-net --no-color "$metainfo"
check "the change log is installed compressed" accepted "a compressed change log in share/doc/ombrixutils" \
  gzip -t "$doc/changelog.gz"

# The installed program runs a command with no display, and without
# arguments finds the module of its windows and stays up with the launcher.
runs_command() {
  printf '# Aaa bbb/\r\n' >"$work/items"
  (unset DISPLAY WAYLAND_DISPLAY && "$program" names "$work/items" >"$work/names.log" 2>&1) ||
    fail "the installed program to run the names command" "$(tail -n 3 "$work/names.log")"
  [ -f "$work/Names.txt" ] || fail "a Names.txt from the installed program's names command" "none"
}
check "the installed program runs a command without a display" runs_command
stays_up() {
  local status=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$program" >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "the installed program still up with its launcher after 2 s (status 124)" \
    "status $status"
}
check "the installed program stays up with its launcher" stays_up
check "the manual page shows" accepted "the manual page to show" man -l "$prefix/share/man/man1/ombrixutils.1.gz"

# The entry starts the installed program and names the installed icon.
key() { sed -n "s/^$1=//p" "$entry"; }
# entry_key KEY WANTED: the entry's KEY is WANTED.
entry_key() { [ "$(key "$1")" = "$2" ] || fail "$1=$2" "$1=$(key "$1")"; }
check "the entry is an application" entry_key Type Application
# A file manager's "Open with" hands the chosen file to --open.
check "the entry opens a file with the installed program" entry_key Exec "$(basename "$program") --open=%f"
items_files() {
  [ "$(key MimeType)" = "application/x-ombrix-items;" ] ||
    fail "MimeType=application/x-ombrix-items; (Items files, no other type)" "MimeType=$(key MimeType)"
}
check "the entry opens Items files and claims no other type" items_files
check "the entry names the installed icon" entry_key Icon "$(basename "$icon" .svg)"
check "the entry asks for no terminal" entry_key Terminal false

# The desktop as a user's session sees it, without and with the installed
# program: its data folders (the installed ones first, in a copy, with the
# MIME and desktop-entry caches that Debian's triggers build), the program on
# PATH, a configuration of its own. Both gio and xdg-mime are asked.
desktop=$work/desktop
mkdir -p "$desktop/home" "$desktop/config"
cp -r "$prefix/share" "$desktop/share"
update-mime-database "$desktop/share/mime" >/dev/null 2>&1
update-desktop-database "$desktop/share/applications" >/dev/null 2>&1
# session INSTALLED COMMAND...: COMMAND in the session, with the installed
# program (yes) or without it (no).
session() {
  local dirs=/usr/share
  [ "$1" = yes ] && dirs=$desktop/share:/usr/share
  shift
  env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$desktop/home" XDG_CONFIG_HOME="$desktop/config" \
    XDG_DATA_HOME="$desktop/home/.local/share" XDG_DATA_DIRS="$dirs" "$@" 2>/dev/null
}
default_for() { session "$1" gio mime "$2" | sed -n 1p; }
text_default_kept() {
  local before after registered
  before="$(session no xdg-mime query default text/plain) / $(default_for no text/plain)"
  after="$(session yes xdg-mime query default text/plain) / $(default_for yes text/plain)"
  [ "$after" = "$before" ] || fail "the default application of text/plain as before ($before)" "$after"
  registered=$(session yes gio mime text/plain)
  [[ $registered != *ombrixutils.desktop* ]] || fail "the program not registered for text/plain" "${registered//$'\n'/ }"
}
check "installing leaves the default application of text files as it was" text_default_kept
items_type() {
  local file want seen
  printf '# Aaa bbb/\r\n' >"$desktop/TREES.ITM"
  printf '# Aaa bbb/\r\n' >"$desktop/items"
  printf '*SHOW: Trees\r\n\r\n*ITEM DESCRIPTIONS\r\n\r\n# Aaa bbb/\r\n' >"$desktop/trees"
  printf 'A note.\n' >"$desktop/note.txt"
  for file in TREES.ITM:application/x-ombrix-items items:application/x-ombrix-items \
              trees:application/x-ombrix-items note.txt:text/plain; do
    want=${file#*:}
    seen=$(session yes gio info -a standard::content-type "$desktop/${file%%:*}" | sed -n 's/.*content-type: //p')
    [ "$seen" = "$want" ] || fail "${file%%:*} of the type $want" "$seen"
  done
  seen=$(session yes xdg-mime query default application/x-ombrix-items)
  [ "$seen" = ombrixutils.desktop ] || fail "Items files opened with ombrixutils.desktop (xdg-mime)" "${seen:-none}"
  seen=$(default_for yes application/x-ombrix-items)
  [[ $seen == *ombrixutils.desktop ]] || fail "Items files opened with ombrixutils.desktop (gio)" "${seen:-none}"
}
check "Items files are of their own type, which opens with the program" items_type

# The icon is an SVG that renders.
square_svg() {
  /usr/bin/python3 - "$icon" >"$work/svg.log" 2>&1 <<'EOF' || fail "a square SVG drawing" "$(tail -n 1 "$work/svg.log")"
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
x, y, width, height = (float(v) for v in root.get("viewBox").split())
assert width == height > 0, root.get("viewBox")
assert len(list(root.iter())) > 3, "empty drawing"
EOF
}
check "the icon is a square SVG drawing" square_svg
check "the icon renders" accepted "the icon to render" rsvg-convert -w 48 -h 48 "$icon" -o "$work/icon.png"

# The AppStream entry names the desktop entry, and tells what the program is.
appstream_content() {
  /usr/bin/python3 - "$metainfo" >"$work/metainfo.log" 2>&1 <<'EOF' ||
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
    fail "the desktop entry's id, the licence, a summary, a description and captioned screenshots" \
      "$(tail -n 2 "$work/metainfo.log")"
}
check "the AppStream entry holds what a software centre shows" appstream_content

# The manifest lists exactly the files installed, and uninstalling removes
# every one of them.
manifest=$build/install_manifest.txt
manifest_lists() {
  diff <(sort "$manifest") <(find "$prefix" -type f -o -type l | sort) >"$work/manifest.diff" ||
    fail "the manifest to list what was installed" "$(cat "$work/manifest.diff")"
}
check "the manifest lists exactly what was installed" manifest_lists
uninstall() {
  local left
  cmake --build "$build" --target uninstall >/dev/null
  left=$(find "$prefix" -type f -o -type l)
  [ -z "$left" ] || fail "no file left after uninstall" "$left"
  [ ! -e "$manifest" ] || fail "the manifest gone after uninstall" "it kept"
}
check "uninstall removes every installed file and the manifest" uninstall

# The Debian package, which lintian finds no error in.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/ombrixutils_*.deb)
lintian_clean() {
  # lintian warns on every run as root; that says nothing about the package.
  lintian --fail-on error "$deb" >"$work/lintian.log" 2> >(grep -v 'running with root privileges' >&2) ||
    fail "no lintian error" "$(cat "$work/lintian.log")"
}
check "lintian finds no error in the package" lintian_clean
contents=$(dpkg-deb -c "$deb")
package_holds() {
  local path missing=()
  for path in usr/bin/ombrixutils usr/share/applications/ombrixutils.desktop \
              usr/share/icons/hicolor/scalable/apps/ombrixutils.svg \
              usr/share/metainfo/invalid.ombrixutils.OmbrixUtils.metainfo.xml \
              usr/share/mime/packages/ombrixutils.xml \
              usr/share/doc/ombrixutils/copyright usr/share/doc/ombrixutils/changelog.gz \
              usr/share/man/man1/ombrixutils.1.gz usr/share/bash-completion/completions/ombrixutils \
              usr/lib/ombrixutils/libombrixutils-windows.so; do
    grep -q " \./$path\$" <<<"$contents" || missing+=("/$path")
  done
  [ ${#missing[@]} -eq 0 ] || fail "every installed file in the package" "no ${missing[*]}"
}
check "the package holds every installed file" package_holds
package_name() {
  local name
  name=$(dpkg-deb -f "$deb" Package)
  [ "$name" = ombrixutils ] || fail "Package: ombrixutils" "Package: $name"
}
check "the package is named ombrixutils" package_name

depends=$(dpkg-deb -f "$deb" Depends)
declare -A listed=()
IFS=, read -ra entries <<<"$depends"
for entry_text in "${entries[@]}"; do
  read -r name relation <<<"$entry_text"
  listed[$name]=$relation
done
# Every dependency is installed here, in a version that satisfies it.
depends_installed() {
  local name version op wanted
  for name in "${!listed[@]}"; do
    version=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "$name installed, as Depends names it" "none"
    if [ -n "${listed[$name]}" ]; then
      read -r op wanted <<<"$(tr -d '()' <<<"${listed[$name]}")"
      dpkg --compare-versions "$version" "$op" "$wanted" || fail "$name ${listed[$name]}" "$name $version"
    fi
  done
}
check "every package in Depends is installed in a version that satisfies it" depends_installed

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
  [ -n "$package" ] || fail "a package that holds $2 ($1)" "none"
  [ -n "${listed[$package]+listed}" ] || fail "$package, which holds $2 ($1), in Depends" "Depends: $depends"
}

# The program, and the module of its windows that it loads to show one.
linked_libraries() {
  local binary libraries soname path
  for binary in "$build/src/app/ombrixutils" "$build/src/app/libombrixutils-windows.so"; do
    libraries=$(ldd "$binary")
    while read -r soname; do
      path=$(awk -v so="$soname" '$1 == so { print $3 }' <<<"$libraries")
      [ -n "$path" ] || fail "$soname found for ${binary##*/}" "not found"
      needs "linked library" "$path"
    done < <(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  done
}
check "Depends names the package of every linked library" linked_libraries

# The X platform plugin, beside the Qt libraries the windows link.
x_plugin() {
  local libraries gui plugin
  libraries=$(ldd "$build/src/app/libombrixutils-windows.so")
  gui=$(realpath "$(awk '$1 == "libQt6Gui.so.6" { print $3 }' <<<"$libraries")")
  plugin=$(dirname "$gui")/qt6/plugins/platforms/libqxcb.so
  [ -f "$plugin" ] || fail "the X platform plugin at $plugin" "none"
  needs "X platform plugin" "$plugin"
}
check "Depends names the package of the X platform plugin" x_plugin

# The families that stand in for Bookman Old Style and MS Sans Serif.
fonts() {
  local family font
  for family in "URW Bookman" "Liberation Sans" "DejaVu Sans"; do
    font=$(fc-list ":family=$family" file | head -n1 | sed 's/: *$//')
    [ -n "$font" ] || fail "a font of the family $family" "none"
    needs "font $family" "$(realpath "$font")"
  done
}
check "Depends names the packages of the fonts that stand in for the original ones" fonts
checks_end
