#!/usr/bin/env bash
# Measures the real, installed app from outside, on a virtual display of 1920 by 1080.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/display.sh

sky=CDEBFF card=FFFDF7

milliseconds() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
resident() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$app/status"; }
ticks_used() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
hides() { ! shows "$@"; }
report() { printf '%-52s %s\n' "$@"; }
next() { click 1790 1002; }
home() { click 92 1002; }

cmake --install build --prefix "$scratch/installed" >/dev/null
report "installed size" "$(du --summarize --apparent-size --block-size=1M "$scratch/installed" | cut -f1) MiB"
start_display

starts=()
for round in 1 2 3 4 5; do
    began=$(milliseconds)
    start_app "$scratch/installed/bin/tamsel"
    eventually "the launcher shows" shows 2 2 $sky
    starts+=($(($(milliseconds) - began)))
    if ((round < 5)); then
        kill "$app"
        wait "$app"
        eventually "the window goes" hides 2 2 $sky
    fi
done
report "start to first picture, middle of five" "$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p) ms"

sleep 10
report "resident on the launcher" "$(resident) MiB"
before=$(ticks_used)
sleep 30
report "processor while still and silent" \
    "$(awk "BEGIN { printf \"%.2f\", ($(ticks_used) - $before) / $(getconf CLK_TCK) / 30 * 100 }") % of a core"

most=0
for button in "276 420" "732 420" "1187 420" "1643 420" "505 795" "960 795" "1415 795"; do
    click "${button% *}" "${button#* }"
    for _ in {1..17}; do
        sleep 0.3
        most=$(($(resident) > most ? $(resident) : most))
        next
    done
    home
done
report "most resident, through every slide" "$most MiB"

# The first number hunt: from the tap on start to the first trace of the result panel's veil.
click 1643 420
for _ in {1..7}; do next; done
sleep 1
xdotool mousemove 960 822 mousedown 1 mouseup 1 # a click would linger for 100 ms
began=$(milliseconds)
sleep 59
shows 500 150 $card || fail "the game is still running"
eventually "the game ends" hides 500 150 $card
report "a clock of 60 ticks, seen from outside" "$(($(milliseconds) - began)) ms"
