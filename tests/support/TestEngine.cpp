/*
 * Starts, restarts and steps a windowless engine for the tests, and fills its scene. Settings and
 * the temporary folder outlast each engine, so written content is still there after a restart,
 * while references to objects of the old scene must not be used any more.
 */
#include "support/TestEngine.h"

#include "platform/content/detail/TreeBuilder.h"
#include "platform/core/Files.h"
#include "platform/scene/World.h"

namespace Platform {

TestEngine::TestEngine() {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Settings.ContentFolders = {folder.Path(), build / "test-content", build / "content", build / "art",
                               build / "fonts"};
    Restart();
}

void TestEngine::Restart() {
    // emplace destroys the old engine before it constructs the new one, so the two never exist
    // side by side.
    engine.emplace(Settings);
}

void TestEngine::WriteContent(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
    for (const auto& [name, text] : files) WriteFile(folder.Path() / name, text);
    Restart();
}

void TestEngine::Frames(int count, double frameLength) {
    for (int i = 0; i < count; ++i) engine->RunFrame(frameLength);
}

void TestEngine::Play(double seconds) {
    // Rounded, because a quotient just below a whole number would otherwise lose a frame: 0.1 s
    // gives 6.
    Frames(static_cast<int>(std::lround(seconds / FrameLength)));
}

void TestEngine::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Frames(1);
}

SceneObject& TestEngine::Spawn(std::string_view templateName, const Pose& at) {
    return Instantiate(Template::Load(templateName), {.At = at});
}

SceneObject& TestEngine::Build(std::string_view json, std::string name) {
    // A second object built under the same name overwrites this file.
    const AssetFile file{folder.Path() / ".built", name + ".template.json", name};
    WriteFile(file.Path, json);
    TreeBuilder builder(file, TreeBuilder::Tree::Template);
    builder.ReadFields();
    SceneObject& root = builder.Take();
    World::Current().BringIn(root, nullptr);
    return root;
}

}  // namespace Platform
