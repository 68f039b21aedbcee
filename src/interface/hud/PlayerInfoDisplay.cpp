/*
 * Keeps a copy of one player value and redraws it on every change reported by `PlayerInfoManager`.
 * The base class subscribes and stores; the derived class chooses the value and draws it.
 */
#include "interface/hud/PlayerInfoDisplay.h"

#include "platform/ui/Label.h"

namespace Game {

void PlayerInfoDisplayBase::OnCreated() {
    const Ref<PlayerInfoManager> values = PlayerInfoManager::Instance();
    values->AddOnValueChangedEvent(GetInfoType(), {this, &PlayerInfoDisplayBase::OnChangeValue});
    // The subscription brings later changes, so the present value is fetched once here.
    OnChangeValue(values->GetInfoValue(GetInfoType()));
}

// Stored before drawing, because `Display` reads it back through `InfoValue`.
void PlayerInfoDisplayBase::OnChangeValue(int newValue) {
    infoValue = newValue;
    Display();
}

void PlayerIntInfoDisplay::Describe(Fields<PlayerIntInfoDisplay>& fields) {
    fields.Add("InfoType", &PlayerIntInfoDisplay::InfoType);
    fields.Add("TextLink", &PlayerIntInfoDisplay::TextLink);
    fields.Add("BeforeText", &PlayerIntInfoDisplay::BeforeText);
}

void PlayerIntInfoDisplay::Display() {
    if (TextLink) TextLink->SetText(BeforeText + std::to_string(InfoValue()));
}

}  // namespace Game
