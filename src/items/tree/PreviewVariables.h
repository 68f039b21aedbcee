/*
 * Describes where the camera, the dummy and the item stand while an item is previewed. An item
 * that sets nothing is shown with the camera and dummy at the weaponry, and with no item position.
 */
#pragma once

#include "foundation/Game.h"

namespace Game::Shop {

// The values are numbered by their order, so inserting one in the middle shifts the numbers of
// those after it.
enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh
};
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Counter, Garage };

/// How an item is staged in the shop's showroom.
struct PreviewVariables {
    Ref<SceneObject> PreviewModel;  ///< a template
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;  ///< m
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Vec3 PositionOffset;

    static void Describe(Fields<PreviewVariables>& fields);
};

}  // namespace Game::Shop
