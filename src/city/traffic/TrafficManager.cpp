#include "city/traffic/TrafficManager.h"

#include "npc/root/BaseNPC.h"

namespace Game::Traffic {

void TrafficManager::Describe(Fields<TrafficManager>& fields) {
    fields.Add("MaxCountSmartControllers", &TrafficManager::MaxCountSmartControllers, AtLeast(0));
    fields.Add("SmartSwitchingPerFrame", &TrafficManager::SmartSwitchingPerFrame, AtLeast(0));
    fields.Add("DebugShowMessages", &TrafficManager::DebugShowMessages);
    fields.Watch("smartSlotQueue", &TrafficManager::smartSlotQueue);
    fields.Watch("currentSmartControllersCount", &TrafficManager::currentSmartControllersCount);
}

}  // namespace Game::Traffic
