#!/usr/bin/env bash
# Plays the shipped program in a real window, with real mouse and key events: from a first start into a
# race, until it has drifted. Run it under xvfb-run.
set -euo pipefail
game=$1 playtest=$2
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; cat "$work/log"; rm -rf "$work"' EXIT

# The machine may be busy, so each step is repeated until it shows.
repeat_until() {
    local action=$1 outcome=$2 deadline=$((SECONDS + 90))
    until eval "$outcome"; do
        ((SECONDS < deadline)) || { echo "never happened: $outcome"; exit 1; }
        kill -0 "$pid"
        eval "$action"
        sleep 0.3
    done
}
entered() { grep -q "Entered the scene $1" "$work/log"; }
saved() {
    rm -rf "$work/copy" && cp -r "$work/save" "$work/copy" && "$playtest" --data "$work/copy" - <<<"expect $*"
} >/dev/null 2>&1
place() { printf "$1\nwait 1\nwhere $2\n" | "$playtest" --size 640x360 - 2>/dev/null; }
click() { xdotool mousemove --window "$window" $1 click 1; }

russian=$(place "scene boot" language-russian)
race=$(place "set string rus 1\nscene menu" race)
solo=$(place "set string rus 1\nscene menu\nwait 1\nclick race" solo)

mkdir "$work/save"
printf '[window]\nwidth = 640\nheight = 360\n' >"$work/save/settings.toml"
env -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null "$game" --verbose --data "$work/save" 2>"$work/log" &
pid=$!
repeat_until : 'entered boot && window=$(xdotool search --name "^Countersteer$")'

repeat_until 'click "$russian"' 'saved has rus'
repeat_until 'xdotool key Return' 'entered menu'
repeat_until 'xdotool key Return Escape' 'saved has Nickname_Prompt'
repeat_until 'click "$race"; sleep 0.5; click "$solo"' 'entered solo-beach'
xdotool keydown w
repeat_until 'xdotool key r; sleep 4; xdotool keydown space keydown a; sleep 1; xdotool keyup a keyup space' \
    'saved int scores ">" 0'
xdotool keyup w

kill -TERM "$pid"
wait "$pid"
! grep -q ' error: ' "$work/log"
