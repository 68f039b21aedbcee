/*
 * Builds a dormant tree of objects from a scene or template file, in two stages. The constructor
 * creates every object and component: for each object, Build gathers the texts that describe it,
 * from base to variant, merges them into a plan and carries that out, child by child. ReadFields
 * then fills in the components, all at once or in portions, when every object and label that a
 * reference may name exists. A tree that nobody has taken is discarded with its builder.
 */
#include "platform/content/detail/TreeBuilder.h"

#include "platform/content/Scenes.h"
#include "platform/content/Template.h"
#include "platform/content/Types.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

std::string_view WithoutLabel(std::string_view key) {
    return SplitOnce(key, '#').first;
}

template <class T>
T ReadAs(const Data& data) {
    // Read with an empty context, so these values cannot refer to other objects.
    T value{};
    Codec<T>::Read(value, data, {});
    return value;
}

void SetProperty(SceneObject& object, std::string_view name, const Data& value) {
    if (name == "position") return object.SetLocalPosition(ReadAs<Vec3>(value));
    if (name == "rotation") return object.SetLocalRotation(ReadAs<Quat>(value));
    // A single number scales evenly: 2 means (2, 2, 2).
    if (name == "scale") return object.SetLocalScale(value.IsNumber() ? Vec3(value.AsFloat()) : ReadAs<Vec3>(value));
    if (name == "active") return object.SetActive(value.AsBool());
    if (name == "tag") return object.SetTag(value.AsText());
    if (name == "layer") return object.SetLayer(Layers::Named(value.AsText()));
    // These two arrive with the other properties, but AddWithBases and AddModel have already dealt
    // with them.
    if (name != "extends" && name != "model") throw Error("an object has no such field");
}

bool NamesComponent(std::string_view key) {
    // The first letter alone tells components from properties. The cast is needed because isupper
    // is undefined for negative characters.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

}  // namespace

TreeBuilder::TreeBuilder(const AssetFile& file, Tree tree)
    : path(file.RelativePath),
      isScene(tree == Tree::Scene),
      root(&World::Current().CreateDormant(tree == Tree::Template ? file.Name : "")) {
    try {
        const Data& text = Parse(file);
        if (tree == Tree::Scene && text.IsMap()) {
            for (const auto& [key, value] : text.AsMap()) {
                if (!key.starts_with('/') && key != "extends")
                    throw Error("{}: field {}: a scene holds only objects, as \"/Name\", and what it extends", path,
                                key);
            }
        }
        // The chain of files begins with this one, so that a file which leads back to itself is
        // noticed.
        Build(*root, {{&text, {}, {&file}}});
    } catch (...) {
        // A constructor that throws gets no destructor call, so the tree has to be discarded here.
        World::Current().Discard(*root);
        throw;
    }
}

TreeBuilder::~TreeBuilder() {
    if (root) World::Current().Discard(*root);
}

void TreeBuilder::Build(SceneObject& object, const Sources& written) {
    Sources sources;
    // Sources keep pointers into the parsed texts, which must therefore stay in place while
    // further files are parsed.
    for (const Source& source : written) AddWithBases(object, source, sources);
    AddModel(object, sources);
    Plan plan;
    for (const Source& source : sources) AddToPlan(object, source, plan);

    for (const auto& [name, value] : plan.Properties)
        Blame(object, name, value, [&] { SetProperty(object, name, value); });
    for (auto& [key, values] : plan.Components) AddComponent(object, key, std::move(values));
    for (const auto& [key, childSources] : plan.Children) {
        SceneObject& child = SceneObject::Create(std::string(WithoutLabel(key)), object);
        // Only a labelled key differs from the name: "Crate#2" makes a child "Crate", stored as
        // "/Crate#2" for references to find.
        if (key != child.Name()) labelled[{&object, '/' + std::string(key)}] = &child;
        Build(child, childSources);
    }
}

void TreeBuilder::AddWithBases(const SceneObject& object, const Source& source, Sources& all) {
    // A source with a path below speaks of a deeper object, so its "extends" is not meant for this
    // one.
    const Data* baseName = source.PathBelow.empty() ? source.Text->Find("extends") : nullptr;
    if (baseName) {
        Source base{nullptr, {}, source.Through};
        Blame(object, "extends", *baseName, [&] {
            // A scene may be another one with changes.
            const AssetFile& file = Content::Current().Require(
                baseName->AsText(), isScene && &object == root ? Endings(Scenes::Endings) : Endings(Template::Endings));
            // Looks only along the chain that led here. Two siblings may use the same template,
            // but a loop would recurse without end.
            if (std::ranges::count(base.Through, &file)) throw Error("{} extends or nests itself", file.RelativePath);
            base.Through.push_back(&file);
            base.Text = &Parse(file);
        });
        // An inherited object that is told to extend a template starts again from that one.
        all.clear();
        // Bases go in first: if C extends B and B extends A, the order is A, B, C, and later
        // sources override earlier ones.
        AddWithBases(object, base, all);
    }
    all.push_back(source);
}

