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

# One "file:line:header" for each include.
includes=$(grep -rnE '^\s*#\s*include' -- * | sed -E 's/\s*#\s*include\s*([<"][^>"]*[>"]).*/\1/')

# The headers that bring a library with them, directly or through others, are private to their layer.
declare -A private=()
for ((known = -1; known < ${#private[@]}; )); do
    known=${#private[@]}
    while IFS=: read -r file _ header; do
        if [[ ($header == \<* && ! $header =~ $open_to_all) || -n ${private[$header]:-} ]]; then
            private[\"$file\"]=yes
        fi
    done <<<"$includes"
done

status=0
while IFS=: read -r file line header; do
    layer=${file%%/*}
    path=${header:1:-1}
    from=${path%%/*}
    if [[ $header == \<* && -n ${may_include[$from]:-} ]]; then
        fault="our own headers are included in quotes"
    elif [[ $header == \<* ]]; then
        [[ $header =~ $open_to_all || " $may_use_libraries " == *" $layer "* ]] && continue
        fault="$layer/ may not use $header"
    elif [[ " ${may_include[$layer]:-} " != *" $from "* || $path == *..* ]]; then
        fault="$layer/ may not include $header"
    elif [[ -n ${private[$header]:-} && $from != "$layer" ]]; then
        fault="$header brings a library with it, and is private to $from/"
    else
        continue
    fi
    echo "src/$file:$line: $fault" >&2
    status=1
done <<<"$includes"
exit $status
