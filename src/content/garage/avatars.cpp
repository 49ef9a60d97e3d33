#include "content/garage/avatars.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine.h"

namespace cs {

namespace {

struct Livery {
    Color disc, shell, stripe;
};

// One palette per avatar: the disc behind, the helmet's shell, and its stripe.
constexpr Livery liveries[avatarCount] = {
    {Color::hex(0x2b3a55), Color::hex(0xf2f2f2), Color::hex(0xff5a36)},
    {Color::hex(0x5b1d2e), Color::hex(0xe63946), Color::hex(0xf1faee)},
    {Color::hex(0x1b4d3e), Color::hex(0x2ec48a), Color::hex(0x102a22)},
    {Color::hex(0x3d2c5e), Color::hex(0x9b5de5), Color::hex(0xfee440)},
    {Color::hex(0x4a3b1a), Color::hex(0xffb703), Color::hex(0x212121)},
    {Color::hex(0x0f3b57), Color::hex(0x00b4d8), Color::hex(0xffffff)},
    {Color::hex(0x262626), Color::hex(0x444444), Color::hex(0x39ff14)},
    {Color::hex(0x3a1f0e), Color::hex(0xff7b00), Color::hex(0x2b1b4a)},
};

constexpr Color visor = Color::hex(0x141a24);
constexpr Color glint = Color::hex(0x8fd3ff);

/// Anti-aliased coverage of a point by a shape whose signed distance is `distance` pixels.
float cover(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// `top` laid over `under` with that coverage.
Color over(Color under, Color top, float amount) {
    if (under.a == 0) return top.withAlpha(amount);
    const Color mixed = blend(under, top, amount);
    return mixed.withAlpha(std::max(under.a, amount));
}

}  // namespace

Bitmap emptyAvatarPicture(int size) {
    Bitmap picture({size, size});
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float ring = cover(std::abs(d - r * 0.85f) - r * 0.05f);
            picture.at(x, y) = Color::hex(0x8a93a6).withAlpha(0.6f * ring);
        }
    }
    return picture;
}

Bitmap avatarPicture(int number, int size) {
    if (number < 0 || number >= avatarCount) throw std::out_of_range("no such avatar");
    const Livery& livery = liveries[number];
    Bitmap picture({size, size});
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // In units of the radius, from the centre, +y down. The helmet faces right.
            const float u = (x + 0.5f - r) / r;
            const float v = (y + 0.5f - r) / r;
            Color pixel = over(colors::clear, livery.disc, cover((std::hypot(u, v) - 1) * r));

            // The shell: a dome over a flat rim, with the chin guard coming forward under the visor.
            const float dome = std::hypot((u + 0.06f) / 0.66f, (v + 0.04f) / 0.62f) - 1;
            const float rim = v - (u > 0.05f ? 0.62f : 0.46f);
            const float shell = std::max(dome, rim);
            pixel = over(pixel, livery.shell, cover(shell * r * 0.66f));
            if (shell < 0) {
                // A stripe from the nape over the crown.
                const float arc = std::abs(std::hypot(u + 0.2f, v - 0.3f) - 0.62f) - 0.07f;
                if (u < 0.2f) pixel = over(pixel, livery.stripe, cover(arc * r));
                // The visor, with a glint along it.
                const float visorBand = std::max({std::abs(v - 0.06f) - 0.15f, 0.02f - u});
                pixel = over(pixel, visor, cover(std::max(visorBand, shell + 0.06f) * r));
                const float shine = std::max({std::abs(v + 0.02f) - 0.025f, 0.18f - u, u - 0.5f});
                pixel = over(pixel, glint, 0.7f * cover(std::max(shine, shell + 0.1f) * r));
                // The shadow of the rim.
                if (v > 0.36f && u < 0.05f) pixel = over(pixel, Color::hex(0x000000), 0.25f);
            }
            picture.at(x, y) = pixel;
        }
    }
    return picture;
}

Asset<Texture> avatarTexture(Engine& engine, int number) {
    return engine.assets().get<Texture>(fmt::format("avatars/{}", number),
                                        [number] { return Texture{.bitmap = avatarPicture(number)}; });
}

Asset<Texture> emptyAvatarTexture(Engine& engine) {
    return engine.assets().get<Texture>("avatars/nobody",
                                        [] { return Texture{.bitmap = emptyAvatarPicture()}; });
}

}  // namespace cs
