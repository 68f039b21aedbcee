#include "interface/hud/HideMe.h"

#include "player/interactions/PlayerInteractionsManager.h"
#include "vehicles/motorcycle/DrivableMotorcycle.h"

namespace Game {

void HideMe::Describe(Fields<HideMe>& fields) {
    fields.Add("Models", &HideMe::Models);
    fields.Watch("isHiden", &HideMe::isHiden);
}

bool HideMe::ShouldHide() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->inVehicle &&
           !interactions->LastDrivableVehicle.As<Vehicle::DrivableMotorcycle>();
}

// The models are switched only when that changes, so that whatever else shows or hides one keeps its say meanwhile.
void HideMe::OnFrame() {
    const bool hide = ShouldHide();
    if (hide == isHiden) return;
    for (const Ref<SceneObject>& model : Models) {
        if (model) model->SetActive(!hide);
    }
    isHiden = hide;
}

}  // namespace Game
