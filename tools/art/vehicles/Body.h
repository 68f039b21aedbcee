#pragma once

#include "art/kit/Palette.h"
#include "art/kit/Primitives.h"

// The shell of a car: cross-sections from the tail to the nose, joined into a skin.
namespace Art::Vehicles {

using namespace Palette;

/// Takes the colour of the car's list; its corners are white where the paint shows as it is.
inline constexpr const char* PaintMaterial = "CarPaint";
inline constexpr const char* GlassMaterial = "CarGlass";
/// Opaque, for windows seen from too far to see through: blending costs every pixel it covers.
inline constexpr const char* WindowMaterial = "CarWindow";
/// Lit from within: head and tail lamps, beacons, a taxi's sign.
inline constexpr const char* LampMaterial = "CarLamp";
inline constexpr const char* ChromeMaterial = "CarChrome";

/// m from the waistline down to the crease below it.
inline constexpr float ShoulderDrop = 0.1f;

/// What fills a stretch of the greenhouse. `Quarter` is fixed glass ahead of a front door, framed by the pillar that
/// runs up beside the windscreen.
enum class Pane { Paint, Glass, Open, Quarter };

/// One cross-section. Heights are from the ground, lengths from the middle of the wheelbase, forward positive.
struct Station {
    float Z;
    float Belt;  ///< m: the waistline, or the top of the bonnet or boot lid
    float Roof;  ///< m: the same as Belt where there is no greenhouse
    float HalfWidth;
    float RoofHalfWidth;
    Pane Side = Pane::Paint;  ///< from here to the next station forward
    Pane Top = Pane::Paint;
};

/// A panel of fixed colour over the paint, such as the doors of a patrol car.
struct Livery {
    float FromZ, ToZ, FromY, ToY;
    Color Tint;
};

struct Shell {
    std::vector<Station> Stations;  ///< from the tail forward
    float Sill;                     ///< m: the underside between the wheels
    float WheelRadius;
    float ArchRadius;
    float Wheelbase;
    float DoorFront, DoorRear;  ///< m along z: the front doors' edges; they hang from the front one
    float Crown = 0.04f;        ///< m that the roof rises in its middle
    float WindowHeader = 0;     ///< m of paint between the side windows and a high roof
    std::vector<Livery> Panels;

    float FrontAxle() const { return Wheelbase / 2; }
    float RearAxle() const { return -Wheelbase / 2; }
    float Nose() const { return Stations.back().Z; }
    float Tail() const { return Stations.front().Z; }
    /// Where the stations are, between them, as a station.
    Station At(float z) const;
};

enum class Detail { Near, Middle, Far };

/// The skin cut up as the model needs it. The doors are in car space; their hinges are `Hinge`.
struct BodyMeshes {
    Mesh Paint;  ///< all but the glass and the front doors
    Mesh Glass;
    Mesh LeftDoor, RightDoor;
};

/// At Near the front doors are cut out of the body; further off they are part of it, and Far has no underside.
BodyMeshes BuildBody(const Shell& shell, Detail detail);

/// The point of a door, at its front edge and halfway up, about which it turns. Right is +x.
Vec3 Hinge(const Shell& shell, float side);

/// Struck at the front left, with `harm` from 0 to 1: the nose folded back there, the bonnet buckled, the tail pushed
/// in at its right, dented toward the ends, the front blackened by smoke from the middle grade on and sooty all over
/// near 1. Shaped by place alone, so that parts which meet keep meeting.
Mesh Damaged(const Mesh& mesh, float harm, const Shell& shell);

/// Black and rust, sagging in the middle of the roof.
Mesh Burnt(const Mesh& mesh, const Shell& shell);

/// Turns a face so that it looks along `outward`.
void AddFacing(Mesh& mesh, std::vector<Vertex> corners, Vec3 outward, const std::string& material);

}  // namespace Art::Vehicles
