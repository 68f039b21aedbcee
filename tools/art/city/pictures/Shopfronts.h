/*
 * Describes shops and rows of fronts as plain data, from which FrontPicture paints and the sign
 * picture takes names, icons and colours.
 */
#pragma once

#include "art/city/pictures/Sheet.h"

namespace Art::City {

inline constexpr float FrontWidth = 6.4f, FrontHeight = 4.4f;  // m
inline constexpr float FasciaBottom = 3.3f, FasciaHeight = 0.8f;

// DrawShop uses the value as an index into its painters, so the order matters on both sides.
enum class Goods { Shelves, Clothes, Tables, Plants };

struct Shop {
    std::u32string_view Name;
    char32_t Icon;
    Color Frame;
    Color Letters;
    Goods Display;
    bool HasAwning;
};

std::span<const Shop> AllShops();

/// A row of ground floors in one picture, which repeats sideways.
struct FrontRow {
    enum class Use { Shops, Lobbies, Homes, Sheds };

    const char* Name;
    Use Kind;
    int Count;
    // Position in AllShops() of the leftmost shop; read for Use::Shops alone.
    int FirstShop = 0;
};

namespace Fronts {
inline constexpr FrontRow Rows[] = {
    {"FirstShops", FrontRow::Use::Shops, 8, 0},  {"SecondShops", FrontRow::Use::Shops, 8, 8},
    {"ThirdShops", FrontRow::Use::Shops, 8, 16}, {"Lobbies", FrontRow::Use::Lobbies, 4},
    {"Homes", FrontRow::Use::Homes, 4},          {"Sheds", FrontRow::Use::Sheds, 4},
};
inline constexpr std::span<const FrontRow> ShopRows(Rows, 3);
// Picked by index, so these must follow any change in the order of Rows.
inline constexpr const FrontRow &Lobbies = Rows[3], &Homes = Rows[4], &Sheds = Rows[5];
}  // namespace Fronts

Canvas FrontPicture(const FrontRow& row);

}  // namespace Art::City
