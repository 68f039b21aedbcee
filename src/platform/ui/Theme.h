#pragma once

#include "platform/content/Content.h"

namespace Platform {

/// The colours and styles that layouts share by name. The interface reads the file named "Theme".
struct Theme {
    static constexpr std::array Endings{".theme.json"};
    static constexpr std::string_view FileName = "Theme";

    OrderedMap<std::string, Color> Colors;
    /// Fields of a component. A style may begin with the "Style" of one written before it.
    OrderedMap<std::string, Data> Styles;

    static void Describe(Fields<Theme>& fields);
    void AfterLoad();

    /// "Gold", or "Gold/0.5" for half of its alpha. None when there is no such colour.
    static std::optional<Color> FindColor(std::string_view name);
};

}  // namespace Platform
