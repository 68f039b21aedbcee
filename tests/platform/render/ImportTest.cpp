/*
 * Loads small models and pictures written on the spot and checks what becomes of them, sound or
 * damaged. The first test follows one triangle and its nodes into the game's space, the second
 * spoils that same text in one place at a time, and the third cuts files in half. A broken file
 * must raise an error that names it.
 */
#include "platform/render/Material.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

/// One triangle at (1, 0, 0), (0, 1, 0), (0, 0, 1), under a parent that is listed after it.
constexpr std::string_view Triangle = R"({
    "asset": {"version": "2.0"},
    "buffers": [{"byteLength": 40, "uri":
        "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAECAw=="}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 4}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 1, "byteOffset": 0, "componentType": 5121, "type": "SCALAR", "count": 3}],
    "materials": [{"name": "Felt"}],
    "meshes": [{"name": "Face", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "nodes": [{"name": "Leaf", "mesh": 0, "translation": [2, 0, 0]},
              {"name": "Stem", "children": [0], "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 1,0,0,1]}]
})";

using ImportTest = EngineTest;

TEST_F(ImportTest, MirrorsAModelIntoTheGamesSpaceAndUsesContentMaterials) {
    WriteContent({{"Plant.gltf", Triangle}, {"Felt.material.json", R"({"Tint": "#00ff00"})"}});
    const Asset<Mesh> mesh = Content::Load<Mesh>("Plant#Face");
    const auto corner = [&](int i) { return mesh->Positions[mesh->Indices[i]]; };
    // Mirroring x alone would turn the triangle inside out and give (1, -1, -1). The expected (-1,
    // 1, 1) needs the order of the corners reversed as well.
    EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), Vec3(-1, 1, 1));
    // The model names its material Felt, and the content's file of that name supplies the tint.
    EXPECT_EQ(ModelMaterials::Of(*mesh, mesh->Sections[0])->Tint, Color::Hex(0x00ff00));
    // Stem's matrix, stored by columns, takes Leaf's (2, 0, 0) to (0, 0, -4) plus (1, 0, 0), and
    // the mirror turns x = 1 into -1.
    EXPECT_THAT(Build(R"({"model": "Plant"})").FindChild("Stem/Leaf")->Position(), IsNear(Vec3(-1, 0, -4), 1e-3f));
}

TEST_F(ImportTest, ADamagedModelIsAnErrorThatNamesIt) {
    // Each row holds the text to find, what replaces it and part of the message. The huge count is
    // 2^62 + 1: times 12 bytes it wraps to 12 in 64 bits, so a check that simply multiplies would
    // let it pass. An index offset of 1 stays within its 4 bytes, so only a look at the index
    // values can catch it.
    const std::array<std::string_view, 3> damages[] = {
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 4)", "outside its buffer"},
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 4611686018427387905)", "outside its buffer"},
        {R"("byteOffset": 36)", R"("byteOffset": 38)", "outside its buffer"},
        {R"("byteOffset": 0)", R"("byteOffset": 1)", "names no vertex"},
        {R"("POSITION": 0)", R"("POSITION": 7)", "no accessor 7"},
        {R"("material": 0)", R"("material": 3)", "no material 3"},
        {R"("mesh": 0)", R"("mesh": 1)", "no mesh 1"},
        {R"("mesh": 0)", R"("mesh": 0, "skin": 0)", "no skin 0"},
        {R"("mesh": 0)", R"("children": [1])", "each other's parents"},
        {R"("nodes")", "nodes", "not a glTF model"},
        {R"("asset": {"version": "2.0"},)", R"("asset": {"version": "2.0"}, "scenes": [{"nodes": [1, 9]}],)",
         "no node 9"},
        {R"("asset": {"version": "2.0"},)", R"("asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}], "scene": 2,)",
         "no scene 2"},
        {R"("asset": {"version": "2.0"},)",
         R"("asset": {"version": "2.0"}, "skins": [{"joints": [0], "skeleton": 8}],)", "no node 8"},
    };
    for (const auto& [sound, damaged, problem] : damages) {
        std::string text(Triangle);
        // Changes the first match only. A row whose text is not in Triangle makes `replace` throw,
        // so the two must be edited together.
        WriteContent({{"Plant.gltf", text.replace(text.find(sound), sound.size(), damaged)}});
        EXPECT_THAT([] { Content::Load<Model>("Plant"); }, AllOf(Raises("Plant.gltf"), Raises(std::string(problem))));
    }
}

TEST_F(ImportTest, FilesCutShortAreErrorsThatNameThem) {
    const auto half = [](std::string_view name, Endings endings) {
        const std::string bytes = Content::Current().Require(name, endings).ReadBytes();
        return bytes.substr(0, bytes.size() / 2);
    };
    WriteContent(
        {{"Short.glb", half("Exhibits", Model::Endings)}, {"Short.png", half("GallerySign", Texture::Endings)}});
    EXPECT_THAT([] { Content::Load<Model>("Short"); }, Raises("Short.glb"));
    EXPECT_THAT([] { Content::Load<Texture>("Short"); }, Raises("Short.png"));
}

}  // namespace
}  // namespace Platform
