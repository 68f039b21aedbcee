#include "art/city/ground/Ground.h"
#include "art/city/roads/RoadGraph.h"

namespace Art::City {

namespace {

constexpr Color Housing = Color::Hex(0x2b3930), Pole = Color::Hex(0x3c4a52);
/// Red, yellow and green, lit and unlit.
constexpr std::array Lit{Color::Hex(0xff3a24), Color::Hex(0xffb000), Color::Hex(0x27f07a)};
constexpr std::array Unlit{Color::Hex(0x4a1612), Color::Hex(0x4a3a0c), Color::Hex(0x0f3a24)};

constexpr float PoleFromKerb = 0.5f;
/// m from a pole's middle to the middle of a sidewalk's walking strip, whose lanes reach 1.1 m either side and whose
/// walkers are 0.3 m round. Where a sharp corner brings them nearer, the pole moves back along the kerb, but no
/// further than a stopped driver can see its head; failing that it stands on the far kerb, its arm over the road.
constexpr float PoleClearance = 1.8f, PoleStep = 0.5f, FarthestPole = 1.5f;  ///< m into the sidewalk
constexpr float PoleAlong = CrossingStart + CrossingLength + 0.6f;  ///< m from the mouth: just past the crossing
constexpr float ArmHeight = 5.6f, HeadHeight = 4.75f;               ///< m above the sidewalk; the head's middle
constexpr float HeadHalfHeight = 0.58f;
constexpr float LensRadius = 0.155f, LensSpacing = 0.37f, LensFront = 0.136f;  ///< m; the housing's front at 0.13
constexpr float LitFront = 0.155f;  ///< m: clear of the unlit lens, which it covers
/// Where the boxes that stop the traffic lie: between the crossing and the stop line, across the arriving lanes.
constexpr float StopAlong = StopLine - 0.8f, StopDepth = 0.8f, StopHeight = 2;
constexpr float AlongSine = 0.7071f;  ///< a street nearer than 45° to the first one's line is in its phase

/// A lens of a head that faces +z, red at the top.
Mesh Lens(int color, float front, Color tint, const char* material = PlainMaterial) {
    const float height = LensSpacing * static_cast<float>(1 - color);
    return Floor(Circle({0, 0}, LensRadius, 10), 0, {tint, material}).Turned(90, 0, 0).Moved({0, height, front});
}

/// A head with its lenses unlit, facing +z, round its middle.
Mesh Head() {
    Mesh head = Box(Zero, {0.44f, 2 * HeadHalfHeight, 0.26f}, Housing) +
                Box({0, 0, -0.15f}, {0.7f, 2 * HeadHalfHeight + 0.2f, 0.03f}, Ink);
    for (int color = 0; color < 3; ++color) {
        const float height = LensSpacing * static_cast<float>(1 - color);
        head += Lens(color, LensFront, Unlit[color]);
        // A hood over each lens keeps the sun off it.
        head += Box({0, height + LensRadius + 0.03f, 0.22f}, {2 * LensRadius + 0.06f, 0.02f, 0.18f}, Housing);
        for (const float side : {-1.f, 1.f})
            head += Box({side * (LensRadius + 0.04f), height + 0.06f, 0.2f}, {0.02f, 0.2f, 0.14f}, Housing);
    }
    return head;
}

struct Approach {
    Edge Line;  ///< from the junction's mouth outward; the arriving lanes are on its left
    const Profile* Section;
    int Phase;

