#pragma once

#include "foundation/Game.h"

namespace Game {

/// Activates the first `count` of a row of stars, and leaves the rest as they are.
inline void ShowStars(std::span<const Ref<SceneObject>> stars, int count) {
    for (const Ref<SceneObject>& star : stars.first(Clamp(count, 0, static_cast<int>(stars.size())))) {
        star->SetActive(true);
    }
}

/// The stars on the panel of a level that is won.
class WinnerStarsController final : public Component {
public:
    std::vector<Ref<SceneObject>> Stars;

    static void Describe(Fields<WinnerStarsController>& fields) { fields.Add("Stars", &WinnerStarsController::Stars); }

    void SetStarts(int starsCount) { ShowStars(Stars, starsCount); }

private:
    void OnCreated() override {
        for (const Ref<SceneObject>& star : Stars) star->SetActive(false);
    }
};

}  // namespace Game
