#pragma once

namespace Game {

void RegisterItemsTypes();

}  // namespace Game
