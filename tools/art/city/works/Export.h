#pragma once

#include "art/city/works/Works.h"
#include "art/kit/Model.h"
#include "platform/navigation/NavigationBaker.h"

namespace Art::City {

/// All that is drawn and never moves, in cells and levels of detail.
Model SceneryModel(const Works& works);

/// A mesh for each kind of prop that topples.
Model PropModel();
/// The mesh and the collider of one such kind.
Data PropShapeTemplate(const PropType& type);
/// All the props that topple. Each extends the hand-written template of its kind.
Data PropsTemplate(const Works& works);
/// The awnings and signs, each a mesh round its own middle.
Model SeeThroughModel(const Works& works);
/// An object for each of them, with a box round it for the camera.
Data SeeThroughTemplate(const Works& works, std::string_view name);
/// Triggers inside the buildings, which put a hero who has ended up in one back on the street.
Data InteriorsTemplate(const Works& works);

/// The lit lamps of the traffic lights, by junction, phase and colour.
Model LightsModel(const Works& works);
/// The traffic lights: at each junction a light for each phase, which switches its lamps and its stop boxes.
Data LightsTemplate(const Works& works, std::string_view name);

/// The meshes that the template's mesh colliders name.
Model ColliderModel(const Works& works);

NavigationSource NavigationOf(const Works& works);

/// The object that a scene nests to get all of the city that never moves. `name` is that of the city's files.
Data CityTemplate(const Works& works, std::string_view name);

}  // namespace Art::City
