/*
 * Holds the stored parameter sets of a camera and derives from them the values in effect, which
 * are a separate copy. LoadDefault builds the sets from the class's defaults and then lays at most
 * one document over them. SetCameraMode keeps the present values as the start of a blend, and
 * Update moves them frame by frame towards the set of the current mode. Once the blend is done
 * `settled` stops that work, so code that changes stored values must clear the flag for the change
 * to take effect.
 */
#include "camera/config/Config.h"

#include "camera/utils/Interpolation.h"
#include "platform/core/Files.h"
#include "platform/system/Application.h"

namespace Game::Character {

namespace {

constexpr std::string_view DefaultMode = "Default";
constexpr float DefaultTransition = 0.25f;  // s

/// As a script reads it: a range by the value that the camera uses, a selection by its chosen option.
Data Readable(const Param& param) {
    return std::visit(
        [](const auto& value) -> Data {
            using Kind = std::decay_t<decltype(value)>;
            // Chosen at compile time, because the members used in one branch don't exist in the
            // other kinds.
            if constexpr (std::is_same_v<Kind, RangeParam>) {
                return value.Value;
            } else if constexpr (std::is_same_v<Kind, SelectionParam>) {
                // An index outside the options gives empty data instead of a read past the end.
                return value.Index >= 0 && value.Index < std::ssize(value.Options) ? Data(value.Options[value.Index])
                                                                                   : Data();
            } else {
                return value;
            }
        },
        param);
}

Data Readable(const ParamSet& params) {
    Data::Map values;
    for (const auto& [key, param] : params) values[key] = Readable(param);
    return values;
}

}  // namespace

void Interpolate(Param& result, const Param& from, const Param& to, float t) {
    using Interpolation::LerpS2;
    // The target decides the kind. For the blended kinds `from` must hold the same one, or
    // std::get throws; CheckComplete and the copying in AddMode see to that.
    switch (KindOfParam(to)) {
        case ConfigValue::Range: {
            const RangeParam a = std::get<RangeParam>(from), b = std::get<RangeParam>(to);
            result = RangeParam{LerpS2(a.Value, b.Value, t), LerpS2(a.Min, b.Min, t), LerpS2(a.Max, b.Max, t)};
            break;
        }
        case ConfigValue::Vector3: result = LerpS2(std::get<Vec3>(from), std::get<Vec3>(to), t); break;
        case ConfigValue::Vector2: result = LerpS2(std::get<Vec2>(from), std::get<Vec2>(to), t); break;
        // Takes the target's value on the first call, even at t = 0.
        default: result = to;
    }
}

void Config::Describe(Fields<Config>& fields) {
    fields.Add("ResourceAsset", &Config::ResourceAsset);
    fields.Watch("currentMode", &Config::currentMode);
    fields.Watch("transitionTime", &Config::transitionTime);
    fields.Watch("currParams", [](Config& self) { return Readable(self.currParams); });
    fields.Method("SetCameraMode", &Config::SetCameraMode);
}

void Config::LoadDefault() {
    Params.Clear();
    Transitions.Clear();
    // Must come before any document, which overrides single values and is checked against the
    // kinds set here.
    AddDefaults();
    // Already now, so that the camera still works if the document turns out to be broken.
    StartFromDefault();

    // One that is placed in the installed content folder's camera settings takes the place of the shipped one.
    const std::filesystem::path file = DefaultConfigPath();
    // With an error code the test doesn't throw, and a failed lookup counts as no file. An empty
    // file is treated the same way, so the content's document gets its turn.
    std::error_code notThere;
    const std::string document = !file.empty() && std::filesystem::exists(file, notThere) ? ReadFile(file) : "";
    if (!document.empty()) {
        try {
            Deserialize(document);
        } catch (const Error& error) {
            throw Error("{}: {}", file.string(), error.what());
        }
        // The values in effect were copied before the document was read. Without a fresh copy
        // Update would ease from the defaults to the document's values instead of starting with
        // them.
        return StartFromDefault();
    }

    const std::string name = fmt::format("{}{}", ResourceDirRel, Type().Name);
    // An asset that is already set wins over the one found by name. One loaded here stays set, so
    // a later call uses it again.
    if (!ResourceAsset && Content::Has<TextAsset>(name)) ResourceAsset = Content::Load<TextAsset>(name);
    if (!ResourceAsset) return;
    Deserialize(ResourceAsset->Text);
    StartFromDefault();
}

std::filesystem::path Config::ResourceDir() {
    const std::filesystem::path& content = Application::ContentFolder();
    // Without this the path would begin with "/Content" and point to the root of the file system.
    // DefaultConfigPath passes the empty path on, and LoadDefault then skips the file.
    if (content.empty()) return {};
    return content.string() + "/Content/Prefabs/Managers/GameCamera/Resources/Config/";
}

std::filesystem::path Config::DefaultConfigPath() const {
    const std::filesystem::path folder = ResourceDir();
    if (folder.empty()) return {};
    return folder / fmt::format("{}.json", Type().Name);
}

void Config::StartFromDefault() {
    currentMode = DefaultMode;
    // Both are copies, so there is nothing to blend and later edits of Params don't show until
    // Update runs unsettled.
    currParams = oldParams = Params[DefaultMode];
    transitionTime = 0;
    settled = true;
}

void Config::AddModes(ParamSet defaults, std::initializer_list<std::string_view> others) {
    // Goes in first, since CheckComplete measures the other modes by the first one. LoadDefault
    // has emptied both maps before.
    Params[DefaultMode] = std::move(defaults);
    Transitions[DefaultMode] = DefaultTransition;
    for (const std::string_view mode : others) AddMode(mode);
}

void Config::AddMode(std::string_view cfgName) {
    // A mode that exists keeps its values and its time.
    if (Params.Contains(cfgName)) return;
    Params.Append(std::string(cfgName), Params[DefaultMode]);
    Transitions[cfgName] = DefaultTransition;
}

void Config::DeleteMode(std::string_view cfgName) {
    // Update looks up the current mode by name and AddMode copies the default one, so both have to
    // stay. The mode that a blend came from may go, as oldParams is a copy.
    if (cfgName == DefaultMode || cfgName == currentMode) return;
    Transitions.Remove(cfgName);
    Params.Remove(cfgName);
    // The index counts positions, which shift when a mode is removed.
    modeIndex = 0;
}

bool Config::SetCameraMode(std::string_view mode) {
    if (mode == currentMode || !Params.Contains(mode)) return false;
    currentMode = mode;
    // Starts from the values in effect rather than from the old mode's set, so a switch in the
    // middle of a blend doesn't jump.
    oldParams = currParams;
    transitionTime = 0;
    settled = false;
    return true;
}

void Config::Update() {
    // Runs on after the blend has ended. An edit made later thus finds the time already beyond the
    // length, gets t = 1 and is in effect within one frame.
    transitionTime += Time::Delta();
    if (settled) return;

    const float length = Transitions[currentMode];
    // With a length of 0.25 s, 0.1 s gives t = 0.4. A length of zero switches at once and avoids
    // the division.
    const float t = length > 0 ? Clamp01(transitionTime / length) : 1;
    ParamSet& target = Params[currentMode];
    for (auto& [key, param] : currParams) Interpolate(param, oldParams[key], target[key], t);
    settled = t >= 1;
}

const std::string& Config::GetSelection(std::string_view key) const {
    const SelectionParam& selection = InEffect<SelectionParam>(key);
    // An index outside the options throws std::out_of_range.
    return selection.Options.at(selection.Index);
}

// A stored value of -1 looks the same as none; Stored tells the two apart.
float Config::GetFloat(std::string_view mode, std::string_view key) const {
    const RangeParam* range = Stored<RangeParam>(mode, key);
    return range ? range->Value : -1;
}

void Config::SetFloat(std::string_view mode, std::string_view key, float value) {
    // Also keeps the index operators below from adding a mode or key that isn't there.
    if (!Stored<RangeParam>(mode, key)) return;
    // The limits stay as they are, and the value isn't clamped to them.
    std::get<RangeParam>(Params[mode][key]).Value = value;
    settled = false;
}

void Config::RaiseMissing(std::string_view key) const {
    throw Error("{} has no parameter \"{}\" of the kind asked for", Type().Name, key);
}

}  // namespace Game::Character
