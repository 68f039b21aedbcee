#pragma once

#include "city/traffic/roads/RoadPoint.h"

namespace Game::Traffic {

/// A road map as the game reads it. A damaged text costs only the points that it damages: those cut short, those
/// whose links lead nowhere or back to themselves, and those left without a link. Every link that is kept has its
/// reverse.
struct RoadMapFile {
    std::vector<RoadPoint*> Points;  ///< in the order of the text
    int LostPoints = 0;              ///< of a damaged text, as far as it shows them

    /// Logs one line naming the file when the text is damaged. Gives an empty map for a text with nothing to keep.
    static std::shared_ptr<RoadMapFile> Read(std::string_view text, std::string_view fileName);

private:
    void KeepSound(std::string_view fileName, std::string_view damage);
    void Salvage(std::string_view text);

    std::shared_ptr<void> owner;  ///< of the points of a text that read as a whole
    std::vector<std::unique_ptr<RoadPoint>> salvagedPoints;
    std::vector<std::unique_ptr<RoadLink>> salvagedLinks;
};

}  // namespace Game::Traffic
