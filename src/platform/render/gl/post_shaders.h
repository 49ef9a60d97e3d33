#pragma once

#include <string_view>

namespace cs::gl::shaders {

/// Comes before each of the others, which are only fragment shaders.
inline constexpr std::string_view screenFilter = R"glsl(
varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D source;
uniform vec2 texel;
out vec4 pixel;

vec3 at(vec2 texels) { return textureLod(source, uv + texels * texel, 0.0).rgb; }
float brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
#endif
)glsl";

/// Shrinks the picture and keeps what is nearly white, or one pure colour at full strength.
inline constexpr std::string_view bright = R"glsl(
#ifdef FRAGMENT
vec3 excess(vec3 color) {
    float peak = max(color.r, max(color.g, color.b));
    return color * smoothstep(0.9, 1.0, peak);
}

void main() {
    const vec2 a = vec2(0.25, 0.25), b = vec2(0.25, -0.25);
    pixel = vec4(0.25 * (excess(at(a)) + excess(at(-a)) + excess(at(b)) + excess(at(-b))), 1.0);
}
#endif
)glsl";

/// A bell-shaped blur along `texel`. Each tap falls between two texels and so reads both.
inline constexpr std::string_view blur = R"glsl(
#ifdef FRAGMENT
vec3 pair(float texels) { return at(vec2(texels)) + at(vec2(-texels)); }

void main() {
    pixel = vec4(at(vec2(0)) * 0.16 + pair(1.45) * 0.26 + pair(3.4) * 0.12 + pair(5.3) * 0.04, 1.0);
}
#endif
)glsl";

/// GRADED may be defined, and one of MARKING and SMOOTHED. MARKING leaves a depth of 1 near edges, and of 0
/// elsewhere.
inline constexpr std::string_view finish = R"glsl(
#ifdef FRAGMENT
uniform sampler2D glow;
uniform vec4 grade;
#define vignette grade.x
#define contrast grade.y
#define saturation grade.z
#define bloom grade.w

// Finds the direction of the edge that runs through the pixel, and blurs along it but not across.
vec3 smoothed() {
    float a = brightness(at(vec2(-0.5, -0.5))), b = brightness(at(vec2(0.5, -0.5)));
    float c = brightness(at(vec2(-0.5, 0.5))), d = brightness(at(vec2(0.5, 0.5)));
    vec2 along = vec2((c + d) - (a + b), (a + c) - (b + d));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.012), -6.0, 6.0);

    vec3 near = 0.5 * (at(along / 6.0) + at(along / -6.0));
    vec3 far = 0.5 * near + 0.25 * (at(along * 0.5) + at(along * -0.5));
    // The longer blur is better, unless it has strayed off this edge.
    float result = brightness(far);
    return result < min(min(a, b), min(c, d)) || result > max(max(a, b), max(c, d)) ? near : far;
}

// Pixels are shaded in squares of four. Each looks outwards from its square, and `fwidth` pools what they see.
bool nearEdge(vec3 color) {
    vec2 outwards = vec2(ivec2(gl_FragCoord.xy) & 1) * 2.0 - 1.0;
    float outside = brightness(at(outwards * 0.5));
    return abs(outside - brightness(color)) + fwidth(outside) > 0.03;
}

vec3 graded(vec3 color) {
    color += (1.0 - color) * textureLod(glow, uv, 0.0).rgb * bloom;
    color = mix(vec3(brightness(color)), color, saturation);
    color = (color - 0.5) * contrast + 0.5;
    float outwards = 2.0 * dot(uv - 0.5, uv - 0.5);
    return color * (1.0 - vignette * outwards * outwards);
}

void main() {
#ifdef SMOOTHED
    vec3 color = smoothed();
#else
    vec3 color = texelFetch(source, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef MARKING
    gl_FragDepth = float(nearEdge(color));
#endif
#ifdef GRADED
    color = graded(color);
#endif
    pixel = vec4(color, 1.0);
}
#endif
)glsl";

}  // namespace cs::gl::shaders
