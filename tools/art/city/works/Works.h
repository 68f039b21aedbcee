#pragma once

#include <map>

#include "art/city/plan/Island.h"
#include "art/city/props/Props.h"
#include "art/city/works/Shapes.h"

namespace Art::City {

/// What part a mesh plays, which decides from how far it is drawn and whether it casts a shadow.
enum class Level {
    Ground,   ///< always; casts none
    Shell,    ///< always: what makes the skyline
    Trim,     ///< to the middle distance: cornices, roof clutter, fences
    Marking,  ///< to the middle distance; casts none: what lies on the ground
    Detail,   ///< near by: awnings, signs, furniture, leafy trees
    Decal,    ///< near by; casts none: what lies flat on something else, or is too fine for it
    Distant,  ///< beyond the details: their cheap stand-ins
};

struct BoxSolid {
    Vec3 Center, Size;
    float Heading = 0;
    bool Topples = false;  ///< walkers go round it, but the collider is the prop's own
};

struct Placement {
    Prop Kind;
    Vec3 Position;
    float Heading = 0;
    float Scale = 1;
};

/// A named place that the game refers to.
struct Site {
    std::string Name;
    Vec3 Position;
    float Heading = 0;
};

/// What one of the two phases of a junction's traffic lights switches, in the junction's frame.
struct SignalPhase {
    std::array<Mesh, 3> Lamps;    ///< lit: red, yellow and green, for every approach of the phase
    std::vector<BoxSolid> Stops;  ///< across the lanes that arrive, at their stop lines
};

/// The traffic lights of a junction. Its phases alternate: while one lets its streets go, the other holds its own.
struct Signals {
    std::string Name;
    Vec3 Position;
    std::array<SignalPhase, 2> Phases;
};

/// The city under construction: all that is drawn, all that is solid, and what stands about.
class Works {
public:
    struct Piece {
        Mesh Shape;
        Level Part;
    };

    std::vector<Piece> Pieces;
    /// Near by, each is an object of its own, which the camera fades while it stands in the way: awnings, signs.
    std::vector<Mesh> SeeThroughs;
    Mesh Terrain;     ///< solid: the ground
    Mesh Structures;  ///< solid: whatever is no box
    std::vector<BoxSolid> Boxes;
    /// The carriageways from kerb to kerb, which the navigation mesh names for those who drive.
    std::vector<BoxSolid> Roads;
    std::vector<Placement> Props;
    std::vector<Site> Sites;
    std::vector<Signals> Junctions;  ///< those with traffic lights
    /// The square that the city fills, out to its boundary.
    Vec2 Middle{0};
    float Reach = WorldReach;
    int ShopCount = 0;  ///< so far; the kinds of shop take turns

    /// The mesh appears and disappears as a whole.
    void Draw(Mesh mesh, Level level) { Pieces.push_back({std::move(mesh), level}); }

    /// Draws ground and makes it solid.
    void Lay(const Mesh& ground);
    /// Draws a mesh and makes it solid.
    void Build(const Mesh& mesh, Level level);
    /// Makes the space over an outline solid.
    void Fill(const Polygon& outline, float bottom, float top);
    /// Draws a prism and makes it solid.
    void Raise(const Polygon& outline, float bottom, float top, Color color, Level level);

    /// Darkens the level ground round something that stands on it.
    void Darken(const Polygon& outline, float height = GroundLevel, float reach = 1.6f);

    /// Takes in another city moved by `offset`, all but its sites; its junctions' names begin with `prefix`.
    void Add(Works other, Vec2 offset, std::string_view prefix);

    void Place(Prop kind, Vec3 position, float heading = 0, float scale = 1);
    void Place(Prop kind, Vec2 point, float heading = 0, float scale = 1) {
        Place(kind, At(point, GroundLevel), heading, scale);
    }

    /// Also keeps the ground round it clear.
    void Mark(std::string name, Vec3 position, float heading);

    /// No street furniture and no scattered trees will stand here.
    void KeepClear(Polygon area) { cleared.push_back(std::move(area)); }
    bool IsClear(Vec2 point, float radius = 0) const;

private:
    std::vector<Polygon> cleared;
};

}  // namespace Art::City
