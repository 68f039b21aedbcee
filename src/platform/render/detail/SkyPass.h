#pragma once

#include "platform/render/detail/FrameValues.h"

namespace Platform {

/// The sky and its clouds, drawn after everything solid so that only the pixels which show them pay.
class SkyPass {
public:
    SkyPass();

    void Draw(const Camera& camera, const Atmosphere& air) const;

private:
    Gl::Program sky{"Sky"};
    Gl::Program clouds{"Clouds"};
    int raysLocation = sky.Location("ScreenToRay");
    int cloudsLocation = clouds.Location("CloudValues");
    GpuName noVertices;
};

}  // namespace Platform
