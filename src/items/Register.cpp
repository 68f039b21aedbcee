#include "items/Register.h"

#include "items/progress/PlayerInfoManager.h"
#include "platform/content/Types.h"

namespace Game {

void RegisterItemsTypes() {
    Types::Register<PlayerInfoManager>();
}

}  // namespace Game
