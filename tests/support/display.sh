# Runs the real app full screen on a virtual display, with its sound going to a file. Sourced by the
# test and the benchmark that need one, from the top of the repository.

scratch=$(mktemp --directory)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: the wait is long only so that a busy machine does not fail.
eventually() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.005
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -fbdir "$scratch" -noreset 3>"$scratch/display" 2>/dev/null &
    eventually "Xvfb starts" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    openbox --startup "touch $scratch/managed" >/dev/null 2>&1 &
    eventually "the window manager starts" test -e "$scratch/managed"
    pixels_start=$(($(stat --format=%s "$scratch/Xvfb_screen0") - 1920 * 1080 * 4))
}

# start_app PROGRAM
start_app() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound.raw" "$1" 2>"$scratch/errors" &
    app=$!
}

# shows X Y RRGGBB, in the display's pixels
shows() {
    local word
    word=$(od --address-radix=n --format=x4 --skip-bytes=$((pixels_start + ($2 * 1920 + $1) * 4)) \
        --read-bytes=4 "$scratch/Xvfb_screen0")
    [[ ${word: -6} == "${3,,}" ]]
}

click() {
    xdotool mousemove "$1" "$2" click 1
}
