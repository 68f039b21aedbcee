/*
 * Gives names to fixed colours, so that shapes and materials refer to a shared constant instead of
 * their own numbers. Nothing here runs or holds state: the values are compile-time constants, and
 * `inline` lets many sources include them as one object each. Changing a value recolours whatever
 * uses the name once it is rebuilt.
 */
#pragma once

#include "platform/core/Color.h"

/// The colours of the whole game: sunny and a little chalky, with blue in the darks. Strong orange is kept for the
/// hero and for what the player should notice.
namespace Art::Palette {

using Platform::Color;

// Neutrals, from light to dark
inline constexpr Color Chalk = Color::Hex(0xf6f3ea);
inline constexpr Color Cream = Color::Hex(0xf0e2c4);
inline constexpr Color Sand = Color::Hex(0xe3c995);
inline constexpr Color Concrete = Color::Hex(0xc4c1b8);
// From here down to Ink blue is the strongest channel, while the lighter neutrals above lean to
// red.
inline constexpr Color Steel = Color::Hex(0x93a0ad);
inline constexpr Color Slate = Color::Hex(0x5d6a7c);
inline constexpr Color Asphalt = Color::Hex(0x4c515e);
inline constexpr Color Charcoal = Color::Hex(0x30343f);
inline constexpr Color Ink = Color::Hex(0x1b1d29);

// Warm
inline constexpr Color Gold = Color::Hex(0xffc145);
inline constexpr Color Mustard = Color::Hex(0xdfa63c);
// The strongest colour of the set: its channels span 217 steps, from 38 to 255, where Gold spans
// 186.
inline constexpr Color Flame = Color::Hex(0xff7426);
inline constexpr Color Coral = Color::Hex(0xec7b68);
inline constexpr Color Rose = Color::Hex(0xe9a7a0);
inline constexpr Color Red = Color::Hex(0xd0443e);
inline constexpr Color Brick = Color::Hex(0xb05c45);
inline constexpr Color Wood = Color::Hex(0xa5784e);
inline constexpr Color Leather = Color::Hex(0x6b4631);
// A violet, with more blue than red, as is Lilac below.
inline constexpr Color Plum = Color::Hex(0x6f4a78);
inline constexpr Color Khaki = Color::Hex(0xc2ae80);
inline constexpr Color Lilac = Color::Hex(0xb49ac8);

// Cool
inline constexpr Color Mint = Color::Hex(0xa5d9c0);
inline constexpr Color Grass = Color::Hex(0x7fb653);
inline constexpr Color Leaf = Color::Hex(0x4a9450);
inline constexpr Color Olive = Color::Hex(0x6e7a4b);
inline constexpr Color Teal = Color::Hex(0x1f9199);
inline constexpr Color Sky = Color::Hex(0x93cbea);
inline constexpr Color Glass = Color::Hex(0x5c9bc4);
inline constexpr Color Denim = Color::Hex(0x456a9e);
inline constexpr Color Navy = Color::Hex(0x263760);

// Skin and hair
inline constexpr Color PaleSkin = Color::Hex(0xf6d4bb);
inline constexpr Color FairSkin = Color::Hex(0xf3c6a5);
inline constexpr Color OliveSkin = Color::Hex(0xc99a70);
inline constexpr Color TanSkin = Color::Hex(0xdba077);
inline constexpr Color BrownSkin = Color::Hex(0xa86f4b);
inline constexpr Color DarkSkin = Color::Hex(0x774b33);
// Not a pure black: blue at 54 and red at 50 over green at 43 give it a violet cast.
inline constexpr Color BlackHair = Color::Hex(0x322b36);
inline constexpr Color BrownHair = Color::Hex(0x553524);
inline constexpr Color AuburnHair = Color::Hex(0x94432a);
inline constexpr Color BlondHair = Color::Hex(0xe0b765);
inline constexpr Color GreyHair = Color::Hex(0x9b9893);
inline constexpr Color WhiteHair = Color::Hex(0xe2ded6);

}  // namespace Art::Palette
