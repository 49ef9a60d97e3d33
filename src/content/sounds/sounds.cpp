/*
 * Ties each sound to the function that synthesises it, its length and its level, and hands out the
 * clips. A request finds its row and asks the asset store for the clip, under a key made from the
 * enum's number. The clip carries a maker, which runs the recipe and scales the wave to the row's
 * peak.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/recipes.h"

namespace cs {

namespace {

struct Recipe {
    Sound sound;
    synth::Wave (*make)(float length);
    float length;  ///< Seconds.
    float peak;    ///< Its level in the mix.
    // Has to agree with `make`: true only where its wave interleaves two channels.
    bool stereo = false;
};

constexpr Recipe recipes[] = {
    {Sound::Engine, synth::engineLoop, 3, 0.34f},
    {Sound::Screech, synth::screechLoop, 3, 0.22f},
    {Sound::Surf, synth::surfLoop, 13, 0.12f, true},
    {Sound::Birds, synth::birdsLoop, 13, 0.07f, true},
    {Sound::Wind, synth::windLoop, 11, 0.1f, true},
    {Sound::Harbour, synth::harbourLoop, 17, 0.1f, true},
    {Sound::Turbo, synth::turbo, 1.5f, 0.11f},
    {Sound::Backfire, synth::backfire, 0.6f, 0.45f},
    {Sound::Crash, synth::crash, 1.1f, 0.6f},
    {Sound::Horn, synth::horn, 0.55f, 0.45f},
    {Sound::DoubleHorn, synth::doubleHorn, 0.75f, 0.45f},
    {Sound::Klaxon, synth::klaxon, 1.1f, 0.4f},
    {Sound::Siren, synth::sirenLoop, 4, 0.09f},
    {Sound::Click, synth::click, 0.08f, 0.35f},
    {Sound::CountdownBeep, synth::countdownBeep, 0.22f, 0.3f},
    {Sound::CountdownGo, synth::countdownGo, 0.7f, 0.3f},
    {Sound::Win, synth::winJingle, 2.2f, 0.6f},
    {Sound::Lose, synth::loseJingle, 2, 0.5f},
    {Sound::Cash, synth::cash, 0.8f, 0.35f},
    {Sound::Refusal, synth::refusal, 0.5f, 0.35f},
    {Sound::Notice, synth::notice, 0.6f, 0.3f},
};
// `sound` uses the row it finds without a check, so a new sound needs a row here. Their order is
// free.
static_assert(std::size(recipes) == static_cast<std::size_t>(Sound::count));

}  // namespace

Asset<AudioClip> sound(Assets& assets, Sound which) {
    const Recipe& recipe = *std::ranges::find(recipes, which, &Recipe::sound);
    return assets.get<AudioClip>("sound " + std::to_string(static_cast<int>(which)), [&] {
        return AudioClip{recipe.length, recipe.stereo,
                         [recipe] { return synth::normalised(recipe.make(recipe.length), recipe.peak); }};
    });
}

}  // namespace cs
