/*
 * Feeds the crosshatch shader through the camera's pass, with a running time and a line width that
 * all instances share.
 */
#include "weapons/screen/PostEffectDrawingCrosshatch.h"

#include "platform/render/Camera.h"
#include "platform/render/Shader.h"

namespace Game::PostEffect {
namespace {

constexpr float LongestTime = 100;  // s, which a shader's floats still hold finely

PerEngine<float> sharedWidth;

}  // namespace

void PostEffectDrawingCrosshatch::Describe(Fields<PostEffectDrawingCrosshatch>& fields) {
    fields.Add("Width", &PostEffectDrawingCrosshatch::Width);
}

float& PostEffectDrawingCrosshatch::ChangeWidth() {
    return *sharedWidth;
}

void PostEffectDrawingCrosshatch::OnFrame() {
    // The shared value wins in each frame, so a change must go through ChangeWidth; one made to
    // Width after the start is overwritten here.
    Width = ChangeWidth();
    timeX += Time::Delta();
    if (timeX > LongestTime) timeX = 0;

    ScreenPass& pass = Require<Camera>().Pass;
    // Loaded when the pass has no filter, which is also the case after OnDisabled has emptied it.
    if (!pass.Filter) pass.Filter = Content::Load<Shader>("PostEffect/Drawing_Crosshatch");
    pass.Values["_TimeX"] = Vec4(timeX);
    pass.Values["_Distortion"] = Vec4(Width);
}

void PostEffectDrawingCrosshatch::OnDisabled() {
    if (const Ref<Camera> camera = Get<Camera>()) camera->Pass = {};
}

}  // namespace Game::PostEffect
