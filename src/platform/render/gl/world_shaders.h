/*
 * Holds the GLSL for surfaces, sky and sprites, each text serving both stages, with VERTEX
 * choosing between them. Surfaces are lit at their vertices, and sunlight travels apart from the
 * rest so that each pixel can scale it by its shadow before gloss or ripples, and then fog, are
 * applied. Shadows fade near the coarse cascade's edge: a reach of 0.9 gives at least 0.9 * 6 -
 * 4.95 = 0.45 of the sun. Blended output is premultiplied, and additive materials write zero
 * alpha. Changing the Shot block means changing ShotUniforms in the same order.
 */
#pragma once

#include <string_view>

/// The shaders of the 3D world. Light is added up in the screen's own colour space, which keeps the palettes
/// as they were picked and costs no conversions.
namespace cs::gl::shaders {

/// Comes before each of the others. The block mirrors `ShotUniforms`.
inline constexpr std::string_view common = R"glsl(
layout(std140) uniform Shot {
    mat4 worldToClip;
    mat4 clipToDirection;
    mat4 worldToShadow;  // To the clip space of the coarse cascade.
    vec4 coarseToFine;   // An offset, and in z a scale.
    vec4 fogPlane;       // Its product with a point is 0 where the fog begins and 1 where it is complete.
    vec3 eye;
    float time;
    vec3 towardsSun;
    float shadowTexel;
    vec4 sun;
    vec4 sunGlow;
    vec4 skyAmbient;
    vec4 groundAmbient;
    vec4 zenith;
    vec4 horizon;
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }

// `rise` is the y of a unit direction.
vec3 skyGradient(float rise) {
    float low = 1.0 - saturate(rise);
    low *= low;
    return mix(zenith.rgb, horizon.rgb, low * low);
}

float fogAmount(float depth) {
    float t = saturate(depth);
    return t * t * (3.0 - 2.0 * t);
}
)glsl";

/// Meshes. One of MATTE, GLOSSY, WATER and DEPTH is defined, and SHADOW_TAPS is 0, 1 or 4.
inline constexpr std::string_view surface = R"glsl(
uniform vec4 tint;
uniform vec4 traits;
#define gloss traits.x
#define unlit traits.y
#define doubleSided traits.z
#define covers traits.w

#ifndef DEPTH
varying vec4 shaded;  // The colour out of the sun, and alpha.
varying vec4 fog;     // Its colour, and the depth into it.
#if SHADOW_TAPS > 0
varying vec3 sunlit;  // What the sun adds.
varying vec3 shadowPoint;
#endif
#ifndef MATTE
varying vec3 fromEye;
varying vec3 facing;
#endif
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 instanceTint;
layout(location = 4) in mat3x4 rows;

void main() {
    vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);
    gl_Position = worldToClip * world;
#ifndef DEPTH
    vec3 ray = world.xyz - eye;
    vec3 scaleSquared = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    vec3 n = normalize(vec4(normal / scaleSquared, 0.0) * rows);
    if (doubleSided * dot(n, ray) > 0.0) n = -n;

    vec4 paint = color * instanceTint * tint;
    vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5);
    // Thin things, such as leaves and flags, let some of the sun through.
    float towards = dot(n, towardsSun);
    vec3 direct = paint.rgb * sun.rgb * max(towards, -0.5 * doubleSided * towards) * (1.0 - unlit);
    shaded = vec4(paint.rgb * mix(ambient, vec3(1.0), unlit), paint.a);
    fog = vec4(skyGradient(ray.y * inversesqrt(dot(ray, ray) + 1e-6)), dot(fogPlane, world));
#if SHADOW_TAPS > 0
    sunlit = direct;
    shadowPoint = (worldToShadow * world).xyz;
#else
    shaded.rgb += direct;
#endif
#ifndef MATTE
    fromEye = ray;
    facing = n;
#endif
#endif
}
#elif defined(DEPTH)
void main() {}
#else
out vec4 pixel;

#if SHADOW_TAPS > 0
uniform sampler2DArrayShadow shadowMap;

float reachOf(vec2 point) { return max(abs(point.x), abs(point.y)); }

float sunShare() {
    // The map's first layer holds the fine cascade, and its second the coarse one.
    vec2 fine = shadowPoint.xy * coarseToFine.z + coarseToFine.xy;
    bool inFine = reachOf(fine) < 0.99;
    vec3 onLayer = vec3(inFine ? fine : shadowPoint.xy, shadowPoint.z) * 0.5 + 0.5;
    vec4 point = vec4(onLayer.xy, inFine ? 0.0 : 1.0, onLayer.z);
#if SHADOW_TAPS == 1
    float share = texture(shadowMap, point);
#else
    vec4 a = vec4(0.6, 0.6, 0.0, 0.0) * shadowTexel;
    vec4 b = vec4(-a.x, a.y, 0.0, 0.0);
    float share = 0.25 * (texture(shadowMap, point + a) + texture(shadowMap, point - a) +
                          texture(shadowMap, point + b) + texture(shadowMap, point - b));
#endif
    // Shadows fade out towards the edge of the coarse cascade.
    return max(share, saturate(max(reachOf(shadowPoint.xy), shadowPoint.z) * 6.0 - 4.95));
}
#endif

// Nearly pow(x, n) for x close to 1, and far cheaper.
float lobe(float x, float n) {
    float t = saturate(1.0 - (1.0 - x) * n * 0.25);
    t *= t;
    return t * t;
}

float grazing(vec3 view, vec3 n) {
    float t = 1.0 - saturate(-dot(view, n));
    return t * t * t * t;
}

