# The on-screen controls, as key hints and as the whole touch layer, over the city drawn at Low.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/controls.play --draw 2>/dev/null | tail -n +2; done)
hints=$(sed -n '1~3p' <<<"$runs")
touch=$(sed -n '3~3p' <<<"$runs")

figure "the controls as key hints, frame rate" "$(stat_of speed <<<"$hints" | median | awk '{ print $1 * 60 }')" /s '>=' 60
figure "the controls as key hints, allocations in a frame" "$(stat_of allocations_per_frame <<<"$hints" | median)" '' '<=' 10
figure "the whole touch layer, frame rate" "$(stat_of speed <<<"$touch" | median | awk '{ print $1 * 60 }')" /s '>=' 60
figure "the whole touch layer, allocations in a frame" "$(stat_of allocations_per_frame <<<"$touch" | median)" '' '<=' 10
