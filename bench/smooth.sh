# Even frames: the hero sprints through the city, drawn at each level. A frame that takes more than twice as long as
# the median is a hitch that a player sees.

# sprint LEVEL: the report on one drawn sprint.
sprint() {
    printf 'include %s\nset QualityManager.qualityLevel %s\ninclude %s\n' \
        "$PWD/tests/play/lib/in-city.play" "$1" "$PWD/bench/play/drawn-sprint.play" >build/drawn-sprint.play
    build/playtest build/drawn-sprint.play --draw 2>/dev/null | tail -1
}

for level in 6 7 8 9; do
    report=$(sprint $level)
    median=$(stat_of ms_p50 <<<"$report")
    figure "sprinting through the city at level $level, frame rate" "$(stat_of speed <<<"$report" | awk '{ print $1 * 60 }')" /s '>=' 30
    figure "sprinting through the city at level $level, longest frame over the median" \
        "$(stat_of ms_max <<<"$report" | awk -v median="$median" '{ print $1 / median }')" '' '<=' 2
done
