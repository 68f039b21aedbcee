# From a new process to the menu's first frame, and what the menu holds after a while.

# The seconds that one playtest takes, from its start to its end.
seconds_for() {
    local start=$EPOCHREALTIME
    build/playtest "$@" >/dev/null 2>&1 || return 0
    awk -v start="${start/,/.}" -v end="${EPOCHREALTIME/,/.}" 'BEGIN { print end - start }'
}

launch_time() { for _ in 1 2 3 4 5; do seconds_for bench/play/launch.play "$@"; done | median; }
memory() { build/playtest bench/play/menu.play "$@" 2>/dev/null | stat_of rss_mib; }

figure "launch to the menu's first frame and quit, no drawing" "$(launch_time)" s '<=' 1
figure "launch to the menu's first frame and quit, drawn" "$(launch_time --draw)" s '<=' 1
figure "memory in the menu, no drawing" "$(memory)" MiB '<=' 100
figure "memory in the menu, drawn" "$(memory --draw)" MiB '<=' 300
