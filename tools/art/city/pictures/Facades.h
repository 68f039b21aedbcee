/*
 * Describes the looks of the buildings' upper storeys as constant tables, and declares the
 * painters that turn an entry into a picture. An entry's style decides whether it is painted as a
 * house or as a tower, and its name ties together its picture, its material and its random
 * details. The bay and storey sizes set the scale that the painters share.
 */
#pragma once

#include "art/city/pictures/Sheet.h"

namespace Art::City {

// A picture thus covers 12.8 m by 6.4 m of wall before it repeats.
inline constexpr float BayWidth = 3.2f, StoreyHeight = 3.2f;  // m
inline constexpr int BaysPerPicture = 4, StoreysPerPicture = 2;

// The order matters: IsTower takes Ribbon and whatever follows it for towers, so a new house style
// belongs before Ribbon.
enum class Windows { Sash, Shuttered, Arched, Cottage, Ribbon, Curtain, Piers, Grid };

/// The upper storeys of a kind of building, as a picture that repeats both ways.
struct Facade {
    // Seeds the random details and names both the material and its picture file, so it has to be
    // unique and fit for a file name. A new name also reshuffles blinds, curtains and flower
    // boxes.
    const char* Name;
    Windows Style;
    Color Wall;
    Color Trim;
    // Also the keystone of an arched window; a sash window shows it nowhere.
    Color Accent;  ///< shutters, or the glass of a tower
    // Lays bricks under the windows, with the wall's color darkened to 0.92 as their joints.
    bool Bricks = false;

    bool IsTower() const { return Style >= Windows::Ribbon; }
};

namespace Facades {

inline constexpr Color Peach = Color::Hex(0xf5bd92), Butter = Color::Hex(0xf6d783), Powder = Color::Hex(0xa9cfe6);
inline constexpr Color Clay = Color::Hex(0xd67c5a), Stone = Color::Hex(0xf2dfbc), Blush = Color::Hex(0xf2b9a0);

inline constexpr Facade Street[] = {
    {"PeachFront", Windows::Shuttered, Peach, Chalk, Teal},
    {"ButterFront", Windows::Shuttered, Butter, Chalk, Denim},
    {"CoralFront", Windows::Arched, Color::Hex(0xee8f78), Chalk, Cream},
    {"MintFront", Windows::Sash, Mint, Chalk, Coral},
    {"PowderFront", Windows::Arched, Powder, Chalk, Gold},
    {"CreamFront", Windows::Shuttered, Cream, Chalk, Coral},
    {"BrickFront", Windows::Sash, Clay, Cream, Leaf, true},
    {"StoneFront", Windows::Arched, Stone, Chalk, Red, true},
};

inline constexpr Facade Cottages[] = {
    {"WhiteCottage", Windows::Cottage, Chalk, White, Denim},
    {"ButterCottage", Windows::Cottage, Butter, Chalk, Leaf},
    {"PowderCottage", Windows::Cottage, Powder, Chalk, Navy},
    {"RoseCottage", Windows::Cottage, Rose, Chalk, Teal},
};

inline constexpr Facade Towers[] = {
    {"BlueGlass", Windows::Curtain, Color::Hex(0x5a97d0), Color::Hex(0xe2f0f8), Color::Hex(0x7fc2f0)},
    {"TealGlass", Windows::Curtain, Color::Hex(0x2f98a0), Color::Hex(0xd9f0ea), Color::Hex(0x66cbd0)},
    {"WhiteRibbon", Windows::Ribbon, Chalk, Steel, Color::Hex(0x4f9fd6)},
    {"CoralRibbon", Windows::Ribbon, Color::Hex(0xee9478), Cream, Color::Hex(0x62a3d0)},
    {"StonePiers", Windows::Piers, Color::Hex(0xfaebcb), Color::Hex(0xe3b978), Color::Hex(0x62a3d0)},
    {"BlushPiers", Windows::Piers, Blush, Clay, Color::Hex(0x62a3d0)},
    {"WhiteGrid", Windows::Grid, Chalk, Concrete, Color::Hex(0x58a9d2)},
    {"NavyGrid", Windows::Grid, Color::Hex(0x5b80b8), Denim, Color::Hex(0xaadcf4)},
    {"GoldGlass", Windows::Curtain, Color::Hex(0xf2b27c), Color::Hex(0xfff6e6), Color::Hex(0xffdcae)},
    {"MintPiers", Windows::Piers, Color::Hex(0xe9f0e2), Color::Hex(0x6db8a6), Color::Hex(0x4f97bd)},
};
// These names are bound by position, so an entry added or moved within Towers shifts what they
// refer to unless the indices follow.
inline constexpr const Facade &BlueGlass = Towers[0], &TealGlass = Towers[1], &WhiteRibbon = Towers[2],
                              &CoralRibbon = Towers[3], &StonePiers = Towers[4], &BlushPiers = Towers[5],
                              &WhiteGrid = Towers[6], &NavyGrid = Towers[7], &GoldGlass = Towers[8],
                              &MintPiers = Towers[9];

}  // namespace Facades

Canvas FacadePicture(const Facade& facade);

/// Glass that mirrors the sky, from the bottom left corner given.
void DrawGlass(const Sheet& sheet, float x, float y, float width, float height, Color glass = Glass);

}  // namespace Art::City
