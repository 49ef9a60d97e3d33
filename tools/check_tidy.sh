#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over the sources that a build compiles, and fails on any warning.
# check_tidy.sh [SOURCE...]: all of build/'s sources, or only those. JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

commands=build/compile_commands.json
[[ -f $commands ]] || { echo "There is no $commands: build first (./test)." >&2; exit 1; }

if (($# > 0)); then
    sources=("$@")
else
    mapfile -t sources < <(grep -oE '"file": "[^"]+"' "$commands" | cut -d '"' -f 4 | sort -u)
fi

# Each file's warnings come out together, without the counts that clang-tidy adds to them.
tidy_one='output=$(clang-tidy -p build --quiet --use-color=false "$0" 2>&1) && status=0 || status=$?
[[ -z $output ]] || grep -vE "^[0-9]+ (warning|error)s?( and [0-9]+ errors?)? generated\.$" <<<"$output" || true
exit "$status"'
printf '%s\n' "${sources[@]}" | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c "$tidy_one" ||
    { echo "clang-tidy has found the faults above." >&2; exit 1; }
