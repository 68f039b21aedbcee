/*
 * Breaks a tree of motions down into the clips to sample and their weights. WeighMotion starts a
 * Weigher at the root with weight 1; Add passes the weight down through picks and blends until it
 * reaches a leaf, which becomes a share. Parts with too little weight are dropped with all that is
 * below them, and a last scaling brings the remaining shares back to a sum of 1. The shares point
 * into the motion, which must outlive them.
 */
#include "platform/animation/detail/Blend.h"

namespace Platform {
namespace {

using Motion = AnimatorGraph::Motion;

/// A part with less weight than this cannot be seen, and is not worth sampling.
constexpr float LeastWeight = 1e-3f;

/// The part for this value; failing that the "else", and failing that the first.
const Motion& Picked(const Motion& pick, const AnimatorGraph::Picks& picks) {
    size_t chosen = 0;
    for (size_t i = 0; i < pick.Points.size(); ++i) {
        if (pick.Points[i].x == picks[pick.X]) return pick.Parts[i];
        // NaN marks the "else". It equals nothing, so the test above passes it by, and a match
        // further on still wins.
        if (std::isnan(pick.Points[i].x)) chosen = i;
    }
    return pick.Parts[chosen];
}

/// 1 at its own point, falling to 0 on the way to each of the others, however the points are scattered.
float Influence(std::span<const Vec2> points, Vec2 own, Vec2 place) {
    float influence = 1;
    for (const Vec2& other : points) {
        // Zero at its own point and the squared distance at the other. From (0, 0) towards (2, 0),
        // the place (0.5, 1) gives 1, hence an influence of 1 - 1/4 = 0.75.
        const float along = Dot(place - own, other - own);
        // Also skips the point itself, which would otherwise divide zero by zero.
        if (along <= 0) continue;
        influence = std::min(influence, 1 - along / LengthSquared(other - own));
        if (influence <= 0) return 0;
    }
    return influence;
}

struct Weigher {
    std::span<const float> Parameters;
    const AnimatorGraph::Picks& Picks;
    std::vector<BlendShare>& Shares;

    void Add(const Motion& motion, float weight) {
        if (weight < LeastWeight) return;
        switch (motion.Type) {
            case Motion::Kind::Pick: return Add(Picked(motion, Picks), weight);
            case Motion::Kind::Blend1D: return AddAlongLine(motion, weight);
            case Motion::Kind::Blend2D: return AddOverPlane(motion, weight);
            // A motion that plays nothing takes its share as well, and so keeps its part of the
            // weight.
            default: Shares.push_back({&motion, weight});
        }
    }

    void AddAlongLine(const Motion& blend, float weight) {
        const float value = Parameters[blend.X];
        size_t next = 0;
        while (next + 1 < blend.Points.size() && blend.Points[next].x < value) ++next;
        // At or before the first point there is no earlier one to blend with.
        if (next == 0) return Add(blend.Parts[0], weight);
        // The points must ascend. With points at 0, 2 and 6, a value of 3 gives t = 0.25: the
        // second part gets 0.75 of the weight and the third 0.25.
        const float t = InverseLerp(blend.Points[next - 1].x, blend.Points[next].x, value);
        Add(blend.Parts[next - 1], weight * (1 - t));
        Add(blend.Parts[next], weight * t);
    }

    void AddOverPlane(const Motion& blend, float weight) {
        const Vec2 place(Parameters[blend.X], Parameters[blend.Y]);
        const size_t first = Shares.size();
        for (size_t i = 0; i < blend.Points.size(); ++i)
            Add(blend.Parts[i], Influence(blend.Points, blend.Points[i], place));
        // Influences need not add up to 1: 0.75 and 0.5 become 0.6 and 0.4 of the weight. Shares
        // before `first` belong to other parts and stay untouched.
        ScaleTo(weight, first);
    }

    void ScaleTo(float weight, size_t first) {
        float total = 0;
        for (size_t i = first; i < Shares.size(); ++i) total += Shares[i].Weight;
        for (size_t i = first; i < Shares.size(); ++i) Shares[i].Weight = Shares[i].Weight / total * weight;
    }
};

}  // namespace

void WeighMotion(const Motion& motion, std::span<const float> parameters, const AnimatorGraph::Picks& picks,
                 std::vector<BlendShare>& shares) {
    shares.clear();
    Weigher weigher{parameters, picks, shares};
    weigher.Add(motion, 1);
    weigher.ScaleTo(1, 0);
}

bool PicksAgree(const Motion& motion, const AnimatorGraph::Picks& a, const AnimatorGraph::Picks& b) {
    if (motion.Type == Motion::Kind::Pick) {
        // Compares the chosen parts, not the values, so two values that both fall to the "else"
        // agree. Parts that were not chosen do not matter.
        return &Picked(motion, a) == &Picked(motion, b) && PicksAgree(Picked(motion, a), a, b);
    }
    return std::ranges::all_of(motion.Parts, [&](const Motion& part) { return PicksAgree(part, a, b); });
}

}  // namespace Platform
