#!/usr/bin/env bash
# A game that cannot run says why, and fails.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# refuses MESSAGE [VARIABLE=VALUE...]
refuses() {
    local message=$1 said
    shift
    if said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" "$@" \
        timeout 30 "$work/countersteer" --data "$work/save" 2>&1); then
        echo "it ran, and should have said: $message"
        exit 1
    fi
    grep -E "$message" <<<"$said" || { echo "it said: $said"; echo "and not: $message"; exit 1; }
}

mkdir "$work/save"
cp -rL "$game" "$(dirname "$game")"/{data,fonts,voices} "$work"
offscreen=SDL_VIDEODRIVER=offscreen

refuses 'does not offer OpenGL ES 3' SDL_VIDEODRIVER=dummy
# On a console with a graphics card the game needs no desktop.
[[ -e /dev/dri ]] || refuses 'no display'

printf '[window]\nwidth = "wide"\n' >"$work/save/settings.toml"
refuses 'save/settings.toml:2: .*width' $offscreen
rm "$work/save/settings.toml"

sed -i '3i broken = = line' "$work/data/maps/beach.toml"
refuses 'maps/beach.toml:3: ' $offscreen

rm "$work/data/settings.toml"
refuses 'settings.toml: the file is missing' $offscreen
