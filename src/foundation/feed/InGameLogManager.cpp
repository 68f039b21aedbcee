/*
 * Turns game events into coloured lines that wait in one list and are shown from another.
 * Registering a message prepares a pooled label, still inactive, and queues it. Each frame moves
 * at most one label from the queue to the screen, then drops the oldest if the limit is reached. A
 * shown line leaves through its own timer or through that limit, and both ways end in
 * RemoveMessageImmediate, which gives the label back to the pool.
 */
#include "foundation/feed/InGameLogManager.h"

#include "foundation/pool/PoolManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace Game {
namespace {

// Format is an fmt pattern in which {0} stands for the message's text: Money with "250" reads "250
// money".
struct Preset {
    std::string_view Format;
    Color Tint;
};

Preset PresetOf(MessageType type) {
    switch (type) {
        case MessageType::Money: return {"{0} money", {0.8f, 1, 0.8f, 1}};
        case MessageType::HealthPack: return {"+{0}HP", {1, 0.8f, 0.8f, 1}};
        case MessageType::Item: return {"{0}", {0.7f, 0.4f, 0.7f, 1}};
        case MessageType::Bullets: return {"{0} ammo", {0.8f, 0.8f, 0.8f, 1}};
        case MessageType::QuestItem: return {"{0}", {0.8f, 0.8f, 1, 1}};
        case MessageType::QuestStart: return {"'{0}' starting.", {1, 1, 0.8f, 1}};
        case MessageType::QuestFinished: return {"'{0}' complete!", {1, 1, 0.8f, 1}};
        case MessageType::QuestFailed: return {"'{0}' failed!", {1, 0, 0, 1}};
        case MessageType::SitInCar: return {"{0}", {1, 0.8f, 0.1f, 1}};
        case MessageType::AddQuestTime: return {"+{0} seconds", {1, 0.5f, 0.5f, 1}};
        case MessageType::RadioName: return {"{0}", {0, 0.5f, 1, 1}};
        case MessageType::Enegry: return {"+{0} enegry", {1, 0.5f, 1, 1}};
        case MessageType::Experience: return {"+{0} EXP", {0, 0.8f, 0, 1}};
        case MessageType::Gems: return {"+{0} Gems", White};
        // A whole sentence of its own: how many of a kind are found.
        case MessageType::Collect: return {"{0}", {1, 0.9f, 0.55f, 1}};
    }
    // Reached only by a value outside the enum, since each member has its case above.
    throw Error("there is no message type {}", static_cast<int>(type));
}

}  // namespace

void InGameLogManager::Describe(Fields<InGameLogManager>& fields) {
    fields.Add("TextSample", &InGameLogManager::TextSample);
    fields.Add("InGameLogPanel", &InGameLogManager::InGameLogPanel);
    fields.Add("StartTextPosition", &InGameLogManager::StartTextPosition);
    fields.Add("MaxMessageCount", &InGameLogManager::MaxMessageCount, AtLeast(1));
    fields.Add("StartedShowTime", &InGameLogManager::StartedShowTime);
    fields.Add("MessageLifeTime", &InGameLogManager::MessageLifeTime, AtLeast(0));
    fields.Watch("waiting", [](InGameLogManager& self) { return static_cast<int>(self.messageStack.size()); });
    fields.Watch("shown", [](InGameLogManager& self) { return static_cast<int>(self.showedMessage.size()); });
    // "set InGameLogManager.Money 250" posts a line from a script.
    for (const EnumMember& member : EnumMembers<MessageType>()) {
        // Captured by value below, because the setter outlives this loop.
        const auto type = static_cast<MessageType>(member.Value);
        fields.Watch(
            member.Name, [](InGameLogManager&) { return std::string(); },
            [type](InGameLogManager& self, const std::string& text) { self.RegisterNewMessage(type, text); });
    }
}

void InGameLogManager::RegisterNewMessage(MessageType type, std::string_view text) {
    // Looked up first, so an unknown type raises its error before a label is taken from the pool.
    const Preset preset = PresetOf(type);
    const Ref<Label> message = PoolManager::Instance()->GetFromPool(TextSample);
    SceneObject& object = message->Object();
    object.SetActive(false);
    object.SetParent(InGameLogPanel, Keep::LocalPose);
    object.SetLocalScale(One);
    // The pattern is chosen at run time, hence fmt::runtime. The text is only an argument, so
    // braces in it are printed as they are.
    message->SetText(fmt::format(fmt::runtime(preset.Format), text));
    message->Color = preset.Tint;
    messageStack.push_back(message);
}

void InGameLogManager::OnFrame() {
    if (!messageStack.empty() && LogFree()) ShowNext();
    // Checked after ShowNext, so with a limit of 4 the fourth line removes the first in the same
    // frame and three remain.
    if (!showedMessage.empty() && std::ssize(showedMessage) >= MaxMessageCount) {
        RemoveMessageImmediate(showedMessage.front().Message);
    }
}

// Needs a waiting message. The position is set on each showing, because a reused label may still
// stand where its last showing left it.
void InGameLogManager::ShowNext() {
    const Ref<Label> message = messageStack.front();
    messageStack.erase(messageStack.begin());
    UiRect::Of(*message).SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    message->Object().SetActive(true);
    showedMessage.push_back({message, Run(RemoveLater(message))});
    lastMessageShowedTime = Time::Now();
}

// Taken by value so that the coroutine keeps its own copy during the wait; a reference to
// ShowNext's local would dangle.
Routine InGameLogManager::RemoveLater(Ref<Label> message) {
    co_await Seconds(MessageLifeTime);
    RemoveMessageImmediate(message);
}

// Taken by value because OnFrame passes the very list element that is erased here. A label that
// isn't shown, whether still waiting or already removed, is ignored, so none goes back to the pool
// twice.
void InGameLogManager::RemoveMessageImmediate(Ref<Label> message) {
    const auto shown = std::ranges::find(showedMessage, message, &Shown::Message);
    if (shown == showedMessage.end()) return;
    // A timer left running could fire after the pool has handed the same label out again, and
    // would cut the new line short.
    Stop(shown->Removal);
    showedMessage.erase(shown);
    PoolManager::Instance()->ReturnToPool(message);
}

}  // namespace Game
