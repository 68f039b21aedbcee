#pragma once

#include <filesystem>

#include "camera/config/Param.h"

namespace Game::Character {

/// The tuning of a camera mode, as several named sets of parameters between which it blends. The values start from
/// the defaults of a derived class, and a document overrides them: the one at DefaultConfigPath if there is one, else
/// the content's "Config/<class>". docs/camera.md has its format.
class Config : public Component {
public:
    OrderedMap<std::string, ParamSet> Params;    ///< by mode; the first has every key
    OrderedMap<std::string, float> Transitions;  ///< s of blending into each mode
    Asset<TextAsset> ResourceAsset;              ///< a document in place of the class's own

    static void Describe(Fields<Config>& fields);

    /// The content's documents, by class.
    static constexpr std::string_view ResourceDirRel = "Config/";
    /// Where documents are looked for before the content's: in the folder that the content is installed in. Empty
    /// when there is no content folder.
    static std::filesystem::path ResourceDir();
    /// The class's own document in ResourceDir.
    std::filesystem::path DefaultConfigPath() const;

    /// Starts over from the defaults and the document, in the mode "Default". A broken document raises an error that
    /// names it, and leaves the defaults.
    void LoadDefault();
    /// Lays a document over the stored values. One that is broken raises an error, and changes nothing.
    void Deserialize(std::string_view document);
    std::string Serialize() const;

    /// Starts a blend. False for the current mode, and for one that it does not have.
    bool SetCameraMode(std::string_view mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// Advances the blend by a frame. A camera mode calls this too, which makes its own set blend at double speed.
    void Update();

    // The values in effect. A key that is missing, or of another kind, is an error.
    float GetFloat(std::string_view key) const { return InEffect<RangeParam>(key).Value; }
    bool GetBool(std::string_view key) const { return InEffect<bool>(key); }
    Vec2 GetVector2(std::string_view key) const { return InEffect<Vec2>(key); }
    Vec3 GetVector3(std::string_view key) const { return InEffect<Vec3>(key); }
    const std::string& GetString(std::string_view key) const { return InEffect<std::string>(key); }
    const std::string& GetSelection(std::string_view key) const;
    bool IsBool(std::string_view key) const { return Find<bool>(&currParams, key) != nullptr; }

    /// A stored value, or none.
    template <class T>
    const T* Stored(std::string_view mode, std::string_view key) const {
        return Find<T>(Params.Find(mode), key);
    }
    /// -1 if there is none.
    float GetFloat(std::string_view mode, std::string_view key) const;
    /// Changes only what is there.
    void SetFloat(std::string_view mode, std::string_view key, float value);

    /// A copy of "Default".
    void AddMode(std::string_view cfgName);
    /// "Default" and the current mode stay.
    void DeleteMode(std::string_view cfgName);
    void EnableLiveGUI(bool status) { enableLiveGUI = status; }

protected:
    /// Fills Params.
    virtual void AddDefaults() = 0;
    /// Adds "Default", and the other modes as copies of it.
    void AddModes(ParamSet defaults, std::initializer_list<std::string_view> others);

private:
    void OnCreated() override { LoadDefault(); }
    void OnFrame() override { Update(); }
    void OnGui() override;

    void DrawLiveGUI();
    void StartFromDefault();

    template <class T>
    static const T* Find(const ParamSet* set, std::string_view key) {
        return set ? std::get_if<T>(set->Find(key)) : nullptr;
    }
    template <class T>
    const T& InEffect(std::string_view key) const {
        const T* value = Find<T>(&currParams, key);
        if (!value) RaiseMissing(key);
        return *value;
    }
    [[noreturn]] void RaiseMissing(std::string_view key) const;

    std::string currentMode;
    ParamSet currParams;
    ParamSet oldParams;        ///< in effect when the blend began
    float transitionTime = 0;  ///< s since then
    bool settled = true;       ///< the values in effect are the stored ones
    bool enableLiveGUI = false;
    bool showTransitions = false;
    int modeIndex = 0;  ///< the one that the tuning window shows, from 1; 0 for all
};

}  // namespace Game::Character
