/*
 * Shows the stored quality on a settings screen and passes the player's choices to QualityManager.
 * Both components refresh when enabled and on UpdateQuality, so choosing a level with a button
 * also moves the slider.
 */
#include "foundation/quality/QualityControls.h"

#include "platform/ui/Slider.h"

namespace Game {

void QualityButton::Describe(Fields<QualityButton>& fields) {
    fields.Add("ApplyNow", &QualityButton::ApplyNow);
    fields.Add("QualityLvl", &QualityButton::QualityLvl);
    fields.Add("OnStateObject", &QualityButton::OnStateObject);
    fields.Add("OffStateObject", &QualityButton::OffStateObject);
    fields.Method("SetQualityLvl", &QualityButton::SetQualityLvl);
}

void QualityButton::UpdateButtonState() {
    // This compares with the stored level, so the button shows as chosen even when ApplyNow is off
    // and the picture has yet to follow.
    const bool chosen = QualityManager::QualityLvl() == QualityLvl;
    OnStateObject->SetActive(chosen);
    OffStateObject->SetActive(!chosen);
}

void QualitySlider::Describe(Fields<QualitySlider>& fields) {
    fields.Add("ApplyNow", &QualitySlider::ApplyNow);
    fields.Method("ChangeValue", &QualitySlider::ChangeValue);
}

void QualitySlider::OnCreated() {
    slider = GetInChildren<Slider>();
    QualityManager::UpdateQuality().Add(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::UpdateSlider() {
    if (!slider) return;
    // The slider makes its calls for these writes too. Low sees less far than the slider goes, and must stay so.
    showing = true;
    slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
    showing = false;
}

void QualitySlider::ChangeValue(float value) {
    // With Low's 100 m stored and a slider that starts at 150, letting the call through could
    // overwrite the 100.
    if (showing) return;
    if (ApplyNow) {
        QualityManager::Instance()->ChangeCameraCliping(value);
    } else {
        QualityManager::SetFarClipPlane(TruncateToInt(value));
    }
}

}  // namespace Game
