# Five armed gang members against the hero, undrawn: their choices, paths, bodies and guns.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/gang-fight.play 2>/dev/null | tail -n +2; done)

figure "a fight of five armed gang members, speed" "$(stat_of speed <<<"$runs" | median)" '×' '>=' 60
figure "a fight of five armed gang members, 99 % of frames within" "$(stat_of ms_p99 <<<"$runs" | median)" ms '<=' 2
figure "a fight of five armed gang members, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8
