#pragma once

#include "platform/animation/detail/LayerPlayer.h"

namespace Platform {

/// Samples and mixes clips into one value for each channel of a graph. `rest` stands in where no clip says anything.
void MixPose(const AnimatorGraph& graph, std::span<const ClipSample> samples, std::span<const Vec4> rest,
             std::span<Vec4> pose);

/// Moves one channel of a pose a part of the way towards another value.
void MixChannel(const AnimatorGraph& graph, size_t channel, Vec4& value, Vec4 towards, float weight);

}  // namespace Platform
