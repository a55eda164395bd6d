#!/usr/bin/env bash
# Checks the Debian package that `make package` built: every file where it
# belongs, the desktop entry and metainfo valid, lintian without errors, and
# the unpacked programs starting and using their own engine library.
# Usage: scripts/check-package.sh velumarc_<version>_<arch>.deb build/bin
set -euo pipefail

deb=$(realpath "$1")
tools=$(realpath "$2") # the build's bin folder, for the fixture writer
id=org.example.tamberlane.Velumarc
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
fail() { echo "package check: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in \
  ./usr/bin/velumarc \
  ./usr/bin/velumarc-cli \
  "./usr/lib/$multiarch/velumarc/libTamberlanePDF.so" \
  ./usr/share/velumarc/Velumarc.html \
  "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png" \
  "./usr/share/icons/hicolor/128x128/apps/$id.png" \
  "./usr/share/icons/hicolor/256x256/apps/$id.png" \
  ./usr/share/doc/velumarc/copyright \
  ./usr/share/doc/velumarc/changelog.gz \
  ./usr/share/man/man1/velumarc.1.gz \
  ./usr/share/man/man1/velumarc-cli.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "missing $path"
done
# The engine is private: nothing of ours on the system's library path.
if grep -E "^\./usr/lib/($multiarch/)?lib[^/]*$" <<<"$contents"; then
  fail "a library on the system's library path"
fi
dpkg-deb -f "$deb" Depends | grep -q libqpdf || fail "Depends lacks libqpdf: $(dpkg-deb -f "$deb" Depends)"

scratch=$(mktemp -d)
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/$id.metainfo.xml" ||
  appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml"
lintian --fail-on error "$deb"

# The unpacked program, given a damaged PDF, opens it through its engine
# library, which must be the one it was unpacked with.
"$tools/writefixture" "$scratch/whole.pdf" 3
perl -0pe 's/\nxref\n.*?(?=trailer)/\n/s' "$scratch/whole.pdf" >"$scratch/damaged.pdf"
mkdir -m 0700 "$scratch/run"
XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/run" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    "$1/usr/bin/velumarc" "$2" & pid=$!
    for i in $(seq 1 100); do
      if grep -q "$1/usr/lib/.*/velumarc/libTamberlanePDF.so" /proc/$pid/maps 2>/dev/null &&
         xwininfo -root -tree | grep -q "\"Velumarc\""; then
        echo "started: engine from the package, window shown"; kill $pid; exit 0
      fi
      sleep 0.1
    done
    echo "the unpacked program did not load its own engine library" >&2
    grep TamberlanePDF /proc/$pid/maps >&2 || true
    kill $pid; exit 1' check "$scratch/root" "$scratch/damaged.pdf"

# The unpacked shell program runs without a display: it reads the damaged
# file through its engine library's repaired copy and splits it.
mkdir "$scratch/split"
if ldd "$scratch/root/usr/bin/velumarc-cli" | grep -E 'libQt6(Gui|Widgets|DBus)'; then
  fail "velumarc-cli links a GUI library"
fi
(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/run" \
  "$scratch/root/usr/bin/velumarc-cli" info --json "$scratch/damaged.pdf") >"$scratch/info.json" ||
  fail "velumarc-cli info failed"
grep -q '"repaired": true' "$scratch/info.json" || fail "velumarc-cli did not read the damaged file: $(cat "$scratch/info.json")"
env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$scratch/run" \
  "$scratch/root/usr/bin/velumarc-cli" split "$scratch/damaged.pdf" --pages 1 -o "$scratch/split" -q ||
  fail "velumarc-cli split failed"
[ "$(ls "$scratch/split")" = "$(printf 'Split.0.pdf\nSplit.1.pdf\nSplit.2.pdf')" ] ||
  fail "velumarc-cli split wrote: $(ls "$scratch/split")"
"$scratch/root/usr/bin/velumarc-cli" --help | grep -q "merge ITEM" || fail "velumarc-cli --help lists no commands"
echo "velumarc-cli: runs without a display on the package's engine"
echo "package check: $(basename "$deb") is fine"
