#pragma once

#include "foundation/Game.h"

namespace Platform {
class Slider;
}

namespace Game::Traffic {

/// The settings screen's traffic density: one number for the people and the cars.
class TrafficSlider final : public Component {
public:
    /// That of the last one made.
    static inline Ref<Slider> DensitySlider;

    static void Describe(Fields<TrafficSlider>& fields);

    /// Shows the stored number of people.
    static void UpdteValue();
    void ChangeDensity(float density);

private:
    void OnCreated() override;
    void OnStart() override { UpdteValue(); }

    static inline bool showing = false;  ///< the slider is being set from here, not by the player
};

}  // namespace Game::Traffic
