#!/usr/bin/env bash
# Lists the test functions that Qt Test skipped in the last CTest run of each
# build folder given, read from CTest's own log, which keeps every test's
# output. A skip passes in CTest, so without this list it goes unseen.
# Under CI (CI=true) a skip fails the run: CI runs as root with every package
# installed, so a test skipped there is a check that never runs anywhere.
# Usage: scripts/skipped-tests.sh build [build-asan ...]
set -euo pipefail

skipped=()
for build in "$@"; do
  log="$build/Testing/Temporary/LastTest.log"
  if [ ! -f "$log" ]; then
    echo "skipped tests: $build has no test log" >&2
    exit 1
  fi
  # Qt Test writes "SKIP   : Class::function(row) reason", then its location.
  while IFS= read -r line; do
    skipped+=("$build: ${line#SKIP   : }")
  done < <(grep -E '^SKIP   : ' "$log" || true)
done

if [ ${#skipped[@]} -eq 0 ]; then
  echo "Skipped tests: none."
  exit 0
fi
echo "Skipped tests: ${#skipped[@]}"
printf '  %s\n' "${skipped[@]}"
if [ "${CI:-}" = "true" ]; then
  echo "A test skipped under CI never runs: make it run here, or make it fail." >&2
  exit 1
fi
