#!/usr/bin/env bash
# Measures what a host sends its one guest over the network, in bytes a second as ENet counts them for that peer
# (messages and acknowledgements with their ENet headers, without UDP's and IP's): first while both stand still in
# a hall where nothing moves, then while their bots fight forty of the staff.
#   tools/net_bandwidth.sh [SECONDS] [PORT]
# SECONDS (20 by default) is the length of each measurement; PORT and PORT + 1 (41321 by default) are the game's and
# the search's ports.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
seconds=${1:-20} port=${2:-41321}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# measure NAME HOST_SCRIPT GUEST_SCRIPT: runs both devices; the host prints the bytes sent before and after.
measure() {
    for device in host guest; do
        mkdir -p "$folder/$device"
        printf '{"CHARACTER_SELECTED": "%s", "NET_PORT": %d, "NET_DISCOVERY_PORT": %d}\n' \
            "$([[ $device == host ]] && echo STAN || echo ROSA)" "$port" $((port + 1)) >"$folder/$device/settings.json"
    done
    "$root/build/drive" --realtime --data-dir "$folder/host" - <<<"$2" >"$folder/host/out" 2>"$folder/host/err" &
    local host=$!
    sleep 1
    "$root/build/drive" --realtime --data-dir "$folder/guest" - <<<"$3" >"$folder/guest/out" 2>"$folder/guest/err" || {
        grep '^drive:' "$folder/guest/err" >&2
        return 1
    }
    wait $host || {
        grep '^drive:' "$folder/host/err" >&2
        return 1
    }
    local before after enemies
    { read -r enemies; read -r before; read -r after; read -r enemies_after; } <"$folder/host/out"
    echo "$1: $(((after - before) / seconds)) bytes/s to the guest over $seconds s" \
        "($enemies enemies at the start, $enemies_after at the end)"
}

idle_host="scene NetArena
host
until 20 connections 2
wait 3
print count NetEnemyStat
print sent
wait $seconds
print sent
print count NetEnemyStat
until 20 connections 1"
idle_guest="scene NetArena
join 127.0.0.1:$port
until 10 connections 1
wait $((seconds + 5))"
measure "standing still" "$idle_host" "$idle_guest"

lobby='until 5 active PanelNetwork/Panel
wait 0.6'
fight_host="scene net_horde_1
$lobby
tap PanelNetwork/Panel/ButtonServer
until 20 connections 2
wait 2
print count NetEnemyStat
print sent
bot $seconds
print sent
print count NetEnemyStat
until 30 connections 1"
fight_guest="scene net_horde_1
$lobby
tap PanelNetwork/Panel/ButtonJoin
until 20 active ButtonIP_1
wait 0.6
tap ButtonIP_1
until 10 connections 1
bot $((seconds + 3))"
measure "fighting forty" "$fight_host" "$fight_guest"
