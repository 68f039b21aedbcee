/*
 * Reads named colours and styles from a theme file, checks them, and looks colours up for the
 * interface. Colours are parsed as the file is read, so a malformed one stops the loading. Styles
 * stay as raw data, and AfterLoad checks only the order of their bases.
 */
#include "platform/ui/Theme.h"

#include "platform/core/Text.h"

namespace Platform {

void Theme::Describe(Fields<Theme>& fields) {
    // The colours are read as they stand, since looking one up by name would need the theme that is being loaded.
    fields.Add(
        "Colors", [](Theme&) { return OrderedMap<std::string, std::string>(); },
        [](Theme& theme, const OrderedMap<std::string, std::string>& written) {
            for (const auto& [name, text] : written) {
                const std::optional<Color> color = Color::Parse(text);
                if (!color) throw Error("{} is not written as #rrggbb or #rrggbbaa", name);
                theme.Colors[name] = *color;
            }
        });
    fields.Add("Styles", &Theme::Styles);
}

void Theme::AfterLoad() {
    for (const auto& [name, style] : Styles) {
        const Data* base = style.Find("Style");
        if (!base) continue;
        const Data* found = Styles.Find(base->AsText());
        // Addresses in the map stand for the order of writing. A style that names itself or a
        // later one is refused, which also rules out circles: of two styles naming each other, one
        // comes first.
        if (!found || found >= &style) throw Error("the style {} needs {} written before it", name, base->AsText());
    }
}

std::optional<Color> Theme::FindColor(std::string_view name) {
    // Without a theme file there are simply no named colours, rather than a failed load.
    if (!Content::Has<Theme>(FileName)) return {};
    const auto [key, suffix] = SplitOnce(name, '/');
    const Color* color = Content::Load<Theme>(FileName)->Colors.Find(key);
    const std::optional<float> alpha = suffix.empty() ? 1 : ParseNumber<float>(suffix);
    if (!color || !alpha) return {};
    // The suffix scales the alpha instead of replacing it: "Gold/0.5" on an alpha of 0.8 gives
    // 0.4.
    return color->WithAlpha(color->A * *alpha);
}

}  // namespace Platform
