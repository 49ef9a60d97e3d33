/*
 * Runs the settings components in small scenes and checks both what they apply to cameras,
 * renderer and audio and what they write back to the store. Stored values are put in place before
 * the component's first frame, since that is when it picks them up. Typed and dragged values are
 * then sent through the real input field and slider.
 */
#include "frontend/settings/draw_distance.h"
#include "frontend/settings/quality.h"
#include "frontend/settings/sound.h"
#include "frontend/settings/volume.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/ui_game.h"

namespace cs {
namespace {

using testing::ElementsAre;

TEST(DrawDistance, TheStartBringsItWithinItsBoundsForEveryCamera) {
    const struct {
        std::optional<float> stored;
        float applied;
    } cases[] = {{{}, 300}, {800, 500}, {20, 100}, {250.5f, 250.5f}, {-INFINITY, 100}, {NAN, 300}};
    // Each case has its own game, so no stored distance leaks into the next. Negative infinity is
    // brought to the lower bound of 100, but NaN gives the default of 300.
    for (const auto& [stored, applied] : cases) {
        TestGame game;
        if (stored) game.store().set(keys::drawDistance, *stored);
        Camera& waiting = game.scene().create("camera").add<Camera>();
        // A far clip of 1 matches none of the expected results, so a camera that was passed over
        // would show. This one is also inactive, and has to be reached all the same.
        waiting.farClip = 1;
        waiting.object().setActive(false);
        game.scene().create("settings").add<DrawDistanceController>();
        game.playFrames();
        EXPECT_EQ(waiting.farClip, applied);
        // A bounded value is written back, as 800 becomes 500, but the default is only applied:
        // with nothing stored, the read falls back to -1.
        EXPECT_EQ(game.store().getFloat(keys::drawDistance.name, -1), stored ? applied : -1);
    }
}

TEST(DrawDistance, ATypedOneIsNotBoundedButLeavesAPicture) {
    UiGame game;
    const Camera& camera = game.scene().create("camera").add<Camera>();
    auto& field = game.place<InputField>("field", {}, {200, 60});
    game.build([&](Scene& scene) { scene.create("settings").add<SetYourDrawDistance>().inputField = field; });
    game.playFrames();
    EXPECT_EQ(field.text(), "300");

    const struct {
        std::string typed;
        float stored;
    } cases[] = {{"5x0", 50}, {"-", 50},  {std::string(60, '9'), 50},
                 {"0", 0},    {"-7", -7}, {"4000000000", 4e9f}};
    // The store carries over between cases, so their order matters: "-" and the sixty nines expect
    // the 50 that "5x0" stored just before them.
    for (const auto& [typed, stored] : cases) {
        field.setText("");
        field.focus();
        game.send(TextEvent{typed});
        game.press({Key::Enter});
        EXPECT_EQ(game.store().get(keys::drawDistance), stored) << typed;
        EXPECT_EQ(camera.farClip, stored);
        // The camera keeps the typed number as it is, even 0 or -7, and the bounds come in only
        // when the view is made: -7 still gives at least 50, and 4000000000 at most 10000.
        EXPECT_THAT(camera.view().farClip, testing::AllOf(testing::Ge(50), testing::Le(10000)));
    }
}

TEST(Quality, AnyStoredIndexBecomesALevelWithATranslatedName) {
    const struct {
        int stored, level;
        const char* name;
    } cases[] = {{1, 1, "Среднее"}, {-5, 0, "Низкое"}, {99, 2, "Высокое"}};
    for (const auto& [stored, level, name] : cases) {
        UiGame game;
        // The expected labels are the Russian names, so they depend on this key being stored
        // before the dropdown is filled.
        game.store().set(keys::russian, "yes");
        game.store().set(keys::quality, stored);
        auto& dropdown = game.place<Dropdown>("quality", {}, {200, 60});
        game.canvas.add<QualityTextures>().qualityDropdown = dropdown;
        game.playFrames();
        EXPECT_EQ(game.engine().renderer().quality(), level);
        // The corrected index replaces the stored one: -5 becomes 0 and 99 becomes 2.
        EXPECT_EQ(game.store().get(keys::quality), level);
        EXPECT_EQ(dropdown.label(), name);
    }
}

// Every scene applies the stored level; before the first frame is drawn the renderer cannot yet tell what it
// runs on, so a level that nobody chose must not be stored.
TEST(Quality, WithoutADropdownAStoredLevelIsAppliedAndNoneIsStored) {
    // Level 0 is told apart from the default, which is the last level, so a stored choice that was
    // ignored would show.
    for (const std::optional<int> stored : {std::optional<int>(), std::optional(0)}) {
        TestGame game;
        if (stored) game.store().set(keys::quality, *stored);
        game.scene().create("settings").add<QualityTextures>();
        game.playFrames();
        EXPECT_EQ(game.engine().renderer().quality(), stored.value_or(Renderer::qualityNames().count() - 1));
        EXPECT_EQ(game.store().has(keys::quality.name), stored.has_value());
    }
}

TEST(Sound, OnlyTheMenuKeepsItsListenersAndMusicDoesNotReturnWithinAScene) {
    const auto build = [](Scene& scene) {
        Object& object = scene.create("camera");
        object.add<AudioListener>();
        object.add<sounds>()._musicPRFB = scene.create("music");
    };
    TestGame game({.scenes = {{"menu", build}, {"race", build}}});
    // Both scenes entered below start with the sound off. The race scene then has no listener at
    // all, while the menu has one that is not live, which _On can bring back.
    game.store().setInt(keys::soundOff.name, 1);
    game.engine().enterScene(1);
    EXPECT_FALSE(game.scene().find<AudioListener>());

    game.engine().enterScene(0);
    sounds& switches = *game.scene().find<sounds>();
    EXPECT_FALSE(game.scene().find<AudioListener>()->live());
    switches._On();
    EXPECT_TRUE(game.scene().find<AudioListener>()->live());

    switches._OffM();
    game.playFrames();
    switches._OnM();
    // Switching the music off empties the reference, and _OnM does not fill it. Entering the scene
    // again runs the build function, which makes a new music object.
    EXPECT_FALSE(switches._musicPRFB);
    game.engine().enterScene(0);
    EXPECT_TRUE(game.scene().find<sounds>()->_musicPRFB);
}

TEST(Volume, GoesByHundredthsWithHalvesToTheEvenOne) {
    UiGame game;
    auto& volume = game.canvas.add<MusicVolume>();
    volume.DefaultVolume = 0.5f;
    volume.audioSource = game.canvas.add<AudioSource>();
    volume.volumeSlider = game.place<Slider>("slider", {}, {200, 60});
    volume.volumeValue = game.place<Text>("label", {}, {200, 60});
    game.canvas.add<MusicVolumeSearcher>()._script = volume;
    game.playFrames();
    EXPECT_EQ(volume.volumeValue->text(), "0.50");
    // Nothing here carries the tag, so the searcher logs this one error, which the test takes as
    // expected.
    EXPECT_THAT(game.takeErrors(), ElementsAre("Объект с тегом 'MusicVolume' не найден!"));

    // 0.125 is 12.5 hundredths and goes down to the even 12, 0.015 is 1.5 and goes up to 2, and
    // 0.999 is 99.9 and becomes 100.
    for (const auto& [set, kept] : {std::pair{0.125f, 0.12f}, {0.015f, 0.02f}, {0.999f, 1.0f}}) {
        volume.volumeSlider->setValue(set);
        EXPECT_EQ(volume.audioSource->volume, kept);
        EXPECT_EQ(game.store().getFloat(volume.volumeKey), kept);
    }
    EXPECT_EQ(volume.volumeValue->text(), "1.00");
}

}  // namespace
}  // namespace cs
