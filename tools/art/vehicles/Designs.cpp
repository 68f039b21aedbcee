/*
 * Holds the table of city cars and builds it once, when `Designs` is first called. `MakeDesigns`
 * writes out each body as a list of stations, derives the taxi and the patrol car from the saloon
 * by copying, and passes the whole list through `Finish`, which fills in the door edges and wheel
 * radius. The other functions are `Dress` callbacks or their helpers: each reads a design and adds
 * its extras to a `Dressing`, sorted by distance of view. They take positions from the shell, and
 * the taxi's checks also need the door edges, so they must be given a finished design.
 */
#include "art/vehicles/Vehicles.h"

// The city's cars. Stations run from the tail to the nose: z, waist, roof, half width, half width of the roof, and
// what fills the greenhouse's side and top from there forward. A roof no higher than the waist is a bonnet or a lid.
namespace Art::Vehicles {
namespace {

// Short names keep the tables in columns. In a station the side pane comes before the top one, and
// both hold until the next station: `P, G` is a painted side under a glass top, as along a
// windscreen.
constexpr Pane P = Pane::Paint, G = Pane::Glass, O = Pane::Open, Q = Pane::Quarter;
constexpr Color SignLight = Color::Hex(0xfff1c2), Beacon = Color::Hex(0xff2a2a), BlueBeacon = Color::Hex(0x2f6bff);

// Height of the roof along the car's centre line, where the crown is at its full rise.
float RoofTop(const Shell& shell, float z) {
    return shell.At(z).Roof + shell.Crown;
}

/// A quad on the side of the body at `z`, from `bottom` to `top`, just proud of it.
Mesh SideStrip(const Shell& shell, float fromZ, float toZ, float bottom, float top, const Paint& paint) {
    // Without this gap the strip would lie in the plane of the paint and the two would flicker
    // through each other.
    const float proud = 0.004f;  // m
    // The width is read at the two ends alone and the strip is flat between them, so a long strip
    // suits only a stretch where the body's width hardly changes. The saloon keeps 0.90 m from z =
    // -2.10 to 1.45, which covers the whole band of checks.
    const float x0 = shell.At(fromZ).HalfWidth + proud, x1 = shell.At(toZ).HalfWidth + proud;
    Mesh strip;
    AddFacing(strip,
              {{.Position = {x0, bottom, fromZ}, .Tint = paint.Tint},
               {.Position = {x0, top, fromZ}, .Tint = paint.Tint},
               {.Position = {x1, top, toZ}, .Tint = paint.Tint},
               {.Position = {x1, bottom, toZ}, .Tint = paint.Tint}},
              Right, paint.Material);
    return strip;
}

/// A band of checks along both sides, split between the body and the right front door: a white band in one piece for
/// each stretch, with the dark checks over it.
void Chequer(const CarDesign& design, Dressing& dressing) {
    constexpr float Check = 0.09f;  // m
    const Shell& shell = design.Body;
    // The band hangs from the crease under the waistline, read once at the middle of the
    // wheelbase, so it runs level even where the waistline slopes.
    const float top = shell.At(0).Belt - ShoulderDrop;
    // Down the doors, between the wheel arches: the checks are the car's dearest faces, and it is on the doors that a
    // cab shows them.
    const float from = shell.RearAxle() + shell.ArchRadius + Check, to = shell.FrontAxle() - shell.ArchRadius - Check;
    // `body` gathers the right side only and is mirrored at the end. `door` is kept apart because
    // it has to swing with the door.
    Mesh body, door;
    // The mesh that the current run of checks goes into, or null between runs.
    Mesh* stretch = nullptr;
    float stretchFrom = 0, stretchTo = 0;
    // Lays the white band under the run just ended, as one quad from its first check to its last.
    // It must run before `stretchFrom` is set for the next run; with no run open it does nothing.
    const auto endStretch = [&] {
        if (stretch) *stretch += SideStrip(shell, stretchFrom, stretchTo, top - 2 * Check, top, Chalk);
        stretch = nullptr;
    };
    // Only whole checks are laid, and a remainder at the front stays bare. On the taxi the range
    // is -0.895 to 0.895 m, so 19 checks fit and the last ends at 0.815.
    for (float z = from; z + Check <= to; z += Check) {
        // `z` gathers rounding error as it is summed, so the quotient may fall just short of a
        // whole number. Truncating it could give two neighbours the same column and break the
        // pattern.
        const int column = static_cast<int>(std::round((z - from) / Check));
        const bool inDoor = z >= shell.DoorRear && z + Check <= shell.DoorFront;
        // A check across a door's edge can belong neither to the body nor to the door that swings
        // away from it, so it is left out. With the taxi's door from -0.14 to 0.72, columns 0 to 7
        // go to the body, 9 to 16 to the door and 18 to the body; 8 and 17 are skipped.
        const bool crossesDoor = !inDoor && z < shell.DoorFront && z + Check > shell.DoorRear;
        Mesh* into = crossesDoor ? nullptr : inDoor ? &door : &body;
        // Also true on entering a gap, where `into` is null: the run is closed and none is opened.
        if (into != stretch) {
            endStretch();
            stretch = into;
            stretchFrom = z;
        }
        if (!into) continue;
        stretchTo = z + Check;
        // Odd columns darken the upper row and even ones the lower, and the white band shows in
        // the other cells. The dark check is moved 2 mm further out than the band, 6 mm off the
        // paint in all, so that it does not flicker against the white.
        const float row = column % 2 ? top - Check : top - 2 * Check;
        *into += SideStrip(shell, z, z + Check, row, row + Check, Ink).Moved(Right * 0.002f);
    }
    // The last run has no change of mesh after it to close it; without this call its white band
    // would be missing.
    endStretch();
    dressing.Near += Mirror(body);
    dressing.Door += door;
    // At this distance the doors are part of the body, so one strip can run straight across their
    // edges. A single tint stands in for the checks.
    dressing.Middle += Mirror(SideStrip(shell, from, to, top - 2 * Check, top, Shaded(Ink, 1.6f)));
}

void RoofSign(const CarDesign& design, Dressing& dressing) {
    const Shell& shell = design.Body;
    // Sunk 1 cm into the roof, so that no gap shows under the sign's edges where the crown falls
    // away to the sides.
    const float z = -0.25f, base = RoofTop(shell, z) - 0.01f;
    // A plain box, as the light bar is: it shows to 60 m, on a car whose checks and marks fill its budget near.
    const Mesh sign = Box({0, 0.1f, 0}, {0.62f, 0.2f, 0.26f}, Gold) +
                      Box({0, 0.1f, 0}, {0.56f, 0.13f, 0.27f}, {SignLight, LampMaterial});
    // The shape is modelled from its own base upward, and `Position` sets it on the roof. Its lit
    // box is 1 cm deeper than the gold one but lower and narrower, so it stands out 5 mm at front
    // and back with a gold frame around it.
    dressing.Fittings.push_back({.Name = "RoofSign", .Position = {0, base, z}, .Shape = sign, .ShowTo = MiddleDetail});
    // Part of the far mesh rather than a fitting, so its height is in car space: the centre is
    // half the sign's 0.2 m above the base.
    dressing.Far += Box({0, base + 0.1f, z}, {0.6f, 0.2f, 0.26f}, Gold);
}

void Taxi(const CarDesign& design, Dressing& dressing) {
    Chequer(design, dressing);
    RoofSign(design, dressing);
}

void Police(const CarDesign& design, Dressing& dressing) {
    const Shell& shell = design.Body;
    // Sunk 1 cm into the crowned roof, like the taxi's sign.
    const float z = -0.3f, base = RoofTop(shell, z) - 0.01f;
    constexpr Vec3 Lens(0.44f, 0.09f, 0.24f);  // m, each colour's half of the bar
    // A plain box: the bar shows to 60 m, where a bevel would cost more than the body's marks.
    const Mesh housing =
        Box({0, 0.04f, 0}, {1.16f, 0.08f, 0.3f}, Charcoal) + Box({-0.26f, 0.11f, 0}, Lens, Shaded(Red, 0.45f)) +
        Box({0.26f, 0.11f, 0}, Lens, Shaded(Denim, 0.55f)) + Box({0, 0.11f, 0}, {0.06f, 0.1f, 0.26f}, Chalk);
    dressing.Fittings.push_back(
        {.Name = "LightBar", .Position = {0, base, z}, .Shape = housing, .ShowTo = MiddleDetail});
    // Lit over the dark lenses; the siren shows one at a time.
    const Vec3 lit = Lens + Vec3(0.01f);
    // The position is relative to the light bar and repeats that of the dark lens. The lit box is
    // 1 cm larger each way, so it covers the lens by 5 mm on every face. It has no limit of
    // distance, and so outlasts the bar it hangs from.
    dressing.Fittings.push_back({.Name = "Red",
                                 .Parent = "LightBar",
                                 .Position = {-0.26f, 0.11f, 0},
                                 .Shape = Box(Zero, lit, {Beacon, LampMaterial}),
                                 .ShowTo = Infinity});
    dressing.Fittings.push_back({.Name = "Blue",
                                 .Parent = "LightBar",
                                 .Position = {0.26f, 0.11f, 0},
                                 .Shape = Box(Zero, lit, {BlueBeacon, LampMaterial}),
                                 .ShowTo = Infinity});
    // Stands in for the housing once that is no longer shown. It is 0.14 m high, while the lit
    // boxes reach 0.16 m above the base, so they still rise 2 cm out of its top.
    dressing.Far += Box({0, base + 0.07f, z}, {1.1f, 0.14f, 0.28f}, Charcoal);
    // A push bar before the bumper.
    const float nose = shell.Nose();
    const Mesh bar = Box({0, design.BumperHeight + 0.12f, nose + 0.2f}, {0.9f, 0.07f, 0.06f}, Ink);
    const Mesh uprights = Mirror(Box({0.38f, design.BumperHeight + 0.05f, nose + 0.17f}, {0.06f, 0.3f, 0.06f}, Ink));
    dressing.Near += bar + uprights;
    // Further off, the uprights are their fronts alone.
    Mesh posts;
    // Each quad matches the front face of an upright: 3 cm to either side of its middle, from 0.1
    // m below the bumper height to 0.2 m above, which is 0.28 to 0.58 m on the patrol car. `Quad`
    // is told no outward direction here, unlike `AddFacing`, so the order of the corners matters.
    for (const float x : {-0.38f, 0.38f})
        posts += Quad({x + 0.03f, design.BumperHeight - 0.1f, nose + 0.2f},
                      {x + 0.03f, design.BumperHeight + 0.2f, nose + 0.2f},
                      {x - 0.03f, design.BumperHeight + 0.2f, nose + 0.2f},
                      {x - 0.03f, design.BumperHeight - 0.1f, nose + 0.2f}, Ink);
    dressing.Middle += bar + posts;
}

/// The open bed of a pickup, lined inside.
void Bed(const CarDesign& design, Dressing& dressing) {
    const Shell& shell = design.Body;
    // `front` repeats the z of the pickup's station where its open top ends; if that station
    // moves, this has to move with it. The floor comes to 0.42 + 0.38 = 0.8 m.
    const float back = shell.Tail() + 0.03f, front = -0.62f, floor = shell.Sill + 0.38f;
    // Width and rim are read once, near the middle of the bed, so the lining is a plain box with
    // straight walls and a level rim, set 7 cm in from the body's side.
    const float x = shell.At(-1.5f).HalfWidth - 0.07f, rim = shell.At(-1.5f).Belt;
    Mesh bed;
    // Takes the corners in any order around the face, since `AddFacing` turns it to look along
    // `outward`.
    const auto face = [&](std::array<Vec3, 4> corners, Vec3 outward, const Paint& paint) {
        std::vector<Vertex> vertices;
        for (Vec3 corner : corners) vertices.push_back({.Position = corner, .Tint = paint.Tint});
        AddFacing(bed, vertices, outward, paint.Material);
    };
    face({Vec3(-x, floor, back), Vec3(x, floor, back), Vec3(x, floor, front), Vec3(-x, floor, front)}, Up,
         Shaded(Charcoal, 1.2f));
    // White shaded down in the paint's material gives the car's own colour, only darker.
    const Paint inside(Shaded(White, 0.7f), PaintMaterial);
    for (float side : {-1.f, 1.f})
        face({Vec3(side * x, floor, back), Vec3(side * x, rim, back), Vec3(side * x, rim, front),
              Vec3(side * x, floor, front)},
             {-side, 0, 0}, inside);
    // The end walls look inward, the front one back and the tail one forward, like the side walls.
    face({Vec3(-x, floor, front), Vec3(x, floor, front), Vec3(x, rim, front), Vec3(-x, rim, front)}, Back, inside);
    face({Vec3(-x, floor, back), Vec3(x, floor, back), Vec3(x, rim, back), Vec3(-x, rim, back)}, Forward, inside);
    dressing.Near += bed;
    dressing.Middle += bed;
}

/// Two windows in the back doors, and the seam between them; the cargo behind them is not to be seen.
void VanBack(const CarDesign& design, Dressing& dressing) {
    // Set 4 mm behind the tail, so that the panes and the seam do not flicker against the paint.
    const float z = design.Body.Tail() - 0.004f;
    Mesh back;
    for (float side : {-1.f, 1.f}) {
        // The fixed sizes here and below are fitted to the van's tail station, which has its waist
        // at 1.10 m, its roof at 2.0 m and a roof half width of 0.90 m. The panes lie between
        // waist and roof and the seam ends 5 cm under the roof, so a change to that station means
        // checking these too.
        const float inner = side * 0.08f, outer = side * 0.78f;
        AddFacing(back,
                  {{.Position = {inner, 1.35f, z}, .Tint = Color::Hex(0x4f5f73)},
                   {.Position = {outer, 1.35f, z}, .Tint = Color::Hex(0x4f5f73)},
                   {.Position = {outer, 1.82f, z}, .Tint = Color::Hex(0x4f5f73)},
                   {.Position = {inner, 1.82f, z}, .Tint = Color::Hex(0x4f5f73)}},
                  Back, WindowMaterial);
    }
    AddFacing(back,
              {{.Position = {-0.012f, 0.4f, z}, .Tint = Ink},
               {.Position = {0.012f, 0.4f, z}, .Tint = Ink},
               {.Position = {0.012f, 1.95f, z}, .Tint = Ink},
               {.Position = {-0.012f, 1.95f, z}, .Tint = Ink}},
              Back, PlainMaterial);
    dressing.Near += back;
    dressing.Middle += back;
}

// The wing stands on the boot lid, whose height is read from the shell at the wing's own z. White
// in the paint's material makes it take the car's colour.
void Spoiler(const CarDesign& design, Dressing& dressing) {
    const float z = design.Body.Tail() + 0.17f, deck = design.Body.At(z).Belt;
    const Paint paint(White, PaintMaterial);
    // The struts reach 0.16 m above the lid and the wing's underside is at 0.1525 m, so they end
    // inside the wing and leave no gap.
    const Mesh wing = BevelledBox({0, deck + 0.17f, z}, {1.5f, 0.035f, 0.24f}, 0.012f, paint) +
                      Mirror(Box({0.55f, deck + 0.08f, z}, {0.04f, 0.16f, 0.1f}, Charcoal));
    dressing.Near += wing;
    // Further off, the bevel and the struts are dropped.
    dressing.Middle += Box({0, deck + 0.17f, z}, {1.5f, 0.035f, 0.24f}, paint);
}

/// What follows from a design's table: the front doors span the last side window, from its pillar to the
/// windscreen's, and the wheels are as large as the arches were cut for.
void Finish(CarDesign& design) {
    Shell& shell = design.Body;
    // There is no break, so a later window overwrites an earlier one and the foremost wins. On the
    // saloon -0.95 to -0.22 is found first and then replaced by -0.14 to 0.72; the `Quarter` pane
    // ahead of it is not `Glass`, so the door ends at 0.72. The last station is left out because a
    // pane needs a next station to end at. A shell without side glass would keep both edges at 0.
    for (size_t i = 0; i + 1 < shell.Stations.size(); ++i) {
        if (shell.Stations[i].Side != Pane::Glass) continue;
        shell.DoorRear = shell.Stations[i].Z;
        shell.DoorFront = shell.Stations[i + 1].Z;
    }
    // The tables give the radius in the shell alone, so that wheel and arch cannot drift apart.
    design.Wheels.Radius = shell.WheelRadius;
}

std::vector<CarDesign> MakeDesigns() {
    // The glass top from -1.825 to -1.70 is the rear window, the 8 cm of paint from -0.72 is the
    // pillar between the side windows, and the windscreen runs from 0.28 to 1.02, where the roof
    // meets the waist. Every table here cuts the arch 7 or 8 cm larger than the wheel.
    const CarDesign hatchback{.Name = "Hatchback",
                              .Body = {.Stations = {{-1.825f, 0.86f, 1.06f, 0.80f, 0.56f, P, G},
                                                    {-1.70f, 0.92f, 1.38f, 0.84f, 0.60f, P, P},
                                                    {-1.30f, 0.93f, 1.43f, 0.85f, 0.62f, G, P},
                                                    {-0.72f, 0.93f, 1.45f, 0.85f, 0.62f, P, P},
                                                    {-0.64f, 0.93f, 1.45f, 0.85f, 0.62f, G, P},
                                                    {0.28f, 0.92f, 1.42f, 0.85f, 0.60f, P, G},
                                                    {1.02f, 0.89f, 0.89f, 0.85f, 0},
                                                    {1.80f, 0.80f, 0.80f, 0.83f, 0},
                                                    {1.975f, 0.64f, 0.64f, 0.78f, 0}},
                                       .Sill = 0.2f,
                                       .WheelRadius = 0.3f,
                                       .ArchRadius = 0.37f,
                                       .Wheelbase = 2.45f},
                              .Wheels = {.Width = 0.19f, .Rim = Concrete},
                              .Track = 0.72f,
                              .Driver = {-0.36f, 0.5f, -0.22f},
                              .Seats = Slate,
                              .HeadLamps = {{0.26f, 0.12f}, 0.56f},
                              .TailLamps = {{0.16f, 0.2f}, 0.8f},
                              .BumperHeight = 0.33f};

    // The side from 0.72 to 1.45 is a `Quarter` pane, beside the windscreen. Marked as `Glass` it
    // would be the last side window, and `Finish` would hang the front doors there.
    const Shell saloonShell{.Stations = {{-2.275f, 0.86f, 0.86f, 0.86f, 0},
                                         {-2.10f, 0.95f, 0.95f, 0.90f, 0},
                                         {-1.50f, 0.97f, 0.97f, 0.90f, 0, P, G},
                                         {-0.95f, 0.97f, 1.42f, 0.90f, 0.64f, G, P},
                                         {-0.22f, 0.97f, 1.45f, 0.90f, 0.65f, P, P},
                                         {-0.14f, 0.97f, 1.45f, 0.90f, 0.65f, G, P},
                                         {0.72f, 0.95f, 1.42f, 0.90f, 0.63f, Q, G},
                                         {1.45f, 0.92f, 0.92f, 0.90f, 0},
                                         {2.15f, 0.85f, 0.85f, 0.88f, 0},
                                         {2.325f, 0.66f, 0.66f, 0.82f, 0}},
                            .Sill = 0.2f,
                            .WheelRadius = 0.32f,
                            .ArchRadius = 0.39f,
                            .Wheelbase = 2.75f};
    const CarDesign saloon{.Name = "Saloon",
                           .Body = saloonShell,
                           .Wheels = {.Width = 0.2f, .Rim = Steel},
                           .Track = 0.77f,
                           .Driver = {-0.38f, 0.48f, 0.05f},
                           .Seats = Shaded(Leather, 1.2f),
                           .HeadLamps = {{0.3f, 0.12f}, 0.6f},
                           .TailLamps = {{0.3f, 0.14f}, 0.78f},
                           .BumperHeight = 0.34f};

    // The shell is copied unchanged, so a change to the saloon's stations also moves the taxi's
    // doors and checks.
    CarDesign taxi = saloon;
    taxi.Name = "Taxi";
    taxi.Seats = Shaded(Charcoal, 1.3f);
    taxi.Dress = Taxi;

    // A patrol car stands taller than the saloon it is drawn from, and sits its officers higher.
    CarDesign police = saloon;
    police.Name = "PoliceCar";
    for (Station& station : police.Body.Stations) {
        // Bonnet and lid must rise by the same amount as their waist, or they would turn into a
        // low greenhouse. So 0.92/0.92 becomes 0.98/0.98, while a roofed 0.97/1.42 becomes
        // 1.03/1.52 and gains 4 cm of window.
        const bool roofed = station.Roof > station.Belt + 0.02f;
        station.Belt += 0.06f;
        station.Roof += roofed ? 0.1f : 0.06f;
    }
    police.Body.Sill = 0.24f;
    police.Body.WheelRadius = 0.33f;
    police.Body.ArchRadius = 0.4f;
    // The navy panel spans both side windows, and its ends repeat the saloon's stations at -0.95
    // and 0.72, so they must follow if those move. The gold stripe reaches past the tail and the
    // nose to cover the full length.
    police.Body.Panels = {{-0.95f, 0.72f, 0, 0.9f, Navy}, {-2.4f, 2.4f, 0.9f, 1.05f, Gold}};
    police.Wheels.Rim = Shaded(Slate, 1.2f);
    police.Driver = {-0.38f, 0.6f, 0.05f};
    police.Seats = Charcoal;
    police.HeadLamps.Height = 0.64f;
    police.TailLamps.Height = 0.84f;
    // The push bar takes its height from this too.
    police.BumperHeight = 0.38f;
    police.Dress = Police;

    // The sides are paint up to 0.30, so the only side windows are those of the front doors. The
    // header keeps 0.3 m of paint under the 2.1 m roof, so that these windows do not reach all the
    // way up.
    const CarDesign van{.Name = "Van",
                        .Body = {.Stations = {{-2.55f, 1.10f, 2.0f, 0.97f, 0.90f},
                                              {-2.45f, 1.12f, 2.1f, 1.0f, 0.93f},
                                              {0.22f, 1.12f, 2.1f, 1.0f, 0.93f},
                                              {0.30f, 1.12f, 2.1f, 1.0f, 0.93f, G, P},
                                              {1.10f, 1.12f, 2.08f, 1.0f, 0.92f, P, G},
                                              {1.95f, 1.2f, 1.2f, 1.0f, 0},
                                              {2.35f, 1.05f, 1.05f, 0.98f, 0},
                                              {2.45f, 0.88f, 0.88f, 0.94f, 0}},
                                 .Sill = 0.3f,
                                 .WheelRadius = 0.34f,
                                 .ArchRadius = 0.42f,
                                 .Wheelbase = 3.1f,
                                 .Crown = 0.03f,
                                 .WindowHeader = 0.3f},
                        .Wheels = {.Width = 0.22f, .Rim = Concrete, .Spokes = 0},
                        .Track = 0.86f,
                        .Driver = {-0.45f, 0.72f, 0.55f},
                        .RearSeats = false,
                        .RearDoors = false,
                        .Seats = Denim,
                        .HeadLamps = {{0.26f, 0.16f}, 0.74f},
                        .TailLamps = {{0.14f, 0.38f}, 0.85f},
                        .BumperHeight = 0.4f,
                        .Dress = VanBack};

    // The top is open from the tail to -0.62, which is the bed that `Bed` lines. The roof then
    // climbs from 1.15 to 1.78 m within 10 cm, making a nearly upright rear window.
    const CarDesign pickup{.Name = "PickupTruck",
                           .Body = {.Stations = {{-2.6f, 1.12f, 1.12f, 0.95f, 0, P, O},
                                                 {-0.62f, 1.15f, 1.15f, 0.975f, 0, P, G},
                                                 {-0.52f, 1.17f, 1.78f, 0.975f, 0.80f},
                                                 {-0.30f, 1.17f, 1.80f, 0.975f, 0.80f, G, P},
                                                 {0.72f, 1.17f, 1.76f, 0.975f, 0.78f, P, G},
                                                 {1.40f, 1.2f, 1.2f, 0.975f, 0},
                                                 {2.45f, 1.14f, 1.14f, 0.96f, 0},
                                                 {2.6f, 0.95f, 0.95f, 0.92f, 0}},
                                    .Sill = 0.42f,
                                    .WheelRadius = 0.38f,
                                    .ArchRadius = 0.46f,
                                    .Wheelbase = 3.2f,
                                    .Crown = 0.03f},
                           .Wheels = {.Width = 0.24f, .Rim = Steel, .Spokes = 0},
                           .Track = 0.825f,
                           .Driver = {-0.42f, 0.7f, 0},
                           .RearSeats = false,
                           .RearDoors = false,
                           .Seats = Shaded(Khaki, 0.8f),
                           .HeadLamps = {{0.3f, 0.14f}, 0.92f},
                           .TailLamps = {{0.14f, 0.3f}, 0.88f},
                           .BumperHeight = 0.55f,
                           .Bumpers = Steel,
                           .Dress = Bed};

    // The one side window, from -0.50 to 0.32, gives the front doors their edges.
    const CarDesign sports{.Name = "SportsCar",
                           .Body = {.Stations = {{-2.025f, 0.74f, 0.74f, 0.86f, 0},
                                                 {-1.85f, 0.82f, 0.82f, 0.95f, 0},
                                                 {-1.15f, 0.84f, 0.84f, 0.95f, 0, P, G},
                                                 {-0.50f, 0.83f, 1.22f, 0.95f, 0.6f, G, P},
                                                 {0.32f, 0.82f, 1.20f, 0.95f, 0.58f, P, G},
                                                 {1.12f, 0.80f, 0.80f, 0.95f, 0},
                                                 {2.05f, 0.68f, 0.68f, 0.92f, 0},
                                                 {2.275f, 0.50f, 0.50f, 0.82f, 0}},
                                    .Sill = 0.16f,
                                    .WheelRadius = 0.33f,
                                    .ArchRadius = 0.4f,
                                    .Wheelbase = 2.55f,
                                    .Crown = 0.03f},
                           .Wheels = {.Width = 0.24f, .Rim = Shaded(Charcoal, 1.3f)},
                           .Track = 0.8f,
                           .Driver = {-0.4f, 0.32f, -0.25f},
                           .RearSeats = false,
                           .RearDoors = false,
                           .Seats = Shaded(Red, 0.6f),
                           .Trim = Ink,
                           .HeadLamps = {{0.32f, 0.08f}, 0.38f},
                           .TailLamps = {{0.4f, 0.09f}, 0.64f},
                           .BumperHeight = 0.26f,
                           .Bumpers = White,
                           .Dress = Spoiler};

    std::vector<CarDesign> designs{hatchback, saloon, taxi, van, pickup, sports, police};
    // Runs on the copies in the list, after the patrol car has been given its own wheel radius, so
    // that it gets 0.33 and not the saloon's 0.32.
    for (CarDesign& design : designs) Finish(design);
    return designs;
}

}  // namespace

const std::vector<CarDesign>& Designs() {
    // Built on the first call and kept until the program ends. The list does not change
    // afterwards, so callers may hold references to its designs.
    static const std::vector<CarDesign> designs = MakeDesigns();
    return designs;
}

}  // namespace Art::Vehicles
