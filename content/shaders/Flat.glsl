// The interface. Shapes and letters arrive as finished coverage pictures, so a pixel costs one look-up at most.

VARYING vec4 tint;
#ifdef TEXTURED
VARYING vec2 uv;
#endif

#ifdef VERTEX
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;

void main() {
    tint = cornerTint;
#ifdef TEXTURED
    uv = cornerUv;
#endif
    gl_Position = vec4(cornerPosition, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
out vec4 color;

void main() {
#ifdef TEXTURED
    // Biased, or a sprite shown at two thirds of its size would already be drawn from its half-size copy.
    color = texture(picture, uv, -0.5) * tint;
#else
    color = tint;
#endif
}
#endif
