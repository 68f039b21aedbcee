/*
 * Lists the content files once, finds them by name and hands out shared assets. LoadAsset keeps
 * each result under its type and path, so a second request gets the same object. Loading can nest,
 * since a loader may ask for further assets; the entry made before the loader runs is what catches
 * an asset that needs itself. Data that extends a base is expanded by recursion, with its own
 * fields laid over those of the base.
 */
#include "platform/content/Content.h"

#include <map>
#include <set>

#include "platform/content/Scenes.h"
#include "platform/content/Template.h"
#include "platform/content/Types.h"
#include "platform/content/detail/TreeBuilder.h"
#include "platform/core/Files.h"
#include "platform/core/Hash.h"
#include "platform/core/Text.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

std::vector<AssetFile> ListFiles(const std::vector<fs::path>& folders) {
    // Keyed by relative path: emplace keeps the first entry, so an earlier folder wins, and the
    // map's order becomes the order of the files.
    std::map<std::string, fs::path> paths;
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) throw Error("the content folder {} is missing", folder.string());
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
            const bool hidden = entry.path().filename().string().starts_with('.');
            if (entry.is_directory() || hidden) continue;
            paths.emplace(entry.path().lexically_relative(folder).generic_string(), entry.path());
        }
    }
    std::vector<AssetFile> files;
    for (const auto& [relativePath, path] : paths) {
        const std::string fileName = path.filename().string();
        // The ending starts at the first dot: Pistol.template.json gives Pistol and
        // .template.json. Without a dot it is empty.
        const size_t dot = std::min(fileName.find('.'), fileName.size());
        files.push_back({path, relativePath, fileName.substr(0, dot), fileName.substr(dot)});
    }
    return files;
}

/// Whether `name` is the file's name with some of the folders before it.
bool IsCalled(const AssetFile& file, std::string_view name) {
    std::string_view path = file.RelativePath;
    if (!name.ends_with(file.Ending)) path.remove_suffix(file.Ending.size());
    // "Pistol" and "weapons/Pistol" fit weapons/Pistol.template.json, but "istol" does not, as no
    // slash stands before it. Equality is tested first, so that the second test has a character
    // before the name to look at.
    return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

void DefineLayers(const AssetFile& file) {
    // Number 0 is taken from the start, and an empty string marks a number as free.
    std::array<std::string, LayerCount> names{"Default"};
    const Data layers = Data::Parse(file.ReadBytes(), file.RelativePath);
    if (!layers.IsMap()) throw Error("{}: expected the layers' numbers by name", file.RelativePath);
    for (const auto& [name, number] : layers.AsMap()) {
        const bool fits = number.IsInteger() && number.AsInteger() > 0 && number.AsInteger() < LayerCount;
        if (!fits || !names[number.AsInteger()].empty()) {
            throw Error("{}: field {}: expected an unused number from 1 to {}", file.RelativePath, name,
                        LayerCount - 1);
        }
        names[number.AsInteger()] = name;
    }
    Layers::Define(std::move(names));
}

// The chain holds the files visited so far: with A extending B and B extending A, reading A stops
// when B asks for A again.
Data ExpandData(const Data& data, Endings endings, std::vector<std::string>& chain) {
    const Data* baseName = data.Find("extends");
    if (!baseName) return data;
    const AssetFile& base = Content::Current().Require(baseName->AsText(), endings);
    if (std::ranges::count(chain, base.RelativePath)) throw Error("{} extends itself", base.RelativePath);
    chain.push_back(base.RelativePath);
    Data expanded = ExpandData(Data::Parse(base.ReadBytes(), base.RelativePath), endings, chain);
    expanded.Merge(data);
    // The merge brought in the data's own `extends`, which has now been followed.
    expanded.AsMap().Remove("extends");
    return expanded;
}

}  // namespace

struct Content::State {
    std::vector<AssetFile> Files;
    // Points into Files, which must not change once this is filled.
    TextMap<std::vector<const AssetFile*>> FilesByName;
    /// By type and "path#part". An empty value is an asset that is being loaded.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> Assets;
    // Assets keep views of these names, so they stay even when Clear drops the assets; a set never
    // moves its strings.
    std::set<std::string> AssetNames;
};

