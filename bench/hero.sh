# The hero runs through the city, with his camera and the HUD.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/hero-run.play 2>/dev/null | tail -n +2; done)

figure "running through the city, no drawing" "$(stat_of speed <<<"$runs" | median)" x '>=' 100
figure "running through the city, 99 % of frames within" "$(stat_of ms_p99 <<<"$runs" | median)" ms '<=' 2
figure "running through the city, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8
figure "running through the city, allocations in a frame" "$(stat_of allocations_per_frame <<<"$runs" | median)" '' '<=' 10
figure "running through the city, memory" "$(stat_of rss_mib <<<"$runs" | median)" MiB '<=' 100

flights=$(for _ in 1 2 3 4 5; do build/playtest bench/play/hero-fly.play 2>/dev/null | tail -n +2; done)

figure "flying across the city, longest frame" "$(stat_of ms_max <<<"$flights" | median)" ms '<=' 8
figure "flying across the city, allocations in a frame" "$(stat_of allocations_per_frame <<<"$flights" | median)" '' '<=' 10
