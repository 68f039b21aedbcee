# What the benches of the full city share: a run of the city with ten cars and ten people, then a chase by the police of
# five stars and a fight with them, and the figures read from its reports. Sourced by bench/traffic-city.sh and
# bench/large-city.sh.

# full_city SCENE CITY QUALITY [OPTION...]: all that the city, filled by the script bench/play/CITY.play in the scene,
# and its chase print.
full_city() {
    local script=build/full-city-$1-$2-$3.play
    printf 'include %s\nscene %s\nuntil WaitingPanelController.waiting == false within 1\n' \
        "$PWD/tests/play/lib/first-run-done.play" "$1" >$script
    printf 'set QualityManager.qualityLevel %s\ninclude %s\ninclude %s\n' \
        "$3" "$PWD/bench/play/$2.play" "$PWD/bench/play/chase-city.play" >>$script
    build/playtest $script "${@:4}" 2>/dev/null
}

# report RUN N: the Nth report from the end: 1 the fight, 2 the drive, 3 getting in, 4 the calm city.
report() { grep '^{' <<<"$1" | tail -"$2" | head -1; }
# printed RUN NAME N: the Nth value that a run printed of a count of the traffic.
printed() { sed -n "s/^TrafficManager\.$2 = //p" <<<"$1" | sed -n "$3p"; }

# full_city_runs COUNT SCENE CITY QUALITY [OPTION...]: adds the reports of the calm city, the drive and the fight of
# each run, and its counts, to the variables calm, drive, fight, cops, fighters, officers and nearby.
full_city_runs() {
    local run i
    for ((i = 0; i < $1; i++)); do
        run=$(full_city "${@:2}")
        calm+=$(report "$run" 4)$'\n'
        drive+=$(report "$run" 2)$'\n'
        fight+=$(report "$run" 1)$'\n'
        cops+=$(printed "$run" currentCopsVehicleCount 1)$'\n'$(printed "$run" currentCopsVehicleCount 2)$'\n'
        fighters+=$(printed "$run" currentSmartControllersCount 2)$'\n'
        officers+=$(printed "$run" fightingOfficers 1)$'\n'
        nearby+=$(printed "$run" nearbyVehicles 1)$'\n'
    done
}

# chase_figures TITLE: those that show that the chase happened, in the runs since the variables were emptied.
chase_figures() {
    figure "$1, police cars after him, fewest" "$(grep . <<<"$cops" | sort -g | head -1)" '' '>=' 5
    figure "$1, fighting him at the end" "$(median <<<"$fighters")" '' '>=' 2
    figure "$1, police officers fighting him at the end" "$(median <<<"$officers")" '' '>=' 1
}
