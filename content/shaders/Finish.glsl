// The last steps of a mesh's pixel: shadow and haze. `fromEye` is its offset from the camera.

uniform highp sampler2DArrayShadow ShadowMaps;
out vec4 result;

// 0 in shadow, 1 in the sun.
float Sunlit(vec4 inShadowMap) {
    vec3 place = inShadowMap.xyz;
    bool isFar = max(abs(place.x), abs(place.y)) > 0.495;
    place = mix(place, vec3(place.xy * inShadowMap.w, place.z) + NearToFarShadow.xyz, bvec3(isFar));
    vec4 at = vec4(place.xy + 0.5, isFar ? 1.0 : 0.0, place.z + 0.5);
#ifdef SOFT_SHADOWS
    vec4 aside = vec4(0.5, 0.35, 0.0, 0.0) * TowardsSun.w;
    return 0.5 * (texture(ShadowMaps, at + aside) + texture(ShadowMaps, at - aside));
#else
    return texture(ShadowMaps, at);
#endif
}

void Finish(vec4 surface, vec3 fromEye) {
    float range = length(fromEye);
    vec2 clearness = Clearness(range);
    vec3 haze = SkyColor(fromEye / range);
#ifdef BLENDED
    // What adds light fades to nothing in the haze, and the rest to its colour.
    float covers = 1.0 - IsAdditive;
    result = vec4(mix(haze * covers, surface.rgb, clearness.x), covers) * surface.a * clearness.y;
#else
    // The clouds read the alpha, and show only through what is all but gone.
    result = vec4(mix(haze, surface.rgb, clearness.x * clearness.y), clearness.y * 4.0);
#endif
}
