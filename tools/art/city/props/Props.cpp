/*
 * Keeps one constant table that gives a Prop its name, its mesh builders, its solid box and its
 * crown. TypeOf uses the enum value as an index into the table, while PropTypes hands out the
 * whole of it for loops over the kinds. Meshes are not built here: the exporters call the stored
 * function pointers when they need them.
 */
#include "art/city/props/Props.h"

#include "art/city/props/Models.h"

namespace Art::City {

namespace {

using namespace Models;

// Readable values for the Topples column. A row that stops early takes the defaults of PropType:
// fixed, seen near by, no distant mesh, no crown.
constexpr bool Loose = true, Fixed = false;
constexpr Vec3 Trunk(0.45f, 3.4f, 0.45f);
// Round the foliage and the canopies of the models, in metres.
constexpr Vec3 BroadCrown(0.2f, 5.1f, 0), BroadCrownSize(5.2f, 4.2f, 5.1f);
// Centres are measured from the prop's origin on the ground: this crown reaches from 5.4 - 3.7 =
// 1.7 m up to 9.1 m, so it overlaps the upper half of the 3.4 m trunk.
constexpr Vec3 PoplarCrown(0, 5.4f, 0), PoplarCrownSize(2.7f, 7.4f, 2.7f);
constexpr Vec3 PineCrown(0, 5.8f, 0), PineCrownSize(5.4f, 7.6f, 5.4f);
constexpr Vec3 PalmCrown(0, 7.7f, 0.9f), PalmCrownSize(7, 2.6f, 7);
constexpr Vec3 ParasolCanopy(0, 2.42f, 0), ParasolCanopySize(3.1f, 0.6f, 3.1f);

// The colour is a template argument because Make is a plain function pointer: only a lambda
// without captures converts to one.
template <std::uint32_t Leaves>
constexpr PropType Tree(const char* name) {
    return {name,
            [] { return Broadleaf(Color::Hex(Leaves)); },
            Trunk,
            Fixed,
            PropType::Nearby,
            [] { return DistantBroadleaf(Color::Hex(Leaves)); },
            BroadCrown,
            BroadCrownSize};
}

/// In the order of Prop.
constexpr PropType Types[] = {
    {"Lamp", Lamp, {0.22f, 6.5f, 0.22f}, Loose},
    {"Lantern", Lantern, {0.2f, 4, 0.2f}, Loose},
    {"Bench", Bench, {1.9f, 0.5f, 0.6f}, Loose},
    {"Bin", Bin, {0.55f, 0.95f, 0.55f}, Loose},
    {"Hydrant", Hydrant, {0.34f, 0.8f, 0.34f}, Loose},
    {"Mailbox", Mailbox, {0.55f, 1.25f, 0.55f}, Loose},
    {"Cone", Cone, {0.3f, 0.7f, 0.3f}, Loose},
    {"Crate", Crate, {1.2f, 1.2f, 1.2f}, Loose},
    {"Barrel", Barrel, {0.62f, 0.95f, 0.62f}, Loose},
    {"Dumpster", Dumpster, {2.1f, 1.3f, 1.15f}, Loose},
    {"Bollard", Bollard, {0.4f, 0.6f, 0.4f}},
    {"CafeTable", CafeTable, {0.8f, 0.76f, 0.8f}, Loose},
    {"Parasol", Parasol, {0.1f, 2.4f, 0.1f}, Loose, PropType::Nearby, nullptr, ParasolCanopy, ParasolCanopySize},
    {"Lounger", Lounger, {0.7f, 0.3f, 1.9f}, Loose},
    {"Flagpole", Flagpole, {0.16f, 9, 0.16f}},
    {"BusStop", BusStop, {3.6f, 2.5f, 0.25f}},
    {"Barrier", Barrier, {3, 0.9f, 0.5f}},
    {"Floodlight", Floodlight, {0.4f, 16, 0.4f}, Fixed, PropType::Afar},
    Tree<0x5fae4e>("ShadeTree"),
    Tree<0x9ccb4f>("LimeTree"),
    Tree<0xffbcc8>("BlossomTree"),
    Tree<0xffa94d>("AmberTree"),
    {"Poplar", Poplar, Trunk, Fixed, PropType::Nearby, DistantPoplar, PoplarCrown, PoplarCrownSize},
    {"Pine", Pine, Trunk, Fixed, PropType::Nearby, DistantPine, PineCrown, PineCrownSize},
    {"Palm", Palm, {0.42f, 4, 0.42f}, Fixed, PropType::Nearby, DistantPalm, PalmCrown, PalmCrownSize},
    {"Bush", Bush, Zero},
    {"FlowerBush", FlowerBush, Zero},
    {"Boulder", Boulder, {1.5f, 0.85f, 1.2f}, Fixed, PropType::Afar},
    {"Buoy", Buoy, Zero, Fixed, PropType::Afar},
    {"Cooler", Cooler, {2.4f, 1.3f, 1.4f}},
    {"WaterTank", WaterTank, {2.5f, 4.7f, 2.5f}, Fixed, PropType::Afar},
    {"Aerial", Aerial, Zero},
    {"Skylight", Skylight, {2.2f, 0.55f, 3.2f}, Fixed, PropType::Afar},
    {"SolarPanel", SolarPanel, {3.6f, 0.6f, 1.8f}, Fixed, PropType::Afar},
};
// Compares the number of rows only, so two swapped rows still compile. It has to name the last
// enumerator of Prop.
static_assert(std::size(Types) == static_cast<size_t>(Prop::SolarPanel) + 1);

}  // namespace

std::span<const PropType> PropTypes() {
    return Types;
}

const PropType& TypeOf(Prop prop) {
    // There is no range check; the cast relies on the rows following the enum.
    return Types[static_cast<int>(prop)];
}

}  // namespace Art::City
