/*
 * Converts values to and from Data and lets a Probe step into them by name. Read takes the forms a
 * value may have in data and rejects others with a text that says what was expected, while Write
 * gives the value back as Data. Enter takes the next name from the probe and passes the part it
 * names on to Reach, or raises an error when there is no such member. Values whose parts are not
 * stored as such, like the angles of a Quat, are entered through a temporary that is then
 * converted back.
 */
#include "platform/core/Text.h"
#include "platform/scene/Component.h"

namespace Platform {
namespace {

// The size is checked before the loop, which indexes N entries and relies on Reject not returning.
template <int N>
Vec<N> ReadNumbers(const Data& data) {
    if (!data.IsList() || data.AsList().size() != N) data.Reject(fmt::format("a list of {} numbers", N));
    Vec<N> numbers;
    for (int i = 0; i < N; ++i) numbers[i] = data.AsList()[i].AsFloat();
    return numbers;
}

template <int N>
void EnterVector(Vec<N>& vector, Probe& probe, std::string_view letters = "xyzw") {
    const std::string_view name = probe.Next();
    float length = Length(vector);
    if (name == "length" && !probe.NewValue) return Reach(length, probe);
    // Names of any other length get N, as find would accept "xy" at 0. For a Vec2, "z" is found at
    // 2 and fails the next test, as does npos. "length" can be read but not set: with a NewValue
    // it comes here and is no member.
    const size_t index = name.size() == 1 ? letters.find(name) : N;
    if (index >= N) Probe::RaiseNoMember(name);
    Reach(vector[static_cast<int>(index)], probe);
}

Curve::Key ReadKey(const Data& data) {
    const Data::List& numbers = data.AsList();
    if (numbers.size() < 2 || numbers.size() > 4) data.Reject("[time, value] and at most two slopes");
    Curve::Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
    // One slope serves both sides: [0, 1, 2] has 2 going in and out, while [0, 1, 2, 5] has 2
    // going in and 5 going out.
    if (numbers.size() > 2) {
        key.InSlope = numbers[2].AsFloat();
        key.OutSlope = numbers.back().AsFloat();
    }
    return key;
}

std::vector<Curve::Key> ReadKeys(const Data& data) {
    std::vector<Curve::Key> keys;
    for (const Data& key : data.AsList()) keys.push_back(ReadKey(key));
    // Keys out of order are refused, not sorted. Two keys may share a time.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::Time)) data.Reject("keys in order of time");
    return keys;
}

}  // namespace

void Codec<std::string>::Read(std::string& value, const Data& data, const ReadContext&) {
    value = data.AsText();
}
Data Codec<std::string>::Write(const std::string& value) {
    return value;
}
// Text has no parts, so any further name is an error.
void Codec<std::string>::Enter(std::string&, Probe& probe) {
    Probe::RaiseNoMember(probe.Next());
}

void Codec<Vec2>::Read(Vec2& value, const Data& data, const ReadContext&) {
    value = ReadNumbers<2>(data);
}
Data Codec<Vec2>::Write(const Vec2& value) {
    return value;
}
void Codec<Vec2>::Enter(Vec2& value, Probe& probe) {
    EnterVector(value, probe);
}

void Codec<Vec3>::Read(Vec3& value, const Data& data, const ReadContext&) {
    value = ReadNumbers<3>(data);
}
Data Codec<Vec3>::Write(const Vec3& value) {
    return value;
}
void Codec<Vec3>::Enter(Vec3& value, Probe& probe) {
    EnterVector(value, probe);
}

void Codec<Vec4>::Read(Vec4& value, const Data& data, const ReadContext&) {
    value = ReadNumbers<4>(data);
}
Data Codec<Vec4>::Write(const Vec4& value) {
    return value;
}
void Codec<Vec4>::Enter(Vec4& value, Probe& probe) {
    EnterVector(value, probe);
}

void Codec<Quat>::Read(Quat& value, const Data& data, const ReadContext&) {
    value = FromEuler(ReadNumbers<3>(data));
}
Data Codec<Quat>::Write(const Quat& value) {
    return ToEuler(value);
}
void Codec<Quat>::Enter(Quat& value, Probe& probe) {
    Vec3 angles = ToEuler(value);
    EnterVector(angles, probe);
    // Written back only when there is a new value, so that a mere look does not pass the rotation
    // through Euler angles and round it.
    if (probe.NewValue) value = FromEuler(angles);
}

void Codec<Color>::Read(Color& value, const Data& data, const ReadContext&) {
    if (data.IsList()) {
        // Three channels are opaque: [1, 0, 0] becomes (1, 0, 0, 1). Any other count has to be 4.
        const Vec4 channels = data.AsList().size() == 3 ? Vec4(ReadNumbers<3>(data), 1) : ReadNumbers<4>(data);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    std::optional<Color> parsed = data.IsText() ? Color::Parse(data.AsText()) : std::nullopt;
    // Names are looked up only after Parse has failed, and only if a lookup has been set.
    if (!parsed && data.IsText() && FindNamedColor) parsed = FindNamedColor(data.AsText());
    if (!parsed) data.Reject("a colour such as \"#ffb347\"");
    value = *parsed;
}
Data Codec<Color>::Write(const Color& value) {
    return value.ToVec4();
}
void Codec<Color>::Enter(Color& value, Probe& probe) {
    Vec4 channels = value.ToVec4();
    EnterVector(channels, probe, "rgba");
    value = {channels.r, channels.g, channels.b, channels.a};
}

// The order is x, y, width, height, and Write keeps to it.
void Codec<Rect>::Read(Rect& value, const Data& data, const ReadContext&) {
    const Vec4 numbers = ReadNumbers<4>(data);
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}
Data Codec<Rect>::Write(const Rect& value) {
    return Vec4(value.Position, value.Size);
}
void Codec<Rect>::Enter(Rect& value, Probe& probe) {
    const std::string_view name = probe.Next();
    if (name != "Position" && name != "Size") Probe::RaiseNoMember(name);
    Reach(name == "Size" ? value.Size : value.Position, probe);
}

// A number is a constant curve and a list is its keys; both replace the whole curve, Before and
// After included. A map changes only the fields it names, and the others keep the values they had.
void Codec<Curve>::Read(Curve& value, const Data& data, const ReadContext& context) {
    if (!data.IsMap()) {
        value = data.IsNumber() ? Curve::Constant(data.AsFloat()) : Curve{ReadKeys(data)};
        return;
    }
    for (const auto& [name, part] : data.AsMap()) {
        FieldError::Blame(name, part, [&] {
            if (name == "Keys") return void(value.Keys = ReadKeys(part));
            if (name != "Before" && name != "After") throw Error("a curve has no such field");
            Codec<Curve::End>::Read(name == "Before" ? value.Before : value.After, part, context);
        });
    }
}
// Each key becomes [time, value], the shortest form that ReadKey takes.
Data Codec<Curve>::Write(const Curve& value) {
    Data::List keys;
    for (const Curve::Key& key : value.Keys) keys.emplace_back(Vec2(key.Time, key.Value));
    return keys;
}
void Codec<Curve>::Enter(Curve&, Probe& probe) {
    Probe::RaiseNoMember(probe.Next());
}

// Takes one name, "All", a list of names, or a map with "except" as its only entry, which is read
// by the same rules and then inverted. An empty list gives no layers, so "except" with an empty
// list gives every one.
void Codec<LayerMask>::Read(LayerMask& value, const Data& data, const ReadContext& context) {
    value = {};
    if (const Data* except = data.Find("except"); except && data.AsMap().size() == 1) {
        Read(value, *except, context);
        value = ~value;
    } else if (data.IsText()) {
        value = data.AsText() == "All" ? LayerMask::All() : LayerMask::Of(data.AsText());
    } else {
        for (const Data& name : data.AsList()) value = value | LayerMask::Of(name.AsText());
    }
}
Data Codec<LayerMask>::Write(const LayerMask& value) {
    Data::List names;
    for (int layer = 0; layer < LayerCount; ++layer) {
        // Layers without a name are passed over, since Read can find a layer only by its name.
        if (value.Contains(layer) && !Layers::NameOf(layer).empty()) names.emplace_back(Layers::NameOf(layer));
    }
    return names;
}
void Codec<LayerMask>::Enter(LayerMask&, Probe& probe) {
    Probe::RaiseNoMember(probe.Next());
}

void Codec<Data>::Read(Data& value, const Data& data, const ReadContext&) {
    value = data;
}
Data Codec<Data>::Write(const Data& value) {
    return value;
}
void Codec<Data>::Enter(Data& value, Probe& probe) {
    const std::string_view name = probe.Next();
    // Checked first, so that a probe can change an entry but not add one.
    if (!value.Find(name)) Probe::RaiseNoMember(name);
    Reach(value[name], probe);
}

// Data that is not text matches no member and gets the same error, which lists the choices, as in
// "one of Left, Right".
int ReadEnum(std::span<const EnumMember> members, const Data& data) {
    for (const EnumMember& member : members) {
        if (data.IsText() && member.Name == data.AsText()) return member.Value;
    }
    std::string names;
    for (const EnumMember& member : members) names.append(names.empty() ? "one of " : ", ").append(member.Name);
    data.Reject(names);
}

// Gives the index for the caller to go on with, or nothing when "count" has been answered here.
// With a size of 3, the names "0" to "2" are valid. The size is a copy, and "count" with a
// NewValue is refused as no member, so a probe cannot resize the list.
std::optional<size_t> EnterList(size_t size, Probe& probe) {
    const std::string_view name = probe.Next();
    if (name == "count" && !probe.NewValue) {
        Reach(size, probe);
        return {};
    }
    const std::optional<size_t> index = ParseNumber<size_t>(name);
    if (!index || *index >= size) Probe::RaiseNoMember(name);
    return index;
}

// A component is written as the path of its object; no reference becomes empty Data.
Data WriteReference(const SceneMember* member) {
    return member ? Data(member->Object().Path()) : Data();
}

void EnterReference(SceneMember* member, Probe& probe) {
    if (!member) throw Error("there is no member \"{}\", because the reference before it is not set", probe.Next());
    // The context moves to the referenced object before the probe goes on, so the names that
    // follow are handled from there and not from the object that holds the reference.
    probe.Context.Object = &member->Object();
    member->Type().Enter(InstanceOf(*member), probe);
}

// Explicit instantiations, which make the compiler emit KindOf for these types here even though
// nothing above calls it.
template const Kind& KindOf<bool>();
template const Kind& KindOf<int>();
template const Kind& KindOf<float>();
template const Kind& KindOf<std::string>();
template const Kind& KindOf<Vec2>();
template const Kind& KindOf<Vec3>();
template const Kind& KindOf<Color>();
template const Kind& KindOf<Curve>();
template const Kind& KindOf<LayerMask>();
template const Kind& KindOf<Ref<SceneObject>>();
template const Kind& KindOf<std::vector<Ref<SceneObject>>>();
template const Kind& KindOf<std::vector<std::string>>();
template const Kind& KindOf<std::vector<float>>();

}  // namespace Platform
