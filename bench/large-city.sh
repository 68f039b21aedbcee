# The city four times the area against the city, with the same ten people in the streets: what a larger city costs.
# The larger one (four islands of the same plan, with other houses) is made here beside the build, for it is too
# large to keep: `art --out DIR large-city`, and its road maps with `roadmaps --large-city`.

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

# crowd SCENE QUALITY RUNS [OPTION...]: the reports on the calm plaza and on the sprint of each run.
crowd() {
    crowd_script "$1" "$2" >build/large-city.play
    for ((run = 0; run < $3; run++)); do
        build/playtest build/large-city.play --content $large_city "${@:4}" 2>/dev/null | tail -n +2
    done
}

# compare TITLE STAT UNIT CITY LARGE: the median of a stat of both cities' reports, and what the larger one costs
# against the city: for a speed the cost is its reciprocal; memory is only shown.
compare() {
    local city large
    city=$(stat_of "$2" <<<"$4" | median)
    large=$(stat_of "$2" <<<"$5" | median)
    if [ "$2" = rss_mib ]; then
        figure "$1, the city" "$city" MiB '<=' "$6"
        figure "$1, four times the area" "$large" MiB '<=' "$6"
    else
        figure "$1, the city" "$city" "$3" '>=' "$6"
        figure "$1, four times the area" "$large" "$3" '>=' "$6"
        figure "$1, cost of four times the area against the city" "$(awk -v a="$city" -v b="$large" 'BEGIN { print a / b }')" '×' '<=' 1.2
    fi
}

calm() { sed -n '1~2p'; }
sprint() { sed -n '2~2p'; }

city=$(crowd Game 8 5)
large=$(crowd LargeCity 8 5)
compare "ten people on the plaza, no drawing, speed" speed '×' "$(calm <<<"$city")" "$(calm <<<"$large")" 60
compare "ten people and a sprint down Grand Avenue, no drawing, speed" speed '×' "$(sprint <<<"$city")" \
    "$(sprint <<<"$large")" 60
compare "ten people and a sprint, no drawing, memory" rss_mib '' "$city" "$large" 100

# drawn LEVEL QUALITY: the frame rates of both, drawn at one quality level, and the memory.
drawn() {
    local city large
    city=$(crowd Game "$2" 3 --draw)
    large=$(crowd LargeCity "$2" 3 --draw)
    compare "ten people and a sprint at $1, drawn, speed" speed '×' "$(sprint <<<"$city")" "$(sprint <<<"$large")" 1
    compare "ten people and a sprint at $1, drawn, memory" rss_mib '' "$city" "$large" 300
}

drawn low 6
drawn ultra 9
