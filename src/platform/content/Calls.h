#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// What a control does, from content: an ordered list of (component, method, argument), written as one text or a list
/// of them, such as "Panels:MenuPanelManager.OpenPanel(Settings)".
class Calls {
public:
    /// Makes each call whose target still exists; an error in one is logged and the rest go on. A call written without
    /// an argument passes `ownValue` to a method that takes one.
    void operator()(const Data& ownValue = {}) const;

    bool IsEmpty() const { return calls.empty(); }

private:
    friend struct Codec<Calls>;

    struct Call {
        Ref<SceneMember> Target;
        const MethodInfo* Method = nullptr;
        std::shared_ptr<void> Argument;
    };

    static Call Parse(std::string_view text, const ReadContext& context);

    std::vector<Call> calls;
};

template <>
struct Codec<Calls> {
    static void Read(Calls& value, const Data& data, const ReadContext& context);
    static Data Write(const Calls& value);
    static void Copy(Calls& to, const Calls& from, const CopyMap& copies);
};

}  // namespace Platform
