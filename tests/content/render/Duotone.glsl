// A screen pass that keeps only brightness, and shows it between two colours.
#include "Filter"

#ifdef FRAGMENT

uniform vec4 Dark;
uniform vec4 Light;

vec3 Filter() {
    return mix(Dark.rgb, Light.rgb, dot(texture(Source, uv).rgb, vec3(0.3, 0.6, 0.1)));
}

#endif