#ifdef GLOSSY
vec4 finish(vec4 base, float inSun) {
    vec3 view = normalize(fromEye);
    vec3 n = normalize(facing);
    vec3 mirrored = reflect(view, n);
    // The sky, and under a crisp horizon the dark ground: that line is what makes paint look polished.
    vec3 around = mix(groundAmbient.rgb * 0.4, skyGradient(mirrored.y), saturate(mirrored.y * 12.0 + 0.8));
    float mirror = gloss * mix(0.34 * gloss, 0.8, grazing(view, n));
    float toSun = dot(mirrored, towardsSun);
    float highlight = gloss * inSun * (0.8 * lobe(toSun, 20.0 + 160.0 * gloss) + 0.18 * lobe(toSun, 5.0));
    return vec4(mix(base.rgb, around, mirror) + sun.rgb * highlight, mix(base.a, 1.0, mirror));
}
#elif defined(WATER)
// A smooth wave from -1 to 1 with a period of 1.
vec4 wave(vec4 x) {
    vec4 t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec4 finish(vec4 base, float inSun) {
    vec3 view = normalize(fromEye);
    vec2 p = fromEye.xz + eye.xz;
    vec4 phase = p.x * vec4(0.041, -0.053, 0.23, -0.47) + p.y * vec4(0.023, 0.077, -0.19, -0.33) +
                 time * vec4(0.11, 0.15, 0.29, 0.37);
    vec4 swell = wave(phase + 0.4 * wave(phase.yxxy * vec4(0.43, 0.71, 1.37, 1.19)));
    // Ripples too fine for the pixels would only flicker.
    swell *= clamp(1.2 - 5.0 * fwidth(phase), 0.0, 1.0);
    vec3 n = normalize(vec3(dot(swell, vec4(0.04, -0.02, 0.035, -0.03)), 1.0,
                            dot(swell, vec4(0.02, 0.04, -0.03, -0.025))));
    vec3 mirrored = reflect(view, n);
    float mirror = 0.06 + 0.5 * grazing(view, n);
    float toSun = dot(mirrored, towardsSun);
    vec3 glitter = sunGlow.rgb * (sunGlow.a * (0.8 * lobe(toSun, 220.0) + 0.15 * lobe(toSun, 14.0)));
    return vec4(mix(base.rgb, skyGradient(abs(mirrored.y)), mirror) + glitter, mix(base.a, 1.0, mirror));
}
#else
vec4 finish(vec4 base, float inSun) { return base; }
#endif

void main() {
#if SHADOW_TAPS > 0
    float inSun = sunShare();
    vec4 color = finish(shaded + vec4(sunlit * inSun, 0.0), inSun);
#else
    vec4 color = finish(shaded, 1.0);
#endif
#ifdef BLENDED
    pixel = vec4(mix(color.rgb, fog.rgb * covers, fogAmount(fog.a)), covers) * color.a;
#else
    pixel = vec4(mix(color.rgb, fog.rgb, fogAmount(fog.a)), 1.0);
#endif
}
#endif
)glsl";

// One triangle with corners at (-1, -1), (3, -1) and (-1, 3) covers the whole screen without a
// vertex buffer. Its z equals its w, which puts it at the far end of the depth range, behind all
// that is drawn. The direction is normalised per pixel because interpolation changes its length.
// The sun's disc is full where away is small, as 0.0005 gives (0.00075 - 0.0005) * 6000 = 1.5, cut
// to 1, and is gone from 0.00075 on. Disc and halo both fade in between a ray.y of 0 and 1/16, so
// neither shows below the horizon.
inline constexpr std::string_view sky = R"glsl(
varying vec3 direction;

#ifdef VERTEX
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    direction = (clipToDirection * gl_Position).xyz;
}
#else
out vec4 pixel;

void main() {
    vec3 ray = normalize(direction);
    float away = 1.0 - dot(ray, towardsSun);
    float disc = saturate((0.00075 - away) * 6000.0);
    float halo = 0.55 / (1.0 + away * 260.0) + 0.4 / (1.0 + away * 14.0) - 0.015;
    // The glow ends at the horizon, where the sky has to match the fog.
    float glow = sunGlow.a * saturate(ray.y * 16.0);
    pixel = vec4(mix(skyGradient(ray.y), sunGlow.rgb, halo * glow) + sunGlow.rgb * (disc * glow), 1.0);
}
#endif
)glsl";

// Fog thins a sprite instead of tinting it, since what lies behind is already fogged. An alpha of
// 0.8 at a fog depth of 0.5 becomes 0.8 * (1 - 0.5) = 0.4, which scales red, green, blue and alpha
// alike, so the result is premultiplied. Clearance is interpolated over the quad: at 0 or less the
// pixel vanishes, and from 1 up it is unchanged, so a sprite fades towards the ground and is not
// cut off in a line. The attribute locations must match those that drawSprites feeds; here 3 is
// the clearance, whereas for surfaces it is the instance's tint.
inline constexpr std::string_view sprite = R"glsl(
varying vec3 uvAndClearance;
varying vec4 premultiplied;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float clearance;

void main() {
    // Sliding along the line of sight changes nothing on screen, but wins against uneven ground.
    vec4 world = vec4(position + normalize(eye - position) * 0.25, 1.0);
    gl_Position = worldToClip * world;
    uvAndClearance = vec3(uv, clearance);
    premultiplied = vec4(color.rgb, 1.0) * (color.a * (1.0 - fogAmount(dot(fogPlane, world))));
}
#else
uniform sampler2D atlas;
out vec4 pixel;

void main() {
    pixel = texture(atlas, uvAndClearance.xy) * premultiplied * saturate(uvAndClearance.z);
}
#endif
)glsl";

}  // namespace cs::gl::shaders
