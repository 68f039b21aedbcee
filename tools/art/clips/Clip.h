#pragma once

#include <functional>

#include "art/clips/Posture.h"

namespace Art {

struct Clip {
    /// A method that the animator calls by name as the clip passes that time.
    struct Event {
        float Time;
        std::string Call;
    };

    std::string Name;
    float Duration = 0;  ///< s
    bool Loop = false;
    std::function<Posture(float seconds)> At;
    std::vector<Event> Events;

    /// The same movement with left and right exchanged.
    Clip Mirrored(std::string name) const;

    /// Keys for the nodes of a Skeleton's model.
    Model::Animation Baked() const;
};

/// How the body gets to a key from the one before.
enum class Ease {
    Flow,    ///< without stopping at either
    Smooth,  ///< from rest to rest
    In,      ///< slowly, then fast: a blow
    Out,     ///< fast, then slowly: a recoil
    Linear,
};

struct Key {
    float Time;  ///< s; the first is 0
    Posture Body;
    Ease Arrival = Ease::Flow;
};

/// A clip written as key poses.
struct KeyPoses {
    std::string Name;
    bool Loop = false;  ///< then the last key is the first again, give or take full turns
    Vec3 Velocity;      ///< m/s, on top of the keys' own travel
    float Lag = 0.04f;  ///< s by which elbows, wrists and the head trail behind the body
    std::vector<Key> Keys;
    std::vector<Clip::Event> Events;

    operator Clip() const;
};

}  // namespace Art
