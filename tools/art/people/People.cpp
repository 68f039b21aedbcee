/*
 * Holds the cast as a table of data and turns it into files. Cast builds a fresh vector of looks
 * on every call, and MakePeople walks it once: it hands each look to BuildPerson, saves the model
 * under the look's name, then goes through that look's clothes and saves a picture for each cloak.
 * No state is kept between calls, so editing the table is enough to add, change or drop a person.
 * For MakePeople the order of the rows decides only the order in which the files are written.
 */
#include "art/people/People.h"

#include "art/kit/Palette.h"
#include "art/people/Parts.h"
#include "art/people/Wardrobe.h"

namespace Art {

// Rows are filled by position, so later fields can be left out but none can be skipped: the first
// three rows write {} for the facial hair just to reach the three values behind it. Names must be
// unique, because each becomes a file name and two equal ones would go to the same path. Both
// enums are opened in this one scope, so an enumerator that they had in common would not compile.
std::vector<Look> Cast() {
    using namespace Palette;
    using namespace Wardrobe;
    using enum HairStyle;
    using enum FacialHair;
    // These point at statics, not at locals, so the addresses put into the looks stay good after
    // the function has returned.
    const Physique *man = &Physique::Man, *woman = &Physique::Woman, *heavy = &Physique::Heavy,
                   *slender = &Physique::Slender;
    // clang-format off
    return {
        // name   physique            skin       eyes       hair        style
        {"Hero",  &Physique::Athlete, TanSkin,   Navy,      BrownHair,   Windswept, {HeroSuit()}, {}, 60, true, true},
        {"Man",   man,     BrownSkin, BlackHair, BlackHair,  Crop,
         {Jeans(Denim), Jacket(Mustard, Charcoal, Chalk), Trainers(Red)}, {}, 22, true, true},
        {"Woman", woman,   FairSkin,  Leaf,      AuburnHair, Ponytail,
         {Jeans(Navy), TeeShirt(Coral, Chalk), Boots(Leather)}, {}, 22, true, true},

        // The people of the streets: young and old, several builds, skins and outfits.
        {"Pedestrian01", man,     BrownSkin, BlackHair, BlackHair,  Crop,
         {TeeShirt(Teal, Chalk), Jeans(Denim), Trainers(Red)}, {Stubble}},
        {"Pedestrian02", woman,   FairSkin,  Leaf,      BlondHair,  Long,
         {Dress(Coral, Chalk), Brogues(Wood)}, {None, .9f}},
        {"Pedestrian03", heavy,   FairSkin,  Denim,     WhiteHair,  Bald,
         {Shirt(Sky, Chalk), Trousers(Khaki), Brogues(Leather), Glasses(Charcoal)}, {Moustache, 1.2f, 1.3f, 1}},
        {"Pedestrian04", woman,   TanSkin,   Leather,   GreyHair,   Bun,
         {Shirt(Cream, Wood), Jacket(Lilac, Plum, Cream), Skirt(Slate), Brogues(Leather), Glasses(Gold)}, {None, 1, .8f, 1}},
        {"Pedestrian05", slender, DarkSkin,  BlackHair, BlackHair,  Curls,
         {TankTop(Mustard), Shorts(Denim), Trainers(Chalk)}, {None, .9f}},
        {"Pedestrian06", man,     TanSkin,   BrownHair, BrownHair,  Slick,
         {Suit(Navy, Chalk, Red), Brogues(Ink)}, {Stubble, 1.1f}},
        {"Pedestrian07", slender, PaleSkin,  Sky,       AuburnHair, Buzz,
         {Hoodie(Grass, Chalk), Jeans(Slate), Trainers(Flame)}, {None, .85f, .7f}},
        {"Pedestrian08", woman,   BrownSkin, Leather,   BlackHair,  Bob,
         {Shirt(Chalk, Slate), Skirt(Navy), Brogues(Ink)}, {None, 1.05f}},
        {"Pedestrian09", heavy,   BrownSkin, BlackHair, BlackHair,  Buzz,
         {TeeShirt(Red, Chalk), Shorts(Khaki), Trainers(Chalk), Cap(Navy, Chalk)}, {Beard, 1.1f, 1.2f}},
        {"Pedestrian10", woman,   DarkSkin,  Leather,   BlackHair,  Ponytail,
         {Hoodie(Sky, Chalk), Trousers(Charcoal), Trainers(Coral)}},
        {"Pedestrian11", man,     DarkSkin,  Leather,   GreyHair,   Buzz,
         {Shirt(Chalk, Ink), Jacket(Olive, Cream, Chalk), Trousers(Slate), Brogues(Leather), Beanie(Brick)},
         {Beard, 1.15f, 1.2f, .8f}},
        {"Pedestrian12", slender, FairSkin,  Glass,     AuburnHair, Bob,
         {TeeShirt(Mint, Chalk), Skirt(Plum), Boots(Ink)}, {None, .8f, .8f}},
        {"Pedestrian13", man,     FairSkin,  Sky,       BlondHair,  Crop,
         {Flannel(Sky, Navy), Jeans(Navy), Boots(Leather)}, {None, 1.25f, .9f}},
        {"Pedestrian14", woman,   OliveSkin, Leather,   BrownHair,  Long,
         {TeeShirt(Chalk, Chalk), Jacket(Red, Ink, Chalk), Jeans(Slate), Boots(Leather), Sunglasses()}},
        {"Pedestrian15", slender, TanSkin,   BrownHair, BrownHair,  Curls,
         {TankTop(Sky), Shorts(Coral), Trainers(Mint)}, {Stubble, 1.1f, 1.1f}},
        {"Pedestrian16", woman,   DarkSkin,  BlackHair, WhiteHair,  Curls,
         {Dress(Plum, Gold), Brogues(Leather), Glasses(Plum)}, {None, 1.05f, .9f, .9f}},

        // Those who keep order, and those who do not.
        {"Police",     man,     TanSkin,   BrownHair, BrownHair,  Buzz,   {PoliceUniform()}, {Moustache}},
        {"Soldier",    man,     BrownSkin, BlackHair, BlackHair,  Buzz,   {Fatigues()}, {Stubble, 1.05f, 1.2f}},
        {"GangMember", slender, BrownSkin, BlackHair, BlackHair,  Buzz,
         {Hoodie(Plum, Gold), Jeans(Charcoal), Trainers(Gold), Bandana(Gold)}, {Stubble, 1, 1.1f}},
        {"Redneck",    heavy,   FairSkin,  Denim,     AuburnHair, Buzz,
         {Flannel(Red, Brick), Jeans(Denim), Boots(Leather), Cap(Leaf, Chalk)}, {Beard, 1.2f, 1.3f}},
        {"Mafioso",    man,     OliveSkin, BrownHair, BlackHair,  Buzz,
         {Suit(Charcoal, Slate, Red), Brogues(Ink), Fedora(Charcoal, Ink)}, {Moustache, 1.15f, 1.3f, .5f}},
        {"Yakuza",     man,     PaleSkin,  BlackHair, BlackHair,  Slick,
         {Suit(Ink, Chalk, Ink), Brogues(Ink), Sunglasses()}, {None, .95f, 1.2f}},
    };
    // clang-format on
}

// The folder is not created here, only joined with the file names. The hero, for instance, yields
// Hero.glb and, from the cape in his suit, HeroCape.png.
void MakePeople(const std::filesystem::path& folder) {
    // The vector that Cast returns lives until the loop ends, so references to a look and its
    // garments hold throughout the body.
    for (const Look& look : Cast()) {
        BuildPerson(look).Write(folder / (look.Name + ".glb"));
        // The picture is named after the cape and not the wearer, so two people in capes of one
        // name share a path, and the later picture is the one written last.
        for (const Garment& garment : look.Clothes)
            if (garment.Cloak) CapePicture(*garment.Cloak).Write(folder / (garment.Cloak->Name + ".png"));
    }
}

}  // namespace Art
