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
    /// Where a crown or a canopy hides the view: the camera looks through it rather than stop at it, so near by each
    /// one is a thing of its own that can fade. On a prop that topples it is solid, as a part of its body. Zero in
    /// size for none.
    Vec3 CrownCenter, CrownSize;

    bool IsSeeThrough() const { return CrownSize != Vec3(0); }
};

std::span<const PropType> PropTypes();
const PropType& TypeOf(Prop prop);

}  // namespace Art::City
