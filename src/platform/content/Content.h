#pragma once

#include <filesystem>
#include <span>
#include <typeindex>

#include "platform/content/Asset.h"
#include "platform/core/Sole.h"
#include "platform/scene/Component.h"

namespace Platform {

using Endings = std::span<const char* const>;

/// A content file, and the part of it that was asked for.
struct AssetFile {
    std::filesystem::path Path;
    std::string RelativePath;  ///< "weapons/Pistol.template.json"
    std::string Name;          ///< "Pistol"
    std::string Ending;        ///< ".template.json"
    std::string Part;          ///< what followed the '#', if anything

    /// "weapons/Pistol": the name under which exactly this file is found again.
    std::string FullName() const { return RelativePath.substr(0, RelativePath.size() - Ending.size()); }

    std::string ReadBytes() const;
    /// As JSON, with whatever it `extends` merged in underneath.
    Data ReadData() const;
};

/// Finds content files by name, and loads each once. docs/content.md describes the files.
class Content final : public Sole<Content> {
public:
    /// A file in an earlier folder replaces the one of the same path in a later one. A missing folder is an error.
    explicit Content(const std::vector<std::filesystem::path>& folders);
    ~Content();

    /// Raises an error that names the file when it is missing or broken.
    template <class T>
    static Asset<T> Load(std::string_view name) {
        const auto [value, fullName] = Current().LoadAsset(typeid(T), T::Endings, name, &LoadFile<T>);
        return Asset<T>(std::static_pointer_cast<T>(value), fullName);
    }

    template <class T>
    static bool Has(std::string_view name) {
        return Current().Find(name, T::Endings) != nullptr;
    }

    /// Null when there is none; an error when several fit.
    const AssetFile* Find(std::string_view name, Endings endings) const;
    const AssetFile& Require(std::string_view name, Endings endings) const;
    /// In order of path.
    std::span<const AssetFile> Files() const;

    /// Data written in place, with whatever it `extends` merged in underneath.
    Data Expand(const Data& data, Endings endings) const;

    /// Turns the name after "model" into the description of an object, as a template file would hold it.
    std::function<Data(std::string_view model)> DescribeModel;

    /// Loads every file, and returns one line for each that is broken.
    std::vector<std::string> CheckAll();

    /// Lets go of every asset, so that they end before the services that they belong to.
    void Clear();

private:
    using Loader = std::shared_ptr<void> (*)(const AssetFile&);

    template <class T>
    static std::shared_ptr<void> LoadFile(const AssetFile& file) {
        if constexpr (requires { T::Load(file); }) {
            return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(file));
        } else {
            auto value = std::make_shared<T>();
            Codec<T>::Read(*value, file.ReadData(), {});
            return value;
        }
    }

    std::pair<std::shared_ptr<void>, std::string_view> LoadAsset(std::type_index type, Endings endings,
                                                                 std::string_view name, Loader load);

    struct State;
    std::unique_ptr<State> state;
};

/// Any text or JSON file, as it stands.
struct TextAsset {
    static constexpr std::array Endings{".txt", ".json"};

    std::string Text;

    static std::shared_ptr<TextAsset> Load(const AssetFile& file);
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& value, const Data& data, const ReadContext&) {
        if constexpr (Described<T>) {
            if (data.IsMap()) {
                value = Asset<T>(std::make_shared<T>());
                return Codec<T>::Read(*value, Content::Current().Expand(data, T::Endings), {});
            }
        }
        value = data.IsNull() ? nullptr : Content::Load<T>(data.AsText());
    }
    static Data Write(const Asset<T>& value) { return value ? Data(value.Name()) : Data(); }
    static void Enter(Asset<T>& value, Probe& probe) requires Described<T> { Reach(*value, probe); }
};

}  // namespace Platform
