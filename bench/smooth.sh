# Even frames: the hero sprints along Grand Avenue, drawn at each level. A frame that takes more than twice as long as
# the median is a hitch that a player sees. Each figure is the median of three runs.

# sprint LEVEL: the report on one drawn sprint.
sprint() {
    printf 'include %s\nset QualityManager.qualityLevel %s\ninclude %s\n' \
        "$PWD/tests/play/lib/in-city.play" "$1" "$PWD/bench/play/drawn-sprint.play" >build/drawn-sprint.play
    build/playtest build/drawn-sprint.play --draw 2>/dev/null | tail -1
}

for level in 6 7 8 9; do
    reports=$(for _ in 1 2 3; do sprint $level; done)
    figure "sprinting through the city at level $level, frame rate" \
        "$(stat_of speed <<<"$reports" | awk '{ print $1 * 60 }' | median)" /s '>=' 30
    figure "sprinting through the city at level $level, longest frame over the median" \
        "$(sed -E 's/.*"ms_p50": *([.0-9]+).*"ms_max": *([.0-9]+).*/\2 \1/' <<<"$reports" | awk '{ print $1 / $2 }' | median)" \
        '' '<=' 2
done
