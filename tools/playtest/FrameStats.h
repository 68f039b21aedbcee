#pragma once

#include <vector>

#include "platform/core/Data.h"
#include "platform/core/FunctionRef.h"

namespace Playtest {

/// What frames cost, leaving out whatever the script does between them.
class FrameStats {
public:
    void Measure(Platform::FunctionRef<void()> runFrame);

    /// About the frames since the last report.
    Platform::Data Report();

private:
    double Percentile(double share) const;

    std::vector<float> milliseconds;
    std::int64_t allocations = 0;
    int mostTriangles = 0;
    int mostShadowTriangles = 0;
};

}  // namespace Playtest
