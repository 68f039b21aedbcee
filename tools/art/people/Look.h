#pragma once

#include <optional>

#include "art/kit/Decal.h"
#include "art/people/Physique.h"

namespace Art {

struct Shoes {
    Color Upper, Sole, Toecap;
};

struct Cape {
    std::string Name;  ///< of its material, and of its picture
    Color Cloth, Lining;
    std::vector<Decal> Emblem;  ///< its right half
};

/// Anything that is worn. Lists describe the right side of the body, and are mirrored to the left.
struct Garment {
    std::vector<Band> Trunk, Arms, Legs;
    std::vector<Decal> TrunkPatches, LegPatches;
    Mesh TrunkTrim, HeadTrim;  ///< bound shapes, such as a hood or goggles; only seen from near
    std::optional<Color> Gloves;
    std::optional<Shoes> Footwear;
    std::optional<Cape> Cloak;
};

enum class HairStyle { Windswept, Crop, Ponytail };

/// Everything that tells one person from another.
struct Look {
    std::string Name;
    const Physique* Build;
    Color Skin, Eyes, Hair;
    HairStyle Style;
    std::vector<Garment> Clothes;  ///< from the inside out
    float DetailRange = 22;        ///< m from the camera, beyond which the light level shows
};

/// A model on the common skeleton: one skinned piece for each clothing slot, and a light one for the distance.
Model BuildPerson(const Look& look);

}  // namespace Art
