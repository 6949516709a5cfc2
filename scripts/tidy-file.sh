#!/usr/bin/env bash
# clang-tidy on one file for `make tidy`, stopped after TIDY_FILE_SECONDS (default 300): an
# analysis that runs away then fails the run naming its file, instead of stalling it. A file
# takes seconds; the stop is far above that.
set -uo pipefail
limit="${TIDY_FILE_SECONDS:-300}"
timeout "$limit" clang-tidy-16 "$@"
status=$?
if [ "$status" -eq 124 ]; then
  echo "clang-tidy: stopped after ${limit} s: ${*: -1}" >&2
fi
exit "$status"
