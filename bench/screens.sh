# Menu, city and menu again, twenty times by taps: how long the city takes to load, and whether memory stays flat.

# One report for each trip, and none at all if the game logs an error.
trips() {
    local script=build/round-trips.play reports
    {
        echo "include $PWD/tests/play/lib/in-menu.play"
        for _ in {1..20}; do printf 'include %s\nstats\n' "$PWD/tests/play/lib/city-and-back.play"; done
    } >$script
    reports=$(build/playtest $script "$@" 2>/dev/null) && echo "$reports"
}

# The first trips fill the caches.
growth() { stat_of "$1" | awk 'NR == 3 { early = $1 } END { if (NR) print $1 - early }'; }

# measure TITLE MEMORY [OPTION...]
measure() {
    local reports
    reports=$(trips "${@:3}") || true
    figure "longest frame of the first load of the city, $1" "$(stat_of ms_max <<<"$reports" | head -1)" ms '<=' 1000
    figure "memory after twenty trips to the city, $1" "$(stat_of rss_mib <<<"$reports" | tail -1)" MiB '<=' "$2"
    figure "growth of memory from the third trip to the twentieth, $1" "$(growth rss_mib <<<"$reports")" MiB '<=' 2
    figure "objects left behind by those trips, $1" "$(growth objects <<<"$reports")" '' '<=' 0
}

measure "no drawing" 100
measure drawn 300 --draw --size 320x180
