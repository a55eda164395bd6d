#!/bin/sh
# Fails when the core library words a text itself: when it calls Qt's
# translation, or anything the texts library defines (that library words the
# core's kinds at the edges). So none of its decisions can rest on a sentence.
set -eu
core="$1"
texts="$2"
worded=$(mktemp)
trap 'rm -f "$worded"' EXIT
nm -C --defined-only "$texts" | awk '$2 ~ /^[TW]$/ { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' |
    sort -u > "$worded"
translating=$(nm -C --undefined-only "$core" | grep -E 'QCoreApplication::translate|QTranslator::' || true)
borrowed=$(nm -C --undefined-only "$core" | sed 's/^ *U //' | sort -u | comm -12 - "$worded")
if [ -n "$translating$borrowed" ]; then
    echo "velumarc_core words texts itself:"
    printf '%s\n' "$translating" "$borrowed"
    exit 1
fi
echo "velumarc_core words no text"
