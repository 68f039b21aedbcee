/*
 * Turns the works of a city into models: the scenery, the props that are objects of their own, the
 * see-through shapes and the bare collider meshes. For the scenery, pieces are sorted by level and
 * ground cell into merged meshes, and fixed props are added as nodes that share a mesh per kind.
 * The table of rules decides the cell size, the range of sight and the shadows of a level. Mesh
 * names matter beyond this code, as the templates refer to them by name.
 */
#include "art/city/works/Export.h"
#include "art/city/pictures/Materials.h"

namespace Art::City {

namespace {

// DetailReach ends the Detail level and also begins the Distant one, so changing it moves both
// sides of the hand-over together.
constexpr float DetailReach = 130, TrimReach = 380, MarkingReach = 380;  // m

struct LevelRule {
    const char* Name;
    float CellSize;  ///< m; larger cells mean fewer draws but coarser culling
    // In metres; 0 and Infinity leave that end open.
    float ShowFrom, ShowTo;
    bool Shadows;
};

/// In the order of Level.
constexpr LevelRule Rules[] = {
    {"Ground", 256, 0, Infinity, false},
    {"Shell", 128, 0, Infinity, true},
    {"Trim", 64, 0, TrimReach, true},
    {"Marking", 128, 0, MarkingReach, false},
    {"Detail", 64, 0, DetailReach, true},
    {"Decal", 64, 0, DetailReach, false},
    {"Distant", 64, DetailReach, Infinity, true},
};

const LevelRule& RuleOf(Level level) {
    // The enum value is the index, so a new Level needs its row at the same place in the table.
    return Rules[static_cast<int>(level)];
}

Data ExtrasOf(Level level) {
    const LevelRule& rule = RuleOf(level);
    Data extras;
    // Only what departs from the defaults is written: Shell gets no extras, Trim just showTo 380,
    // Distant just showFrom 130.
    if (rule.ShowFrom > 0) extras["showFrom"] = rule.ShowFrom;
    if (rule.ShowTo < Infinity) extras["showTo"] = rule.ShowTo;
    if (!rule.Shadows) extras["shadows"] = false;
    return extras;
}

struct Cell {
    Level Part;
    int X, Z;

    // Rounds down rather than toward zero, so that cells keep their size across the origin: with
    // cells of 64 m, x = -10 falls in cell -1 and x = 10 in cell 0.
    Cell(Level level, Vec3 point)
        : Part(level),
          X(FloorToInt(point.x / RuleOf(level).CellSize)),
          Z(FloorToInt(point.z / RuleOf(level).CellSize)) {}

