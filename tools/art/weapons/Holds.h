#pragma once

#include "art/clips/Posture.h"

/// Where the left fist is on a gun, against its grip. The models and the clips that hold them agree through these.
namespace Art::Support {

inline const Handhold Pistol{1, {-.038f, -.018f, .008f}, {0, 18, 0}};
inline const Handhold Rifle{1, {0, .012f, .27f}, {-15, 40, 65}};
inline const Handhold Heavy{1, {0, .165f, .27f}, {25, 50, -70}};
inline const Handhold Launcher{1, {0, 0, .2f}, {-10, 35, 0}};

}  // namespace Art::Support
