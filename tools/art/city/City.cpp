/*
 * Turns an island's plan into a city. Each block goes to the builder of its zone, and all of them
 * add to one Works, from which the models, templates and navigation mesh are written. A single
 * island is written with its pictures and prop shapes; the larger city merges several variants of
 * that island and adds a scene to load them in. Its models look for their pictures in `../city/`,
 * so that folder has to lie beside its own.
 */
#include "art/city/City.h"

#include "art/city/districts/Districts.h"
#include "art/city/works/Export.h"
#include "platform/core/Files.h"
#include "platform/core/Hash.h"

namespace Art::City {

namespace {

/// In the order of Zone.
constexpr std::array Builders{BuildPlaza, BuildTowers,   BuildSpire,    BuildShops,  BuildApartments, BuildHouses,
                              BuildPark,  BuildHospital, BuildPolice,   BuildGarage, BuildStadium,    BuildWarehouses,
                              BuildDocks, BuildBeach,    BuildHeadland, BuildMarina, BuildMeadow,     BuildBase};
// BuildCity indexes the table by the zone's number. This catches a table of the wrong length, but
// two builders in the wrong order would still compile and put up each other's districts.
static_assert(Builders.size() == static_cast<size_t>(Zone::Base) + 1);

/// The files of a city that are its own, all named after it. Its models find their pictures in `pictures`.
void WriteCityFiles(const std::filesystem::path& folder, const Works& works, std::string_view name,
                    std::string_view pictures = "") {
    // The model is a copy, since its picture paths are changed here. With the prefix `../city/`, a
    // picture `a.png` becomes `../city/a.png`; a material without a picture keeps its empty path,
    // so that the prefix alone is not taken for one.
    const auto write = [&](Model model, std::string_view file) {
        for (Model::Material& material : model.Materials) {
            if (!material.Picture.empty()) material.Picture = fmt::format("{}{}", pictures, material.Picture);
        }
        model.Write(folder / fmt::format("{}{}.glb", name, file));
    };
    write(SceneryModel(works), "");
    WriteFile(folder / fmt::format("{}Props.template.json", name), PropsTemplate(works).ToPrettyJson());
    write(SeeThroughModel(works), "SeeThroughs");
    WriteFile(folder / fmt::format("{}SeeThroughs.template.json", name),
              SeeThroughTemplate(works, name).ToPrettyJson());
    WriteFile(folder / fmt::format("{}Interiors.template.json", name), InteriorsTemplate(works).ToPrettyJson());
    write(LightsModel(works), "Lights");
    WriteFile(folder / fmt::format("{}TrafficLights.template.json", name), LightsTemplate(works, name).ToPrettyJson());
    write(ColliderModel(works), "Colliders");
    WriteFile(folder / fmt::format("{}.navmesh", name), BakeNavigation(NavigationOf(works)));
    WriteFile(folder / fmt::format("{}.template.json", name), CityTemplate(works, name).ToPrettyJson());
}

/// The game's scene with the larger city in place of the city, and a grid of sectors over all of it.
Data LargeCityScene(const Works& works) {
    constexpr float SectorSize = 100;  // m, as the game's
    Data scene;
    scene["extends"] = "Game";
    // The empty part is the city itself: `/City` extends `LargeCity`, while `/Props` extends
    // `LargeCityProps`. These names have to match the template files that WriteCityFiles writes.
    for (const char* part : {"", "Interiors", "Props", "SeeThroughs", "TrafficLights"}) {
        const std::string object = *part ? part : "City";
        scene["/" + object]["extends"] = fmt::format("LargeCity{}", part);
    }
    Data& sectors = scene["/Sectors"];
    // Middle is a point on the map, so its y goes in as the third coordinate, with a height of 0
    // between.
    for (const float coordinate : {works.Middle.x, 0.f, works.Middle.y}) sectors["position"].Append(coordinate);
    // Rounded up, so that no strip at the border is left without a sector: a reach of 430 m gives
    // 860 / 100, and so 9.
    sectors["SectorManager"]["SectorLineCount"] = CeilToInt(2 * works.Reach / SectorSize);
    Data& traffic = scene["/Traffic"]["TrafficManager"];
    traffic["SerializedMapForVehicle"] = "LargeCityRoadsForVehicles";
    traffic["SerializedMapForPedestrian"] = "LargeCityRoadsForPedestrians";
    return scene;
}

/// The half of each street that lies along a block, from the street's middle to the block's kerb.
void MarkRoads(Works& works, const Island& island) {
    constexpr float Depth = 1;  // m, round the road's surface
    for (const Block& block : island.Blocks) {
        for (size_t i = 0; i < block.Sides.size(); ++i) {
            // Sides and corners share an index: side i runs from corner i to the next one, and the
            // last side back to corner 0.
            const Side& side = block.Sides[i];
            if (!side.Road) continue;
            const Edge middle{block.Outline[i], block.Outline[(i + 1) % block.Outline.size()]};
            // Measured square to the street, whichever way the kerb lies. With the kerb 6 m from
            // the middle line, the box is 6 m wide and centred 3 m from that line.
            const float width = std::abs(Dot(side.Kerb.Middle() - middle.From, middle.Outward()));
            const Vec2 centre = (middle.Middle() + side.Kerb.Middle()) / 2.f;
            works.Roads.push_back(
                {At(centre, RoadLevel), {width, Depth, middle.Length()}, Heading(middle.Direction())});
        }
    }
}

}  // namespace

// `variant` goes into nothing but the seeds of the blocks, so the plan and its streets are handled
// alike for each variant.
Works BuildCity(const Island& island, int variant) {
    Works works;
    PutUpTrafficLights(works, island);
    for (const Block& block : island.Blocks) {
        // Seeded by its place, so that changing one block leaves the others as they are.
        const std::string place = fmt::format("{:.0f}", Centroid(block.Outline));
        // Variant 0 hashes the place alone; any other adds its number to the text, and so gives
        // every block another stream.
        RandomStream random(HashText(variant == 0 ? place : fmt::format("{} {}", place, variant)));
        BuildRoadside(works, block);
        Builders[static_cast<int>(block.Use)](works, block.Land, random);
        FurnishSidewalks(works, block, island.Plan);
    }
    MarkStreets(works, island.Plan);
    MarkRoads(works, island);
    BuildCoast(works, island);
    BuildOffshore(works);
    return works;
}

void MakeCity(const std::filesystem::path& folder) {
    const Works works = BuildCity(Island(IslandLayout()));
    WritePictures(folder);
    PropModel().Write(folder / "CityProps.glb");
    for (const PropType& type : PropTypes()) {
        // Named after the prop alone, without the city's name, because the larger city uses the
        // same shapes.
        if (type.Topples || type.IsSeeThrough())
            WriteFile(folder / fmt::format("{}Shape.template.json", type.Name), PropShapeTemplate(type).ToPrettyJson());
    }
    WriteCityFiles(folder, works, "City");
}

void MakeLargeCity(const std::filesystem::path& folder) {
    const Island island(IslandLayout());
    Works works = BuildCity(island);
    // Variant 0 is in `works` already, where it was built. The others are moved by their offsets
    // and get names from `Isle1` on.
    for (size_t i = 1; i < LargeCityIslands.size(); ++i)
        works.Add(BuildCity(island, static_cast<int>(i)), LargeCityIslands[i], fmt::format("Isle{}", i));
    Vec2 low = LargeCityIslands[0], high = low;
    for (const Vec2& offset : LargeCityIslands) {
        low = glm::min(low, offset);
        high = glm::max(high, offset);
    }
    works.Middle = (low + high) / 2.f;
    // The bounds hold only the islands' offsets, so the reach of one island is added to half their
    // wider span: offsets 800 m apart one way and 600 m the other add 400 m.
    works.Reach = WorldReach + std::max(high.x - low.x, high.y - low.y) / 2;
    WriteCityFiles(folder, works, "LargeCity", "../city/");
    WriteFile(folder / "LargeCity.scene.json", LargeCityScene(works).ToPrettyJson());
}

}  // namespace Art::City
