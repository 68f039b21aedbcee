# A camera that tours every district, along the streets and over the roofs, at the lowest and the highest quality.

# A script that flies through the stops of bench/play/city-tour.txt, 4 m with each frame.
tour_script() {
    printf 'scene CityTour\ninclude %s\n' "$PWD/tests/play/lib/$1.play"
    awk '/^[-0-9 ]/ && NF >= 5 {
        steps = started ? int(sqrt(($1 - x) ^ 2 + ($2 - y) ^ 2 + ($3 - z) ^ 2) / 4) + 1 : 1
        for (i = 1; i <= steps; i++) {
            t = i / steps
            print "place View", x + ($1 - x) * t, y + ($2 - y) * t, z + ($3 - z) * t
            print "set View:Transform.rotation [" pitch + ($4 - pitch) * t "," yaw + ($5 - yaw) * t ",0]"
            print started ? "frames 1\nstats" : "frames 2\nstats"
        }
        x = $1; y = $2; z = $3; pitch = $4; yaw = $5; started = 1
    }' bench/play/city-tour.txt
}

highest() { sort -g | tail -1; }
# The value that this percentage of those on standard input stay under.
percentile() { sort -g | awk -v share="$1" '{ values[NR] = $1 } END { print values[int(NR * share / 100)] }'; }
per_second() { awk '{ print 1000 / $1 }'; }

# tour LEVEL TRIANGLES FRAME_RATE
tour() {
    local script=build/city-tour.play frames
    tour_script "$1" >$script
    frames=$(build/playtest $script --draw 2>/dev/null | tail -n +2)
    figure "city tour at $1, most triangles in a frame" "$(stat_of triangles <<<"$frames" | highest)" '' '<=' "$2"
    figure "city tour at $1, median frame rate" "$(stat_of ms_max <<<"$frames" | median | per_second)" /s '>=' "$3"
    figure "city tour at $1, frame rate that 95 % of frames reach" \
        "$(stat_of ms_max <<<"$frames" | percentile 95 | per_second)" /s '>=' "$3"
    figure "city tour at $1, most memory" "$(stat_of rss_mib <<<"$frames" | highest)" MiB '<=' 300
}

# The first of its two reports is of the menu, and the second of the frames that load and first show the city.
loading() { build/playtest bench/play/city-load.play "$@" 2>/dev/null | tail -1; }
load_time() { for _ in 1 2 3 4 5; do loading "$@" | stat_of speed; done | median | awk '{ print 2 / 60 / $1 }'; }

figure "loading the city, no drawing" "$(load_time)" s '<=' 1
figure "loading the city and drawing its first frame" "$(load_time --draw)" s '<=' 1
figure "memory in the city, no drawing" "$(loading | stat_of rss_mib)" MiB '<=' 100
tour low 60000 60
tour ultra 150000 30
