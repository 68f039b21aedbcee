// What every shader of the world knows. Colours are as the screen shows them; a light is the square of its colour.

// A software rasteriser fetches each number of a uniform anew for every pixel, at more cost than the sums done with
// it. So what all pixels read is packed, and a shader with few triangles hands its pixels the rest from the vertices.
layout(std140) uniform FrameValues {
    mat4 WorldToClip;
    mat4 EyeToShadow;      // from the eye's offset into the near shadow map, as -0.5..0.5
    vec4 NearToFarShadow;  // xyz: offset, w: scale
    vec4 Eye;              // w: game time
    vec4 TowardsSun;       // w: the size of a shadow texel, as a share of the map
    vec4 SunLight;         // w: the size of a near shadow texel, in metres
    vec4 SkyLight;
    vec4 GroundLight;
    highp uvec4 SkyBits;   // the three colours below, a byte a channel; w: towards the sun, ten bits an axis
    highp uvec4 HazeBits;  // scale and offset from distance to 0..1, as halves; x: of the fog, y: of the far edge
};

vec4 FromBytes(highp uint bits) {
    return vec4(ivec4((uvec4(bits) >> uvec4(0, 8, 16, 24)) & 255u)) * (1.0 / 255.0);
}
#define Horizon FromBytes(SkyBits.x)  // w: the strength of the fog
#define Zenith FromBytes(SkyBits.y)   // w: how high the mist of a short view climbs, 0..1
#define SunGlow FromBytes(SkyBits.z)

// w: the scale from the near map to the far one.
vec4 InShadowMap(vec3 fromEye) {
    return vec4((EyeToShadow * vec4(fromEye, 1.0)).xyz, NearToFarShadow.w);
}

// Without its clouds and the sun's disc.
vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    vec3 sun = vec3(ivec3((SkyBits.www >> uvec3(0, 10, 20)) & 1023u)) * (2.0 / 1023.0) - 1.0;
    float glow = max(dot(direction, sun), 0.0);
    float mist = min(0.25 + low * 1.3, 1.0) * Zenith.w;
    low *= low;
    glow *= glow;
    glow *= glow;
    return mix(mix(Zenith.rgb, Horizon.rgb, mix(low * low, 1.0, mist)), SunGlow.rgb, glow * glow * 0.55);
}

// How much of something is left. x: by the fog, y: by the far edge, where all dissolves before it is clipped.
vec2 Clearness(float range) {
    vec4 lines = vec4(unpackHalf2x16(HazeBits.x), unpackHalf2x16(HazeBits.y));
    vec2 ramps = clamp(range * lines.xz + lines.yw, 0.0, 1.0);
    return 1.0 - vec2(ramps.x * Horizon.w, ramps.y * ramps.y * (3.0 - 2.0 * ramps.y));
}
