/*
 * Turns texts into calls on scene members, and makes them later in the order written. Parse
 * resolves target, method and argument while content is read, so a wrong name fails then and not
 * when the control is used. The target is held by a reference that may have come up empty by the
 * time of the call, which is then skipped.
 */
#include "platform/content/Calls.h"

#include "platform/core/Text.h"
#include "platform/scene/Inspect.h"

namespace Platform {

void Calls::operator()(const Data& ownValue) const {
    for (const Call& call : calls) {
        SceneMember* target = call.Target.Get();
        if (!target) continue;
        Guarded(target, [&] {
            if (!call.Argument) return CallMethod(*target, call.Method->Name, ownValue);
            // Only the method is kept from parsing; the object that owns it is looked up at each
            // call.
            call.Method->Invoke(target->Type().FindMethod(InstanceOf(*target), call.Method->Name).Owner,
                                call.Argument.get());
        });
    }
}

Calls::Call Calls::Parse(std::string_view text, const ReadContext& context) {
    auto [head, argument] = SplitOnce(text, '(');
    // The last dot before the bracket parts target from method, so "Door.Open(0.5)" gives Door and
    // Open.
    const size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || (head != text && !argument.ends_with(')'))) {
        Data(text).Reject("a call such as \"Path:Type.Method(argument)\"");
    }
    const std::string target(head.substr(0, dot));
    const std::string_view methodName = head.substr(dot + 1);

    Call call;
    Codec<Ref<SceneMember>>::Read(call.Target, target.find(':') == std::string::npos ? '@' + target : target, context);
    call.Method = call.Target->Type().FindMethod(InstanceOf(*call.Target), methodName).Member;
    if (!call.Method) throw Error("{} has no method \"{}\"", call.Target->Type().Name, methodName);

    // Nothing is left without brackets, and only the ")" with empty ones. Both leave the argument
    // unset, so the call passes `ownValue`.
    if (argument.size() <= 1) return call;
    argument.remove_suffix(1);
    const Kind* kind = call.Method->Argument;
    if (!kind) throw Error("{} takes no argument", methodName);
    call.Argument = kind->Make();
    // Text may stand without quotes: OpenPanel(Settings) passes the word itself, where other kinds
    // are parsed.
    const bool bareText = kind == &KindOf<std::string>() && !argument.starts_with('"');
    kind->Read(call.Argument.get(), bareText ? Data(argument) : Data::ParseLoosely(argument), context);
    return call;
}

void Codec<Calls>::Read(Calls& value, const Data& data, const ReadContext& context) {
    value.calls.clear();
    for (const Data& text : data.IsText() ? Data::List{data} : data.AsList()) {
        value.calls.push_back(Calls::Parse(text.AsText(), context));
    }
}

Data Codec<Calls>::Write(const Calls& value) {
    Data::List written;
    for (const Calls::Call& call : value.calls) {
        if (call.Target) written.emplace_back(fmt::format("{}.{}", call.Target->Type().Name, call.Method->Name));
    }
    return written;
}

void Codec<Calls>::Copy(Calls& to, const Calls& from, const CopyMap& copies) {
    to.calls.clear();
    for (const Calls::Call& original : from.calls) {
        Calls::Call& copy = to.calls.emplace_back(nullptr, original.Method);
        CopyValue(copy.Target, original.Target, copies);
        if (!original.Argument) continue;
        // Each copy gets an argument of its own, while the method's description is shared.
        copy.Argument = original.Method->Argument->Make();
        original.Method->Argument->Copy(copy.Argument.get(), original.Argument.get(), copies);
    }
}

}  // namespace Platform
