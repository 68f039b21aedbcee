# The city with its fullest crowd, and a fight of five armed gang members on its plaza.

# city_fight QUALITY [OPTION...]: the reports on the calm city, on the gang's coming and on the fight,
# after the one of the start.
city_fight() {
    printf 'include %s\nset QualityManager.qualityLevel %s\ninclude %s\n' \
        "$PWD/tests/play/lib/in-city.play" "$1" "$PWD/bench/play/people-city.play" >build/people-city.play
    build/playtest build/people-city.play "${@:2}" 2>/dev/null | tail -n +2
}

runs=$(for _ in 1 2 3 4 5; do city_fight 8; done)
calm=$(sed -n '1~3p' <<<"$runs")
fights=$(sed -n '3~3p' <<<"$runs")

figure "the city with ten people, no drawing, allocations in a calm frame" "$(stat_of allocations_per_frame <<<"$calm" | median)" '' '<=' 10
figure "the city with ten people and a gang fight, no drawing, speed" "$(stat_of speed <<<"$fights" | median)" '×' '>=' 60
figure "the city with ten people and a gang fight, 99 % of frames within" "$(stat_of ms_p99 <<<"$fights" | median)" ms '<=' 2
figure "the city with ten people and a gang fight, longest frame" "$(stat_of ms_max <<<"$fights" | median)" ms '<=' 8

# drawn LEVEL QUALITY TRIANGLES FRAME_RATE: the fight drawn at one quality level.
drawn() {
    local report
    report=$(city_fight "$2" --draw | tail -1)
    figure "the city with ten people and a gang fight at $1, most triangles in a frame" "$(stat_of triangles <<<"$report")" '' '<=' "$3"
    figure "the city with ten people and a gang fight at $1, frame rate" "$(stat_of speed <<<"$report" | awk '{ print $1 * 60 }')" /s '>=' "$4"
}

drawn low 6 60000 60
drawn ultra 9 150000 30
