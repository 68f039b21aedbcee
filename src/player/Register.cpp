#include "player/Register.h"

#include "platform/content/Types.h"
#include "player/entity/HitEntity.h"

namespace Game {

void RegisterPlayerTypes() {
    Types::Register<HitEntity>();
}

}  // namespace Game
