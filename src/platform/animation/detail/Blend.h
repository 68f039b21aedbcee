#pragma once

#include "platform/animation/AnimatorGraph.h"

namespace Platform {

/// A clip of a motion, or an empty place in it, and its share of the whole.
struct BlendShare {
    const AnimatorGraph::Motion* Leaf;
    float Weight;
};

/// Replaces `shares` with what the motion plays for these values. There is at least one, and they add up to 1.
void WeighMotion(const AnimatorGraph::Motion& motion, std::span<const float> parameters,
                 const AnimatorGraph::Picks& picks, std::vector<BlendShare>& shares);

/// Whether two sets of picked values choose the same parts of a motion.
bool PicksAgree(const AnimatorGraph::Motion& motion, const AnimatorGraph::Picks& a, const AnimatorGraph::Picks& b);

}  // namespace Platform
