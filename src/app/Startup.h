#pragma once

#include <string>

#include "platform/engine/Engine.h"

// What every program that runs the game has in common.
namespace Game {

std::string Version();

/// The game's content, found beside the executable, and its window's title.
Platform::EngineSettings BaseSettings();

/// Makes the game's components and assets known to content.
void RegisterTypes();

/// Registers the types and enters the first scene. False when that is broken, which the log then explains.
bool Start();

}  // namespace Game
