#include "foundation/quality/QualityManager.h"
#include "city/traffic/TrafficManager.h"
#include "city/traffic/density/TrafficSlider.h"

namespace Game {

void QualityManager::ShowTrafficCount() {
    Traffic::TrafficSlider::UpdteValue();
}

// The running manager takes the count as it was asked for; only the store keeps it within its range.
void QualityManager::HandPedestriansToTraffic(int value) {
    if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::IfAny())
        traffic->MaxCountPedestrians = value;
}

void QualityManager::HandVehiclesToTraffic(int value) {
    if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::IfAny())
        traffic->MaxCountVehicles = value;
}

}  // namespace Game
