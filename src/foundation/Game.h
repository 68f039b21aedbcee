#pragma once

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/PerEngine.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// Every header of the game starts from this one. docs/game.md has the conventions.
namespace Game {

namespace Character {}
namespace GlobalComponent {}
namespace Managers {}
namespace Weapons {}

// What all of the game uses needs no prefix.
using namespace Platform;
using namespace Character;
using namespace GlobalComponent;
using namespace Managers;
using namespace Weapons;

}  // namespace Game
