# The city four times the area against the city, with the same ten people in the streets, and then with ten cars too
# and the chase of the full city: what a larger city costs.
# The larger one (four islands of the same plan, with other houses) is made here beside the build, for it is too
# large to keep: `art --out DIR large-city`, and its road maps with `roadmaps --large-city`.

source bench/support/full-city.sh

large_city=build/large-city
build/tools/art/art --out $large_city large-city
build/roadmaps --out $large_city/large-city --large-city >/dev/null

# crowd_script SCENE QUALITY: ten people round the hero on the plaza, then a sprint down Grand Avenue. Reports: the
# start (left out), the calm plaza, the sprint.
crowd_script() {
    printf 'include %s\nscene %s\nuntil WaitingPanelController.waiting == false within 1\n' \
        "$PWD/tests/play/lib/first-run-done.play" "$1"
    printf 'set QualityManager.qualityLevel %s\nset TrafficManager.MaxCountPedestrians 10\n' "$2"
    printf 'until TrafficManager.currentPedestrianCount == 10 within 20\nwait 1\nstats\nwait 10\nstats\n'
    printf 'place Hero -340 0.12 -30 90\nkey W down\nkey "Left Shift" down\nwait 15\nstats\n'
}

# crowd SCENE QUALITY [OPTION...]: the reports on the calm plaza and on the sprint.
crowd() {
    crowd_script "$1" "$2" >build/large-city-$1.play
    build/playtest build/large-city-$1.play --content $large_city "${@:3}" 2>/dev/null | tail -n +2
}

# both QUALITY RUNS [OPTION...]: the reports of the city, then those of the larger one. The runs take turns, so that
# what else the machine does meanwhile weighs on both alike.
both() {
    local city="" large="" run
    for ((run = 0; run < $2; run++)); do
        city+=$(crowd Game "$1" "${@:3}")$'\n'
        large+=$(crowd LargeCity "$1" "${@:3}")$'\n'
    done
    printf '%s%s' "$city" "$large"
}

# compare TITLE STAT UNIT CITY LARGE BUDGET [LARGE_BUDGET]: the median of a stat of both cities' reports, and what
# the larger one costs against the city: for a speed the cost is its reciprocal. Memory grows with what is built, so
# the larger one's may grow with its area.
compare() {
    local city large
    city=$(stat_of "$2" <<<"$4" | median)
    large=$(stat_of "$2" <<<"$5" | median)
    if [ "$2" = rss_mib ]; then
        figure "$1, the city" "$city" MiB '<=' "$6"
        figure "$1, four times the area" "$large" MiB '<=' "$7"
    else
        figure "$1, the city" "$city" "$3" '>=' "$6"
        figure "$1, four times the area" "$large" "$3" '>=' "$6"
        figure "$1, cost of four times the area against the city" "$(awk -v a="$city" -v b="$large" 'BEGIN { print a / b }')" '×' '<=' 1.2
    fi
}

calm() { sed -n '1~2p'; }
sprint() { sed -n '2~2p'; }

# Half of the reports are the city's, the rest the larger one's.
cities() { head -n "$(($(wc -l <<<"$1") / 2))" <<<"$1"; }
larger() { tail -n "$(($(wc -l <<<"$1") / 2))" <<<"$1"; }

runs=$(both 8 5)
compare "ten people on the plaza, no drawing, speed" speed '×' "$(cities "$runs" | calm)" "$(larger "$runs" | calm)" 60
compare "ten people and a sprint down Grand Avenue, no drawing, speed" speed '×' "$(cities "$runs" | sprint)" \
    "$(larger "$runs" | sprint)" 60
compare "ten people and a sprint, no drawing, memory" rss_mib '' "$(cities "$runs")" "$(larger "$runs")" 100 400

# drawn LEVEL QUALITY: the frame rates of both, drawn at one quality level, and the memory.
drawn() {
    local runs
    runs=$(both "$2" 3 --draw)
    compare "ten people and a sprint at $1, drawn, speed" speed '×' "$(cities "$runs" | sprint)" \
        "$(larger "$runs" | sprint)" 1
    compare "ten people and a sprint at $1, drawn, memory" rss_mib '' "$(cities "$runs")" "$(larger "$runs")" 300 1200
}

drawn low 6
drawn ultra 9

# chases RUNS CITY QUALITY [OPTION...]: the full city's chase in both, taking turns. Leaves the reports of the calm
# city, the drive and the fight in city_calm, large_calm and so on, and the counts of both in cops and fighters.
chases() {
    local run window
    city_calm="" city_drive="" city_fight="" large_calm="" large_drive="" large_fight=""
    calm="" drive="" fight="" cops="" fighters="" officers="" nearby=""
    for ((run = 0; run < $1; run++)); do
        full_city_runs 1 Game "${@:2}"
        city_calm+=$calm city_drive+=$drive city_fight+=$fight
        calm="" drive="" fight=""
        full_city_runs 1 LargeCity "${@:2}" --content $large_city
        large_calm+=$calm large_drive+=$drive large_fight+=$fight
        calm="" drive="" fight=""
    done
}

# chase_costs TITLE BUDGET: the speeds of both in the calm city, the drive and the fight, against each other.
chase_costs() {
    local window city large
    for window in calm drive fight; do
        city=city_$window large=large_$window
        compare "$1, the $window, speed" speed '×' "${!city}" "${!large}" "$2"
    done
}

chases 5 traffic-city 8
chase_figures "the full city and four times the area, a five-star chase, no drawing"
chase_costs "the full city and a five-star chase, no drawing" 30
chases 3 traffic-street 6 --draw
chase_figures "the full city and four times the area, a five-star chase at low"
chase_costs "the full city and a five-star chase at low, drawn" 1
