// What every shader of the world knows. Colours are as the screen shows them; a light is the square of its colour.

layout(std140) uniform FrameValues {
    mat4 WorldToClip;
    mat4 EyeToShadow;      // from the eye's offset into the near shadow map, as -0.5..0.5
    vec4 NearToFarShadow;  // xyz: offset, w: scale
    vec4 Eye;              // w: game time
    vec4 TowardsSun;       // w: the size of a shadow texel, as a share of the map
    vec4 SunLight;         // w: the size of a near shadow texel, in metres
    vec4 SkyLight;
    vec4 GroundLight;
    vec4 Horizon;          // w: the strength of the fog
    vec4 Zenith;
    vec4 SunGlow;
    vec4 HazeRamps;        // scale and offset from distance to 0..1; xy: of the fog, zw: of the far edge
};

// Without its clouds and the sun's disc.
vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    float glow = max(dot(direction, TowardsSun.xyz), 0.0);
    low *= low;
    glow *= glow;
    glow *= glow;
    return mix(mix(Zenith.rgb, Horizon.rgb, low * low), SunGlow.rgb, glow * glow * 0.55);
}

// How much of something is left. x: by the fog, y: by the far edge, where all dissolves before it is clipped.
vec2 Clearness(float range) {
    vec2 ramps = clamp(range * HazeRamps.xz + HazeRamps.yw, 0.0, 1.0);
    return 1.0 - vec2(ramps.x * Horizon.w, ramps.y * ramps.y * (3.0 - 2.0 * ramps.y));
}