void TreeBuilder::AddModel(const SceneObject& object, Sources& all) {
    // The last one named counts, so that a variant can swap the model under everything else that it inherits.
    const Data* name = nullptr;
    for (const Source& source : all) {
        if (source.PathBelow.empty() && source.Text->Find("model")) name = source.Text->Find("model");
    }
    // A variant drops an inherited model by writing null.
    if (!name || name->IsNull()) return;
    Blame(object, "model", *name, [&] {
        // Kept by name, so that objects sharing a model have it described once. The source below
        // points at this entry.
        Data& description = describedModels[name->AsText()];
        if (description.IsNull()) description = Content::Current().DescribeModel(name->AsText());
        // At the front, so that everything written in content overrides what the model brings.
        all.insert(all.begin(), {&description});
    });
}

void TreeBuilder::AddToPlan(const SceneObject& object, const Source& source, Plan& plan) const {
    const auto addChild = [&](std::string_view childPath, const Data& text) {
        // "Door/Handle" is filed under "Door" with "Handle" left over, which the plan of that
        // child takes further.
        const auto [key, below] = SplitOnce(childPath, '/');
        // Removing a child or reaching below it makes sense only if an earlier source introduced
        // it. A misspelt path thus becomes an error instead of a new object.
        const bool mustExist = text.IsNull() || !below.empty();
        if (key.empty() || (mustExist && !plan.Children.Contains(key))) throw Error("there is no child \"{}\"", key);
        if (text.IsNull() && below.empty()) return void(plan.Children.Remove(key));
        // Appended, not merged: the child's own Build combines its sources in this order.
        plan.Children[key].push_back({&text, below, source.Through});
    };
    if (!source.PathBelow.empty()) {
        return Blame(object, source.PathBelow, *source.Text, [&] { addChild(source.PathBelow, *source.Text); });
    }

    // Called only so that a text which is no map is blamed on the object as a whole.
    Blame(object, {}, *source.Text, [&] { source.Text->AsMap(); });
    for (const auto& [key, value] : source.Text->AsMap()) {
        Blame(object, key, value, [&] {
            if (key.starts_with('/')) return addChild(std::string_view(key).substr(1), value);
            // A later property replaces the earlier one outright, whereas a component's values are
            // merged into those already planned.
            if (!NamesComponent(key)) return void(plan.Properties[key] = value);
            if (!value.IsNull()) return plan.Components[key].Merge(value);
            // Null removes an inherited component, and one that is not there is an error.
            if (!plan.Components.Remove(key)) throw Error("there is no such component to remove");
        });
    }
}

void TreeBuilder::AddComponent(SceneObject& object, const std::string& key, Data values) {
    Component* component = nullptr;
    Blame(object, key, values, [&] {
        const TypeInfo* type = Types::Find(WithoutLabel(key));
        if (!type) throw Error("there is no such type of component");
        component = &object.Add(*type);
    });
    if (key != WithoutLabel(key)) labelled[{&object, key}] = component;
    // The values wait for ReadFields, because they may refer to objects that are not built yet.
    pending.push_back({component, key, std::move(values)});
}

void TreeBuilder::ReadFields(float fraction) {
    ReadContext context;
    context.FindLabelled = [this](const SceneObject& object, std::string_view key) -> SceneMember* {
        const auto found = labelled.find({&object, std::string(key)});
        return found == labelled.end() ? nullptr : found->second;
    };
    // The fraction is of the whole, not of what is left. With 10 components, 0.25 reads 2, and 0.5
    // afterwards goes on to the fifth; only 1 is sure to finish.
    const auto end = static_cast<size_t>(static_cast<double>(pending.size()) * Clamp01(fraction));
    for (; fieldsRead < end; ++fieldsRead) {
        const auto& [component, key, values] = pending[fieldsRead];
        // Relative paths and "@" searches start from the object that holds the component.
        context.Object = &component->Object();
        Blame(component->Object(), key, values,
              [&] { component->Type().Read(InstanceOf(*component), values, context); });
    }
}

const Data& TreeBuilder::Parse(const AssetFile& source) {
    // Null marks a file that has not been parsed yet. Files are told apart by address, so an
    // AssetFile must not move during the build.
    Data& text = parsedFiles[&source];
    if (text.IsNull()) text = Data::Parse(source.ReadBytes(), source.RelativePath);
    return text;
}

void TreeBuilder::Blame(const SceneObject& object, std::string_view field, const Data& data,
                        FunctionRef<void()> read) const {
    try {
        FieldError::Blame(field, data, read);
    } catch (const FieldError& error) {
        // For a mistake in an inherited file, the message names that file and also the one being
        // built.
        const bool inherited = !error.File.empty() && error.File != path;
        throw Error("{}: object \"{}\"{}{}: {}", inherited ? fmt::format("{} (in {})", error.File, path) : path,
                    object.Path(), error.Field.empty() ? "" : ", field ", error.Field, error.Problem);
    }
}

}  // namespace Platform
