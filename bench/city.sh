# A camera that tours every district, along the streets and over the roofs, at the lowest and the highest quality.

# A script that flies through the stops of bench/play/city-tour.txt, 10 m with each frame, and reports on each leg.
tour_script() {
    printf 'scene CityTour\ninclude %s\n' "$PWD/tests/play/lib/$1.play"
    awk '!/^#/ {
        steps = started ? int(sqrt(($1 - x) ^ 2 + ($2 - y) ^ 2 + ($3 - z) ^ 2) / 10) + 1 : 1
        for (i = 1; i <= steps; i++) {
            t = i / steps
            print "place View", x + ($1 - x) * t, y + ($2 - y) * t, z + ($3 - z) * t
            print "set View:Transform.rotation [" pitch + ($4 - pitch) * t "," yaw + ($5 - yaw) * t ",0]"
            print "frames", started ? 1 : 4
        }
        print "stats"
        x = $1; y = $2; z = $3; pitch = $4; yaw = $5; started = 1
    }' bench/play/city-tour.txt
}

highest() { sort -g | tail -1; }
lowest() { sort -g | head -1; }
frame_rates() { stat_of speed | awk '{ print $1 * 60 }'; }

# tour LEVEL TRIANGLES FRAME_RATE
tour() {
    local script=build/city-tour.play legs
    tour_script "$1" >$script
    legs=$(build/playtest $script --draw 2>/dev/null | tail -n +2)
    figure "city tour at $1, most triangles in a frame" "$(stat_of triangles <<<"$legs" | highest)" '' '<=' "$2"
    figure "city tour at $1, frame rate of the median leg" "$(frame_rates <<<"$legs" | median)" /s '>=' "$3"
    figure "city tour at $1, frame rate of the slowest leg" "$(frame_rates <<<"$legs" | lowest)" /s '>=' "$3"
    figure "city tour at $1, most memory" "$(stat_of rss_mib <<<"$legs" | highest)" MiB '<=' 300
}

# The report on the two frames that load the city and first show it.
loading() { build/playtest bench/play/city-load.play "$@" 2>/dev/null | tail -1; }
load_time() { for _ in 1 2 3; do loading "$@" | stat_of speed; done | median | awk '{ print 2 / 60 / $1 }'; }

figure "loading the city, no drawing" "$(load_time)" s '<=' 1
figure "loading the city and drawing its first frame" "$(load_time --draw)" s '<=' 1
figure "memory in the city, no drawing" "$(loading | stat_of rss_mib)" MiB '<=' 100
tour low 60000 60
tour ultra 150000 30
