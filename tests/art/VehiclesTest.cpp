#include <gtest/gtest.h>

#include <set>

#include "art/vehicles/Vehicles.h"

namespace Art::Vehicles {
namespace {

std::string PathOf(const Model& model, int node) {
    const Model::Node& it = model.Nodes[node];
    return it.Parent == Model::None ? it.Name : PathOf(model, it.Parent) + "/" + it.Name;
}

int Find(const Model& model, const std::string& path) {
    for (int i = 0; i < std::ssize(model.Nodes); ++i)
        if (PathOf(model, i) == path) return i;
    return Model::None;
}

float Extra(const Model::Node& node, const char* key, float otherwise) {
    const Data* value = node.Extras.Find(key);
    return value ? value->AsFloat() : otherwise;
}

/// The triangles drawn at a distance, shadows aside.
int TrianglesAt(const Model& model, float distance) {
    int count = 0;
    for (const Model::Node& node : model.Nodes) {
        const Data* only = node.Extras.Find("shadowsOnly");
        if (node.MeshIndex == Model::None || (only && only->AsBool())) continue;
        if (distance >= Extra(node, "showFrom", 0) && distance < Extra(node, "showTo", Infinity))
            count += model.Meshes[node.MeshIndex].Shape.TriangleCount();
    }
    return count;
}

const Mesh& MeshNamed(const Model& model, const std::string& name) {
    const auto found = std::ranges::find(model.Meshes, name, &Model::NamedMesh::Name);
    EXPECT_NE(found, model.Meshes.end()) << name;
    return found->Shape;
}

TEST(Vehicles, HaveTheNodesAndPointsThatTheGameFindsByName) {
    for (const CarDesign& design : Designs()) {
        const Model model = BuildCar(design);
        for (const char* path : {"Body",
                                 "Glass",
                                 "Lights",
                                 "BrakeLights",
                                 "Interior",
                                 "SteeringWheel",
                                 "DoorLeft",
                                 "DoorRight",
                                 "Wheels/WheelFL",
                                 "Wheels/WheelFR",
                                 "Wheels/WheelRL",
                                 "Wheels/WheelRR",
                                 "SimpleModel",
                                 "DriverPosition",
                                 "TrafficDriverPosition",
                                 "CenterOfMass",
                                 "EnterFromPositions/0",
                                 "EnterFromPositions/1",
                                 "EnterFromPositions/2",
                                 "EnterFromPositions/3",
                                 "EnterFromPositions/4",
                                 "JumpOutPosition"})
            EXPECT_NE(Find(model, path), Model::None) << design.Name << " lacks " << path;
        for (const char* grade : {"DamageLow", "DamageMedium", "DamageCritical"})
            for (const char* part : {"Body", "Middle", "DoorLeft", "DoorRight"})
                EXPECT_GT(MeshNamed(model, std::string(part) + grade).TriangleCount(), 0) << design.Name;
        const Model wreck = BuildWreck(design);
        for (const char* path : {"Body", "Wheels/WheelFL", "Wheels/WheelFR", "Wheels/WheelRL", "Wheels/WheelRR"})
            EXPECT_NE(Find(wreck, path), Model::None) << design.Name << "Wreck lacks " << path;
    }
    const Model police = BuildCar(Designs().back());
    EXPECT_NE(Find(police, "LightBar/Red"), Model::None);
    EXPECT_NE(Find(police, "LightBar/Blue"), Model::None);
}

/// The corners of a mesh that `keep` picks out, as one mesh.
template <class Keep>
Mesh CornersWhere(const Mesh& mesh, Keep keep) {
    Mesh kept;
    kept.Surfaces.emplace_back();
    for (const Mesh::Surface& surface : mesh.Surfaces)
        for (const Vertex& corner : surface.Corners)
            if (keep(corner.Position)) kept.Surfaces.back().Corners.push_back(corner);
    return kept;
}

// Lit, they lie over the glass of each tail lamp, just behind it, and are far brighter than the unlit lamps; at each
// grade of harm they follow the lamps as the tail is pushed in, and a broken lamp does not light.
TEST(Vehicles, TheBrakeLightsCoverTheTailLampsAndOutshineThem) {
    for (const CarDesign& design : Designs()) {
        const Model model = BuildCar(design);
        for (const std::string grade : {"", "DamageLow", "DamageMedium", "DamageCritical"}) {
            const std::string name = design.Name + grade;
            for (const float side : {-1.f, 1.f}) {
                const auto tailSide = [&](Vec3 at) { return at.z < 0 && at.x * side > 0; };
                const Mesh glass = CornersWhere(MeshNamed(model, "Lights" + grade), tailSide);
                const Mesh glow = CornersWhere(MeshNamed(model, "BrakeLights" + grade), tailSide);
                const Color unlit = glass.Surfaces.back().Corners.front().Tint;
                if (side > 0 && grade == "DamageCritical") {
                    EXPECT_TRUE(glow.Surfaces.back().Corners.empty()) << name << ", " << side << ": broken";
                    continue;
                }
                ASSERT_FALSE(glow.Surfaces.back().Corners.empty()) << name << ", " << side;
                // Each corner of the glow lies on a corner of the glass, just behind it, however the tail is bent.
                for (const Vertex& lit : glow.Surfaces.back().Corners) {
                    const Vertex* nearest = nullptr;
                    for (const Vertex& lamp : glass.Surfaces.back().Corners)
                        if (!nearest ||
                            Distance(lamp.Position, lit.Position) < Distance(nearest->Position, lit.Position))
                            nearest = &lamp;
                    EXPECT_LT(Distance(nearest->Position, lit.Position), 0.01f) << name << ", " << side;
                    EXPECT_LT(lit.Position.z, nearest->Position.z) << name << ", " << side << ": behind the glass";
                }
                const Color bright = glow.Surfaces.back().Corners.front().Tint;
                EXPECT_GT(bright.R + bright.G + bright.B, 1.5f * (unlit.R + unlit.G + unlit.B)) << name;
            }
        }
    }
}

// Struck at the front left, a car reads as hit from the street by the middle grade: the corner folded back, the
// bumper hanging there, the lamp broken, and marks on its sides and glass.
TEST(Vehicles, ShowTheirHarmFromTheMiddleGradeOn) {
    const auto extreme = [](const Mesh& mesh, auto keep, auto measure) {
        float most = -Infinity;
        for (const Mesh::Surface& surface : mesh.Surfaces)
            for (const Vertex& corner : surface.Corners)
                if (keep(corner.Position)) most = std::max(most, measure(corner.Position));
        return most;
    };
    for (const CarDesign& design : Designs()) {
        const Model model = BuildCar(design);
        const float nose = design.Body.Nose(), width = design.Body.At(0).HalfWidth;
        const auto leftCorner = [&](Vec3 at) { return at.x < -0.6f * width && at.z > nose - 0.6f; };
        const auto along = [](Vec3 at) { return at.z; };
        const auto depth = [](Vec3 at) { return -at.y; };
        const Mesh &whole = MeshNamed(model, "Body"), &hit = MeshNamed(model, "BodyDamageMedium");
        EXPECT_GT(extreme(whole, leftCorner, along) - extreme(hit, leftCorner, along), 0.12f) << design.Name;
        const auto bumperEnd = [&](Vec3 at) { return at.x < -0.7f * width && at.z > nose - 0.45f; };
        EXPECT_GT(extreme(hit, bumperEnd, depth) - extreme(whole, bumperEnd, depth), 0.1f) << design.Name;
        EXPECT_GT(hit.TriangleCount(), whole.TriangleCount() + 40) << design.Name << ": scrapes, dents and cracks";
        // The left head lamp is dark, and the right one still lit.
        for (const auto& [lamps, dark] : {std::pair{"Lights", false}, std::pair{"LightsDamageMedium", true}}) {
            const Mesh& mesh = MeshNamed(model, lamps);
            for (const float side : {-1.f, 1.f}) {
                const auto head = [&](Vec3 at) { return at.x * side > 0 && at.z > 0; };
                float light = 0;
                for (const Mesh::Surface& surface : mesh.Surfaces)
                    for (const Vertex& corner : surface.Corners)
                        if (head(corner.Position)) light = std::max(light, corner.Tint.R + corner.Tint.G);
                EXPECT_EQ(light < 0.5f, dark && side < 0) << design.Name << ", " << lamps << ", " << side;
            }
        }
    }
}

/// The car as it shows a grade of harm: each of its parts that has a mesh for the grade wears it.
Model Graded(Model model, const std::string& grade) {
    for (Model::Node& node : model.Nodes) {
        const auto found = std::ranges::find(model.Meshes, node.Name + grade, &Model::NamedMesh::Name);
        if (node.Parent == Model::None && node.MeshIndex != Model::None && found != model.Meshes.end())
            node.MeshIndex = static_cast<int>(found - model.Meshes.begin());
    }
    return model;
}

TEST(Vehicles, StayWithinTheirTrianglesAtEachDistance) {
    for (const CarDesign& design : Designs()) {
        const Model whole = BuildCar(design);
        const int nearBudget = design.Name == "PoliceCar" ? 2000 : 1800;
        // Harm adds marks, so each grade is held to the budget as well as the whole car.
        for (const char* grade : {"", "DamageLow", "DamageMedium", "DamageCritical"}) {
            const Model model = Graded(whole, grade);
            EXPECT_LE(TrianglesAt(model, 0), nearBudget) << design.Name << grade;
            EXPECT_LE(TrianglesAt(model, NearDetail), 700) << design.Name << grade;
        }
        const Model& model = whole;
        EXPECT_LE(MeshNamed(model, "SimpleModel").TriangleCount(), 200) << design.Name;
        // Something shows at every distance, and from afar the car still casts no shadow.
        EXPECT_GT(TrianglesAt(model, MiddleDetail + 1), 0) << design.Name;
        for (const Model::Node& node : model.Nodes) {
            const Data* casts = node.Extras.Find("shadows");
            if (node.MeshIndex != Model::None && !(casts && !casts->AsBool())) {
                EXPECT_LE(Extra(node, "showTo", Infinity), MiddleDetail) << design.Name << ", " << node.Name;
            }
        }
    }
}

// Each end of the body is one face across both sides. Two faces in one plane fight for its pixels, which speckles a
// flat end, most of all where the sun grazes it.
TEST(Vehicles, CoverEachEndOfTheBodyOnce) {
    for (const CarDesign& design : Designs()) {
        const Model model = BuildCar(design);
        for (const Station& end : {design.Body.Stations.front(), design.Body.Stations.back()}) {
            const float most = 2 * end.HalfWidth * (end.Roof + design.Body.Crown - design.Body.Sill);
            for (const char* level : {"Body", "Middle", "SimpleModel"}) {
                float area = 0;
                for (const Mesh::Surface& surface : MeshNamed(model, level).Surfaces)
                    for (size_t i = 0; i < surface.Corners.size(); i += 3) {
                        const Vec3 a = surface.Corners[i].Position, b = surface.Corners[i + 1].Position,
                                   c = surface.Corners[i + 2].Position;
                        if (std::abs(a.z - end.Z) + std::abs(b.z - end.Z) + std::abs(c.z - end.Z) < 1e-4f)
                            area += Length(Cross(b - a, c - a)) / 2;
                    }
                EXPECT_GT(area, 0.5f * most) << design.Name << ", " << level << " at " << end.Z;
                EXPECT_LE(area, most) << design.Name << ", " << level << " at " << end.Z;
            }
        }
    }
}

TEST(Vehicles, StandOnTheGroundWithTheirWheelsAndDoorsWhereTheyTurn) {
    for (const CarDesign& design : Designs()) {
        const Model model = BuildCar(design);
        const Bounds body = model.Meshes[model.Nodes[Find(model, "Middle")].MeshIndex].Shape.Extent();
        for (const char* wheel : {"Wheels/WheelFL", "Wheels/WheelFR", "Wheels/WheelRL", "Wheels/WheelRR"}) {
            const int node = Find(model, wheel + std::string("/Look"));
            ASSERT_NE(node, Model::None) << design.Name << ", " << wheel;
            const Bounds tyre = model.Meshes[model.Nodes[node].MeshIndex].Shape.Extent();
            const Vec3 hub(model.WorldMatrix(node)[3]);
            // Round its hub, touching the ground, and inside the body's sides.
            EXPECT_NEAR(tyre.Center().y, 0, 0.01f) << design.Name << ", " << wheel;
            EXPECT_NEAR(hub.y + tyre.Min.y, 0, 0.01f) << design.Name << ", " << wheel;
            EXPECT_LT(std::abs(hub.x) + tyre.Max.x, body.Max.x + 0.01f) << design.Name << ", " << wheel;
        }
        // A door turns about its front edge: its mesh lies behind the hinge, against the body's side.
        for (const char* door : {"DoorLeft", "DoorRight"}) {
            const int node = Find(model, door);
            const Bounds panel = model.Meshes[model.Nodes[node].MeshIndex].Shape.Extent();
            EXPECT_NEAR(panel.Max.z, 0, 0.01f) << design.Name << ", " << door;
            EXPECT_LT(panel.Min.z, -0.6f) << design.Name << ", " << door;
            EXPECT_LT(panel.Size().x, 0.5f) << design.Name << ", " << door << ": its window leans in with the roof";
            const float side = door == std::string("DoorLeft") ? -1.f : 1.f;
            EXPECT_GT(side * model.Nodes[node].Position.x, body.Max.x - 0.1f) << design.Name << ", " << door;
        }
        // The driver sits on the left, behind the wheel, under the roof.
        const Vec3 hip = model.Nodes[Find(model, "DriverPosition")].Position;
        const Vec3 ring = model.Nodes[Find(model, "SteeringWheel")].Position;
        EXPECT_LT(hip.x, -0.2f) << design.Name;
        // He gets in from a point on the ground outside each door, level with the seat, facing the car.
        for (const char* point : {"EnterFromPositions/0", "EnterFromPositions/1"}) {
            const Model::Node& door = model.Nodes[Find(model, point)];
            EXPECT_NEAR(std::abs(door.Position.x), -hip.x + 0.85f, 0.1f) << design.Name << ", " << point;
            EXPECT_GT(std::abs(door.Position.x), body.Max.x + 0.25f) << design.Name << ", " << point;
            EXPECT_NEAR(door.Position.z, hip.z, 0.01f) << design.Name << ", " << point;
            EXPECT_NEAR(Dot(door.Rotation * Forward, Vec3(-Sign(door.Position.x), 0, 0)), 1, 1e-4f) << design.Name;
        }
        EXPECT_NEAR(Distance(ring, hip + Vec3(0, 0.3f, 0.4f)), 0, 1e-4f) << design.Name;
        EXPECT_LT(hip.y + 0.86f, design.Body.At(hip.z).Roof) << design.Name << ": his head is in the roof";
        EXPECT_NEAR(body.Min.y, design.Body.Sill, 0.01f) << design.Name;
    }
}

TEST(Vehicles, AreAsLargeAsTheirKind) {
    struct Size {
        const char* Name;
        Vec3 Extent;  // m: width, height, length
    };
    // The light bar and the roof sign stand above the body and are not counted.
    constexpr Size Sizes[] = {{"Hatchback", {1.7f, 1.45f, 3.8f}},   {"Saloon", {1.8f, 1.45f, 4.6f}},
                              {"Taxi", {1.8f, 1.45f, 4.6f}},        {"Van", {2.0f, 2.1f, 5.0f}},
                              {"PickupTruck", {1.95f, 1.8f, 5.2f}}, {"SportsCar", {1.9f, 1.25f, 4.3f}}};
    for (const Size& size : Sizes) {
        const auto design = std::ranges::find(Designs(), std::string(size.Name), &CarDesign::Name);
        ASSERT_NE(design, Designs().end()) << size.Name;
        const Vec3 extent = BuildBody(design->Body, Detail::Middle).Paint.Extent().Size();
        EXPECT_NEAR(extent.x, size.Extent.x, 0.06f) << size.Name;
        EXPECT_NEAR(extent.y + design->Body.Sill, size.Extent.y, 0.06f) << size.Name;
        EXPECT_NEAR(extent.z, size.Extent.z, 0.06f) << size.Name;
    }
}

}  // namespace
}  // namespace Art::Vehicles
