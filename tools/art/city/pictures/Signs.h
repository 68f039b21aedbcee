#pragma once

#include "art/city/pictures/Shopfronts.h"

// Every sign of the city, in one picture.
namespace Art::City {

inline constexpr const char* SignMaterial = "Signs";
inline constexpr float NameplateAspect = 8, PosterAspect = 2;

enum class Nameplate {
    Hospital,
    Emergency,
    Police,
    Garage,
    Metro,
    Port,
    Marina,
    Base,
    Stadium,
    Pier,
    Freight,
    Ship,
    Hotel,
    Bank,
    Radio,
    Park
};
enum class Badge { Clock, Cross, Shield, Metro, Wrench, Star, Boat };
inline constexpr int PosterCount = 5;

// Where each lies in the picture.
Rect PictureOf(const Shop& shop);
Rect PictureOf(Nameplate nameplate);
Rect PictureOf(Badge badge);
Rect IconOf(const Shop& shop);
Rect PosterPicture(int index);

Canvas SignPicture();

}  // namespace Art::City
