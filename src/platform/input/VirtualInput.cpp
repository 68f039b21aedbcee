/*
 * Merges, for each name, the value of an owner, those of helpers and a press by name into one held
 * state. Each write or press compares that state with the last and notes a change, which
 * BeginFrame publishes for one frame. Controls and channels point at each other, so both ends must
 * be cut together and map entries must stay where they are.
 */
#include "platform/input/VirtualInput.h"

#include <cmath>

#include "platform/system/Application.h"

namespace Platform {

VirtualInput::VirtualInput() {
    Application::Current().FocusChanged.Add(this, &VirtualInput::OnFocusChanged);
}

VirtualInput::~VirtualInput() {
    Application::Current().FocusChanged.RemoveAll(this);
    // Controls can outlive the service, and their destructors would then write to a dead channel.
    // Remove also takes a helper out of the list, which is what ends the inner loop.
    for (Channels* channels : {&axes, &buttons}) {
        for (auto& [name, channel] : *channels) {
            if (channel.Owner) channel.Owner->Remove();
            while (!channel.Helpers.empty()) channel.Helpers.back()->Remove();
        }
    }
}

const VirtualInput::Channel& VirtualInput::Find(const Channels& channels, std::string_view name) {
    // Unknown names share one idle channel, so reading never adds an entry.
    static const Channel unknown;
    const auto found = channels.find(name);
    return found == channels.end() ? unknown : found->second;
}

VirtualInput::Channel& VirtualInput::FindOrAdd(Channels& channels, std::string_view name) {
    const auto found = channels.find(name);
    return found == channels.end() ? channels[std::string(name)] : found->second;
}

float VirtualInput::Axis(std::string_view name) {
    return Find(Current().axes, name).Value();
}

bool VirtualInput::Button(std::string_view name) {
    const Channel& button = Find(Current().buttons, name);
    // Pressed and released between two frames, a button has Held false by the time Down is
    // published; the second test still lets it read as held.
    return button.Held || button.Down;
}

bool VirtualInput::ButtonDown(std::string_view name) {
    return Find(Current().buttons, name).Down;
}

bool VirtualInput::ButtonUp(std::string_view name) {
    return Find(Current().buttons, name).Up;
}

void VirtualInput::Press(std::string_view name) {
    FindOrAdd(Current().buttons, name).PressByName(true);
}

void VirtualInput::Release(std::string_view name) {
    FindOrAdd(Current().buttons, name).PressByName(false);
}

bool VirtualInput::HasAxisOwner(std::string_view name) {
    return Find(Current().axes, name).Owner != nullptr;
}

bool VirtualInput::HasButtonOwner(std::string_view name) {
    return Find(Current().buttons, name).Owner != nullptr;
}

void VirtualInput::BeginFrame() {
    for (auto& [name, button] : buttons) {
        button.Down = std::exchange(button.DownNext, false);
        button.Up = std::exchange(button.UpNext, false);
    }
}

void VirtualInput::OnFocusChanged(bool focused) {
    if (focused) return;
    // This lifts only presses by name. A control that is not at 0 keeps its button held until it
    // writes 0 or is removed.
    for (auto& [name, button] : buttons) button.PressByName(false);
}

float VirtualInput::Channel::Value() const {
    float furthest = Owner ? Owner->value : 0;
    for (const VirtualControl* helper : Helpers) {
        // An owner at 0.3 and a helper at -1 give -1. On a tie the earlier value stays, the
        // owner's first.
        if (std::abs(helper->value) > std::abs(furthest)) furthest = helper->value;
    }
    return furthest;
}

void VirtualInput::Channel::PressByName(bool pressed) {
    PressedByName = pressed;
    NoteChange();
}

void VirtualInput::Channel::NoteChange() {
    // A button held both by name and by a control goes up only when both have let go.
    const bool held = PressedByName || Value() != 0;
    if (std::exchange(Held, held) != held) (held ? DownNext : UpNext) = true;
}

void VirtualControl::Join(VirtualInput::Channels& channels, std::string_view name, ControlRole role) {
    // Comes before the test for an empty name, so registering one still gives up the old name.
    Remove();
    if (name.empty()) return;
    channel = &VirtualInput::FindOrAdd(channels, name);
    if (role == ControlRole::Helper) return channel->Helpers.push_back(this);
    // Must run while the old owner is still linked: it writes 0, which notes an "up" unless
    // something else holds the button.
    if (channel->Owner) channel->Owner->Remove();
    channel->Owner = this;
}

void VirtualControl::Remove() {
    // Written before the link is cut, so that the channel notices the release.
    Write(0);
    if (!channel) return;
    if (channel->Owner == this) channel->Owner = nullptr;
    std::erase(channel->Helpers, this);
    channel = nullptr;
}

void VirtualControl::Write(float newValue) {
    value = newValue;
    if (channel) channel->NoteChange();
}

}  // namespace Platform
