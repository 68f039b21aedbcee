/*
 * Writes one slider value to both population counts of the quality settings, and shows the stored
 * pedestrian count.
 */
#include "city/traffic/density/TrafficSlider.h"

#include "foundation/quality/QualityManager.h"
#include "platform/ui/Slider.h"

namespace Game::Traffic {

void TrafficSlider::Describe(Fields<TrafficSlider>& fields) {
    fields.Method("ChangeDensity", &TrafficSlider::ChangeDensity);
}

void TrafficSlider::OnCreated() {
    DensitySlider = GetInChildren<Slider>();
    if (DensitySlider)
        DensitySlider->SetRange(QualityManager::MinCountPedestrians, QualityManager::MaxCountPedestrians);
}

void TrafficSlider::UpdteValue() {
    if (!DensitySlider) return;
    // Raised round SetValue so that a change notice arriving during the call is ignored by
    // ChangeDensity, and showing the pedestrian count does not overwrite the vehicle count.
    showing = true;
    DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
    showing = false;
}

void TrafficSlider::ChangeDensity(float density) {
    if (showing) return;
    QualityManager::SetCountPedestrians(TruncateToInt(density));
    QualityManager::SetCountVehicles(TruncateToInt(density));
}

}  // namespace Game::Traffic
