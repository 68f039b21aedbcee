/*
 * Tells the time from the system clock or, while virtual, from an atomic counter that moves only
 * when Wait, Advance or SetVirtual changes it.
 */
#include "platform/system/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace Platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TicksPerSecond>>;

// 134'774 days of 86'400 seconds.
constexpr std::int64_t SecondsFrom1601To1970 = 11'644'473'600;

std::atomic<bool> isVirtual = false;
std::atomic<FileTime> virtualNow = 0;

}  // namespace

FileTime WallClock::Now() {
    if (isVirtual) return virtualNow;
    const auto since1970 = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return since1970.count() + SecondsFrom1601To1970 * TicksPerSecond;
}

DateAndTime WallClock::Local(FileTime time) {
    // VirtualStart gives 13'393'339'200 - 11'644'473'600 = 1'748'865'600 seconds.
    const std::time_t since1970 = time / TicksPerSecond - SecondsFrom1601To1970;
    std::tm local{};
    localtime_r(&since1970, &local);
    // A tm counts years from 1900 and months from 0.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

void WallClock::Wait(double seconds) {
    if (seconds <= 0) return;
    isVirtual ? Advance(seconds) : std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void WallClock::SetVirtual(std::optional<FileTime> now) {
    // The time is stored before the flag, so a thread that sees the clock turn virtual reads the
    // new start.
    virtualNow = now.value_or(0);
    isVirtual = now.has_value();
}

bool WallClock::IsVirtual() {
    return isVirtual;
}

void WallClock::Advance(double seconds) {
    // Half a second adds 5'000'000 ticks.
    virtualNow += std::llround(seconds * TicksPerSecond);
}

}  // namespace Platform
