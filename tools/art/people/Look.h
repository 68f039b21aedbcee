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

/// Cloth that hangs from the waist and swings with the thighs, made to fit each build.
struct Drape {
    Color Cloth, Hem;
    float Bottom;     ///< m above the ground
    float Flare = 0;  ///< how much wider the hem is than the hips, as a share
};

/// Anything that is worn. Lists describe the right side of the body, and are mirrored to the left.
struct Garment {
    std::vector<Band> Trunk, Arms, Legs;
    std::vector<Decal> TrunkPatches, LegPatches;
    Mesh TrunkTrim, HeadTrim;  ///< bound shapes, such as a hood or goggles; only seen from near
    Mesh Headwear;             ///< a bound hat or helmet, which changes the outline and so shows from afar too
    std::optional<Color> Gloves;
    std::optional<Shoes> Footwear;
    std::optional<Cape> Cloak;
    std::optional<Drape> Skirt;
};

enum class HairStyle { Windswept, Crop, Ponytail, Bald, Buzz, Bob, Bun, Long, Curls, Slick };

enum class FacialHair { None, Stubble, Moustache, Beard };

/// What sets one face apart from another of the same build.
struct Face {
    FacialHair Beard = FacialHair::None;
    float Nose = 1;   ///< its size against the build's own
    float Brows = 1;  ///< their weight against the build's own
    float Age = 0;    ///< 0 is young; 1 has lines under the eyes and round the mouth
};

/// Everything that tells one person from another.
struct Look {
    std::string Name;
    const Physique* Build;
    Color Skin, Eyes, Hair;
    HairStyle Style;
    std::vector<Garment> Clothes;  ///< from the inside out
    Art::Face Face;
    float DetailRange = 18;  ///< m from the camera, beyond which the light level shows
    /// One piece for each clothing slot, which a costume may swap; otherwise all that is near is one piece, so that a
    /// person is a single draw.
    bool Slotted = false;
    /// Whether the near pieces cast the shadow. Otherwise the light level casts it, and only while near: a crowd's
    /// shadows then cost a fifth, and far away none show.
    bool FullShadow = false;
};

/// A model on the common skeleton: the near pieces, and a light one for the distance.
Model BuildPerson(const Look& look);

}  // namespace Art
