#pragma once

#include "foundation/Game.h"
#include "platform/system/WallClock.h"

namespace Game {

/// Cooldowns and changes of day, counted from stored points in time.
class TimeManager {
public:
    static bool OnCoolDown(FileTime start, std::int64_t seconds) { return TicksLeft(start, seconds) > 0; }

    /// Whole seconds; negative once it is over.
    static int RemainingCooldawn(FileTime start, std::int64_t seconds) {
        return ClampToInt(TicksLeft(start, seconds) / WallClock::TicksPerSecond);
    }

    /// By the local calendar.
    static bool AnotherDay(FileTime start) { return WallClock::Today() > WallClock::LocalDate(Plausible(start)); }

private:
    /// A damaged save may hold any number.
    static FileTime Plausible(FileTime time) {
        constexpr FileTime EndOfYear9999 = 2'650'467'744'000'000'000;
        return Clamp(time, 0, EndOfYear9999);
    }

    static std::int64_t TicksLeft(FileTime start, std::int64_t seconds) {
        return Plausible(start) + seconds * WallClock::TicksPerSecond - WallClock::Now();
    }
};

}  // namespace Game
