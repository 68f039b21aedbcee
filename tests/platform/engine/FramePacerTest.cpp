/*
 * Simulates a screen and drawing times to check that the pacer hands out even frames and keeps to
 * real time.
 */
#include "platform/engine/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Random.h"

namespace Platform {
namespace {

TEST(FramePacer, RunsSixtyEvenFramesASecondOnAnyScreenThatCan) {
    for (const double refreshRate : {59.94, 60.0, 144.0, 1e6}) {
        RandomStream chance;
        double now = 0;
        FramePacer pacer(now);
        for (int i = 0; i < 6000; ++i) {
            const FramePacer::Frame frame = pacer.Next(now);
            ASSERT_EQ(frame.Length, FramePacer::FrameLength) << refreshRate << " Hz, frame " << i;
            const double drawn = now + frame.Wait + chance.Range(0.002f, 0.008f);
            // The picture appears at the next refresh, and the program wakes up to 1 ms later.
            now = std::ceil(drawn * refreshRate) / refreshRate + chance.Range(0.0f, 0.001f);
        }
        // 6000 frames at 60 a second. At 59.94 Hz they take 100.1 s, still within the tolerance.
        EXPECT_NEAR(now, 100, 0.2) << refreshRate;
    }
}

TEST(FramePacer, CountsALongFrameInFullAndDoesNotHurryAfterIt) {
    FramePacer pacer(0);
    EXPECT_DOUBLE_EQ(pacer.Next(0.25).Length, 0.25);
    // One millisecond has passed since the long frame, and the rest of a normal frame is waited
    // for.
    EXPECT_NEAR(pacer.Next(0.251).Wait, FramePacer::FrameLength - 0.001, 1e-9);
}

}  // namespace
}  // namespace Platform
