#pragma once

#include "platform/core/Math.h"

/// Curves from a to b, for numbers and vectors. None of them clamps t.
namespace Game::Character::Interpolation {

template <class T>
T Lerp(T a, T b, float t) {
    return a * (1 - t) + b * t;
}

/// Starts and arrives at rest.
template <class T>
T LerpS(T a, T b, float t) {
    return Interpolation::Lerp(a, b, t * t * (3 - 2 * t));
}

/// Starts at full speed and arrives at rest.
template <class T>
T LerpS2(T a, T b, float t) {
    return Interpolation::Lerp(a, b, t + t * t - t * t * t);
}

/// The mirror of LerpS2: b at 0 and a at 1.
template <class T>
T LerpS3(T a, T b, float t) {
    return LerpS2(b, a, t);
}

inline float LerpExpN(float a, float b, float t, float n) {
    return Lerp(a, b, std::pow(t, n));
}

}  // namespace Game::Character::Interpolation
