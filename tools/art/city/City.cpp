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
static_assert(Builders.size() == static_cast<size_t>(Zone::Base) + 1);

}  // namespace

Works BuildCity(const Island& island) {
    Works works;
    PutUpTrafficLights(works, island.Plan);
    for (const Block& block : island.Blocks) {
        // Seeded by its place, so that changing one block leaves the others as they are.
        RandomStream random(HashText(fmt::format("{:.0f}", Centroid(block.Outline))));
        BuildRoadside(works, block);
        Builders[static_cast<int>(block.Use)](works, block.Land, random);
        FurnishSidewalks(works, block, island.Plan);
    }
    MarkStreets(works, island.Plan);
    BuildCoast(works, island);
    BuildOffshore(works);
    return works;
}

void MakeCity(const std::filesystem::path& folder) {
    const Works works = BuildCity(Island(IslandLayout()));
    WritePictures(folder);
    SceneryModel(works).Write(folder / "City.glb");
    PropModel().Write(folder / "CityProps.glb");
    for (const PropType& type : PropTypes()) {
        if (type.Topples || type.IsSeeThrough())
            WriteFile(folder / fmt::format("{}Shape.template.json", type.Name), PropShapeTemplate(type).ToPrettyJson());
    }
    WriteFile(folder / "CityProps.template.json", PropsTemplate(works).ToPrettyJson());
    SeeThroughModel(works).Write(folder / "CitySeeThroughs.glb");
    WriteFile(folder / "CitySeeThroughs.template.json", SeeThroughTemplate(works).ToPrettyJson());
    WriteFile(folder / "CityInteriors.template.json", InteriorsTemplate(works).ToPrettyJson());
    LightsModel(works).Write(folder / "CityLights.glb");
    WriteFile(folder / "CityTrafficLights.template.json", LightsTemplate(works).ToPrettyJson());
    ColliderModel(works).Write(folder / "CityColliders.glb");
    WriteFile(folder / "City.navmesh", BakeNavigation(NavigationOf(works)));
    WriteFile(folder / "City.template.json", CityTemplate(works).ToPrettyJson());
}

}  // namespace Art::City
