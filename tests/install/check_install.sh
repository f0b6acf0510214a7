#!/usr/bin/env bash
# Installs the build into a scratch folder and checks that a Linux desktop finds Orvane there: the
# program, its files, a desktop entry and AppStream metainfo that pass their validators, the icon.
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr
fail=0
help=()
for page in "$(dirname "$0")"/../../resources/share/help/*.html; do help+=("share/orvane/help/$(basename "$page")"); done
((${#help[@]} > 0)) || { echo "no help pages in the sources"; fail=1; }
for f in bin/orvane share/orvane/ORVATIPS.TXT share/orvane/click.wav "${help[@]}" \
         share/applications/org.orvane.Orvane.desktop share/metainfo/org.orvane.Orvane.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg; do
  [[ -e $root/$f ]] || { echo "missing after install: $f"; fail=1; }
done
# Beside the program only its own files: nothing hidden, nothing empty.
stray=$(find "$root/share/orvane" \( -name '.*' -o -empty \) -print)
[[ -z $stray ]] || { echo "stray files after install: $stray"; fail=1; }
desktop-file-validate "$root/share/applications/org.orvane.Orvane.desktop" || fail=1
appstreamcli validate --no-net --pedantic "$root/share/metainfo/org.orvane.Orvane.metainfo.xml" || fail=1
# The entry starts the program by name, with nothing read from the command line.
grep -q "Exec=orvane$" "$root/share/applications/org.orvane.Orvane.desktop" || { echo "Exec line changed"; fail=1; }
exit $fail
