#!/usr/bin/env bash
# Plays networked levels with a host and guests, each a drive of its own whose bot plays its own player, and tells
# for each level and device how long its bot played and how often its player died.
#   tools/play_together.sh [-g GUESTS] [-f FIRST] [-l LAST] [-p PORT] [-o FOLDER]
# GUESTS (1 to 3, 1 by default) join through the lobby's buttons; levels FIRST to LAST (1 to 8) are played in turn,
# through the shop between them. PORT and PORT + 1 are the game's and the search's ports (41311 by default), so that
# it keeps out of the way of a game on the usual ones. Each device keeps its data folder, its script and its output
# in FOLDER (a new temporary one by default). HOST_PREFIX and GUEST_PREFIX, when set, go before the host's and every
# guest's command, such as "ip netns exec NAME" (see tools/lossy_link.sh); with WATCH set, each guest also tells how
# smoothly it showed what the others moved (`watch motion` in tools/drive/README.md).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
guests=1 first=1 last=8 port=41311 folder=
while getopts g:f:l:p:o: option; do
    case $option in
        g) guests=$OPTARG ;;
        f) first=$OPTARG ;;
        l) last=$OPTARG ;;
        p) port=$OPTARG ;;
        o) folder=$OPTARG ;;
        *) sed -n '2,/^set/s/^# //p' "$0" >&2 && exit 2 ;;
    esac
done
folder=${folder:-$(mktemp -d)}
characters=(STAN ROSA BRICK MIKA)
lobby='until 60 active PanelNetwork/Panel
wait 0.6'

# script ROLE: what one device does, level after level.
script() {
    echo "scene net_level_$first"
    for ((level = first; level <= last; ++level)); do
        echo "until 120 scene net_level_$level"
        echo "$lobby"
        if [[ $1 == host ]]; then
            echo 'tap PanelNetwork/Panel/ButtonServer'
            echo "until 120 connections $((guests + 1))"
        else
            echo 'tap PanelNetwork/Panel/ButtonJoin'
            echo 'until 120 active ButtonIP_1'
            echo 'wait 0.6'
            echo 'tap ButtonIP_1'
            echo 'until 20 connections 1'
        fi
        echo 'print scene'
        [[ -n $watching ]] && echo 'watch motion'
        echo 'bot 1200'
        echo 'print played'
        [[ -n $watching ]] && echo 'print motion'
        echo 'print scene'
        # Through the shop to the next level, or at the end to the credits.
        ((level < last)) && echo 'bot 120'
    done
    echo 'print setting progress_multi'
}

# play NAME CHARACTER ROLE PREFIX: starts one device in the background.
play() {
    local watching=
    [[ $3 == guest && -n ${WATCH:-} ]] && watching=1
    local data=$folder/$1
    mkdir -p "$data"
    printf '{"CHARACTER_SELECTED": "%s", "NET_PORT": %d, "NET_DISCOVERY_PORT": %d, "progress_multi": %d}\n' \
        "$2" "$port" $((port + 1)) "$first" >"$data/settings.json"
    script "$3" >"$data/script"
    # shellcheck disable=SC2086
    ${4:-} "$root/build/drive" --realtime --data-dir "$data" "$data/script" >"$data/out" 2>"$data/err" &
}

play host "${characters[0]}" host "${HOST_PREFIX:-}"
pids=($!)
for ((guest = 1; guest <= guests; ++guest)); do
    sleep 1
    play "guest_$guest" "${characters[guest]}" guest "${GUEST_PREFIX:-}"
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for device in host $(seq -f 'guest_%g' 1 "$guests"); do
    echo "== $device"
    # Each level's name, the seconds and deaths of its bot, and where it went next; then the stored progress.
    awk '/^[0-9]+$/ { print "progress_multi " $0; next }
         { line = line (line ? " " : "") $0 } /^[A-Z]/ { print line; line = "" }' "$folder/$device/out"
    grep -h '^drive:' "$folder/$device/err" || true
done
echo "Each device's data, script and output are in $folder"
exit $status
