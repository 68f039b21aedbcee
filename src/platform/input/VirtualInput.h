#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Hash.h"
#include "platform/core/Sole.h"
#include "platform/scene/Service.h"

namespace Platform {

class VirtualControl;

/// Axes and buttons by name, which widgets and key bindings write and the game reads. An unknown name reads 0.
///
/// "Down" and "up" last exactly one frame, the same for every reader: this one for a change made by input and pointer
/// events, and the next for one made later. A button reads as held in the frame of its "down", however short the press.
class VirtualInput final : public Sole<VirtualInput>, public Service {
public:
    VirtualInput();
    ~VirtualInput() override;

    /// Of its owner's and its helpers' values, the one furthest from 0.
    static float Axis(std::string_view name);

    static bool Button(std::string_view name);
    static bool ButtonDown(std::string_view name);
    static bool ButtonUp(std::string_view name);

    /// Holds a button by name, whoever owns it, until Release or the loss of focus.
    static void Press(std::string_view name);
    static void Release(std::string_view name);

    /// Whether a widget owns an axis, or a button, of that name just now.
    static bool HasAxisOwner(std::string_view name);
    static bool HasButtonOwner(std::string_view name);

    /// Must follow the services that turn input into presses.
    void BeginFrame() override;

private:
    friend class VirtualControl;
    friend class VirtualAxis;
    friend class VirtualButton;

    struct Channel {
        VirtualControl* Owner = nullptr;
        std::vector<VirtualControl*> Helpers;
        bool PressedByName = false;
        bool Held = false;
        bool DownNext = false;
        bool UpNext = false;
        bool Down = false;
        bool Up = false;

        float Value() const;
        void PressByName(bool pressed);
        void NoteChange();
    };
    using Channels = TextMap<Channel>;

    static const Channel& Find(const Channels& channels, std::string_view name);
    static Channel& FindOrAdd(Channels& channels, std::string_view name);
    void OnFocusChanged(bool focused);

    Channels axes;
    Channels buttons;
};

enum class ControlRole {
    Owner,   ///< the on-screen control: one to a name, and a newer one takes its place
    Helper,  ///< a key binding: any number, beside the owner or without one
};

/// A hold on a named axis or button, as a member of whatever writes it. It ends with its holder.
class VirtualControl {
public:
    VirtualControl(const VirtualControl&) = delete;
    VirtualControl& operator=(const VirtualControl&) = delete;

    /// Gives up the name and goes back to 0. An owner that has been replaced leaves the newer one alone.
    void Remove();
    /// False also once it has been replaced.
    bool IsRegistered() const { return channel != nullptr; }

protected:
    VirtualControl() = default;
    ~VirtualControl() { Remove(); }

    void Join(VirtualInput::Channels& channels, std::string_view name, ControlRole role);
    void Write(float newValue);

    float value = 0;

private:
    friend class VirtualInput;

    VirtualInput::Channel* channel = nullptr;
};

class VirtualAxis final : public VirtualControl {
public:
    /// Starts at 0. An empty name registers nothing.
    void Register(std::string_view name, ControlRole role = ControlRole::Owner) {
        Join(VirtualInput::Current().axes, name, role);
    }
    void Set(float newValue) { Write(newValue); }
    float Value() const { return value; }
};

class VirtualButton final : public VirtualControl {
public:
    /// Starts released. An empty name registers nothing.
    void Register(std::string_view name, ControlRole role = ControlRole::Owner) {
        Join(VirtualInput::Current().buttons, name, role);
    }
    void Set(bool held) { Write(held ? 1 : 0); }
    bool IsHeld() const { return value != 0; }
};

}  // namespace Platform
