# The full city: ten cars and ten people, and then a chase by the police of five stars and a fight with them.

# traffic_city [OPTION...]: all that the full city and its chase print.
traffic_city() {
    printf 'include %s\nset QualityManager.qualityLevel 8\ninclude %s\ninclude %s\n' \
        "$PWD/tests/play/lib/in-city.play" "$PWD/bench/play/traffic-city.play" "$PWD/bench/play/chase-city.play" \
        >build/traffic-city.play
    build/playtest build/traffic-city.play "$@" 2>/dev/null
}

# The reports of each run, from its last: the fight, the drive, getting in, then the full city's three.
report() { grep '^{' <<<"$1" | tail -"$2" | head -1; }
# printed NAME WHICH: the value that a run printed of a count, once the police were there (1) or after the fight (2).
printed() { sed -n "s/^TrafficManager\.$1 = //p" <<<"$run" | sed -n "$2p"; }

calm="" drive="" fight="" cops="" fighters=""
for _ in 1 2 3 4 5; do
    run=$(traffic_city)
    calm+=$(report "$run" 4)$'\n'
    drive+=$(report "$run" 2)$'\n'
    fight+=$(report "$run" 1)$'\n'
    cops+=$(printed currentCopsVehicleCount 1)$'\n'$(printed currentCopsVehicleCount 2)$'\n'
    fighters+=$(printed currentSmartControllersCount 2)$'\n'
done

figure "the city with ten cars and ten people, no drawing, speed" "$(stat_of speed <<<"$calm" | median)" '×' '>=' 30
figure "the city with ten cars and ten people, 99 % of frames within" "$(stat_of ms_p99 <<<"$calm" | median)" ms '<=' 2
figure "the city with ten cars and ten people, longest frame" "$(stat_of ms_max <<<"$calm" | median)" ms '<=' 8
figure "the city with ten cars and ten people, allocations in a calm frame" \
    "$(stat_of allocations_per_frame <<<"$calm" | median)" '' '<=' 10
figure "a five-star chase, police cars after him, fewest" "$(sort -g <<<"$cops" | grep . | head -1)" '' '>=' 5
figure "a five-star chase, fighting him at the end" "$(median <<<"$fighters")" '' '>=' 2
for window in drive fight; do
    title="a five-star chase, the $window, no drawing"
    [ $window = drive ] && reports=$drive || reports=$fight
    figure "$title, speed" "$(stat_of speed <<<"$reports" | median)" '×' '>=' 30
    figure "$title, 99 % of frames within" "$(stat_of ms_p99 <<<"$reports" | median)" ms '<=' 2
    figure "$title, longest frame" "$(stat_of ms_max <<<"$reports" | median)" ms '<=' 8
    figure "$title, memory" "$(stat_of rss_mib <<<"$reports" | median)" MiB '<=' 100
done
