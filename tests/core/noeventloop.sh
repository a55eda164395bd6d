#!/bin/sh
# Fails when the core library calls into an event loop: the core's runs are
# driven by their callers, and a window serves its own events.
set -eu
library="$1"
found=$(nm -C --undefined-only "$library" |
        grep -E 'QCoreApplication::(processEvents|exec|sendPostedEvents)|QEventLoop::(exec|processEvents)|QThread::(exec)' || true)
if [ -n "$found" ]; then
    echo "velumarc_core calls the event loop:"
    echo "$found"
    exit 1
fi
echo "velumarc_core serves no event loop"
