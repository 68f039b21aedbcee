#pragma once

#include "items/progress/PlayerInfoManager.h"

namespace Platform {
class Label;
}

namespace Game {

/// Shows one of the player's values, and follows every change of it.
class PlayerInfoDisplayBase : public Component {
protected:
    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;
    int InfoValue() const { return infoValue; }

    void OnCreated() override;

private:
    void OnChangeValue(int newValue);

    int infoValue = 0;
};

/// As a number.
class PlayerIntInfoDisplay final : public PlayerInfoDisplayBase {
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    Ref<Label> TextLink;  ///< optional
    std::string BeforeText;

    static void Describe(Fields<PlayerIntInfoDisplay>& fields);

private:
    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

}  // namespace Game
