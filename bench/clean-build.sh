# The release preset configured and built into a new folder, as on a new machine: the compiler's cache is bypassed.
# It takes the machine for minutes, so `bench/run --without clean-build` leaves it out.

# As many compilers as the budget's 8 cores, and no more than JOBS or the machine has.
compilers=${JOBS:-$(nproc)}
((compilers <= 8)) || compilers=8

clean_build_minutes() {
    local folder start minutes=
    folder=$(mktemp -d)
    start=$EPOCHREALTIME
    if CCACHE_DISABLE=1 cmake --preset release -B "$folder" --log-level=WARNING >/dev/null &&
        CCACHE_DISABLE=1 cmake --build "$folder" --parallel "$compilers" >/dev/null; then
        minutes=$(awk -v start="${start/,/.}" -v end="${EPOCHREALTIME/,/.}" 'BEGIN { print (end - start) / 60 }')
    fi
    rm -rf "$folder"
    echo "$minutes"
}

figure "clean build of everything, without the compiler's cache, $compilers compilers" "$(clean_build_minutes)" min '<=' 5
