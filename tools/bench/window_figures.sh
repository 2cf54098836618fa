#!/usr/bin/env bash
# Measures the window's figures on the display in $DISPLAY, with Mesa's software driver: the first picture and the
# memory of a bare SDL window and of the game, the CPU that the game's idle menu takes, the frames a second and the
# peak memory while the bot fights in the largest level, and the size of the baked assets.
#   tools/bench/window_figures.sh [DATA_FOLDER]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
build=$root/build
data=${1:-$(mktemp -d)}
report=$(mktemp)
export LIBGL_ALWAYS_SOFTWARE=1 GRAVESHIFT_PICTURES_REPORT=$report
mkdir -p "$data"

# The first report line of a run whose name is given, and whose report is in $report.
figure() { awk -v name="$1" '$1 == name { print $2; exit }' "$report"; }

# The share of a core that a process takes over five seconds.
cpu_share() {
    local before after
    before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    sleep 5
    after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { print ticks / hz / 5 }'
}

# Runs a program under the shim from its start.
picture() { GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$build/libfirst_picture.so "$@"; }

: >"$report"
GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$build/libfirst_picture.so "$build/bare_window" 9 &
bare=$!
sleep 3
echo "bare_cpu_share $(cpu_share $bare)"
wait "$bare"
echo "bare_first_picture_s $(figure first_picture_s)"
echo "bare_rss_mib $(figure first_picture_rss_mib)"

: >"$report"
GRAVESHIFT_STARTED=$(date +%s%N) LD_PRELOAD=$build/libfirst_picture.so "$build/graveshift" --data-dir "$data" &
game=$!
sleep 8
idle=$(cpu_share $game)
kill -TERM "$game"
wait "$game" || true
echo "game_first_picture_s $(figure first_picture_s)"
echo "game_first_picture_rss_mib $(figure first_picture_rss_mib)"
echo "idle_menu_cpu_share $idle"

# The bot plays the largest level, in a window, at the clock's pace.
: >"$report"
picture "$build/drive" --data-dir "$data" --window --realtime - >/dev/null <<'SCRIPT'
scene level_12
until 5 active PanelBoost/Panel
wait 0.6
tap PanelBoost/Panel/ButtonPlay
bot 20
SCRIPT
# Every five seconds but the first, which holds the level's loading.
echo "fight_frames_per_second $(awk '$1 == "frames_per_second" { print $2 }' "$report" | tail -n +2 | tr '\n' ' ')"
echo "fight_peak_rss_mib $(awk '$1 == "peak_rss_mib" { value = $2 } END { print value }' "$report")"
echo "baked_assets_mb $(du -sb "$build/baked" | awk '{ printf "%.1f", $1 / 1e6 }')"
rm -f "$report"
