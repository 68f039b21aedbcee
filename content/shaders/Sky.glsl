#include "Frame"

VARYING vec3 ray;
flat VARYING vec3 towardsSun;

#ifdef VERTEX

uniform mat4 ScreenToRay;

// One triangle that covers the screen, behind everything.
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = (ScreenToRay * vec4(corner, 1.0, 0.0)).xyz;
    towardsSun = TowardsSun.xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float offSun = 1.0 - dot(direction, towardsSun);
    float sun = min(0.0009 / (offSun + 0.0002), 1.0);
    result = vec4(mix(SkyColor(direction), vec3(1.0, 1.0, 0.96), sun), 0.0);
}

#endif
