#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over the sources that build/ compiles, and fails on any warning.
#   check_tidy.sh                  all of them
#   check_tidy.sh --since REF      those that a change since REF touches, itself or through a header
#   check_tidy.sh SOURCE...        only those
# JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

commands=build/compile_commands.json
[[ -f $commands ]] || { echo "There is no $commands: build first (./test)." >&2; exit 1; }
mapfile -t everything < <(grep -oE '"file": "[^"]+"' "$commands" | cut -d '"' -f 4 | sort -u)

# The sources whose translation units include a file of the change, as the last build saw them.
touched_since() {
    local base
    base=$(git merge-base HEAD "$1")
    local changed
    changed=$({ git diff --name-only "$base" && git ls-files --others --exclude-standard; } | sort -u)
    if grep -q '\.clang-tidy$' <<<"$changed"; then
        printf '%s\n' "${everything[@]}"
        return
    fi
    ninja -C build -t deps | awk -v root="$PWD/" -v changed="$changed" '
        BEGIN { n = split(changed, files, "\n"); for (i = 1; i <= n; ++i) wanted[files[i]] = 1 }
        /^[^ ]/ { source = ""; next }
        {
            path = $1
            sub(/^\.\.\//, "", path)
            if (source == "") source = path
            if (path in wanted && !(source in done)) { done[source] = 1; print root source }
        }'
}

if [[ ${1:-} == --since ]]; then
    mapfile -t sources < <(touched_since "${2:?which commit?}" | grep -Fxf <(printf '%s\n' "${everything[@]}"))
    echo "clang-tidy looks at the ${#sources[@]} sources that the change touches"
    ((${#sources[@]} > 0)) || exit 0
elif (($# > 0)); then
    sources=("$@")
else
    sources=("${everything[@]}")
fi

# Each file's warnings come out together, without the counts that clang-tidy adds to them.
tidy_one='output=$(clang-tidy -p build --quiet --use-color=false "$0" 2>&1) && status=0 || status=$?
[[ -z $output ]] || grep -vE "^[0-9]+ (warning|error)s?( and [0-9]+ errors?)? generated\.$" <<<"$output" || true
exit "$status"'
printf '%s\n' "${sources[@]}" | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c "$tidy_one" ||
    { echo "clang-tidy has found the faults above." >&2; exit 1; }
