#pragma once

#include "platform/render/flat/TextBlock.h"
#include "platform/render/flat/WorldGraphic.h"

namespace Platform {

/// Text in the world, which stays sharp from near and far.
class WorldText final : public WorldGraphic {
public:
    std::string Text;
    Asset<Platform::Font> Font;           ///< none for the default
    float Size = 0.5f;                    ///< metres an em
    Alignment Align = Alignment::Center;  ///< which point of the text is at the object

    static void Describe(Fields<WorldText>& fields);

    void Submit(DrawList& list) override;

private:
    TextBlock block;
    std::string textOfBlock;
    TextFormat formatOfBlock;
};

}  // namespace Platform
