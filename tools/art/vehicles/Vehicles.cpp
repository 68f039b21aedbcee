#include "art/vehicles/Vehicles.h"

#include "art/vehicles/Harm.h"

namespace Art::Vehicles {
namespace {

constexpr float HeadLampInset = 0.1f;   ///< m from a lamp's outer edge to the side
constexpr float DoorStandOff = 0.35f;   ///< m outside a door where someone stands to open it
constexpr float JumpAside = 0.5f;       ///< m to the left of the seat from which the jump out is played
constexpr float RearDoorBehind = 0.9f;  ///< m from the front door's standing point back to the rear one's
constexpr float MassHeight = 0.35f;     ///< m: a low centre of mass keeps a car on its wheels
// The tail lamps are dark red glass; braking lights them bright.
constexpr Color HeadLight = Color::Hex(0xfff6dc), TailLight = Color::Hex(0x9c2622), BrakeLight = Color::Hex(0xff4433);

/// m: where the traffic's driver looks ahead from, at the front bumper.
constexpr float TrafficEyeHeight = 0.5f;

const char* const WheelNames[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

/// The grades of harm that the body shows, by the name its meshes end in, and how hard each is hit.
constexpr std::pair<const char*, float> Grades[] = {
    {"DamageLow", 0.35f}, {"DamageMedium", 0.65f}, {"DamageCritical", 1}};

Vec3 HubOf(const CarDesign& design, int wheel) {
    const float side = wheel % 2 ? 1.f : -1.f;
    const float z = wheel < 2 ? design.Body.FrontAxle() : design.Body.RearAxle();
    return {side * design.Track, design.Wheels.Radius, z};
}

/// The foot of the windscreen: the first bonnet forward of the driver.
float WindscreenFoot(const Shell& shell, float from) {
    for (const Station& station : shell.Stations)
        if (station.Z > from && station.Roof <= station.Belt + 0.02f) return station.Z;
    return shell.Nose();
}

float TailLampX(const CarDesign& design, float side) {
    const Shell& shell = design.Body;
    return side * (shell.At(shell.Tail()).HalfWidth - HeadLampInset / 2 - design.TailLamps.Size.x / 2);
}

/// How much harm breaks the struck corners' lamps: the left head lamp, and the right tail lamp.
constexpr float HeadLampBreaks = 0.6f, TailLampBreaks = 0.9f;

/// The tail lamps lit: shown over them while the car brakes. A broken one stays dark; the rest are bent with the tail,
/// as the lamps under them are, so that each glow stays on its lamp.
Mesh BrakeLamps(const CarDesign& design, float harm = 0) {
    Mesh lamps;
    for (float side : {-1.f, 1.f})
        if (side < 0 || harm < TailLampBreaks)
            lamps += LampGlow({TailLampX(design, side), design.TailLamps.Height, design.Body.Tail()},
                              design.TailLamps.Size, -1, BrakeLight);
    if (harm <= 0) return lamps;
    // Soot dims the glass, not the light behind it.
    return Damaged(lamps, harm, design.Body).Changed([](Vertex& corner) { corner.Tint = BrakeLight; });
}

/// With `harm`, the struck corners' lamps are broken.
Mesh Lamps(const CarDesign& design, Detail detail, float harm = 0) {
    constexpr Color Broken = Color::Hex(0x2b2f3a);
    const Shell& shell = design.Body;
    Mesh lamps;
    const float nose = shell.Nose(), tail = shell.Tail();
    const float noseWidth = shell.At(nose).HalfWidth;
    for (float side : {-1.f, 1.f}) {
        const float headX = side * (noseWidth - HeadLampInset - design.HeadLamps.Size.x / 2);
        const bool headBroken = side < 0 && harm >= HeadLampBreaks, tailBroken = side > 0 && harm >= TailLampBreaks;
        lamps += Lamp({headX, design.HeadLamps.Height, nose}, design.HeadLamps.Size, 1, headBroken ? Broken : HeadLight,
                      detail);
        lamps += Lamp({TailLampX(design, side), design.TailLamps.Height, tail}, design.TailLamps.Size, -1,
                      tailBroken ? Broken : TailLight, detail);
    }
    return lamps;
}

/// A bumper and, near and `plated`, the plate on it, at the nose (`outward` +1) or the tail (-1).
Mesh BumperOf(const CarDesign& design, Detail detail, float outward, bool plated = true) {
    const Shell& shell = design.Body;
    const float z = outward > 0 ? shell.Nose() : shell.Tail();
    const Paint paint = design.Bumpers == White ? Paint(White, PaintMaterial) : Paint(design.Bumpers);
    Mesh bumper = Bumper(z, design.BumperHeight, shell.At(z).HalfWidth - 0.02f, outward, paint, detail);
    if (detail == Detail::Near && plated) bumper += Plate(z, design.BumperHeight, outward);
    return bumper;
}

/// The rear bumper, the plates and a grille: the same at every distance but the furthest. The front bumper, which a
/// crash tears loose, is apart.
Mesh Ends(const CarDesign& design, Detail detail, bool plated = true) {
    const Shell& shell = design.Body;
    const float nose = shell.Nose();
    Mesh ends = BumperOf(design, detail, -1, plated);
    // A grille between the head lamps.
    const float grilleWidth = shell.At(nose).HalfWidth * 2 - 2 * (HeadLampInset + design.HeadLamps.Size.x) - 0.12f;
    if (grilleWidth > 0.2f) {
        const Vec3 center(0, (design.BumperHeight + design.HeadLamps.Height) / 2 + 0.04f, nose + 0.006f);
        ends += Quad(center + Vec3(grilleWidth / 2, -0.07f, 0), center + Vec3(grilleWidth / 2, 0.07f, 0),
                     center + Vec3(-grilleWidth / 2, 0.07f, 0), center + Vec3(-grilleWidth / 2, -0.07f, 0),
                     Shaded(Ink, 1.3f));
    }
    return ends;
}

Model::Node Point(std::string name, int parent, Vec3 position, float yaw = 0) {
    return {.Name = std::move(name), .Parent = parent, .Position = position, .Rotation = FromEuler(0, yaw, 0)};
}

Data Range(float from, float to, bool shadows = false) {
    Data range = Data::Map{{"shadows", shadows}};
    if (from > 0) range["showFrom"] = from;
    if (to < Infinity) range["showTo"] = to;
    return range;
}

std::vector<Model::Material> Materials() {
    return {{.Name = PaintMaterial, .Tint = White, .Metallic = 0.2f, .Roughness = 0.35f},
            {.Name = GlassMaterial,
             .Tint = Color(1, 1, 1, 0.62f),
             .Metallic = 0.5f,
             .Roughness = 0.1f,
             .AlphaMode = Model::Material::Alpha::Blend},
            {.Name = WindowMaterial, .Metallic = 0.5f, .Roughness = 0.15f},
            {.Name = LampMaterial, .Unlit = true},
            {.Name = ChromeMaterial, .Metallic = 0.8f, .Roughness = 0.3f},
            {.Name = PlainMaterial, .Roughness = 0.8f}};
}

Dressing DressingOf(const CarDesign& design) {
    Dressing dressing;
    if (design.Dress) design.Dress(design, dressing);
    return dressing;
}

}  // namespace

Model BuildCar(const CarDesign& design) {
    const Shell& shell = design.Body;
    Model model{.Materials = Materials()};
    const Dressing dressing = DressingOf(design);

    const BodyMeshes near = BuildBody(shell, Detail::Near);
    const BodyMeshes middle = BuildBody(shell, Detail::Middle);
    const BodyMeshes far = BuildBody(shell, Detail::Far);

    Mesh mirrors;
    for (float side : {-1.f, 1.f}) {
        const Station front = shell.At(shell.DoorFront);
        mirrors += WingMirror({side * (front.HalfWidth - 0.02f), front.Belt + 0.02f, shell.DoorFront - 0.08f}, side);
    }
    const Mesh fixedBody = near.Paint + Ends(design, Detail::Near) + dressing.Near + mirrors;
    // Bent, the bumpers take their plates after they are bent, so that each plate lies on its bumper rather than
    // sinking into it.
    const Mesh unplated = near.Paint + Ends(design, Detail::Near, false) + dressing.Near + mirrors;
    const Mesh rearBumper = BumperOf(design, Detail::Near, -1, false);
    const Mesh nearBumper = BumperOf(design, Detail::Near, 1);
    const Mesh frontBumper = BumperOf(design, Detail::Near, 1, false);
    const Mesh body = fixedBody + nearBumper;
    const auto near25 = Range(0, NearDetail);
    model.AddNode({.Name = "Body", .MeshIndex = model.AddMesh("Body", body), .Extras = near25});
    model.AddNode({.Name = "Glass", .MeshIndex = model.AddMesh("Glass", near.Glass), .Extras = near25});
    model.AddNode(
        {.Name = "Lights", .MeshIndex = model.AddMesh("Lights", Lamps(design, Detail::Near)), .Extras = near25});
    // The car's details show them while it brakes; the car itself leaves them out.
    model.AddNode({.Name = "BrakeLights",
                   .MeshIndex = model.AddMesh("BrakeLights", BrakeLamps(design)),
                   .Extras = Range(0, MiddleDetail)});

    const Vec3 hip = design.Driver;
    const Station atSeat = shell.At(hip.z);
    // The headliner reaches as far as the roof stands above it.
    const float headliner = atSeat.Roof - 0.05f;
    float roofFront = hip.z, roofBack = hip.z;
    for (const Station& station : shell.Stations) {
        if (station.Roof < headliner + 0.03f) continue;
        roofFront = std::max(roofFront, station.Z);
        roofBack = std::min(roofBack, station.Z);
    }
    const Cabin cabin{.Driver = hip,
                      .Floor = shell.Sill + 0.08f,
                      .Headliner = headliner,
                      .Waist = atSeat.Belt - 0.02f,
                      .HalfWidth = atSeat.HalfWidth - 0.1f,
                      .Front = WindscreenFoot(shell, hip.z) - 0.05f,
                      .Back = hip.z - (design.RearSeats ? 1.2f : 0.42f),
                      .RoofFront = roofFront,
                      .RoofBack = std::max(roofBack, hip.z - (design.RearSeats ? 1.2f : 0.42f)),
                      .RoofHalfWidth = atSeat.RoofHalfWidth - 0.05f,
                      .RearSeats = design.RearSeats,
                      .Seats = design.Seats,
                      .Trim = design.Trim};
    model.AddNode({.Name = "Interior", .MeshIndex = model.AddMesh("Interior", Interior(cabin)), .Extras = near25});
    model.AddNode({.Name = "SteeringWheel",
                   .Position = hip + WheelFromHip,
                   .Rotation = FromEuler(WheelLean, 0, 0),
                   .MeshIndex = model.AddMesh("SteeringWheel", SteeringWheel()),
                   .Extras = near25});

    // A handle at the back of each door, below the window.
    const float handleZ = shell.DoorRear + 0.16f;
    const Station atHandle = shell.At(handleZ);
    const Mesh handle = Box({atHandle.HalfWidth + 0.008f, atHandle.Belt - 0.15f, handleZ}, {0.025f, 0.04f, 0.2f},
                            {Shaded(Steel, 0.9f), ChromeMaterial});
    const Mesh rightDoor = near.RightDoor + dressing.Door + handle;
    const Mesh doors[] = {rightDoor.Mirrored(), rightDoor};
    for (int side = 0; side < 2; ++side) {
        const std::string name = side ? "DoorRight" : "DoorLeft";
        const Vec3 hinge = Hinge(shell, side ? 1.f : -1.f);
        model.AddNode({.Name = name,
                       .Position = hinge,
                       .MeshIndex = model.AddMesh(name, doors[side].Moved(-hinge)),
                       .Extras = near25});
        const Mesh& skin = side ? near.RightDoor : near.LeftDoor;
        for (const auto& [grade, harm] : Grades) {
            const Mesh hit = doors[side] + Scars(skin, harm, design, Detail::Near);
            model.AddMesh(name + grade, Damaged(hit, harm, shell).Moved(-hinge));
        }
    }

    const Mesh fixedMiddle = middle.Paint + Ends(design, Detail::Middle) + dressing.Middle;
    const Mesh middleBumper = BumperOf(design, Detail::Middle, 1);
    const Mesh middleBody = fixedMiddle + Lamps(design, Detail::Middle) + middleBumper;
    model.AddNode({.Name = "Middle",
                   .MeshIndex = model.AddMesh("Middle", middleBody),
                   .Extras = Range(NearDetail, MiddleDetail)});

    const int wheels = model.AddNode({.Name = "Wheels"});
    const Mesh rightNear = Wheel(design.Wheels, Detail::Near), rightMiddle = Wheel(design.Wheels, Detail::Middle);
    const int nearLeft = model.AddMesh("WheelLeft", rightNear.Mirrored());
    const int nearRight = model.AddMesh("WheelRight", rightNear);
    const int middleLeft = model.AddMesh("WheelLeftMiddle", rightMiddle.Mirrored());
    const int middleRight = model.AddMesh("WheelRightMiddle", rightMiddle);
    Mesh farWheels;
    for (int wheel = 0; wheel < 4; ++wheel) {
        const bool right = wheel % 2;
        const Vec3 hub = HubOf(design, wheel);
        // The wheel's own object stands at the hub; what turns and is drawn is its `Look`.
        const int node = model.AddNode({.Name = WheelNames[wheel], .Parent = wheels, .Position = hub});
        const int look = model.AddNode(
            {.Name = "Look", .Parent = node, .MeshIndex = right ? nearRight : nearLeft, .Extras = near25});
        model.AddNode({.Name = "Middle",
                       .Parent = look,
                       .MeshIndex = right ? middleRight : middleLeft,
                       .Extras = Range(NearDetail, MiddleDetail)});
        // Far off the wheels stand a little proud of a side that has no arches.
        const Mesh farWheel = Wheel(design.Wheels, Detail::Far);
        const float out = shell.At(hub.z).HalfWidth + 0.015f - design.Wheels.Width / 2;
        farWheels += (right ? farWheel : farWheel.Mirrored()).Moved({right ? out : -out, hub.y, hub.z});
    }

    const int simple = model.AddMesh("SimpleModel", far.Paint + Lamps(design, Detail::Far) + farWheels + dressing.Far);
    model.AddNode({.Name = "SimpleModel", .MeshIndex = simple, .Extras = Range(MiddleDetail, Infinity)});
    // The light shape casts the shadow wherever there is one, so that a street of cars casts a fifth of its triangles.
    // A little inside the body, so that the body is not speckled by its own shadow.
    model.AddNode({.Name = "Shadow",
                   .Scale = {0.95f, 0.97f, 0.97f},
                   .MeshIndex = simple,
                   .Extras = Data::Map{{"showTo", MiddleDetail}, {"shadowsOnly", true}}});

    for (const Fitting& fitting : dressing.Fittings) {
        int parent = Model::None;
        for (int i = 0; i < std::ssize(model.Nodes); ++i)
            if (model.Nodes[i].Name == fitting.Parent) parent = i;
        model.AddNode({.Name = fitting.Name,
                       .Parent = parent,
                       .Position = fitting.Position,
                       .MeshIndex = model.AddMesh(fitting.Name, fitting.Shape),
                       .Extras = Range(0, fitting.ShowTo)});
    }

    // The seat, the doors' standing points and where he lands when he jumps out.
    model.AddNode(Point("DriverPosition", Model::None, hip));
    // The traffic's driver rides, and looks ahead, from the front bumper.
    model.AddNode(Point("TrafficDriverPosition", Model::None, {0, TrafficEyeHeight, shell.Nose()}));
    model.AddNode(Point("CenterOfMass", Model::None, {0, MassHeight, 0}));
    // The clips of getting in and out begin and end level with the seat, and a driver who is pulled out lands by the
    // rear door, behind it; one who is dead falls out of his own door.
    const float doorSide = shell.At(hip.z).HalfWidth + DoorStandOff;
    const float rearDoor = hip.z - RearDoorBehind, rearSide = shell.At(rearDoor).HalfWidth + DoorStandOff;
    const int enter = model.AddNode({.Name = "EnterFromPositions"});
    model.AddNode(Point("0", enter, {-doorSide, 0, hip.z}, 90));
    model.AddNode(Point("1", enter, {doorSide, 0, hip.z}, -90));
    model.AddNode(Point("2", enter, {-rearSide, 0, rearDoor}, 90));
    model.AddNode(Point("3", enter, {-doorSide, 0, hip.z}, 90));
    model.AddNode(Point("4", enter, {-doorSide, 0, hip.z}, 90));
    // The jump out begins in the seat, beside which it stands, and dives out of the door from there.
    model.AddNode(Point("JumpOutPosition", Model::None, {hip.x - JumpAside, 0, hip.z}));

    // The glass, which keeps its shape, cracks where it was struck; the middle level's windows are painted, and stay
    // whole.
    for (const auto& [grade, harm] : Grades) {
        const Mesh hung = Hanging(frontBumper, harm, design);
        const Mesh hitBody = unplated + hung + Scars(near.Paint, harm, design, Detail::Near);
        model.AddMesh(std::string("Body") + grade,
                      Damaged(hitBody, harm, shell) + Cracks(near.Glass, harm, design) +
                          PlateOn(Damaged(rearBumper, harm, shell), -1, design) +
                          PlateOn(Damaged(hung, harm, shell), 1, design, HangOf(frontBumper, harm, design)));
        model.AddMesh(std::string("Lights") + grade, Damaged(Lamps(design, Detail::Near, harm), harm, shell));
        model.AddMesh(std::string("BrakeLights") + grade, BrakeLamps(design, harm));
        const Mesh hitMiddle = fixedMiddle + Lamps(design, Detail::Middle, harm) + Hanging(middleBumper, harm, design) +
                               Scars(middle.Paint, harm, design, Detail::Middle);
        model.AddMesh(std::string("Middle") + grade, Damaged(hitMiddle, harm, shell));
    }
    return model;
}

Model BuildWreck(const CarDesign& design) {
    const Shell& shell = design.Body;
    Model model{.Materials = Materials()};
    const Dressing dressing = DressingOf(design);
    const BodyMeshes middle = BuildBody(shell, Detail::Middle);
    model.AddNode({.Name = "Body",
                   .MeshIndex = model.AddMesh("Body", Burnt(middle.Paint + Ends(design, Detail::Middle) +
                                                                BumperOf(design, Detail::Middle, 1) + dressing.Middle,
                                                            shell)),
                   .Extras = Data::Map{{"showTo", 120}}});
    const int wheels = model.AddNode({.Name = "Wheels"});
    const Mesh burnt = BurntWheel(design.Wheels);
    const int left = model.AddMesh("WheelLeft", burnt.Mirrored()), right = model.AddMesh("WheelRight", burnt);
    for (int wheel = 0; wheel < 4; ++wheel) {
        // Each burnt wheel starts beside the shell, clear of its collider: one that starts inside is thrown out at
        // random, turning the shell as it goes, or stays under it and props it up askew.
        Vec3 hub = HubOf(design, wheel);
        hub.x = Sign(hub.x) * (shell.At(hub.z).HalfWidth + design.Wheels.Radius);
        hub.y *= 0.85f;
        model.AddNode({.Name = WheelNames[wheel],
                       .Parent = wheels,
                       .Position = hub,
                       .MeshIndex = wheel % 2 ? right : left,
                       .Extras = Range(0, MiddleDetail, true)});
    }
    return model;
}

void MakeVehicles(const std::filesystem::path& folder) {
    for (const CarDesign& design : Designs()) {
        BuildCar(design).Write(folder / (design.Name + ".glb"));
        BuildWreck(design).Write(folder / (design.Name + "Wreck.glb"));
    }
}

}  // namespace Art::Vehicles
