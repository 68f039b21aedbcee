# The city with its fullest traffic: ten cars and ten people.

# traffic_city [OPTION...]: the report on the full city, after those of the start and of its filling.
traffic_city() {
    printf 'include %s\nset QualityManager.qualityLevel 8\ninclude %s\n' \
        "$PWD/tests/play/lib/in-city.play" "$PWD/bench/play/traffic-city.play" >build/traffic-city.play
    build/playtest build/traffic-city.play "$@" 2>/dev/null | tail -1
}

runs=$(for _ in 1 2 3 4 5; do traffic_city; done)

figure "the city with ten cars and ten people, no drawing, speed" "$(stat_of speed <<<"$runs" | median)" '×' '>=' 30
figure "the city with ten cars and ten people, 99 % of frames within" "$(stat_of ms_p99 <<<"$runs" | median)" ms '<=' 2
figure "the city with ten cars and ten people, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8
figure "the city with ten cars and ten people, allocations in a frame" "$(stat_of allocations_per_frame <<<"$runs" | median)" '' '<=' 10
