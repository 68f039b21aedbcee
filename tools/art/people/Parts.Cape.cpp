#include "art/people/Parts.h"

namespace Art {
namespace {

constexpr const char* ChainNames[] = {"L", "M", "R"};
constexpr int Chains = 3, Links = 4;
constexpr int FirstFreeRow = 2;  ///< the rows above it lie on the shoulders

/// A line across the cloth, in metres: its middle lies on the spine, and its ends curl forward. It widens only a little
/// toward the hem, and its corners hang little lower than its middle: seen past his side, a wide flare with low corners
/// makes a spike of it.
struct Row {
    float MiddleY, MiddleZ;
    Vec3 End;
    float Pleat;  ///< depth of the folds
};

// clang-format off
constexpr Row Rows[] = {
    {1.528f, -.078f, {.092f, 1.496f, .056f},  0},
    {1.488f, -.126f, {.158f, 1.504f, -.034f}, .002f},
    {1.400f, -.152f, {.182f, 1.425f, -.122f}, .004f},
    {1.260f, -.170f, {.198f, 1.220f, -.142f}, .007f},
    {1.090f, -.188f, {.216f, 1.030f, -.158f}, .013f},
    {.920f,  -.210f, {.236f, .850f, -.178f},  .020f},
    {.770f,  -.232f, {.252f, .725f, -.200f},  .026f},
};
// clang-format on

/// `across` runs from -1 at the left edge to 1 at the right.
Vec3 PointOf(const Row& row, float across) {
    const float out = std::abs(across);
    return {row.End.x * std::sin(across * 1.1f) / std::sin(1.1f), Lerp(row.MiddleY, row.End.y, out),
            Lerp(row.MiddleZ, row.End.z, out * out * out)};
}

/// The picture is thrown on from behind, and covers all of the cloth.
Vec2 PictureUv(Vec2 point) {
    constexpr float Width = 0.7f, Top = 1.6f, Height = 1.4f;  ///< m
    return {0.5f + point.x / Width, (Top - point.y) / Height};
}

int CapeBone(int chain, int link) {
    return BoneCount + chain * Links + link;
}

Binding BindingOf(int row, float across) {
    if (row < FirstFreeRow) return Binding::To(Chest);
    const auto onChain = [&](int chain) {
        const int link = row - FirstFreeRow;
        const Binding above = Binding::To(link == 0 ? Chest : CapeBone(chain, link - 1));
        return link < Links ? Binding::Between(above, Binding::To(CapeBone(chain, link)), 0.5f) : above;
    };
    return Binding::Between(onChain(1), onChain(across < 0 ? 0 : 2), std::abs(across));
}

std::vector<std::vector<Vertex>> Grid(Color tint, Detail detail) {
    constexpr float ValleyShade = 6;    ///< per metre of pleat
    constexpr float CornerCut = 0.35f;  ///< of the way up to the row above
    const bool full = detail == Detail::Full;
    const int columns = full ? 10 : 4;
    std::vector<std::vector<Vertex>> rings;
    for (int row = std::size(Rows) - 1; row >= 0; --row) {
        if (!full && row > FirstFreeRow && row % 2) continue;
        auto& ring = rings.emplace_back();
        for (int column = 0; column <= columns; ++column) {
            const float across = 1 - 2.f * column / columns;
            const float pleat = full ? Rows[row].Pleat * (column % 2 ? -1 : 1) : 0;
            // The hem's two corners are cut off, which keeps them from reading as points.
            const bool corner = row == std::ssize(Rows) - 1 && std::abs(across) == 1;
            const Vec3 point =
                corner ? Lerp(PointOf(Rows[row], across * CornerCut), PointOf(Rows[row - 1], across), CornerCut)
                       : PointOf(Rows[row], across);
            ring.push_back({.Position = point + Forward * pleat,
                            .Tint = Shaded(tint, 1 - ValleyShade * std::max(pleat, 0.f)),
                            .Skin = BindingOf(row, across)});
        }
    }
    return rings;
}

Mesh Sheet(const std::vector<std::vector<Vertex>>& grid, const std::string& material = PlainMaterial) {
    return Loft(grid, material, {.Closed = false}).Changed([](Vertex& corner) {
        corner.Uv = PictureUv(corner.Position);
    });
}

/// The outside, with a border of the lining's colour along its lower edge.
Mesh Bordered(const Cape& cape) {
    constexpr float Share = 0.22f;  ///< of the lowest row
    auto cloth = Grid(White, Detail::Full), border = Grid(cape.Lining, Detail::Full);
    border.resize(2);
    for (size_t i = 0; i < cloth[0].size(); ++i) {
        Vertex& seam = cloth[0][i];
        border[1][i].Position = seam.Position = Lerp(seam.Position, cloth[1][i].Position, Share);
        border[1][i].Skin = seam.Skin = Binding::Between(seam.Skin, cloth[1][i].Skin, Share);
    }
    return Sheet(cloth, cape.Name) + Sheet(border);
}

}  // namespace

void AddCapeBones(Model& model) {
    for (int chain = 0; chain < Chains; ++chain) {
        int parent = Chest;
        for (int link = 0; link < Links; ++link) {
            const Vec3 offset = PointOf(Rows[FirstFreeRow + link], chain - 1) - Vec3(model.WorldMatrix(parent)[3]);
            parent = model.AddNode({fmt::format("cape.{}.{}", ChainNames[chain], link), parent, offset});
        }
    }
}

Mesh CapeCloth(const Cape& cape, Detail detail) {
    constexpr float Thickness = 0.004f;  ///< m
    const bool full = detail == Detail::Full;
    const float crease = full ? 40 : NoCrease;
    const Mesh outside = (full ? Bordered(cape) : Sheet(Grid(White, detail), cape.Name)).Smoothed(crease);
    return outside + Sheet(Grid(cape.Lining, detail)).Smoothed(crease).InsideOut().Moved(Forward * Thickness);
}

Canvas CapePicture(const Cape& cape) {
    Canvas picture(256, 512, cape.Cloth);
    for (const Decal& half : cape.Emblem) {
        for (float side : {-1, 1}) {
            Outline corners;
            for (Vec2 point : half.Shape) corners.push_back(PictureUv(point * Vec2(side, 1)) * picture.Size());
            picture.FillPolygon(corners, half.Tint);
        }
    }
    return picture;
}

}  // namespace Art
