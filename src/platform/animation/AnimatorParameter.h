#pragma once

#include "platform/core/Hash.h"

namespace Platform {

/// Names a parameter of an animator by the hash of its name. Pass a text where one is wanted, or keep a constant:
/// `constexpr AnimatorParameter OnGround = "OnGround";`
struct AnimatorParameter {
    constexpr AnimatorParameter() = default;
    constexpr AnimatorParameter(std::string_view name) : Hash(HashText(name)) {}
    constexpr AnimatorParameter(const char* name) : Hash(HashText(name)) {}
    AnimatorParameter(const std::string& name) : Hash(HashText(name)) {}

    bool operator==(const AnimatorParameter&) const = default;

    std::uint64_t Hash = 0;
};

}  // namespace Platform
