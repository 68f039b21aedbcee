#pragma once

#include "art/people/Look.h"

/// Clothes that fit every physique.
namespace Art::Wardrobe {

Garment TeeShirt(Color cloth, Color stripe);
/// Open at the front, where the shirt shows.
Garment Jacket(Color cloth, Color ribbing, Color shirt);
Garment Jeans(Color denim);
Garment Trainers(Color upper);
Garment Boots(Color leather);

/// The flying suit of Sunvane, our hero: a swallow-tailed cape, goggles, and a sun above a rising wind for an emblem.
Garment HeroSuit();

}  // namespace Art::Wardrobe