    Vec2 OverLanes(float along) const {
        return Line.Point(along, -(Section->Median + static_cast<float>(Section->Lanes) * LaneWidth / 2));
    }
    /// On the kerb of the arriving lanes (side -1) or on the far one (+1).
    Vec2 PolePoint(float along, float side) const {
        return Line.Point(along, side * (Section->HalfWidth() + PoleFromKerb));
    }
};

/// m from a spot to the nearest middle of a walking strip.
float ClearanceOf(Vec2 spot, const RoadGraph& sidewalks) {
    constexpr float Near = 60;  // m; no link of the graph is longer
    float nearest = Infinity;
    for (const GraphPoint& point : sidewalks) {
        if (Distance(OnMap(point.Position), spot) > Near) continue;
        for (const auto& [to, spacer] : point.Links)
            nearest = std::min(nearest, Edge{OnMap(point.Position), OnMap(sidewalks[to].Position)}.DistanceTo(spot));
    }
    return nearest;
}

/// Where a pole stands clear of the people on the sidewalk, or the clearest place there is.
Vec2 PoleOf(const Approach& approach, const RoadGraph& sidewalks, float& along) {
    Vec2 best{0};
    float clearest = -1;
    for (const float side : {-1.f, 1.f}) {
        for (float offset = 0; offset <= FarthestPole; offset += PoleStep) {
            const Vec2 spot = approach.PolePoint(PoleAlong + offset, side);
            const float clearance = ClearanceOf(spot, sidewalks);
            if (clearance > clearest) std::tie(best, clearest, along) = std::tuple(spot, clearance, PoleAlong + offset);
            if (clearance >= PoleClearance) return spot;
        }
    }
    return best;
}

void PutUp(Works& works, const Approach& approach, const RoadGraph& sidewalks, Signals& signals) {
    const float heading = Heading(approach.Line.Direction());
    float along = PoleAlong;
    const Vec2 pole = PoleOf(approach, sidewalks, along), over = approach.OverLanes(along);
    const Pose head = Standing(over, GroundLevel + HeadHeight, heading);
    const float armY = GroundLevel + ArmHeight, headTop = GroundLevel + HeadHeight + HeadHalfHeight;

    works.Draw(Lathe({{0.15f, 0}, {0.1f, 0.7f}, {0.08f, ArmHeight + 0.2f}, {0, ArmHeight + 0.3f}}, 6, Pole)
                       .Smoothed(80)
                       .Moved(At(pole, GroundLevel)) +
                   Beam(At(pole, armY), At(over, armY), 0.12f, Pole) +
                   Beam(At(over, armY), At(over, headTop), 0.06f, Pole) + Head().Placed(head),
               Level::Detail);
    works.Draw(Cuboid(At(pole, GroundLevel), {0.2f, ArmHeight, 0.2f}, Pole) +
                   Beam(At(pole, armY), At(over, armY), 0.14f, Pole) +
                   Box(Zero, {0.5f, 2 * HeadHalfHeight, 0.3f}, Housing).Placed(head),
               Level::Distant);
    works.Boxes.push_back({At(pole, GroundLevel + ArmHeight / 2), {0.3f, ArmHeight, 0.3f}});
    works.KeepClear(Circle(pole, 1.2f, 8));

    SignalPhase& phase = signals.Phases[approach.Phase];
    const Vec3 origin = signals.Position;
    for (int color = 0; color < 3; ++color)
        phase.Lamps[color] += Lens(color, LitFront, Lit[color], GlowMaterial).Placed(head).Moved(-origin);
    const float lanes = static_cast<float>(approach.Section->Lanes) * LaneWidth;
    phase.Stops.push_back({At(approach.OverLanes(StopAlong), RoadLevel + StopHeight / 2) - origin,
                           {lanes, StopHeight, StopDepth},
                           heading});
}

/// Where two lanes' streets meet there is traffic enough for lights; the quiet streets give way without them.
bool IsBusy(const StreetPlan& plan, const Node& node) {
    return std::ranges::any_of(node.Streets, [&](int street) { return plan.Streets[street].Section.Lanes > 1; });
}

}  // namespace

void PutUpTrafficLights(Works& works, const Island& island) {
    const StreetPlan& plan = island.Plan;
    const RoadGraph sidewalks = SidewalkGraph(island);
    for (int index = 0; index < std::ssize(plan.Nodes); ++index) {
        const Node& node = plan.Nodes[index];
        if (!node.IsJunction() || !IsBusy(plan, node)) continue;
        Signals signals{.Name = fmt::format("Junction{}", index), .Position = At(node.Position, RoadLevel)};
        Vec2 first{0};
        for (const int street : node.Streets) {
            const Street& road = plan.Streets[street];
            const Edge leaving = plan.Leaving(index, road);
            if (first == Vec2(0)) first = leaving.Direction();
            const int phase = std::abs(Dot(leaving.Direction(), first)) >= AlongSine ? 0 : 1;
            PutUp(works, {{leaving.Point(plan.Mouth(index, road)), leaving.To}, &road.Section, phase}, sidewalks,
                  signals);
        }
        works.Junctions.push_back(std::move(signals));
    }
}

}  // namespace Art::City
