// Cards in three rings round the sky, each showing a row of round puffs on a flat base. They add to the sky's colour.
#include "Frame"

VARYING vec2 place;  // -1..1 across, 0..Height up
VARYING vec4 skyAndStrength;
flat VARYING vec4 radii;

const float Height = 0.78;
const vec4 PuffPlaces = vec4(-0.6, -0.22, 0.24, 0.62);

#ifdef VERTEX

uniform vec4 CloudValues;  // x: radians turned, y: cover, z: metres away

vec4 Chance(float seed) {
    vec4 mixed = fract(seed * vec4(0.1031, 0.1030, 0.0973, 0.1099) + 0.37);
    mixed += dot(mixed, mixed.wzxy + 33.33);
    return fract((mixed.xxyz + mixed.yzzw) * mixed.zywx);
}

void main() {
    const vec2 Corners[6] = vec2[](vec2(-1, 0), vec2(1, 0), vec2(1, 1), vec2(-1, 0), vec2(1, 1), vec2(-1, 1));
    int cloud = gl_VertexID / 6;
    // For its ring: how many clouds, radians above the horizon and their spread, and half a cloud's width.
    vec4 ring = cloud < 18 ? vec4(18.0, 0.05, 0.05, 0.11) : cloud < 29 ? vec4(11.0, 0.2, 0.1, 0.17)
                                                                       : vec4(7.0, 0.46, 0.22, 0.22);
    vec4 chance = Chance(float(cloud) * 7.0 + 3.0);
    float size = chance.w < CloudValues.y && Zenith.w < 1.0 ? ring.w * (0.6 + 0.5 * chance.z) : 0.0;
    float bearing = (float(cloud) + chance.x * 0.3) / ring.x * 6.2832 + CloudValues.x;
    float height = ring.y + chance.y * ring.z;

    vec3 middle = vec3(sin(bearing) * cos(height), sin(height), cos(bearing) * cos(height));
    vec3 across = vec3(cos(bearing), 0.0, -sin(bearing));
    place = Corners[gl_VertexID % 6] * vec2(1.0, Height);
    vec3 offset = middle + (across * place.x + cross(middle, across) * place.y * 0.82) * size;

    radii = vec4(0.2, 0.3, 0.28, 0.18) + Chance(float(cloud) * 13.0 + 101.0) * vec4(0.14, 0.17, 0.18, 0.15);
    skyAndStrength = vec4(SkyColor(normalize(offset)), min(0.55 + height * 2.0, 0.96) * (1.0 - Zenith.w));
    gl_Position = WorldToClip * vec4(Eye.xyz + offset * CloudValues.z, 1.0);
}

#else

out vec4 result;

// How far a point lies inside the puffs.
float Inside(vec2 point) {
    vec4 x = point.x - PuffPlaces, y = point.y - radii * 0.62;
    vec4 depth = radii - sqrt(x * x + y * y);
    return max(max(depth.x, depth.y), max(depth.z, depth.w));
}

void main() {
    float cover = smoothstep(0.0, 0.022, Inside(place)) * smoothstep(0.0, 0.05, place.y);
    float lit = smoothstep(-0.02, 0.05, Inside(place - vec2(0.03, 0.13))) * smoothstep(0.02, 0.3, place.y);
    vec3 cloud = mix(mix(Horizon.rgb, vec3(1.0), 0.3), mix(SunGlow.rgb, vec3(1.0), 0.75), lit);
    result = vec4(max(cloud - skyAndStrength.rgb, 0.0) * cover * skyAndStrength.w, 0.0);
}

#endif
