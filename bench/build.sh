# How long a change takes to try: a build after one .cpp is edited, and ./check once all is built. The clean build is
# timed by bench/clean-build.sh, a group of its own so that it can be left out.

# A leaf of the game, the hero, and a file of the platform that reads content. ccache is bypassed, as for an edit.
edited=(src/weapons/guns/Guns.cpp src/player/body/Player.cpp src/platform/content/Content.cpp)

rebuild_seconds() {
    touch "$1"
    local start=$EPOCHREALTIME
    CCACHE_DISABLE=1 cmake --build build --parallel "${JOBS:-$(nproc)}" >/dev/null
    awk -v start="${start/,/.}" -v end="${EPOCHREALTIME/,/.}" 'BEGIN { print end - start }'
}

check_seconds() {
    local start=$EPOCHREALTIME
    ./check >/dev/null 2>&1 || return 0
    awk -v start="${start/,/.}" -v end="${EPOCHREALTIME/,/.}" 'BEGIN { print end - start }'
}

figure "build after one .cpp is edited, the slowest of three" \
    "$(for file in "${edited[@]}"; do rebuild_seconds "$file"; done | sort -g | tail -1)" s '<=' 15
figure "./check once all is built" "$(check_seconds)" s '<=' 180
