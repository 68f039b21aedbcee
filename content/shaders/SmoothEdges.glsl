// Finds the direction of an edge from the brightness of four neighbours, and blurs along it.
#include "Filter"

#ifdef FRAGMENT

float Brightness(ivec2 pixel, ivec2 last) {
    return dot(texelFetch(Source, clamp(pixel, ivec2(0), last), 0).rgb, vec3(0.35, 0.5, 0.15));
}

vec3 Filter() {
    const float LeastContrast = 0.05, FullContrast = 0.12, LongestBlur = 1.6;  // the last in pixels
    ivec2 size = textureSize(Source, 0), pixel = ivec2(gl_FragCoord.xy);
    float rising = Brightness(pixel + 1, size - 1) - Brightness(pixel - 1, size - 1);
    float falling = Brightness(pixel + ivec2(1, -1), size - 1) - Brightness(pixel + ivec2(-1, 1), size - 1);
    vec2 along = vec2(falling - rising, rising + falling);

    vec2 extent = abs(along);
    float contrast = max(extent.x, extent.y);
    // An edge that is nearly level or upright has long steps, which take a long blur.
    float reach = mix(LongestBlur, 0.35, min(extent.x, extent.y) / (contrast + 1e-4));
    vec2 aside = along / (contrast + 1e-4) * reach * smoothstep(LeastContrast, FullContrast, contrast) / vec2(size);
    return (texelFetch(Source, pixel, 0).rgb + texture(Source, uv + aside * 0.6).rgb +
            texture(Source, uv - aside * 0.6).rgb) / 3.0;
}

#endif
