#include "platform/content/Template.h"

#include "platform/content/detail/TreeBuilder.h"
#include "platform/core/Hash.h"

namespace Platform {

SceneObject& Template::Load(std::string_view name) {
    // The world owns the trees, so an entry ends with its world, or with a load that fails.
    static TextMap<Ref<SceneObject>> loaded;

    const AssetFile& file = Content::Current().Require(name, Endings);
    Ref<SceneObject>& root = loaded[file.RelativePath];
    if (root) return *root;

    // It is known before its fields are read, so that templates may point to each other.
    TreeBuilder builder(file, TreeBuilder::Tree::Template);
    root = builder.Root();
    builder.ReadFields();
    return builder.Take();
}

}  // namespace Platform
