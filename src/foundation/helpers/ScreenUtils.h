#pragma once

#include "foundation/Game.h"
#include "platform/system/Screen.h"

namespace Game::ScreenUtils {

// The screen for which the interface is laid out, in pixels.
inline constexpr int EthalonWidth = 1920;
inline constexpr int EthalonHeight = 1080;

/// The size of this screen beside that one.
inline float ScaleRatio() {
    return (Screen::Size().x + Screen::Size().y) / (EthalonWidth + EthalonHeight);
}

/// Pixels for each 160th of an inch; 1 when the density is not known.
inline float DpxRatio() {
    constexpr float PlainDensity = 160;
    return Screen::Density() == 0 ? 1 : Screen::Density() / PlainDensity;
}

}  // namespace Game::ScreenUtils
