#!/usr/bin/env bash
# Plays a networked level between two network namespaces of its own, joined through a wire that loses and delays
# packets both ways, and watches how smoothly the guest shows the host's player and the enemies.
#   sudo tools/lossy_link.sh [LEVEL] [LOSS_PERCENT] [DELAY_MS]
# LEVEL is 1 to 8 (1 by default); each direction loses LOSS_PERCENT of its packets (5) and is delayed by DELAY_MS
# (50, a round trip of 100 ms). It needs root, and Debian's vde-switch and vde-wirefilter (the kernel may lack netem).
# The namespaces, the wire and its folder are removed when it ends. Not part of ./check, which may not make them.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
level=${1:-1} loss=${2:-5} delay=${3:-50}
name=gs$$
host=$name-host guest=$name-guest wire=$name-wire
folder=$(mktemp -d)

cleanup() {
    for pid in $(cat "$folder"/*.pid 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
    ip netns pids "$wire" 2>/dev/null | xargs -r kill 2>/dev/null || true
    for space in "$host" "$guest" "$wire"; do ip netns del "$space" 2>/dev/null || true; done
    rm -rf "$folder"
}
trap cleanup EXIT

# Each device's end of a cable to the wire's namespace, where a bridge joins it to a tap of the wire. What comes
# in at the host's tap goes through the hub and the filter out of the guest's tap, and back.
for space in "$host" "$guest" "$wire"; do ip netns add "$space"; done
ip -n "$wire" link set lo up
address=1
for space in "$host" "$guest"; do
    ip link add "$name-$address" netns "$space" type veth peer name "end$address" netns "$wire"
    ip -n "$space" link set lo up
    ip -n "$space" addr add "10.77.0.$address/24" brd + dev "$name-$address"
    ip -n "$space" link set "$name-$address" up
    ip -n "$wire" tuntap add dev "tap$address" mode tap
    ip -n "$wire" link add "bridge$address" type bridge
    ip -n "$wire" link set "end$address" master "bridge$address"
    ip -n "$wire" link set "tap$address" master "bridge$address"
    for link in "end$address" "tap$address" "bridge$address"; do ip -n "$wire" link set "$link" up; done
    address=$((address + 1))
done
ip netns exec "$wire" vde_switch --daemon --hub --tap tap1 --sock "$folder/hub" --pidfile "$folder/hub.pid" \
    </dev/null >"$folder/hub.log" 2>&1
ip netns exec "$wire" setsid -f sh -c "sleep infinity | wirefilter -v $folder/hub:tap://tap2 -l $loss -d $delay" \
    </dev/null >"$folder/wire.log" 2>&1
sleep 1

HOST_PREFIX="ip netns exec $host" GUEST_PREFIX="ip netns exec $guest" WATCH=1 \
    "$root/tools/play_together.sh" -f "$level" -l "$level" -o "$folder/play"
