#pragma once

#include "foundation/performance/PerformanceTest.h"

namespace Game {

/// Times a pattern-matching workload in each physics step: 100 for an instant step, and 0 for one of 50 ms.
class CPUTest final : public PerformanceTest {
public:
    float Count = 100;     ///< the size of a step's work
    std::string Sequence;  ///< the text that it works on

    static void Describe(Fields<CPUTest>& fields);
    void Init() override;

private:
    void OnPhysicsStep() override;

    float timer = 0;       ///< s left
    double totalTime = 0;  ///< ms, of all steps
    int steps = 0;
};

}  // namespace Game
