#pragma once

#include "foundation/Game.h"

namespace Game::PostEffect {

/// Redraws the picture of the camera on its object as a crosshatched drawing.
class PostEffectDrawingCrosshatch final : public Component {
public:
    float Width = 2;  ///< pixels of a line; the one that started last sets it for all

    static void Describe(Fields<PostEffectDrawingCrosshatch>& fields);

    /// The width that all of them share.
    static float& ChangeWidth();

private:
    void OnStart() override { ChangeWidth() = Width; }
    void OnFrame() override;
    void OnDisabled() override;

    float timeX = 1;  ///< s, for the shader
};

}  // namespace Game::PostEffect
