#pragma once

#include "foundation/Single.h"

namespace Platform {
class Label;
class UiRect;
}  // namespace Platform

namespace Game {

enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
};

/// The feed of short coloured lines on the HUD. They appear one at a time, all in one place: it is the line's own
/// template that moves it out of the way of the next.
class InGameLogManager final : public Component, public Single<InGameLogManager> {
public:
    Ref<Label> TextSample;  ///< a template
    Ref<SceneObject> InGameLogPanel;
    Ref<UiRect> StartTextPosition;
    int MaxMessageCount = 4;    ///< the line that makes this many pushes the oldest out
    float StartedShowTime = 0;  ///< s of game time, at least, between two lines
    float MessageLifeTime = 0;  ///< s of game time

    static void Describe(Fields<InGameLogManager>& fields);

    /// The type gives the colour, and the words around the text.
    void RegisterNewMessage(MessageType type, std::string_view text);
    /// Whether a line may appear now.
    bool LogFree() const { return Time::Now() > lastMessageShowedTime + StartedShowTime; }
    void RemoveMessageImmediate(Ref<Label> message);

private:
    struct Shown {
        Ref<Label> Message;
        RoutineId Removal;
    };

    void OnCreated() override { ReplaceInstance(); }
    void OnFrame() override;
    void ShowNext();
    Routine RemoveLater(Ref<Label> message);

    float lastMessageShowedTime = 0;
    // Both oldest first.
    std::vector<Ref<Label>> messageStack;
    std::vector<Shown> showedMessage;
};

}  // namespace Game
