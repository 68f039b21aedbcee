// A screen pass that draws the picture in ink on tinted paper: the darker a place, the more sets of lines cross it.
#include "Filter"

#ifdef FRAGMENT

uniform vec4 _TimeX;       // s
uniform vec4 _Distortion;  // the width of a line, in pixels

float Lines(float across) {
    return step(mod(across, 5.0 * _Distortion.x), _Distortion.x);
}

vec3 Filter() {
    vec3 color = texture(Source, uv).rgb;
    float light = dot(color, vec3(0.3, 0.6, 0.1));
    // The lines shift a few times a second, as if each were a new drawing.
    vec2 p = gl_FragCoord.xy + sin(gl_FragCoord.yx * 0.04 + floor(_TimeX.x * 6.0));
    vec4 sets = vec4(Lines(p.x + p.y), Lines(p.x - p.y), Lines(p.x), Lines(p.y)) * step(light, vec4(0.75, 0.55, 0.4, 0.25));
    return mix(mix(color, vec3(1.0, 0.98, 0.93), 0.6), vec3(0.12, 0.13, 0.2), min(dot(sets, vec4(0.8)), 1.0));
}

#endif
