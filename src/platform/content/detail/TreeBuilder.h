#pragma once

#include <map>

#include "platform/content/Content.h"

namespace Platform {

/// Builds the dormant tree of objects that a template or a scene file describes: first every object and component,
/// so that references have something to point to, and then their fields.
class TreeBuilder {
public:
    enum class Tree { Template, Scene };

    TreeBuilder(const AssetFile& file, Tree tree);
    /// Discards the tree unless it has been taken.
    ~TreeBuilder();

    SceneObject& Root() const { return *root; }
    SceneObject& Take() { return *std::exchange(root, nullptr); }

    /// Reads the fields of the components up to that fraction of them all.
    void ReadFields(float fraction = 1);

private:
    /// One text about an object. An object is the sum of several: its model, the templates it extends, its own entry,
    /// and what the files around that entry say about it.
    struct Source {
        const Data* Text;
        std::string_view PathBelow;             ///< not empty when the text is about an object further down
        std::vector<const AssetFile*> Through;  ///< the templates that led here
    };
    using Sources = std::vector<Source>;

    /// The sum of an object's sources.
    struct Plan {
        Data::Map Properties;
        Data::Map Components;
        OrderedMap<std::string_view, Sources> Children;
    };

    struct PendingFields {
        Component* Target;
        std::string Key;
        Data Values;
    };

    void Build(SceneObject& object, const Sources& written);
    void AddWithBases(const SceneObject& object, const Source& source, Sources& all);
    void AddModel(const SceneObject& object, Sources& all);
    void AddToPlan(const SceneObject& object, const Source& source, Plan& plan) const;
    void AddComponent(SceneObject& object, const std::string& key, Data values);
    const Data& Parse(const AssetFile& source);

    /// Runs `read`, and words any error with the file, the object and the field.
    void Blame(const SceneObject& object, std::string_view field, const Data& data, FunctionRef<void()> read) const;

    std::string path;
    bool isScene;
    SceneObject* root;
    std::map<const AssetFile*, Data> parsedFiles;
    std::map<std::string, Data> describedModels;
    std::map<std::pair<const SceneObject*, std::string>, SceneMember*> labelled;
    std::vector<PendingFields> pending;
    size_t fieldsRead = 0;
};

}  // namespace Platform
