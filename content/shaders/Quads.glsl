// Sprites, text, particles and ribbons. They are small, so haze is worked out at their corners.
#include "Frame"

uniform vec2 Look;  // x: glow, y: the slope of a distance field

VARYING vec4 paint;
VARYING vec2 pictureUv;

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
    vec3 fromEye = position - Eye.xyz;
    float range = max(length(fromEye), 0.001);
    vec2 clearness = Clearness(range);
    paint = vec4(mix(SkyColor(fromEye / range) * (1.0 - Look.x), color.rgb, clearness.x), color.a * clearness.y);
    pictureUv = uv;
    gl_Position = WorldToClip * vec4(position, 1.0);
}

#else

uniform sampler2D Picture;
out vec4 result;

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(Picture, pictureUv);
#endif
#ifdef DISTANCE_FIELD
    float perPixel = Look.y * 0.7 * length(vec2(length(dFdx(pictureUv)), length(dFdy(pictureUv))));
    texel.a = clamp((texel.a - 0.5) / perPixel + 0.5, 0.0, 1.0);
#endif
    texel *= paint;
    result = vec4(texel.rgb, 1.0 - Look.x) * texel.a;
}

#endif
