#pragma once

#include "foundation/profile/BaseProfile.h"

// Two actions for buttons that empty the preference store. The game starts afresh at its next launch.
namespace Game {

class ClearAllData final : public Component {
public:
    static void Describe(Fields<ClearAllData>& fields) { fields.Method("ClearAll", &ClearAllData::ClearAll); }

    void ClearAll() { BaseProfile::ClearProfile(); }
};

class ClearPrefsButton final : public Component {
public:
    static void Describe(Fields<ClearPrefsButton>& fields) { fields.Method("Click", &ClearPrefsButton::Click); }

    void Click() { BaseProfile::ClearProfile(); }
};

}  // namespace Game
