#include "art/city/ground/Ground.h"
#include "platform/core/Random.h"

namespace Art::City {

namespace {

constexpr float CornerClearance = 7;  ///< m left free for the crossings
constexpr float FromKerb = 0.85f;     ///< m; the middle of the sidewalk stays free to walk on
constexpr float Spacing = 6.5f;       ///< m

constexpr int BusStopSlot = 4;
/// m from the kerb to the shelter's back wall: its roof reaches the kerb, its bench faces the road, and the wall stands
/// in the furniture's strip, clear of the people walking behind it.
constexpr float BusStopFromKerb = 1.1f;

struct Planting {
    std::vector<Prop> Trees;  ///< one kind to a street; none leaves it bare
    Prop Light;
    std::vector<Prop> Extras;
    float ExtraChance;
};

Planting PlantingOf(Zone zone) {
    using enum Prop;
    const std::vector town{Bench, Bench, Bin, Bin, Hydrant, Mailbox};
    switch (zone) {
        case Zone::Plaza: return {{}, Lantern, {Bin}, 0.15f};
        case Zone::Park: return {{}, Lantern, {Bench, Bin}, 0.3f};
        case Zone::Shops: return {{LimeTree, BlossomTree, ShadeTree}, Lantern, town, 0.4f};
        case Zone::Houses: return {{Poplar, ShadeTree, AmberTree}, Lantern, {Hydrant, Mailbox, Bin}, 0.15f};
        case Zone::Beach:
        case Zone::Marina: return {{Palm}, Lamp, {Bench, Bench, Bin}, 0.35f};
        case Zone::Docks:
        case Zone::Warehouses:
        case Zone::Garage: return {{}, Lamp, {Hydrant, Cone, Barrel}, 0.12f};
        case Zone::Base:
        case Zone::Meadow:
        case Zone::Headland: return {{}, Lamp, {}, 0};
        default: return {{LimeTree, ShadeTree, AmberTree}, Lamp, town, 0.4f};
    }
}

bool HasBusStop(const Block& block, const Street& road) {
    return block.Use != Zone::Plaza && !PlantingOf(block.Use).Trees.empty() && road.Section.Lanes > 1 &&
           (road.From + road.To) % 3 == 0;
}

/// Whether a spot by the kerb of a street stands where people step off onto one of its zebra crossings, or next to it.
bool ByACrossing(const StreetPlan& plan, const Street& road, Vec2 spot) {
    constexpr float Keep = 1;  // m beyond the stripes: a lamp's girth and a person's
    for (const int end : {road.From, road.To}) {
        if (!plan.Nodes[end].IsJunction()) continue;
        const Edge leaving = plan.Leaving(end, road);
        const float middle = plan.Mouth(end, road) + CrossingStart + CrossingLength / 2;
        if (std::abs(Dot(spot - leaving.From, leaving.Direction()) - middle) < CrossingLength / 2 + Keep) return true;
    }
    return false;
}

void PlantInPit(Works& works, Prop tree, Vec2 spot, float heading, RandomStream& random) {
    const float turn = random.Range(0.f, 360.f);
    works.Place(tree, spot, turn, random.Range(0.85f, 1.05f));
    works.Draw(Floor(Rectangle(spot, {1.6f, 1}, heading), GroundLevel + DecalLift, Finishes::Flowers), Level::Decal);
}

}  // namespace

void FurnishSidewalks(Works& works, const Block& block, const StreetPlan& plan) {
    const Planting planting = PlantingOf(block.Use);
    for (const auto& [road, kerb] : block.Sides) {
        if (!road) continue;
        RandomStream random(road->From * 131 + road->To + RoundToInt(kerb.From.x));
        const float toRoad = Heading(kerb.Outward());
        int slot = 0;
        for (const float along : Spread(kerb.Length() - 2 * CornerClearance, Spacing)) {
            const Vec2 spot = kerb.Point(CornerClearance + along, -FromKerb);
            const int beat = slot++ % 4;
            if (!works.IsClear(spot, 1) || ByACrossing(plan, *road, spot)) continue;
            if (beat == 0) {
                works.Place(planting.Light, spot, toRoad);
            } else if (beat == 2 && !planting.Trees.empty()) {
                PlantInPit(works, planting.Trees[road->Name.size() % planting.Trees.size()], spot, toRoad, random);
            } else if (slot == BusStopSlot && HasBusStop(block, *road)) {
                works.Place(Prop::BusStop, kerb.Point(CornerClearance + along, -BusStopFromKerb), toRoad);
            } else if (random.Chance(planting.ExtraChance)) {
                works.Place(random.Pick(planting.Extras), spot, toRoad + 180);
            }
        }
    }
}

}  // namespace Art::City
