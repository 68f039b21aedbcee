# The camera in an alley, where it keeps out of the walls past his shoulder in every frame.

runs=$(for _ in 1 2 3 4 5; do build/playtest bench/play/camera-walls.play 2>/dev/null | tail -n +2; done)

figure "the camera in an alley, no drawing" "$(stat_of speed <<<"$runs" | median)" x '>=' 100
figure "the camera in an alley, longest frame" "$(stat_of ms_max <<<"$runs" | median)" ms '<=' 8
figure "the camera in an alley, allocations in a frame" "$(stat_of allocations_per_frame <<<"$runs" | median)" '' '<=' 10
