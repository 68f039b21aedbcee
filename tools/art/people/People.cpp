#include "art/people/People.h"

#include "art/kit/Palette.h"
#include "art/people/Parts.h"
#include "art/people/Wardrobe.h"

namespace Art {

std::vector<Look> Cast() {
    using namespace Palette;
    using namespace Wardrobe;
    // clang-format off
    return {
        // name   physique            skin       eyes       hair        style
        {"Hero",  &Physique::Athlete, TanSkin,   Navy,      BrownHair,   HairStyle::Windswept, {HeroSuit()}, 60},
        {"Man",   &Physique::Man,     BrownSkin, BlackHair, BlackHair,  HairStyle::Crop,
         {Jeans(Denim), Jacket(Mustard, Charcoal, Chalk), Trainers(Red)}},
        {"Woman", &Physique::Woman,   FairSkin,  Leaf,      AuburnHair, HairStyle::Ponytail,
         {Jeans(Navy), TeeShirt(Coral, Chalk), Boots(Leather)}},
    };
    // clang-format on
}

void MakePeople(const std::filesystem::path& folder) {
    for (const Look& look : Cast()) {
        BuildPerson(look).Write(folder / (look.Name + ".glb"));
        for (const Garment& garment : look.Clothes)
            if (garment.Cloak) CapePicture(*garment.Cloak).Write(folder / (garment.Cloak->Name + ".png"));
    }
}

}  // namespace Art
