# A rope swing up the avenue, and a kick at a marked bin: the rope, its hook and the kick's marks cost no allocations.

# Past the first report, which covers the start, each run gives the swing, the way to the bin, and the marked bin.
runs=$(for _ in 1 2 3; do build/playtest bench/play/moves.play 2>/dev/null | tail -n +2; done)
drawn=$(build/playtest bench/play/moves.play --draw 2>/dev/null | tail -n +2)
swing() { sed -n '1~3p'; }
marked() { sed -n '3~3p'; }

figure "a rope swing, 99 % of frames within" "$(swing <<<"$runs" | stat_of ms_p99 | median)" ms '<=' 2
figure "a rope swing, longest frame" "$(swing <<<"$runs" | stat_of ms_max | median)" ms '<=' 8
figure "a rope swing, allocations in a frame" "$(swing <<<"$runs" | stat_of allocations_per_frame | median)" '' '<=' 10
figure "a rope swing drawn, allocations in a frame" "$(swing <<<"$drawn" | stat_of allocations_per_frame)" '' '<=' 10
figure "a bin marked for a kick, allocations in a frame" "$(marked <<<"$runs" | stat_of allocations_per_frame | median)" '' '<=' 10
figure "a bin marked for a kick drawn, allocations in a frame" "$(marked <<<"$drawn" | stat_of allocations_per_frame)" '' '<=' 10
