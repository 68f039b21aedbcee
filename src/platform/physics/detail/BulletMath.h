#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

// The library's formulas hold in a left-handed space as they stand, so nothing is mirrored.
namespace Platform::Dynamics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace Platform::Dynamics