std::string AssetFile::ReadBytes() const {
    return ReadFile(Path);
}

Data AssetFile::ReadData() const {
    const std::array ownEnding{Ending.c_str()};
    std::vector chain{RelativePath};
    return ExpandData(Data::Parse(ReadBytes(), RelativePath), ownEnding, chain);
}

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
    // Parsed only so that broken JSON fails here. The asset keeps the text as it is, with any
    // `extends` unfollowed.
    if (file.Ending == ".json") Data::Parse(file.ReadBytes(), file.RelativePath);
    return std::make_shared<TextAsset>(file.ReadBytes());
}

Content::Content(const std::vector<fs::path>& folders) : state(std::make_unique<State>()) {
    state->Files = ListFiles(folders);
    for (const AssetFile& file : state->Files) state->FilesByName[file.Name].push_back(&file);
    if (const AssetFile* layers = Find("Layers", TextAsset::Endings)) DefineLayers(*layers);
}

Content::~Content() = default;

const AssetFile* Content::Find(std::string_view name, Endings endings) const {
    // Folders and ending are dropped for the lookup: weapons/Pistol.template.json is sought under
    // Pistol. Without a slash, rfind gives npos, and adding 1 wraps to 0.
    const auto candidates = state->FilesByName.find(SplitOnce(name.substr(name.rfind('/') + 1), '.').first);
    if (candidates == state->FilesByName.end()) return nullptr;
    const AssetFile* found = nullptr;
    for (const AssetFile* file : candidates->second) {
        if (!std::ranges::count(endings, file->Ending) || !IsCalled(*file, name)) continue;
        // A full path with its ending wins even over a file that was found to fit before it.
        if (file->RelativePath == name) return file;
        if (found) throw Error("\"{}\" could be {} or {}", name, found->RelativePath, file->RelativePath);
        found = file;
    }
    return found;
}

const AssetFile& Content::Require(std::string_view name, Endings endings) const {
    const AssetFile* file = Find(name, endings);
    if (!file) throw Error("there is no file {}{}", name, endings.front());
    return *file;
}

std::span<const AssetFile> Content::Files() const {
    return state->Files;
}

Data Content::Expand(const Data& data, Endings endings) const {
    std::vector<std::string> chain;
    return ExpandData(data, endings, chain);
}

std::pair<std::shared_ptr<void>, std::string_view> Content::LoadAsset(std::type_index type, Endings endings,
                                                                      std::string_view name, Loader load) {
    const auto [fileName, part] = SplitOnce(name, '#');
    // A copy, so that the part does not end up in the shared list.
    AssetFile file = Require(fileName, endings);
    file.Part = part;
    const std::string suffix = part.empty() ? "" : '#' + file.Part;

    // The type is in the key because one file can serve several: a mesh and the model it comes
    // from have an entry each. The iterator stays valid while nested loads add others.
    const auto [entry, isNew] = state->Assets.try_emplace({type, file.RelativePath + suffix});
    if (isNew) {
        try {
            entry->second = load(file);
        } catch (const std::exception& error) {
            // Otherwise the next request would find the empty entry and report a self-reference
            // instead of the real problem.
            state->Assets.erase(entry);
            const std::string_view problem = error.what();
            if (problem.starts_with(file.RelativePath)) throw Error("{}", problem);
            throw Error("{}: {}", file.RelativePath, problem);
        }
    }
    if (!entry->second) throw Error("{} refers to itself", file.RelativePath);
    return {entry->second, *state->AssetNames.insert(file.Name + suffix).first};
}

std::vector<std::string> Content::CheckAll() {
    std::vector<std::string> problems;
    for (const AssetFile& file : state->Files) {
        try {
            if (file.Ending == Template::Endings.front()) {
                Template::Load(file.RelativePath);
            } else if (file.Ending == Scenes::Endings.front()) {
                TreeBuilder(file, TreeBuilder::Tree::Scene).ReadFields();
            } else if (const Types::AssetLoader load = Types::FindAssetLoader(file.Ending)) {
                load(file.RelativePath);
            } else {
                throw Error("{}: no type of asset has this ending", file.RelativePath);
            }
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

void Content::Clear() {
    // An asset that someone still holds lives on, but the next Load reads its file anew.
    state->Assets.clear();
}

}  // namespace Platform
