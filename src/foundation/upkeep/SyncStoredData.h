#pragma once

#include "foundation/Game.h"

namespace Platform {
class Label;
}

namespace Game {

/// Brings a save of an older version into this one, once: progress is reset, and money and experience are exchanged.
class SyncStoredData final : public Component {
public:
    static constexpr std::string_view VersionKeyHesh = "VersionKey";  ///< in the store itself, without the prefix

    bool Work = false;
    std::string VersionKey;  ///< the mark of a save that needs no exchange
    float MoneyExchangeRate = 0;
    float ExpExchangeRate = 0;
    Ref<Label> Debug;        ///< optional; shows the outcome
    Ref<SceneObject> Panel;  ///< optional; hidden after a while

    static void Describe(Fields<SyncStoredData>& fields);

private:
    struct OldProgress {
        int Money;  ///< with a refund for the weapons
        int Experience;
        int UpgradePoints;
    };

    void OnStart() override;

    bool UserHaventActualVersionKey() const;
    static OldProgress ReadOldProgress();
    void ConvertStats(const OldProgress& old);
    void ShowMessage(std::string_view text);
    void DisablePanel();
};

}  // namespace Game
