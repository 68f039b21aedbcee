// What the shaders of meshes know about the one being drawn.

uniform vec4 Values[9];  // the first three are the rows of its matrix
#define NormalScale Values[3].xyz
#define Tint Values[4]
#define Emissive Values[5].rgb
#define PictureMapping Values[6]
#define Metallic Values[7].x
#define Shine Values[7].y
#define Rim Values[7].z
#define Cutoff Values[7].w
#define IsUnlit Values[8].x
#define IsDoubleSided Values[8].y
#define IsAdditive Values[8].z
#define IgnoresOwnAlpha Values[8].w

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

vec3 ToWorld(vec4 v) {
    return vec3(dot(Values[0], v), dot(Values[1], v), dot(Values[2], v));
}

vec2 PictureUv() {
    return uv * PictureMapping.xy + PictureMapping.zw;
}
#endif
