
#include <gtest/gtest.h>

#include "common/tags.h"
#include "driving/cameras/wall_avoidance.h"
#include "driving/traffic/traffic_car.h"
#include "driving/vehicle/player_controller.h"
#include "frontend/audio/music_objects.h"
#include "frontend/menu/play_time.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/toggle.h"
#include "support/script_lines.h"

namespace cs::playtest {
namespace {

class SettingsPanel : public testing::Test {
protected:
    void play(const std::string& lines) { playLines(game, lines); }

    template <class T>
    long countLive() {
        return std::ranges::count_if(scene.findAll<T>(), [](const Ref<T>& each) { return each->live(); });
    }

    // The daily rewards have been seen today, and stay out of the way.
    void open() {
        play(
            "date 2026-03-01 12:00:00\nset string LastRewardTime 2026-03-01 12:00:00\nscene menu\nwait 0.4\n"
            "click settings\nwait 0.4");
    }
    void race() { play("scene solo-sakura\nwait 5.5\nclick view"); }

    /// Clicks every switch, which has to show its default state or else the other.
    void flipSwitches(bool fromDefaults) {
        const struct {
            std::string tab, name;
            bool byDefault;
        } switches[] = {{"game", "show_minimap", true}, {"game", "wall_avoidance", true},
                        {"graphics", "grading", false}, {"graphics", "glow", false},
                        {"graphics", "effects", true},  {"sound", "sound", true},
                        {"sound", "music", true},       {"game", "classic_inventory", false},
                        {"game", "traffic", true}};
        for (const auto& [tab, name, byDefault] : switches) {
            play("click " + tab + "-tab");
            EXPECT_EQ(game.player().shown(name)->get<Toggle>()->isOn(), byDefault == fromDefaults) << name;
            play("click " + name);
        }
    }

    void expectSwitchesApplied(bool defaults) {
        SCOPED_TRACE(defaults ? "defaults" : "flipped");
        EXPECT_EQ(!!game.player().shown("minimap"), defaults);
        EXPECT_EQ(countLive<CameraCollisionHandler>(), defaults ? 1 : 0);
        EXPECT_EQ(countLive<PostProcessVolume>(), defaults ? 0 : 3);
        EXPECT_EQ(scene.find<PlayerController>()->useEffects, defaults);
        EXPECT_EQ(!!game.player().shown("petals"), defaults);
        EXPECT_EQ(countLive<AudioListener>(), defaults ? 1 : 0);
        EXPECT_EQ(!!scene.find<MusicInMap>(), defaults);
        play("scene garage\nwait 0.4");
        EXPECT_EQ(!game.player().shown("classic-cars"), defaults);
        play("scene free-roam\nwait 1.5");
        EXPECT_EQ(countLive<TrafficCollision>() > 0, defaults);
    }

    Playthrough game{{.printLogFrom = LogLevel::Warning}};
    Scene& scene = game.engine().scene();
    Renderer& renderer = game.engine().renderer();
};

TEST_F(SettingsPanel, EverySwitchShowsItsStateAndHoldsInARace) {
    race();
    expectSwitchesApplied(true);
    for (const bool fromDefaults : {true, false}) {
        open();
        flipSwitches(fromDefaults);
        race();
        expectSwitchesApplied(!fromDefaults);
    }
}

TEST_F(SettingsPanel, QualityAndDrawDistanceHoldInARaceAndFromTheBootScreenOn) {
    open();
    play(R"(click graphics-tab
            click quality
            click quality-1
            click draw-distance
            key down ctrl
            key down a
            key up ctrl
            type 50
            click sound-tab
            expect float defaultCamDistance == 50)");
    race();
    EXPECT_EQ(renderer.quality(), 1);
    EXPECT_EQ(renderer.currentCamera()->farClip, 100);

    play("click pause\nwait 0.4\nclick quality-low\nexpect shown quality-low-chosen");
    EXPECT_EQ(renderer.quality(), 0);
    play("click quality-high\nexpect int quality_graphics == 1");
    EXPECT_EQ(renderer.quality(), 2);
    play("click resume\nscene boot");
    EXPECT_EQ(renderer.quality(), 1);
}

TEST_F(SettingsPanel, AQuickQualityChoiceLastsOnlyForItsRace) {
    Renderer& renderer = game.engine().renderer();
    race();
    const int before = renderer.quality();
    play("click pause\nwait 0.4\nclick quality-low");
    EXPECT_EQ(renderer.quality(), 0);
    play("click resume\nscene boot");
    EXPECT_EQ(renderer.quality(), before);
    play("expect absent quality_graphics");
}

TEST_F(SettingsPanel, TheSliderSetsTheMusicsVolume) {
    play("set float Music_Volume 0.2");
    open();
    play(
        "wait 2\nclick sound-tab\nexpect text volume-value 0.20\nclick volume\nexpect float Music_Volume == "
        "0.5");
    EXPECT_EQ(scene.findWithTag(tags::music)->get<AudioSource>()->volume, 0.5f);
}

TEST_F(SettingsPanel, ScenesRunOnePlayTimeCounterEach) {
    for (const std::string name : {"boot", "menu", "garage", "time-beach"}) {
        play("scene " + name);
        EXPECT_EQ(countLive<PlayTimeCounter>(), 1) << name;
    }
}

}  // namespace
}  // namespace cs::playtest
