// A level surface with waves that are only painted on. Its vertex colours and tint give the colour of the depths.
#include "Frame"
#include "Draw"

VARYING vec4 depths;
VARYING vec3 fromEye;
VARYING vec4 inShadowMap;
flat VARYING vec4 eye;
flat VARYING vec3 towardsSun, lightInShade, lightInSun;

#ifdef VERTEX

void main() {
    vec3 world = ToWorld(vec4(position, 1.0));
    depths = color * Tint;
    fromEye = world - Eye.xyz;
    inShadowMap = InShadowMap(fromEye);
    eye = Eye;
    towardsSun = TowardsSun.xyz;
    lightInShade = sqrt(SkyLight.rgb);
    lightInSun = sqrt(SkyLight.rgb + SunLight.rgb * max(TowardsSun.y, 0.0));
    gl_Position = WorldToClip * vec4(world, 1.0);
}

#else
#include "Finish"

// Four trains of waves, in crests per metre along x and z, and per second.
const vec4 AlongX = vec4(0.071, -0.043, 0.127, -0.013);
const vec4 AlongZ = vec4(0.029, 0.101, -0.089, 0.173);
const vec4 Pace = vec4(0.16, 0.21, 0.26, 0.31);
// m within which the water's clearness shows; it is all there for the first half.
const float SeeIntoReach = 40.0;

// Like a cosine of whole turns, at a fraction of its cost.
vec4 Wave(vec4 turns) {
    vec4 saw = abs(fract(turns) - 0.5) * 2.0;
    return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

void main() {
    vec2 place = fromEye.xz + eye.xz;
    float range = length(fromEye);
    vec3 view = fromEye / range;

    // Each train is bent by the others, which hides that they repeat. Far away they calm down, or they would glitter.
    vec4 turns = place.x * AlongX + place.y * AlongZ;
    vec4 bend = Wave(turns.yzwx * 0.37 + eye.w * 0.05);
    vec4 swell = Wave(turns + bend * 0.3 + eye.w * Pace);
    float steepness = abs(view.y) / range;
    float nearness = clamp(steepness * 900.0, 0.0, 1.0);
    vec2 slope = vec2(dot(swell, AlongX), dot(swell, AlongZ)) * 0.3 * nearness;
    float crest = dot(swell, vec4(0.25)) * nearness;
#ifdef RIPPLES
    vec4 ripples = Wave(turns.wxyz * 4.3 + swell * 0.3 - eye.w * Pace * 1.5) * clamp(steepness * 220.0, 0.0, 1.0);
    slope += vec2(dot(ripples, AlongZ), dot(ripples, AlongX)) * 0.22;
    crest += dot(ripples, vec4(0.07));
#endif

    vec3 n = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 mirrored = reflect(view, n);
    mirrored.y = abs(mirrored.y);
    float grazing = 1.0 - abs(dot(view, n));
    grazing *= grazing;
    float sunlit = Sunlit(inShadowMap);

    vec3 light = mix(lightInShade, lightInSun, sunlit);
    vec3 water = depths.rgb * light * (1.0 + crest * 0.1);
    water = mix(water, SkyColor(mirrored), 0.06 + 0.55 * grazing * grazing);
    // Thin bright lines round the crests.
    water += light * smoothstep(0.09, 0.0, abs(crest - 0.38)) * (0.07 + 0.06 * bend.x);
    water += SunGlow.rgb * smoothstep(0.992, 0.997, dot(mirrored, towardsSun)) * sunlit * 0.7;
    // Near by, and looking down, one sees into water that is not wholly opaque; farther off only its surface shows.
    float seeInto = (1.0 - depths.a) * clamp(2.0 - 2.0 * range / SeeIntoReach, 0.0, 1.0) * (1.0 - grazing * grazing);
    Finish(vec4(water, 1.0 - seeInto), fromEye);
}

#endif
