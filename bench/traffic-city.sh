# The full city: ten cars and ten people, and then a chase by the police of five stars and a fight with them; undrawn,
# and drawn at the lowest and the highest quality.
source bench/support/full-city.sh

calm="" drive="" fight="" cops="" fighters="" officers="" nearby=""
full_city_runs 5 Game traffic-city 8
figure "the city with ten cars and ten people, no drawing, speed" "$(stat_of speed <<<"$calm" | median)" '×' '>=' 30
figure "the city with ten cars and ten people, 99 % of frames within" "$(stat_of ms_p99 <<<"$calm" | median)" ms '<=' 2
figure "the city with ten cars and ten people, longest frame" "$(stat_of ms_max <<<"$calm" | median)" ms '<=' 8
figure "the city with ten cars and ten people, allocations in a calm frame" \
    "$(stat_of allocations_per_frame <<<"$calm" | median)" '' '<=' 10
chase_figures "a five-star chase, no drawing"
for window in drive fight; do
    reports=${!window}
    figure "a five-star chase, the $window, no drawing, speed" "$(stat_of speed <<<"$reports" | median)" '×' '>=' 30
    figure "a five-star chase, the $window, no drawing, 99 % of frames within" \
        "$(stat_of ms_p99 <<<"$reports" | median)" ms '<=' 2
    figure "a five-star chase, the $window, no drawing, longest frame" "$(stat_of ms_max <<<"$reports" | median)" ms '<=' 8
    figure "a five-star chase, the $window, no drawing, memory" "$(stat_of rss_mib <<<"$reports" | median)" MiB '<=' 100
done

# drawn LEVEL QUALITY TRIANGLES FRAME_RATE: the city drawn for a shorter while, with the same chase.
drawn() {
    calm="" drive="" fight="" cops="" fighters="" officers="" nearby=""
    full_city_runs 3 Game traffic-street "$2" --draw
    chase_figures "a five-star chase at $1"
    figure "a five-star chase at $1, cars within a street's length of him in the fight" "$(median <<<"$nearby")" '' '>=' 3
    local window reports
    for window in calm drive fight; do
        reports=${!window}
        figure "the full city at $1, the $window, frame rate" \
            "$(stat_of speed <<<"$reports" | median | awk '{ print $1 * 60 }')" /s '>=' "$4"
        figure "the full city at $1, the $window, most triangles in a frame" \
            "$(stat_of triangles <<<"$reports" | sort -g | tail -1)" '' '<=' "$3"
    done
    figure "the full city at $1, memory" "$(stat_of rss_mib <<<"$fight" | median)" MiB '<=' 300
}

drawn low 6 60000 60
drawn ultra 9 150000 30
