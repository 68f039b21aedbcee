#pragma once

#include "platform/content/Content.h"
#include "platform/input/Key.h"

namespace Platform {

/// What keys and the mouse do. The interface reads the file named "Keys".
struct Bindings {
    static constexpr std::array Endings{".bindings.json"};
    static constexpr std::string_view FileName = "Keys";

    enum class MouseMotion { None, X, Y, Wheel };

    struct Axis {
        std::vector<Key> Negative;
        std::vector<Key> Positive;
        float KeyValue = 1;
        MouseMotion Mouse = MouseMotion::None;  ///< X and Y only while it is captured
        float MouseScale = 1;                   ///< per pixel or notch
        bool Always = false;                    ///< also while no widget owns the axis
        bool InModal = false;                   ///< also while a Modal blocks keys

        static void Describe(Fields<Axis>& fields);
    };

    OrderedMap<std::string, Axis> Axes;
    OrderedMap<std::string, std::vector<Key>> Buttons;  ///< virtual buttons, whatever is on the screen
    OrderedMap<std::string, std::vector<Key>> Actions;  ///< for Shortcut
    std::vector<Key> FreeMouse;                         ///< while held

    static void Describe(Fields<Bindings>& fields);
};

}  // namespace Platform
