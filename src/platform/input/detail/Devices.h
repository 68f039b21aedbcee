#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace Platform {

/// Posts the window's keyboard, mouse and touch events as input events.
class Devices {
public:
    void operator()(const SDL_Event& event);

private:
    void PostFinger(const SDL_TouchFingerEvent& event);

    /// The devices' numbers for the fingers that are down, each at the index that is our number for it.
    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> fingers;
};

}  // namespace Platform