    Vec3 Center() const { return Vec3(X + 0.5f, 0, Z + 0.5f) * RuleOf(Part).CellSize; }
    // Compares Part first, then X and Z, which lets Cell be a map key and keeps a level's cells
    // together.
    auto operator<=>(const Cell&) const = default;
};

std::map<Cell, Mesh> SortIntoCells(const Works& works) {
    std::map<Cell, Mesh> cells;
    for (const auto& [shape, level] : works.Pieces) {
        if (shape.IsEmpty()) continue;
        if (level != Level::Ground) {
            // A piece goes whole into the cell of its middle, so a cell's mesh may reach over the
            // cell's edge.
            cells[{level, shape.Extent().Center()}] += shape;
            continue;
        }
        // The ground comes in pieces as long as the coast.
        for (const auto& [material, corners] : shape.Surfaces) {
            // Corners come in threes without indices; a triangle goes by its centroid and is never
            // cut.
            for (size_t i = 0; i < corners.size(); i += 3) {
                const Vec3 middle = (corners[i].Position + corners[i + 1].Position + corners[i + 2].Position) / 3.f;
                cells[{level, middle}].AddFace(std::span(corners).subspan(i, 3), material);
            }
        }
    }
    return cells;
}

void AddProps(Model& model, const Works& works) {
    std::map<std::pair<Prop, Level>, int> meshes;
    const auto add = [&](const Placement& prop, Mesh (*make)(), Level level) {
        const std::string name = fmt::format("{}{}", TypeOf(prop.Kind).Name, RuleOf(level).Name);
        // A new entry starts at 0, which is also a possible mesh index, so isNew and not the value
        // tells whether the mesh must still be made.
        const auto [mesh, isNew] = meshes.try_emplace({prop.Kind, level});
        if (isNew) mesh->second = model.AddMesh(name, make());
        model.AddNode({.Position = prop.Position,
                       .Rotation = FromEuler(0, prop.Heading, 0),
                       .Scale = Vec3(prop.Scale),
                       .MeshIndex = mesh->second,
                       .Extras = ExtrasOf(level)});
    };
    for (const Placement& prop : works.Props) {
        const PropType& type = TypeOf(prop.Kind);
        // Toppling props have to move, so they get their meshes from PropModel instead.
        if (type.Topples) continue;
        // Near by, a crown is an object of its own, which the camera fades.
        if (!type.IsSeeThrough()) add(prop, type.Make, type.Seen == PropType::Afar ? Level::Trim : Level::Detail);
        // Independent of the near mesh: a Pine is see-through and gets only this node here, shown
        // from 130 m.
        if (type.MakeDistant) add(prop, type.MakeDistant, Level::Distant);
    }
}

/// Only positions matter to a collider, so equal ones are made to weld.
Mesh Bare(const Mesh& mesh) {
    Mesh bare{{{PlainMaterial}}};
    for (const Mesh::Surface& surface : mesh.Surfaces)
        for (const Vertex& corner : surface.Corners) bare.Surfaces[0].Corners.push_back({corner.Position, Up});
    return bare;
}

}  // namespace

Model SceneryModel(const Works& works) {
    Model model{.Materials = Materials()};
    for (const auto& [cell, shape] : SortIntoCells(works)) {
        const std::string name = fmt::format("{} {} {}", RuleOf(cell.Part).Name, cell.X, cell.Z);
        // The mesh is moved by minus the centre and its node stands on the centre, so the two
        // cancel out and the corners stay where they were.
        const int mesh = model.AddMesh(name, shape.Moved(-cell.Center()));
        model.AddNode({.Name = name, .Position = cell.Center(), .MeshIndex = mesh, .Extras = ExtrasOf(cell.Part)});
    }
    AddProps(model, works);
    return model;
}

Model PropModel() {
    Model model{.Materials = Materials()};
    for (const PropType& type : PropTypes()) {
        // The counterpart of AddProps: a Lamp topples and a Pine has a crown, so both are
        // included, while a Bollard is neither and stays in the scenery.
        if (type.Topples || type.IsSeeThrough())
            model.AddNode({.Name = type.Name, .MeshIndex = model.AddMesh(type.Name, type.Make())});
    }
    return model;
}

Model SeeThroughModel(const Works& works) {
    Model model{.Materials = Materials()};
    for (size_t i = 0; i < works.SeeThroughs.size(); ++i) {
        const Mesh& shape = works.SeeThroughs[i];
        // SeeThroughTemplate builds the same name from the same index, so no shape may be skipped
        // in one place alone.
        const std::string name = fmt::format("SeeThrough{}", i);
        const Vec3 middle = shape.Extent().Center();
        model.AddNode({.Name = name, .Position = middle, .MeshIndex = model.AddMesh(name, shape.Moved(-middle))});
    }
    return model;
}

Model ColliderModel(const Works& works) {
    Model model;
    model.AddNode({.Name = "Terrain", .MeshIndex = model.AddMesh("Terrain", Bare(works.Terrain))});
    model.AddNode({.Name = "Structures", .MeshIndex = model.AddMesh("Structures", Bare(works.Structures))});
    return model;
}

}  // namespace Art::City
