# A minigun and rockets against ten targets.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/minigun.play 2>/dev/null | tail -n +2; done)

figure "minigun and rockets, 99 % of frames within" "$(stat_of ms_p99 <<<"$runs" | median)" ms '<=' 2
figure "minigun and rockets, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8

# Every gun fires twice over, drawn at Low: what the first showing of its effects adds to the longest frame.
firsts=$(for _ in 1 2 3; do
    build/playtest bench/play/first-effects.play --draw 2>/dev/null | stat_of ms_max | tail -2 | paste -sd' ' |
        awk '{ print $1 - $2 }'
done)

figure "first showing of every gun's effects at Low, beyond the second" "$(median <<<"$firsts")" ms '<=' 8
