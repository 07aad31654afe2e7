#!/usr/bin/env bash
# The real app from launcher to exit: installed in a scratch folder, clicked with xdotool, watched
# on a virtual display and listened to through SDL's disk driver.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/display.sh

sky=CDEBFF lesson_5=BE2F6F margin=22304A
bytes_a_second=$((48000 * 4))

sound_size() { stat --format=%s "$scratch/sound.raw"; }
sound_reaches() { (($(sound_size) >= $1)); }

# Whether anything is heard in the two seconds of output that begin half a second from now.
hears() {
    local from=$(($(sound_size) + bytes_a_second / 2)) length=$((2 * bytes_a_second))
    eventually "sound keeps flowing" sound_reaches $((from + length))
    ! cmp --silent --ignore-initial="$from:0" --bytes="$length" "$scratch/sound.raw" /dev/zero
}

has_ended() { ! kill -0 "$app" 2>/dev/null; }
ends_well() {
    eventually "$1" has_ended
    wait "$app" || fail "$1, with success"
}

# For the app that has just been started.
outlasts_a_trace() {
    app=$!
    eventually "it starts with a trace $1" shows 2 2 $sky
    click 1420 800 # lesson 7
    click 170 560  # a start item, whose press is traced
    click 92 1002
    click 88 64
    ends_well "a trace $1 changes nothing"
}

# refuses WORDS COMMAND...: it fails with one line that holds the words.
refuses() {
    local words=$1 said
    shift
    ! said=$("$@" 2>&1) || fail "it starts with no $words"
    [[ $said == tamsel:*$words* && $said != *$'\n'* ]] || fail "with no $words it says: $said"
}

cmake --install build --prefix "$scratch/installed" >/dev/null
tamsel=$scratch/installed/bin/tamsel
cd /

refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11 "$tamsel"
start_display

SDL_AUDIODRIVER=dummy "$tamsel" 2> >(true) &
outlasts_a_trace "that nobody reads"
SDL_AUDIODRIVER=dummy "$tamsel" 2>&- &
outlasts_a_trace "with nowhere to go"

start_app "$tamsel"
eventually "the launcher fills the display" shows 2 2 $sky
hears || fail "the launcher greets aloud"

click 500 800
eventually "lesson 5 opens" shows 2 2 $lesson_5
click 1790 1002 # on from the intro
click 1790 1002 # and from the menu
hears || fail "the slide speaks"
click 824 1002 # the hub's previous, which has nowhere to go and starts no sound
! hears || fail "a move stops the voice"

click 1830 62
click 1096 1002
! hears || fail "mute is silence"
click 1830 62
hears || fail "the voice is back after mute"

# On a display of 1280 by 1024 the stage is 720 high, below a margin of 152.
xrandr --newmode small 0 1280 0 0 0 1024 0 0 0
xrandr --addmode screen small
xrandr --output screen --mode small
eventually "the picture follows the display's size" shows 2 150 $margin
shows 2 154 $lesson_5 || fail "the stage is centred"
click 61 820
eventually "home is where it is drawn" shows 2 154 $sky
click 59 195
ends_well "exit quits"

start_app "$tamsel"
eventually "it starts again" shows 2 154 $sky
xdotool key alt+F4
ends_well "closing the window quits"

truncate --size=100 "$scratch/installed/share/tamsel/Tamsel_index.unit"
refuses launcher "$tamsel"
echo "The app works on a display."
