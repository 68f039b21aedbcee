/*
 * Writes the works of a city as trees of Data that describe objects, their colliders and the
 * meshes they show. CityTemplate joins the scenery, the navigation and the fixed colliders, while
 * other functions describe the movable and see-through props and the trigger boxes inside large
 * buildings. Meshes are referred to by file and name, so these strings must agree with the names
 * given in Export.Models.cpp. All vectors pass through Rounded on their way out.
 */
#include "art/city/works/Export.h"

namespace Art::City {

namespace {

// 150 boxes turned alike become three objects, of 64, 64 and 22 colliders.
constexpr size_t BoxesPerObject = 64;
constexpr float BoundaryHeight = 1000, BoundaryThickness = 40;  // m

/// To the millimetre, so that the file stays short and readable.
Data Rounded(Vec3 vector) {
    Data list;
    // Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0 and is written as 0.
    for (int i = 0; i < 3; ++i) list.Append(std::round(vector[i] * 1000.0) / 1000 + 0.0);
    return list;
}

Data BoxCollider(Vec3 center, Vec3 size) {
    Data collider;
    collider["Center"] = Rounded(center);
    collider["Size"] = Rounded(size);
    return collider;
}

Data MeshObject(const char* layer, std::string_view name, const char* mesh) {
    Data object;
    object["layer"] = layer;
    object["MeshCollider"]["Mesh"] = fmt::format("{}Colliders#{}", name, mesh);
    return object;
}

/// A box collider turns with its object, so boxes that are turned alike share objects.
Data BoxObjects(const std::vector<BoxSolid>& boxes, const char* layer, bool areInteriors = false) {
    // Headings are compared in whole steps of 0.02 degrees, since nearly equal floats would make
    // poor map keys.
    constexpr int StepsPerDegree = 50, QuarterTurn = 90 * StepsPerDegree;
    std::map<int, std::vector<BoxSolid>> byHeading;
    for (BoxSolid box : boxes) {
        // A toppling prop has its collider in its own shape, from PropShapeTemplate.
        if (box.Topples) continue;
        const int steps = RoundToInt(Repeat(box.Heading, 360) * StepsPerDegree);
        // A box turned by a quarter is the same as an unturned one with x and z swapped, so
        // headings fold into 0 to 90 degrees. 270.5 degrees is 13525 steps: three quarter turns,
        // hence a swap, and 25 steps left, which is 0.5 degrees.
        if (steps / QuarterTurn % 2 == 1) std::swap(box.Size.x, box.Size.z);
        byHeading[steps % QuarterTurn].push_back(box);
    }

    Data objects;
    objects["layer"] = layer;
    int count = 0;
    for (const auto& [steps, group] : byHeading) {
        const Vec3 rotation(0, static_cast<float>(steps) / StepsPerDegree, 0);
        for (size_t first = 0; first < group.size(); first += BoxesPerObject) {
            Data& object = objects[fmt::format("/Group{}", ++count)];
            object["rotation"] = Rounded(rotation);
            if (areInteriors) object["DontGoTrowBuilding"] = Data::Map();
            for (size_t i = first; i < std::min(group.size(), first + BoxesPerObject); ++i) {
                // The object stands at the origin and its rotation also swings the collider's
                // centre, so the centre is turned back beforehand. This takes the stepped rotation
                // that is written out, not the box's own heading, or the two would not cancel.
                const Vec3 center = FromEuler(-rotation) * group[i].Center;
                Data& collider = object[fmt::format("BoxCollider#{}", i - first)];
                collider = BoxCollider(center, group[i].Size);
                if (areInteriors) collider["IsTrigger"] = true;
            }
        }
    }
    return objects;
}

Data Water(const Works& works) {
    // Reaches 10 m below the seabed.
    constexpr float Depth = WaterLevel - SeabedLevel + 10;
    const float span = 2 * (works.Reach + 10);
    Data water;
    water["layer"] = "Water";
    water["position"] = Rounded(At(works.Middle, WaterLevel));
    // The centre lies half the depth down, which puts the top face at WaterLevel.
    water["BoxCollider"] = BoxCollider({0, -Depth / 2, 0}, {span, Depth, span});
    water["BoxCollider"]["IsTrigger"] = true;
    return water;
}

Data Boundary(const Works& works) {
    // Puts the walls' inner faces exactly at Reach. With a Reach of 500 the centres lie at 520 and
    // the outer faces at 540, and a span of 1080 makes the walls overlap at the corners.
    const float out = works.Reach + BoundaryThickness / 2, span = 2 * (works.Reach + BoundaryThickness);
    // The walls run from -40 m to 1040 m, past the top box, which fills 980 m to 1020 m, so no gap
    // is left along its edges.
    constexpr float Height = BoundaryHeight + 2 * BoundaryThickness, Y = BoundaryHeight / 2;
    Data walls;
    walls["layer"] = "Default";
    if (works.Middle != Vec2(0)) walls["position"] = Rounded(At(works.Middle, 0));
    walls["BoxCollider#west"] = BoxCollider({-out, Y, 0}, {BoundaryThickness, Height, span});
    walls["BoxCollider#east"] = BoxCollider({out, Y, 0}, {BoundaryThickness, Height, span});
    walls["BoxCollider#south"] = BoxCollider({0, Y, -out}, {span, Height, BoundaryThickness});
    walls["BoxCollider#north"] = BoxCollider({0, Y, out}, {span, Height, BoundaryThickness});
    walls["BoxCollider#top"] = BoxCollider({0, BoundaryHeight, 0}, {span, BoundaryThickness, span});
    return walls;
}

Data SiteObjects(std::vector<Site> sites) {
    // The list is passed by value, so sorting leaves the order in the works alone.
    std::ranges::sort(sites, {}, &Site::Name);
    Data objects;
    for (const Site& site : sites) {
        Data& object = objects["/" + site.Name];
        object["position"] = Rounded(site.Position);
        object["rotation"] = Rounded({0, site.Heading, 0});
    }
    return objects;
}

}  // namespace

// Expects a type that topples or has a crown; for any other the collider would get the crown's
// size of zero.
Data PropShapeTemplate(const PropType& type) {
    Data shape;
    shape["extends"] = type.Topples ? "StreetProp" : "SeeThroughProp";
    shape["MeshRenderer"]["Mesh"] = fmt::format("CityProps#{}", type.Name);
    if (!type.Topples) {
        // The trunk of a tree is a box of the city's.
        shape["BoxCollider"] = BoxCollider(type.CrownCenter, type.CrownSize);
        return shape;
    }
    // Solid is only a size, so the box is raised by half its height to stand on the ground: a Bin
    // of 0.95 m has its centre at 0.475 m.
    shape["BoxCollider"] = BoxCollider(Up * (type.Solid.y / 2), type.Solid);
    if (type.IsSeeThrough()) shape["BoxCollider#Crown"] = BoxCollider(type.CrownCenter, type.CrownSize);
    return shape;
}

Data PropsTemplate(const Works& works) {
    Data objects;
    int count = 0;
    for (const Placement& prop : works.Props) {
        const PropType& type = TypeOf(prop.Kind);
        // The same condition as in PropModel, so that props written here have a mesh there.
        if (!type.Topples && !type.IsSeeThrough()) continue;
        Data& object = objects[fmt::format("/{}{}", type.Name, ++count)];
        object["extends"] = type.Topples ? fmt::format("props/{}", type.Name) : fmt::format("{}Shape", type.Name);
        object["position"] = Rounded(prop.Position);
        object["rotation"] = Rounded({0, prop.Heading, 0});
        if (prop.Scale != 1) object["scale"] = Rounded(Vec3(prop.Scale));
    }
    return objects;
}

Data SeeThroughTemplate(const Works& works, std::string_view name) {
    constexpr float Thinnest = 0.05f;  // m, for a box round a flat sign
    Data objects;
    for (size_t i = 0; i < works.SeeThroughs.size(); ++i) {
        const Bounds extent = works.SeeThroughs[i].Extent();
        Data& object = objects[fmt::format("/SeeThrough{}", i)];
        object["extends"] = "SeeThroughProp";
        object["position"] = Rounded(extent.Center());
        object["MeshRenderer"]["Mesh"] = fmt::format("{}SeeThroughs#SeeThrough{}", name, i);
        // The position is already the middle of the shape, hence the zero centre. The minimum
        // applies to each axis: 2 by 1 by 0 m becomes 2 by 1 by 0.05 m.
        object["BoxCollider"] = BoxCollider(Zero, glm::max(extent.Size(), Vec3(Thinnest)));
    }
    return objects;
}

Data InteriorsTemplate(const Works& works) {
    constexpr float SmallestSide = 4;  // m; out of anything smaller he is pushed
    constexpr float Inset = 1;         // m, so that a hard knock against a wall does not reach them
    std::vector<BoxSolid> rooms;
    for (BoxSolid box : works.Boxes) {
        if (std::min({box.Size.x, box.Size.y, box.Size.z}) < SmallestSide) continue;
        // Takes 1 m off all six faces and leaves the centre in place. As smaller boxes were
        // skipped, a side of 4 m still keeps 2 m.
        box.Size -= Vec3(2 * Inset);
        rooms.push_back(box);
    }
    return BoxObjects(rooms, "Interior", /*areInteriors=*/true);
}

Data CityTemplate(const Works& works, std::string_view name) {
    Data city;
    city["Scenery"]["Model"] = name;
    city["NavigationSurface"]["Mesh"] = name;
    // The last argument must be a mesh name from ColliderModel.
    city["/Terrain"] = MeshObject("Terrain", name, "Terrain");
    city["/Structures"] = MeshObject("ComplexStaticObject", name, "Structures");
    city["/Boxes"] = BoxObjects(works.Boxes, "SimpleStaticObject");
    city["/Water"] = Water(works);
    city["/Boundary"] = Boundary(works);
    city["/Sites"] = SiteObjects(works.Sites);
    return city;
}

}  // namespace Art::City
