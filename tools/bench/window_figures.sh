#!/usr/bin/env bash
# Measures the window's figures on the display in $DISPLAY, with Mesa's software driver: the first picture and the
# memory of a bare SDL window and of the game, the CPU that the game's idle menu takes, the frames a second and the
# peak memory while the bot fights in the largest level, and the size of the baked assets. Each figure that varies from
# run to run is the median of several runs.
#   tools/bench/window_figures.sh [DATA_FOLDER]
# PICTURE_RUNS (7) and FIGHT_RUNS (3) say how many runs each median takes, FIGHT_SECONDS (20) how long the bot fights.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
build=$root/build
data=${1:-$(mktemp -d)}
picture_runs=${PICTURE_RUNS:-7}
fight_runs=${FIGHT_RUNS:-3}
fight_seconds=${FIGHT_SECONDS:-20}
report=$(mktemp)
export LIBGL_ALWAYS_SOFTWARE=1 GRAVESHIFT_PICTURES_REPORT=$report
mkdir -p "$data"
trap 'rm -f "$report"' EXIT

# The first report line of the run whose report is in $report, with the name given.
figure() { awk -v name="$1" '$1 == name { print $2; exit }' "$report"; }

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ value[NR] = $1 } END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'; }

# The spread of the numbers on standard input, as "lowest to highest".
spread() { sort -g | awk 'NR == 1 { low = $1 } { high = $1 } END { print low " to " high }'; }

# The share of a core that a process takes over five seconds, and that of its main thread.
cpu_shares() {
    local ticks=/proc/$1/stat main=/proc/$1/task/$1/stat before_all before_main after_all after_main
    before_all=$(awk '{ print $14 + $15 }' "$ticks")
    before_main=$(awk '{ print $14 + $15 }' "$main")
    sleep 5
    after_all=$(awk '{ print $14 + $15 }' "$ticks")
    after_main=$(awk '{ print $14 + $15 }' "$main")
    awk -v all=$((after_all - before_all)) -v main=$((after_main - before_main)) -v hz="$(getconf CLK_TCK)" \
        'BEGIN { print all / hz / 5, main / hz / 5 }'
}

# Each run starts with an empty report, under the shim, timed from its start.
shim=$build/libfirst_picture.so

# Runs the program until its first picture, and prints the seconds to it and the memory then.
first_picture() {
    : >"$report"
    GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$shim "$@" >/dev/null 2>&1 &
    local program=$! waited=0
    while [[ ! -s $report ]] && ((waited++ < 100)); do sleep 0.1; done
    sleep 0.3
    kill -TERM "$program" 2>/dev/null || true
    wait "$program" || true
    echo "$(figure first_picture_s) $(figure first_picture_rss_mib)"
}

# The bare window and the game take turns, after a round of each that is not counted: it fills Mesa's shader cache and
# the files' cache, so that every counted run finds both alike.
bare=() game=()
for ((run = 0; run <= picture_runs; ++run)); do
    bare_run=$(first_picture "$build/bare_window" 5)
    game_run=$(first_picture "$build/graveshift" --data-dir "$data")
    ((run == 0)) && continue
    bare+=("$bare_run") game+=("$game_run")
done
column() { printf '%s\n' "${@:2}" | awk -v field="$1" '{ print $field }'; }
bare_picture=$(column 1 "${bare[@]}" | median)
game_picture=$(column 1 "${game[@]}" | median)
echo "bare_first_picture_s $bare_picture ($(column 1 "${bare[@]}" | spread))"
echo "bare_rss_mib $(column 2 "${bare[@]}" | median)"
echo "game_first_picture_s $game_picture ($(column 1 "${game[@]}" | spread))"
echo "game_first_picture_rss_mib $(column 2 "${game[@]}" | median)"
echo "first_picture_ratio $(awk -v game="$game_picture" -v bare="$bare_picture" 'BEGIN { printf "%.2f", game / bare }')"

: >"$report"
GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$shim "$build/bare_window" 9 >/dev/null 2>&1 &
bare_pid=$!
sleep 3
echo "bare_cpu_share $(cpu_shares $bare_pid | awk '{ print $1 }')"
wait "$bare_pid"

: >"$report"
GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$shim "$build/graveshift" --data-dir "$data" >/dev/null 2>&1 &
game_pid=$!
sleep 8
read -r idle_all idle_main < <(cpu_shares $game_pid)
kill -TERM "$game_pid"
wait "$game_pid" || true
echo "idle_menu_cpu_share $idle_all"
echo "idle_menu_main_thread_cpu_share $idle_main"

# The bot plays the largest level, in a window, at the clock's pace.
peaks=()
for ((run = 0; run < fight_runs; ++run)); do
    : >"$report"
    GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$shim "$build/drive" --data-dir "$data" --window --realtime - \
        >/dev/null 2>&1 <<SCRIPT
scene level_12
until 5 active PanelBoost/Panel
wait 0.6
tap PanelBoost/Panel/ButtonPlay
bot $fight_seconds
SCRIPT
    # Every five seconds but the first, which holds the level's loading.
    echo "fight_frames_per_second $(awk '$1 == "frames_per_second" { print $2 }' "$report" | tail -n +2 | tr '\n' ' ')"
    peaks+=("$(awk '$1 == "peak_rss_mib" { value = $2 } END { print value }' "$report")")
done
echo "fight_peak_rss_mib $(printf '%s\n' "${peaks[@]}" | median) ($(printf '%s\n' "${peaks[@]}" | spread))"
echo "baked_assets_mb $(du -sb "$build/baked" | awk '{ printf "%.1f", $1 / 1e6 }')"
