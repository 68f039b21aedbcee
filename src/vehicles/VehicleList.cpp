/*
 * Turns a vehicle model into its name by using the enum's number as an index into a table.
 */
#include "vehicles/VehicleList.h"

#include <array>

namespace Game::Vehicle {

namespace {

// Must keep the order of `VehicleList`: Taxi is number 23 and its name stands at index 23.
constexpr std::array<std::string_view, 30> Names{
    "None",       "F80Guard",    "Pregunta",      "Alpine",     "SteelSnake",   "ZBird",      "Arancione", "SkyRay",
    "Cervo",      "Bike",        "MamasCar",      "Jeep",       "Van",          "Universal",  "Ambulance", "Police",
    "Helicopter", "MotoCrosser", "ShadowFighter", "RateSpacer", "Avalanche",    "Longcarr",   "Hammster",  "Taxi",
    "Bigfoot",    "Spider",      "Steam",         "Skull",      "NimbusOver9K", "HoneyBadger"};

}  // namespace

std::string_view VehicleListName(VehicleList model) {
    // A negative number turns into a huge unsigned one, so the single comparison below rejects
    // both ends.
    const auto index = static_cast<size_t>(model);
    return index < Names.size() ? Names[index] : std::string_view{};
}

}  // namespace Game::Vehicle
