#!/usr/bin/env bash
# Checks the Debian package that `make package` built: every file where it
# belongs, the help whole, the desktop entry and metainfo valid, lintian
# without errors, the unpacked program opening a file with its own engine
# library, and the unpacked shell program running without a display.
# Usage: scripts/check-package.sh velumarc_<version>_<arch>.deb build/bin
set -euo pipefail

deb=$(realpath "$1")
tools=$(realpath "$2") # the build's bin folder, for the fixture writer
sources=$(realpath "$(dirname "$0")/..")
id=org.example.tamberlane.Velumarc
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
fail() { echo "package check: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in \
  ./usr/bin/velumarc \
  ./usr/bin/velumarc-cli \
  "./usr/lib/$multiarch/velumarc/libTamberlanePDF.so" \
  ./usr/share/velumarc/Velumarc.html \
  ./usr/share/velumarc/translations/velumarc_de.qm \
  ./usr/share/velumarc/translations/velumarc_ar.qm \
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
# Every translation in the sources comes compiled with the package.
for ts in "$sources"/translations/velumarc_*.ts; do
  qm="./usr/share/velumarc/translations/$(basename "${ts%.ts}").qm"
  grep -qxF "$qm" <<<"$contents" || fail "missing $qm"
done
# Every language the package has a translation for has its man pages.
languages=$(sed -n 's|^\./usr/share/velumarc/translations/velumarc_\(.*\)\.qm$|\1|p' <<<"$contents")
[ -n "$languages" ] || fail "no translations"
for language in $languages; do
  for page in velumarc.1.gz velumarc-cli.1.gz; do
    grep -qxF "./usr/share/man/$language/man1/$page" <<<"$contents" ||
      fail "missing the $language man page ./usr/share/man/$language/man1/$page"
  done
done
# The engine is private: nothing of ours on the system's library path.
if grep -E "^\./usr/lib/($multiarch/)?lib[^/]*$" <<<"$contents"; then
  fail "a library on the system's library path"
fi
# The libraries loaded at run time come with the package's dependencies.
for library in libqpdf libpoppler-qt6; do
  dpkg-deb -f "$deb" Depends | grep -q "$library" ||
    fail "Depends lacks $library: $(dpkg-deb -f "$deb" Depends)"
done

scratch=$(mktemp -d)
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -x "$deb" "$scratch/root"
# The help is the document written for the program, whole.
cmp -s "$scratch/root/usr/share/velumarc/Velumarc.html" "$sources/resources/Velumarc.html" ||
  fail "the packaged help is not resources/Velumarc.html"
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
# The desktop entry and the metainfo speak every language of the package.
for language in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$scratch/root/usr/share/applications/$id.desktop" ||
      fail "the desktop entry has no $key[$language]"
  done
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"$language\">" "$scratch/root/usr/share/metainfo/$id.metainfo.xml" ||
      fail "the metainfo has no <$element xml:lang=\"$language\">"
  done
done
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/$id.metainfo.xml" ||
  appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml"
lintian --fail-on error "$deb"

# The unpacked program, given a damaged PDF, opens it through its engine
# library, which must be the one it was unpacked with, and shows the file's
# information page: the only window shown is the page with role 196 (every
# page's title is "Velumarc", and so is every message box's, so the title
# alone would take a refusal for success).
"$tools/writefixture" "$scratch/whole.pdf" 3
perl -0pe 's/\nxref\n.*?(?=trailer)/\n/s' "$scratch/whole.pdf" >"$scratch/damaged.pdf"
mkdir -m 0700 "$scratch/run"
cat >"$scratch/show.sh" <<'SHOW'
root=$1 pdf=$2
"$root/usr/bin/velumarc" "$pdf" & pid=$!
# The roles of the program's windows on screen, "none" for a window without
# one (a message box), sorted.
shown() {
  xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Velumarc".*/\1/p' | while read -r w; do
    xwininfo -id "$w" | grep -q "Map State: IsViewable" || continue
    role=$(xprop -id "$w" WM_WINDOW_ROLE | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p')
    echo "${role:-none}"
  done | sort | tr '\n' ' '
}
for i in $(seq 1 100); do
  if grep -q "$root/usr/lib/.*/velumarc/libTamberlanePDF.so" /proc/$pid/maps 2>/dev/null &&
     [ "$(shown)" = "196 " ]; then
    sleep 0.5 # and nothing comes up over it
    if [ "$(shown)" = "196 " ]; then
      echo "started: engine from the package, the file's information page shown"
      kill $pid; exit 0
    fi
  fi
  sleep 0.1
done
echo "the unpacked program did not show the file's information page with its own engine library" >&2
echo "windows shown (by role; none for a message box): $(shown)" >&2
grep TamberlanePDF /proc/$pid/maps >&2 || true
kill $pid; exit 1
SHOW
XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/run" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" sh "$scratch/show.sh" "$scratch/root" "$scratch/damaged.pdf"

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
