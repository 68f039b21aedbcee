# A minigun and rockets against ten targets.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/minigun.play 2>/dev/null | tail -n +2; done)

figure "minigun and rockets, 99 % of frames within" "$(stat_of ms_p99 <<<"$runs" | median)" ms '<=' 2
figure "minigun and rockets, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8
