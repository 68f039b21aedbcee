#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace Platform {

/// A point in time: ticks of 100 ns since the start of 1601, UTC.
using FileTime = std::int64_t;

struct Date {
    int Year;
    int Month;  ///< 1..12
    int Day;    ///< 1..31

    auto operator<=>(const Date&) const = default;
};

struct DateAndTime : Date {
    int Hour;
    int Minute;
    int Second;
};

/// The time of day. In tests and scripts it is virtual: it moves with the frames, and when it is told to.
class WallClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// Noon, UTC, on 2 June 2025.
    static constexpr FileTime VirtualStart = 133'933'392'000'000'000;

    /// Any thread may ask.
    static FileTime Now();
    static double SecondsSince(FileTime time) { return static_cast<double>(Now() - time) / TicksPerSecond; }

    /// In the machine's time zone.
    static DateAndTime Local(FileTime time);
    static Date LocalDate(FileTime time) { return Local(time); }
    static Date Today() { return LocalDate(Now()); }

    /// Blocks the calling thread. A virtual clock moves on instead.
    static void Wait(double seconds);

    /// Makes the clock virtual from the given time on, or real again.
    static void SetVirtual(std::optional<FileTime> now);
    static bool IsVirtual();
    /// Moves a virtual clock, also backwards.
    static void Advance(double seconds);
};

}  // namespace Platform
