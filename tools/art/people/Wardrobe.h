#pragma once

#include "art/people/Look.h"

/// Clothes that fit every physique.
namespace Art::Wardrobe {

Garment TeeShirt(Color cloth, Color stripe);
Garment TankTop(Color cloth);
/// Buttoned, with long sleeves and a collar.
Garment Shirt(Color cloth, Color buttons);
/// Checked, with the sleeves rolled up.
Garment Flannel(Color cloth, Color check);
Garment Hoodie(Color cloth, Color ribbing);
/// Open at the front, where the shirt shows.
Garment Jacket(Color cloth, Color ribbing, Color shirt);
Garment Suit(Color cloth, Color shirt, Color tie);
Garment Dress(Color cloth, Color hem);

Garment Jeans(Color denim);
Garment Trousers(Color cloth);
Garment Shorts(Color cloth);
Garment Skirt(Color cloth);

Garment Trainers(Color upper);
Garment Boots(Color leather);
Garment Brogues(Color leather);

Garment Glasses(Color frame);
Garment Sunglasses();
Garment Cap(Color cloth, Color front);
Garment Beanie(Color wool);
Garment Fedora(Color felt, Color band);
Garment Bandana(Color cloth);

/// A patrol officer's shirt, tie, trousers, belt and peaked cap.
Garment PoliceUniform();
/// Fatigues in blotches of green and sand, a vest with pouches, and a helmet.
Garment Fatigues();

/// The flying suit of Sunvane, our hero: a swallow-tailed cape, goggles, and a sun above a rising wind for an emblem.
Garment HeroSuit();

}  // namespace Art::Wardrobe
