// Meshes as the sun sees them.
#include "Frame"
#include "Draw"

#ifdef CUTOUT
VARYING vec2 pictureUv;
#endif

#ifdef VERTEX

void main() {
    gl_Position = WorldToClip * vec4(ToWorld(vec4(position, 1.0)), 1.0);
#ifdef CUTOUT
    pictureUv = PictureUv();
#endif
}

#else

uniform sampler2D Picture;

void main() {
#ifdef CUTOUT
    if (texture(Picture, pictureUv).a < Cutoff) discard;
#endif
}

#endif
