#pragma once

#include "art/city/pictures/Facades.h"
#include "art/city/pictures/Materials.h"
#include "art/city/pictures/Signs.h"
#include "art/city/works/Works.h"
#include "platform/core/Random.h"

// The parts that buildings are put together from.
namespace Art::City {

/// The height of the top of so many storeys over a ground floor.
constexpr float AboveStoreys(int storeys) {
    return GroundLevel + FrontHeight + storeys * StoreyHeight;
}
inline constexpr float FirstFloor = AboveStoreys(0);

inline int BaysOf(const Edge& edge) {
    return RoundToInt(edge.Length() / BayWidth);
}

/// Whole bays and storeys of a façade, stretched to fit. The top edge may differ from the bottom one.
Mesh Wall(const Edge& foot, float bottom, const Edge& head, float top, const Facade& facade);
inline Mesh Wall(const Edge& edge, float bottom, float top, const Facade& facade) {
    return Wall(edge, bottom, edge, top, facade);
}
Mesh Walls(const Polygon& foot, float bottom, const Polygon& head, float top, const Facade& facade);

/// A ground floor along an edge, starting at the row's front `first`. Shops get their signs and awnings.
void AddFronts(Works& works, const Edge& edge, const FrontRow& row, int first);

/// The shops whose turn it is, so that none stands next to its twin.
void AddShops(Works& works, const Edge& edge);

/// Flat pillars at both ends of a wall, and between every few of its bays.
Mesh Pilasters(const Edge& wall, float bottom, float top, int baysApart, Color color);

/// A solid ground floor all round.
void AddGroundFloor(Works& works, const Polygon& outline, const FrontRow& row, RandomStream& random);

/// Solid storeys under a flat roof.
void AddStoreys(Works& works, const Polygon& outline, float bottom, float top, const Facade& facade, Color deck);

/// A ledge that runs round a building. It is too slight to stand on, or to stop a climber.
Mesh Ledge(const Polygon& outline, float height, Color color, float reach = 0.22f);

/// A deck within a cornice and a low parapet.
void AddFlatRoof(Works& works, const Polygon& outline, float height, Color rim, Color deck);

struct Pitch {
    float Rise;  ///< m
    bool Hipped;
    Color Tiles, Gable;
};

/// Over a four-cornered outline, with the ridge along its length.
void AddPitchedRoof(Works& works, const Polygon& outline, float eaves, const Pitch& pitch);

/// One steep storey with dormers toward `front`, and a deck on top.
void AddMansardRoof(Works& works, const Polygon& outline, const Edge& front, float eaves, Color slates);

/// Stair heads, tanks, coolers and the like, spread over a deck.
void AddRoofClutter(Works& works, const Polygon& deck, float height, Color wall, RandomStream& random);

/// A picture from the signs on a board that stands `depth` metres proud of its edge.
Mesh Signboard(const Edge& edge, float bottom, float top, Rect picture, float depth = 0.15f, Color rim = Charcoal);

/// A nameplate of the given width, in the middle of an edge. It reads from both sides.
Mesh Signboard(const Edge& edge, float bottom, float width, Nameplate name);

/// A poster on legs that looks to the right of its edge.
void AddBillboard(Works& works, const Edge& edge, float foot, float legs, int poster);

/// A see-through fence of one of the materials with gaps. Its pattern is as long as it is high.
Mesh Lattice(const Edge& edge, float bottom, float height, const Paint& paint, float repeats = 1);

/// A lattice that is solid.
void AddFence(Works& works, const Edge& edge, float bottom, float height, const Paint& paint, float repeats = 1);

/// Steps that come down from an edge at height `top`, to its right. They are walked on as a ramp.
void AddSteps(Works& works, const Edge& edge, float bottom, float top, Color color);

}  // namespace Art::City
