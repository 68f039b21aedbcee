// Reading and writing parameter sets, and the window in which they are tuned.

#include "camera/config/Config.h"
#include "foundation/serialization/KorvaSerializier.h"
#include "platform/system/Screen.h"
#include "platform/ui/Gui.h"

namespace Game::Character {

namespace {

using Sets = OrderedMap<std::string, ParamSet>;

// Shares the top level of a document with the mode names, so a mode can't be called this: its
// entry would be read as times.
constexpr std::string_view TransitionsKey = "Transitions";
constexpr Vec2 WindowSize{400, 800};    // pixels
constexpr Vec2 WindowPos{10, 10};       // from the top right
constexpr float LongestTransition = 2;  // s

/// The serializer wraps values to name their type; a person need not.
const Data& Unwrapped(const Data& data) {
    // Data without this key is returned as it is, so a wrapped 0.25 and a bare 0.25 read the same.
    const Data* content = data.Find("$content");
    return content ? *content : data;
}

// Keys of this form belong to the serializer. The readers skip them, or they would be taken for
// parameters or modes.
bool IsMarkup(std::string_view key) {
    return key.starts_with('$');
}

// The first element names the kind and the rest are its values in order, so ["Range", 60, 20, 100]
// becomes RangeParam{60, 20, 100}. Surplus values are ignored, except for a selection, where all
// that follow the index are options.
Param ReadParam(const Data::List& array) {
    const auto at = [&](size_t index) -> const Data& {
        // Turns a short array into an Error, to which ReadMode can add the mode and key.
        if (index >= array.size()) throw Error("too few values");
        return Unwrapped(array[index]);
    };
    const std::optional<ConfigValue> kind = ParseEnum<ConfigValue>(at(0).AsText());
    if (!kind) throw Error("\"{}\" is no kind of parameter", at(0).AsText());

    switch (*kind) {
        case ConfigValue::Bool: return at(1).AsBool();
        case ConfigValue::Range: return RangeParam{at(1).AsFloat(), at(2).AsFloat(), at(3).AsFloat()};
        case ConfigValue::Vector3: return Vec3{at(1).AsFloat(), at(2).AsFloat(), at(3).AsFloat()};
        case ConfigValue::Vector2: return Vec2{at(1).AsFloat(), at(2).AsFloat()};
        case ConfigValue::String: return at(1).AsText();
        // Handled below the switch, because its number of values isn't fixed.
        case ConfigValue::Selection: break;
    }
    SelectionParam selection{ClampToInt(at(1).AsInteger()), {}};
    for (size_t i = 2; i < array.size(); ++i) selection.Options.push_back(at(i).AsText());
    // With three options the index may be 0 to 2. An empty list has no valid index, so a selection
    // without options is refused too.
    if (selection.Index < 0 || selection.Index >= std::ssize(selection.Options)) {
        throw Error("there is no option {}", selection.Index);
    }
    return selection;
}

// Keys that the entries don't name keep their values. The set is changed entry by entry, so an
// error leaves it half updated; Deserialize therefore passes one from a copy.
void ReadMode(std::string_view mode, const Data::Map& entries, ParamSet& set) {
    for (const auto& [key, array] : entries) {
        if (IsMarkup(key)) continue;
        try {
            Param param = ReadParam(Unwrapped(array).AsList());
            // The kind of a known key is fixed, since the getters and Interpolate ask for a
            // certain kind. A new key may have any kind here; CheckComplete compares it with the
            // first mode afterwards.
            if (const Param* old = set.Find(key); old && old->index() != param.index()) {
                throw Error("must be a {}", EnumName(KindOfParam(*old)));
            }
            set[key] = std::move(param);
        } catch (const Error& error) {
            throw Error("{}.{}: {}", mode, key, error.what());
        }
    }
}

/// A blend needs every key of the first mode at both of its ends.
void CheckComplete(const Sets& sets, const OrderedMap<std::string, float>& transitions) {
    for (const auto& [mode, set] : sets) {
        // The first mode is the yardstick: a later mode may have more keys, but not fewer, and the
        // shared ones must agree in kind. Taking begin() is valid because this body runs only if
        // there is a mode.
        for (const auto& [key, first] : sets.begin()->second) {
            const Param* param = set.Find(key);
            if (!param) throw Error("{}.{}: is missing", mode, key);
            if (param->index() != first.index())
                throw Error("{}.{}: must be a {}", mode, key, EnumName(KindOfParam(first)));
        }
        // Deserialize starts from the times already stored, so this mostly concerns a mode that
        // the document itself introduces.
        if (!transitions.Contains(mode)) throw Error("{}.{}: is missing", TransitionsKey, mode);
    }
}

// The mirror of ReadParam, so the values must be added in the order in which that reads them:
// Vec2{0.5, 1} gives ["Vector2", 0.5, 1]. A variant holds one kind, so just one of the conditions
// applies.
AnyValue::List WriteParam(const Param& param) {
    AnyValue::List array{AnyValue::Of(EnumName(KindOfParam(param)))};
    const auto add = [&](const auto&... values) { (array.push_back(AnyValue::Of(values)), ...); };
    if (const auto* flag = std::get_if<bool>(&param)) add(*flag);
    if (const auto* range = std::get_if<RangeParam>(&param)) add(range->Value, range->Min, range->Max);
    if (const auto* vector = std::get_if<Vec3>(&param)) add(vector->x, vector->y, vector->z);
    if (const auto* pair = std::get_if<Vec2>(&param)) add(pair->x, pair->y);
    if (const auto* text = std::get_if<std::string>(&param)) add(*text);
    if (const auto* selection = std::get_if<SelectionParam>(&param)) {
        add(selection->Index);
        for (const std::string& option : selection->Options) add(option);
    }
    return array;
}

// Edits the value inside the variant, so its kind can't change. DrawLiveGUI uses the result to
// decide whether the values in effect must be brought up to date.
bool EditParam(std::string_view label, Param& param) {
    if (auto* flag = std::get_if<bool>(&param)) return Gui::Toggle(label, *flag);
    if (auto* range = std::get_if<RangeParam>(&param)) return Gui::Slider(label, range->Value, range->Min, range->Max);
    // Passes the address of x with a count, so the components must lie next to each other in
    // memory as floats.
    if (auto* vector = std::get_if<Vec3>(&param)) return Gui::NumberFields(label, {&vector->x, 3});
    if (auto* pair = std::get_if<Vec2>(&param)) return Gui::NumberFields(label, {&pair->x, 2});
    if (auto* text = std::get_if<std::string>(&param)) return Gui::TextField(label, *text);
    SelectionParam& selection = std::get<SelectionParam>(param);
    return Gui::Choice(label, selection.Index, selection.Options);
}

}  // namespace

void Config::Deserialize(std::string_view document) {
    if (document.empty()) return;
    // All reading goes into copies, which replace the members only after CheckComplete has passed.
    // An error on the way leaves the members as they were.
    Sets sets = Params;
    OrderedMap<std::string, float> times = Transitions;
    try {
        const Data top = Data::Parse(document);
        if (!top.IsMap()) return;
        for (const auto& [name, member] : top.AsMap()) {
            // A plain value, or a map that is itself a wrapper, is no mode and is passed over
            // without an error.
            if (!member.IsMap() || member.Find("$content")) continue;
            if (name != TransitionsKey) {
                // The index operator adds a mode that isn't there yet, so a document can bring in
                // modes beyond those of the class.
                ReadMode(name, member.AsMap(), sets[name]);
                continue;
            }
            for (const auto& [mode, seconds] : member.AsMap()) {
                if (!IsMarkup(mode)) times[mode] = Unwrapped(seconds).AsFloat();
            }
        }
        // Has to wait until everything is read, as a mode and its time may stand in either order.
        CheckComplete(sets, times);
    } catch (const Error& error) {
        throw Error("in the document of {}: {}", Type().Name, error.what());
    }
    Params = std::move(sets);
    Transitions = std::move(times);
    // The values in effect are still the old ones; this lets the next Update fetch the new.
    settled = false;
}

std::string Config::Serialize() const {
    AnyValue::Map top;
    for (const auto& [mode, set] : Params) {
        AnyValue::Map entries;
        for (const auto& [key, param] : set) entries[key] = AnyValue::Of(WriteParam(param));
        top[mode] = AnyValue::Of(entries);
    }
    // With a single mode there is nothing to blend between. Such a document can still be read
    // back, because Deserialize keeps the times that it has.
    if (Params.size() > 1) top[TransitionsKey] = AnyValue::Of(Transitions);
    return KorvaSerializier::JSONSerialize(top);
}

void Config::OnGui() {
    if (!enableLiveGUI) return;
    // Shrinks the window on a small screen: at 1280 x 720 it is 400 wide and 720 - 10 = 710 high,
    // and its left edge is at 1280 - 400 - 10 = 870.
    const Vec2 size = glm::min(WindowSize, Screen::Size() - WindowPos);
    Gui::Window("Live GUI", {{Screen::Size().x - size.x - WindowPos.x, WindowPos.y}, size}, [this] { DrawLiveGUI(); });
}

void Config::DrawLiveGUI() {
    // Entry 0 stands for all modes, so the mode at position n in Params is choice n + 1.
    std::vector<std::string> choices{"All"};
    for (const auto& [mode, set] : Params) choices.push_back(mode);
    Gui::Choice("Show modes", modeIndex, choices);

    for (auto& [mode, set] : Params) {
        if (modeIndex != 0 && mode != choices[modeIndex]) continue;
        Gui::Separator(mode);
        // The compound assignment doesn't short-circuit, so every parameter is still drawn after
        // one has changed, and a single change is enough to clear the flag.
        for (auto& [key, param] : set) settled &= !EditParam(key, param);
    }
    if (Params.size() > 1) Gui::Toggle("Show transitions", showTransitions);
    if (!showTransitions) return;
    Gui::Separator(TransitionsKey);
    // Needs no change to `settled`: Update reads the time afresh whenever it blends.
    for (auto& [mode, seconds] : Transitions) Gui::Slider(mode, seconds, 0.f, LongestTransition);
}

}  // namespace Game::Character
