#pragma once

#include "art/kit/Mesh.h"

namespace Art::City {

/// What stands about in numbers. Each is modelled once, standing on the origin and facing +z.
enum class Prop {
    Lamp,
    Lantern,
    Bench,
    Bin,
    Hydrant,
    Mailbox,
    Cone,
    Crate,
    Barrel,
    Dumpster,
    Bollard,
    CafeTable,
    Parasol,
    Lounger,
    Flagpole,
    BusStop,
    Barrier,
    Floodlight,
    ShadeTree,
    LimeTree,
    BlossomTree,
    AmberTree,
    Poplar,
    Pine,
    Palm,
    Bush,
    FlowerBush,
    Boulder,
    Buoy,
    Cooler,
    WaterTank,
    Aerial,
    Skylight,
    SolarPanel,
};

struct PropType {
    enum Sight { Nearby, Afar };

    const char* Name;
    Mesh (*Make)();
    Vec3 Solid;            ///< the size of the box that stands for it; zero lets everything through
    bool Topples = false;  ///< light enough to be knocked over
    Sight Seen = Nearby;
    Mesh (*MakeDistant)() = nullptr;
};

std::span<const PropType> PropTypes();
const PropType& TypeOf(Prop prop);

}  // namespace Art::City
