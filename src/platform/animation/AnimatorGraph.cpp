/*
 * Builds a graph by letting GraphReader fill an empty one, tells whether a transition's test holds
 * for a value, and finds a parameter's index by its hash.
 */
#include "platform/animation/AnimatorGraph.h"

#include "platform/animation/detail/GraphReader.h"

namespace Platform {

bool AnimatorGraph::Test::Holds(float actual) const {
    switch (Comparison) {
        // The comparison is exact: 0.9999 does not equal 1.
        case Is::Equal: return actual == Value;
        case Is::Unequal: return actual != Value;
        case Is::Less: return actual < Value;
        case Is::AtMost: return actual <= Value;
        case Is::Greater: return actual > Value;
        case Is::AtLeast: return actual >= Value;
    }
    return false;
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::Load(const AssetFile& file) {
    return FromData(file.ReadData());
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::FromData(const Data& data) {
    auto graph = std::make_shared<AnimatorGraph>();
    GraphReader(*graph).Read(data);
    return graph;
}

int AnimatorGraph::FindParameter(AnimatorParameter id) const {
    // The position among the ids is also the index into Parameters and into an animator's current
    // values.
    const auto found = std::ranges::find(ParameterIds, id);
    return found == ParameterIds.end() ? -1 : static_cast<int>(found - ParameterIds.begin());
}

}  // namespace Platform
