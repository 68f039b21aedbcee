// Meshes. Each vertex is lit twice, in the sun and in the shade, so that a pixel only has to choose between the two.
#include "Frame"
#include "Draw"

// Packed, because a software rasteriser pays for every vector that it interpolates.
VARYING vec4 litAndAlpha;
VARYING vec4 shadedAndU;
VARYING vec4 fromEyeAndV;
VARYING vec4 inShadowMap;

#ifdef VERTEX

// From light to colour. The brightest tones are eased in rather than cut off.
vec3 Tone(vec3 light) {
    const float Knee = 0.8;
    vec3 shown = sqrt(light);
    vec3 over = clamp(shown - Knee, 0.0, 2.0 * (1.0 - Knee));
    return min(shown, Knee) + over - over * over / (4.0 * (1.0 - Knee));
}

// Walls that face away from the sun catch warm light from the sunny ones opposite, which also tells them apart.
vec3 Ambient(vec3 n) {
    float bounce = max(-dot(n.xz, TowardsSun.xz), 0.0);
    return mix(GroundLight.rgb, SkyLight.rgb, n.y * 0.5 + 0.5) + SunLight.rgb * bounce * bounce * 0.2;
}

void main() {
    vec3 world = ToWorld(vec4(position, 1.0));
    vec3 fromEye = world - Eye.xyz;
    vec4 paint = vec4(color.rgb, max(color.a, IgnoresOwnAlpha)) * Tint;
    vec3 lit = paint.rgb + Emissive, shaded = lit;
    gl_Position = WorldToClip * vec4(world, 1.0);

#ifndef UNLIT
    vec3 n = normalize(ToWorld(vec4(normal * NormalScale, 0.0)));
    if (IsDoubleSided > 0.0 && dot(n, fromEye) > 0.0) n = -n;
    vec3 albedo = paint.rgb * paint.rgb;
    float facing = clamp(dot(n, TowardsSun.xyz), 0.0, 1.0);
    vec3 ambient = albedo * Ambient(n);
    // The sun rises quickly with the angle, so that every face which sees it looks sunny.
    vec3 sun = albedo * SunLight.rgb * facing * (1.5 - 0.5 * facing);

    // This changes nothing on a matt surface, but a software rasteriser would only be slower for a branch.
    vec3 view = normalize(fromEye);
    vec3 mirrored = reflect(view, n);
    float grazing = 1.0 - abs(dot(view, n));
    grazing *= grazing * grazing;
    vec3 sky = SkyColor(mirrored);
    vec3 seen = mix(GroundLight.rgb, sky * sky, clamp(mirrored.y * 3.0 + 0.8, 0.0, 1.0));
    ambient = mix(ambient, seen * albedo * 1.2, Metallic * 0.6);
    ambient = mix(ambient, seen, Shine * (0.1 + 0.5 * grazing));
    // With a little light from the camera, so that a face in the shade can be read.
    ambient += Rim * ((albedo + 0.2) * grazing * 1.5 + albedo * 0.4 * (1.0 - facing));

    float glint = max(dot(mirrored, TowardsSun.xyz), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    sun = sun * (1.0 - Metallic * 0.4) + SunLight.rgb * glint * glint * Shine * 0.5;
    paint.a += (Tint.a > 0.0 ? 1.0 - IgnoresOwnAlpha : 0.0) * (1.0 - paint.a) * Shine * grazing;
    if (IsUnlit == 0.0) {
        ambient += Emissive * Emissive;
        shaded = Tone(ambient);
        lit = Tone(ambient + sun);
    }
    // The shadow is looked up a little off the surface, which would otherwise shadow itself.
    fromEye += n * SunLight.w;
#endif

    litAndAlpha = vec4(lit, paint.a);
    shadedAndU = vec4(shaded, PictureUv().x);
    fromEyeAndV = vec4(fromEye, PictureUv().y);
    inShadowMap = InShadowMap(fromEye);
}

#else
#include "Finish"

uniform sampler2D Picture;
// In levels of reduction. It stands in for anisotropic filtering, which keeps walls sharp at a slant but is too slow.
const float Sharpening = -0.5;
// How much steeper than bilinear filtering a magnified picture's edges may get. More would show the texels' steps.
const float MostCrispness = 4.0;

// Seen from close by, one texel covers many pixels, and bilinear filtering smears an edge over all of them. Within a
// texel the place looked up is drawn toward its middle, which keeps the edges between texels a few pixels wide. A
// picture that is not magnified is looked up where it was.
vec2 Crisp(vec2 uv) {
    vec2 size = vec2(textureSize(Picture, 0));
    vec2 texels = uv * size;
    vec2 crispness = clamp(1.0 / fwidth(texels), 1.0, MostCrispness);
    vec2 edge = floor(texels + 0.5);
    return (edge + clamp((texels - edge) * crispness, -0.5, 0.5)) / size;
}

void main() {
    vec4 surface = litAndAlpha;
#ifndef UNLIT
    surface.rgb = mix(shadedAndU.rgb, surface.rgb, Sunlit(inShadowMap));
#endif
#ifdef TEXTURED
    surface *= texture(Picture, Crisp(vec2(shadedAndU.w, fromEyeAndV.w)), Sharpening);
#endif
#ifdef CUTOUT
    if (surface.a < Cutoff) discard;
#endif
    Finish(surface, fromEyeAndV.xyz);
}

#endif
