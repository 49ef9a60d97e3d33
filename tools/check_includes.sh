#!/usr/bin/env bash
# Fails on an include that points up the layers, or on a third-party header where it does not belong.
set -euo pipefail
cd "${1:-$(dirname "$(readlink -f "$0")")/../src}"

declare -A may_include=(
    [platform]="platform"
    [common]="platform common"
    [frontend]="platform common frontend"
    [driving]="platform common frontend driving"
    [garage]="platform common frontend driving garage"
    [multiplayer]="platform common frontend driving multiplayer"
    [content]="platform content"
    [scenes]="platform common frontend driving garage multiplayer content scenes"
    [server]="platform server"
    [app]="platform common frontend driving garage multiplayer content scenes server app"
)
may_use_libraries="platform content server app"

# Standard headers have neither folder nor extension. The maths types and the text formatter are open to all.
open_to_all='^<([a-z_]+|glm/.*|fmt/.*)>$'

faults=0
fault() {
    echo "src/$1: $2" >&2
    faults=$((faults + 1))
}

while IFS=: read -r file line header; do
    layer=${file%%/*}
    if [[ $header == \"* ]]; then
        target=${header#\"}
        [[ " ${may_include[$layer]:-} " == *" ${target%%/*} "* && $target != *..* ]] ||
            fault "$file:$line" "$layer/ may not include $header"
    elif [[ ! $header =~ $open_to_all ]]; then
        # A public header would pass the library on to every layer above it.
        [[ " $may_use_libraries " == *" $layer "* && ($file == *.cpp || $file == */internal/*) ]] ||
            fault "$file:$line" "$header belongs in a source file or an internal/ folder of: $may_use_libraries"
        [[ -z ${may_include[$(sed -E 's/^<([^/]*).*/\1/' <<<"$header")]:-} ]] ||
            fault "$file:$line" "our own headers are included in quotes"
    fi
    [[ $header != */internal/* || $header == \"$layer/* ]] || fault "$file:$line" "$header is private to its layer"
done < <(grep -rnE '^\s*#\s*include' -- * | sed -E 's/\s*#\s*include\s*([<"][^>"]*[>"]).*/\1/')

((faults == 0))
