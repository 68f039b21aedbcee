# An hour in the city without drawing, and ten minutes drawn at Low: how much memory the game holds, and whether
# that stays flat. The hero is kept busy by keys: each minute he sprints for 20 s from one of five streets, then the
# monkey plays for 40 s. The monkey may leave the weapons panel open, which would hold him still, so it is closed.

# Where each minute begins, in turn: Grand Avenue, the houses, the shops, the beach and the base.
starts=("-340 0 -30 90" "-298 0 50 90" "-200 0 -175 90" "4 0 -240 0" "4 0 360 180")

# busy_script MINUTES REPORT_EVERY [LEVEL]: the city with those minutes of play, and a report after each REPORT_EVERY.
# A LEVEL (Low, Mid, High or Ultra) is chosen on the first run, so that even the frames that load the city are drawn
# at it; without one the city is entered at High.
busy_script() {
    echo "include $PWD/tests/play/lib/first-run-done.play"
    [ -z "${3:-}" ] || echo "call Menu/SettingsPanel/Window/Quality/Levels/$3:QualityButton.SetQualityLvl"
    printf 'scene Game\nuntil WaitingPanelController.waiting == false within 1\n'
    echo 'call Hud/Game/Pause:SceneObject.SetActive false'
    for ((minute = 0; minute < $1; minute++)); do
        echo "place Hero ${starts[minute % ${#starts[@]}]}"
        printf 'key W down\nkey "Left Shift" down\nwait 20\nkey "Left Shift" up\nkey W up\nmonkey 40\ncall ChooseWeaponPanel.ClosePanel\n'
        echo 'expect scene == Game'
        (((minute + 1) % $2)) || echo stats
    done
}

# busy MINUTES REPORT_EVERY [LEVEL [OPTION...]]: the reports, and none at all if the game logs an error.
busy() {
    local script=build/busy-minutes.play reports
    busy_script "$1" "$2" "${3:-}" >$script
    reports=$(build/playtest $script "${@:4}" 2>/dev/null) && echo "$reports"
}

# The growth from the first report, which follows the warm-up, to the last.
growth() { stat_of rss_mib | awk 'NR == 1 { early = $1 } END { if (NR > 1) print $1 - early }'; }

hour=$(busy 60 5) || true
figure "memory after an hour in the city, no drawing" "$(stat_of rss_mib <<<"$hour" | tail -1)" MiB '<=' 100
figure "growth of memory from the fifth minute to the sixtieth, no drawing" "$(growth <<<"$hour")" MiB '<=' 2

# An hour drawn would take an hour or more: ten minutes, two from each street. The first round fills the caches of
# drawing, and the driver's threads settle on how much they keep, which differs a little from run to run; the second
# shows whether anything then grows.
drawn=$(busy 10 5 Low --draw) || true
busiest=$(stat_of triangles <<<"$drawn" | sort -g | tail -1)
figure "most triangles in a frame in ten minutes in the city, drawn at Low" "$busiest" '' '<=' 60000
figure "memory after ten minutes in the city, drawn at Low" "$(stat_of rss_mib <<<"$drawn" | tail -1)" MiB '<=' 300
figure "growth of memory from the fifth minute to the tenth, drawn at Low" "$(growth <<<"$drawn")" MiB '<=' 2
