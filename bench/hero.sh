# The hero runs through the city, with his camera and the HUD.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/hero-run.play 2>/dev/null | tail -n +2; done)

figure "running through the city, no drawing" "$(stat_of speed <<<"$runs" | median)" x '>=' 100
figure "running through the city, 99 % of frames within" "$(stat_of ms_p99 <<<"$runs" | median)" ms '<=' 2
figure "running through the city, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8
figure "running through the city, allocations in a frame" "$(stat_of allocations_per_frame <<<"$runs" | median)" '' '<=' 10
figure "running through the city, memory" "$(stat_of rss_mib <<<"$runs" | median)" MiB '<=' 100

# fly QUALITY [OPTION...]: the report on one flight across the city.
fly() {
    printf 'include %s\nset QualityManager.qualityLevel %s\ninclude %s\n' \
        "$PWD/tests/play/lib/in-city.play" "$1" "$PWD/bench/play/hero-flight.play" >build/hero-flight.play
    build/playtest build/hero-flight.play "${@:2}" 2>/dev/null | tail -n +2
}

flights=$(for _ in 1 2 3 4 5; do fly 8; done)

figure "flying across the city, longest frame" "$(stat_of ms_max <<<"$flights" | median)" ms '<=' 8
figure "flying across the city, allocations in a frame" "$(stat_of allocations_per_frame <<<"$flights" | median)" '' '<=' 10

# drawn_flight TITLE QUALITY TRIANGLES FRAME_RATE: medians of three flights, since the memory that the driver keeps
# differs by some MiB from one run to the next.
drawn_flight() {
    local title="flying across the city at $1" reports
    reports=$(for _ in 1 2 3; do fly "$2" --draw; done)
    figure "$title, most triangles in a frame" "$(stat_of triangles <<<"$reports" | median)" '' '<=' "$3"
    figure "$title, frame rate" "$(stat_of speed <<<"$reports" | median | awk '{ print $1 * 60 }')" /s '>=' "$4"
    figure "$title, memory" "$(stat_of rss_mib <<<"$reports" | median)" MiB '<=' 300
}

drawn_flight low 6 60000 60
drawn_flight ultra 9 150000 30
