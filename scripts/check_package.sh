#!/usr/bin/env bash
# check_package.sh BUILD_DIR: makes the Debian package of a finished build (cpack -G DEB),
# has Debian's package checker look at it (lintian: no error and no warning may remain),
# unpacks it into a temporary root and checks it as an installed copy: its contents, the
# desktop entry (desktop-file-validate), the AppStream metainfo (appstreamcli validate
# --no-net), the installed programs' --version, runs of the installed gridlark-gen (text
# without Qt, PDF through its module), and
# a start of the game by the desktop entry's command that must read its data from the
# package and write its files under $XDG_DATA_HOME/gridlark only. Exits non-zero, saying
# why, at the first failure.
set -euo pipefail

build=$(cd "${1:?usage: check_package.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "check_package: $*" >&2
  exit 1
}

rm -f "$build"/gridlark_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB failed"
}
deb=$(ls "$build"/gridlark_*.deb)

# Debian's own checker: any error or warning fails (informational tags are left alone).
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
  grep -v 'running with root privileges' "$work/lintian.log" >&2
  fail "lintian finds errors or warnings in $(basename "$deb")"
}

root="$work/root"
dpkg -x "$deb" "$root"
# Debian's games policy: the programs of a package of section games live in /usr/games.
programs="$root/usr/games"

# Contents: the two programs, the data the game reads, the desktop entry, the metainfo,
# the icons at every usual size, the copyright file, the changelog and the manual pages
# (English and French).
expected=(
  usr/games/gridlark usr/games/gridlark-gen
  usr/share/applications/gridlark.desktop
  usr/share/metainfo/org.example.gridlark.metainfo.xml
  usr/share/doc/gridlark/LICENSE usr/share/doc/gridlark/copyright usr/share/doc/gridlark/changelog.gz
  usr/share/man/man6/gridlark.6.gz usr/share/man/man6/gridlark-gen.6.gz
  usr/share/man/fr/man6/gridlark.6.gz usr/share/man/fr/man6/gridlark-gen.6.gz
  usr/share/gridlark/fond.jpg usr/share/gridlark/fond@2x.jpg usr/share/gridlark/licence.jpg
  usr/share/gridlark/gridlark.png
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/gridlark/gridlark-pdf.so"
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/gridlark/gridlark-statistics.so"
)
for n in $(seq 2 14); do
  expected+=("usr/share/gridlark/words$n.txt" "usr/share/gridlark/mots$n.txt")
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/gridlark.png")
done
for path in "${expected[@]}"; do
  [ -f "$root/$path" ] || fail "the package lacks /$path"
done
for program in gridlark gridlark-gen; do
  [ -x "$programs/$program" ] || fail "/usr/games/$program is not executable"
done
[ ! -e "$root/usr/bin" ] || fail "the package holds /usr/bin: its programs belong in /usr/games"
if find "$root" -name '*.ini' -o -name 'entre.txt' -o -name 'croise.txt' | grep -q .; then
  fail "the package holds a file the game writes"
fi

entry="$root/usr/share/applications/gridlark.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net --strict "$root"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" ||
  {
    cat "$work/as.log" >&2
    fail "appstreamcli refuses the metainfo"
  }
grep -q '<launchable type="desktop-id">gridlark.desktop</launchable>' \
  "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo does not launch gridlark.desktop"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named $icon"

# Both programs tell their version, the one CMakeLists.txt defines, without a display, and
# the package's after it where the package writes it otherwise.
app_version=$(sed -n 's/^set(GRIDLARK_APP_VERSION "\(.*\)")$/\1/p' "$(dirname "$0")/../CMakeLists.txt")
package_version=$(dpkg-deb -f "$deb" Version)
expected_version=$app_version
[ "$package_version" = "$app_version" ] || expected_version="$app_version (package $package_version)"
for program in gridlark gridlark-gen; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programs/$program" --version) ||
    fail "the installed $program --version failed"
  [ -n "$app_version" ] && [[ "$version" == *" $expected_version" ]] ||
    fail "the installed $program --version says \"$version\", not version $expected_version"
done

# The statistics window's module, where the installed game looks for it, loads with its entry.
/usr/bin/python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1]).gridlark_make_statistics_window' \
  "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/gridlark/gridlark-statistics.so" ||
  fail "the installed statistics module does not load"

# The headless generator, installed: it finds the word lists in /usr/share/gridlark.
"$programs/gridlark-gen" --lang fr --seed 7 --count 1 >"$work/puzzle.txt" ||
  fail "the installed gridlark-gen failed"
[ "$(wc -l <"$work/puzzle.txt")" -gt 20 ] || fail "the installed gridlark-gen printed no puzzle"
# Text needs no Qt; PDF loads the package's drawing module from /usr/lib/<triplet>/gridlark.
if QT_DEBUG_PLUGINS=0 LD_DEBUG=libs "$programs/gridlark-gen" --number 7 2>&1 >/dev/null | grep -q 'libQt6'; then
  fail "the installed gridlark-gen loads Qt for text"
fi
env -u DISPLAY -u WAYLAND_DISPLAY "$programs/gridlark-gen" --number 7 --format pdf --output "$work/puzzle.pdf" ||
  fail "the installed gridlark-gen cannot write PDF"
[ "$(head -c 5 "$work/puzzle.pdf")" = "%PDF-" ] || fail "the installed gridlark-gen wrote no PDF"

# The game, started as the menu starts it, by a user whose settings say English (so no
# licence agreement waits): its files go to $XDG_DATA_HOME/gridlark, none beside the data.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -r -a command <<<"$exec_line"
[ -x "$programs/${command[0]}" ] || fail "Exec=${command[0]} is not an installed program"
user_files="$work/xdg/gridlark"
mkdir -p "$user_files" "$work/home"
printf '[Settings]\r\nVersion=1.00.18b\r\nText language=En\r\n' >"$user_files/grilmo.ini"
before=$(find "$root" | sort)
HOME="$work/home" XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen \
  "$programs/${command[0]}" "${command[@]:1}" >"$work/game.log" 2>&1 &
game=$!
# The game is watched until it has written its first puzzle's words, however slow the
# machine: the bound only keeps a broken game from holding the check for ever.
for _ in $(seq 1 1200); do
  [ -s "$user_files/croise.txt" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$game" 2>/dev/null; then
  status=0
  wait "$game" || status=$?
  cat "$work/game.log" >&2
  fail "the installed game ended by itself (status $status) instead of running"
fi
kill "$game"
wait "$game" 2>/dev/null || true
game=""
[ -s "$user_files/croise.txt" ] || fail "the installed game wrote no croise.txt in \$XDG_DATA_HOME/gridlark"
[ "$(find "$root" | sort)" = "$before" ] || fail "the installed game wrote beside its data"
[ -z "$(ls -A "$work/home")" ] || fail "the installed game wrote into \$HOME"

echo "check_package: $(basename "$deb") ok (lintian clean, ${#expected[@]} files checked, desktop entry and metainfo valid)"
