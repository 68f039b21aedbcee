#pragma once

#include "platform/render/effects/Interval.h"
#include "platform/render/effects/Ribbon.h"

namespace Platform {

/// Particles that start together. Written as [time, count].
struct ParticleBurst {
    float Time = 0;  ///< s into each round
    Interval Count;
};

template <>
struct Codec<ParticleBurst> {
    static void Read(ParticleBurst& value, const Data& data, const ReadContext& context);
    static Data Write(const ParticleBurst& value);
};

/// A band behind each particle. Its width is a multiple of the particle's size, and it takes the particle's colour.
struct ParticleTrail : Ribbon {
    float LifeShare = 0.3f;  ///< how long each part of it lasts, as a share of the particle's life

    ParticleTrail() { Width = 1; }
    static void Describe(Fields<ParticleTrail>& fields);
};

/// All that content says about a particle system. Particles start along its object's z axis, and grow with its scale.
struct ParticleSettings {
    enum class Form {
        Cone,        ///< from a disc of `Radius`, up to `Angle` away from z
        Sphere,      ///< outwards in every direction
        Hemisphere,  ///< the same, but never backwards
        Circle,      ///< outwards in the xy plane, raised towards z by `Angle`
        Box,         ///< from anywhere in `BoxSize`, up to `Angle` away from z
    };
    enum class Turned {
        Camera,
        Velocity,  ///< with the picture's right edge ahead
        Ground,    ///< lying level
        Emitter,   ///< in its object's xy plane
    };

    // When
    bool PlayOnEnable = true;
    bool Loop = true;
    float Duration = 1;      ///< s of one round
    float Delay = 0;         ///< s before the first
    float Rate = 0;          ///< per second
    float RatePerMetre = 0;  ///< that its object moves
    std::vector<ParticleBurst> Bursts;
    int MostParticles = 300;

    // Where
    Form Shape = Form::Cone;
    Interval Radius;  ///< m; one number fills the shape, and [1, 1.1] leaves it hollow
    float Angle = 0;  ///< degrees
    Vec3 BoxSize = One;
    bool InWorldSpace = true;  ///< otherwise particles move with the object

    // How each starts
    Interval Life = 1;     ///< s
    Interval Speed = 0;    ///< m/s
    Interval Size = 0.5f;  ///< m
    Interval Roll = 0;     ///< degrees
    Interval Spin = 0;     ///< degrees per second
    Gradient Tint;         ///< each takes one colour from it, by chance
    float Inherit = 0;     ///< the share of its object's velocity that it takes along

    // How it goes on
    float Gravity = 0;     ///< m/s², downwards in the world
    float Drag = 0;        ///< per second
    float Turbulence = 0;  ///< m/s² of wandering
    Curve SizeOverLife = Curve::Constant(1);
    Gradient ColorOverLife;

    // What it looks like
    Asset<Texture> Picture;  ///< none for plain squares
    int FramesAcross = 1;    ///< of a picture that is a square sheet, from which each takes one frame
    float Glow = 0;          ///< 0 covers what is behind, 1 adds to it
    Turned Facing = Turned::Camera;
    float Stretch = 0;  ///< s of travel by which one that faces its velocity is longer
    int Order = 0;      ///< a higher one draws over the other systems of its effect
    std::optional<ParticleTrail> Trail;
};

}  // namespace Platform
