#pragma once

#include "foundation/quality/QualityManager.h"

namespace Platform {
class Slider;
}

// The two components that tie a settings screen to the quality manager.
namespace Game {

/// Beside a button, whose OnClick calls SetQualityLvl.
class QualityButton final : public Component {
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Ref<SceneObject> OnStateObject;  ///< shown while its level is the chosen one
    Ref<SceneObject> OffStateObject;

    static void Describe(Fields<QualityButton>& fields);

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

private:
    void OnCreated() override { QualityManager::UpdateQuality().Add(this, &QualityButton::UpdateButtonState); }
    void OnEnabled() override { UpdateButtonState(); }
    void UpdateButtonState();
};

/// On or above the view distance slider, whose OnChange calls ChangeValue.
class QualitySlider final : public Component {
public:
    bool ApplyNow = false;  ///< needs a QualityManager in the scene

    static void Describe(Fields<QualitySlider>& fields);

    void ChangeValue(float value);

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateSlider(); }
    void UpdateSlider();

    Ref<Slider> slider;
    bool showing = false;  ///< the slider is being set from here, not by the player
};

}  // namespace Game
