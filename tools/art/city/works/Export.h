#pragma once

#include "art/city/works/Works.h"
#include "art/kit/Model.h"
#include "platform/navigation/NavigationBaker.h"

namespace Art::City {

/// All that is drawn, in cells and levels of detail.
Model SceneryModel(const Works& works);

/// The meshes that the template's mesh colliders name.
Model ColliderModel(const Works& works);

NavigationSource NavigationOf(const Works& works);

/// The object that a scene nests to get the whole city.
Data CityTemplate(const Works& works);

}  // namespace Art::City
