#pragma once

#include "playtest/Playthrough.h"

namespace Playtest {

/// Presses the keys that content binds, looks about, taps and swipes, all by the script's seed. It cannot quit the
/// game, fails on a transform that is not finite, and lets go of everything at the end.
void RunMonkey(Playthrough& play, double seconds);

}  // namespace Playtest
