// The start of a camera's screen pass: include it, and write `vec3 Filter()`.

VARYING vec2 uv;

#ifdef VERTEX

uniform vec4 SourceArea;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = SourceArea.xy + corner * SourceArea.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D Source;
out vec4 result;

vec3 Filter();

void main() {
    result = vec4(Filter(), 1.0);
}

#endif
