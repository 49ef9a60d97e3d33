/*
 * Checks the components that choose, fade and switch music. Playlists enters scenes whose tags
 * select a playlist and follows volume and clip through the change; Zones calls the trigger
 * handler of the map music with different tags and compares the volumes of eight sources. Full
 * volume is 0.5, so 0.25 marks the middle of a fade. The last tests cover components that switch
 * whole music objects on or off by an index or a stored setting.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "frontend/audio/music_fader.h"
#include "frontend/audio/music_objects.h"
#include "frontend/audio/playlists.h"
#include "frontend/audio/zone_music.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float trackLength = 10;

// Each clip is an asset of its own, so comparing two of them tells whether the track has changed,
// although all are equally long.
RandomMusic::Playlist tracks(int count) {
    RandomMusic::Playlist made;
    while (made.count() < count) made.push_back(makeAsset(AudioClip{.length = trackLength}));
    return made;
}

// Puts the fader on the same object as the source that it belongs to.
AudioSource& addSource(Object& object) {
    auto& source = object.add<AudioSource>();
    object.add<MusicFader>();
    return source;
}

/// Every scene brings a player of its own, as in the game.
class Playlists : public testing::Test {
protected:
    // The values are indexes into the scene list given to the game below, so both orders have to
    // match.
    enum { Road, Menu, Chase };

    // The returned entry reads the playlists when its scene is built, not when the entry is made.
    // A test can therefore still replace normal, menu or pursuit before it enters the scene.
    SceneEntry sceneWith(const std::vector<std::string_view>& sceneTags) {
        return {"scene", [this, sceneTags](Scene& scene) {
                    for (const std::string_view tag : sceneTags) scene.create("marker").tag = tag;
                    auto& added = scene.create("player").add<RandomMusic>();
                    added._audioSrc = addSource(added.object());
                    added._audioClips = normal;
                    added._audioClipsMenu = menu;
                    added._audioClipsPursuit = pursuit;
                }};
    }

    void enter(int scene, double seconds) {
        game.engine().enterScene(scene);
        game.play(seconds);
    }

    RandomMusic& player() { return *game.scene().find<RandomMusic>(); }
    AudioSource& source() { return *player()._audioSrc; }

    // The playlists and the game are set up in this order; the scenes keep a pointer to the
    // fixture and read the lists from it.
    RandomMusic::Playlist normal = tracks(3), menu = tracks(2), pursuit = tracks(2);
    TestGame game{{.scenes = {sceneWith({}), sceneWith({tags::menuListener}),
                              sceneWith({tags::menuListener, tags::policeDispatcher})}}};
};

TEST_F(Playlists, OnePlayerSurvivesAndFadesOverToEachScenesPlaylist) {
    enter(Road, 3);
    const Ref<RandomMusic> first = player();
    // A change takes about three seconds: one of waiting, one of fading out and one of fading in
    // with the new clip. The checks fall at 0.9 (full volume), 1.5 (old clip at half), 2.5 (new
    // clip at half) and 3.1 seconds.
    for (const auto& [scene, playlist] : {std::pair{Chase, pursuit}, {Menu, menu}, {Road, normal}}) {
        const Asset<AudioClip> before = source().clip;
        const int indexBefore = player()._lastPlayedIndex;
        enter(scene, 0.9);
        EXPECT_EQ(source().volume, 0.5f);
        game.play(0.6);
        EXPECT_NEAR(source().volume, 0.25f, 0.03f);
        EXPECT_EQ(source().clip, before);
        game.play(1);
        EXPECT_NEAR(source().volume, 0.25f, 0.03f);
        EXPECT_THAT(playlist, Contains(source().clip));
        // The index must differ even though it now belongs to another playlist.
        EXPECT_NE(player()._lastPlayedIndex, indexBefore);
        game.play(0.6);
        // The scene brought a second player, and by now just the one from the first scene may be
        // left.
        EXPECT_THAT(game.scene().findAll<RandomMusic>(), ElementsAre(first));
    }
}

TEST_F(Playlists, TracksFollowEachOtherAfterAPauseAndNeverRepeat) {
    enter(Road, 1.1);
    // A round lasts 13.02 seconds, a little more than a track of ten and a pause of about three,
    // so its first check falls in the pause and its second in the next track. Twelve rounds matter
    // because the choice is random: drawing freely from three clips would get through without a
    // repeat with a chance of (2/3)^12, below one percent.
    for (int round = 0; round < 12; ++round) {
        const Asset<AudioClip> before = source().clip;
        game.play(trackLength + 2.5);
        EXPECT_FALSE(source().isPlaying());
        game.play(0.52);
        EXPECT_TRUE(source().isPlaying());
        EXPECT_NE(source().clip, before);
    }
}

TEST_F(Playlists, HurriedSceneChangesEndAtFullVolumeWithOneRoutine) {
    // All these stays are shorter than a full change, so the next scene interrupts it at different
    // stages: while waiting, fading out or fading in.
    for (const double stay : {1.5, 1.2, 0.3, 2.3, 1.1, 0.2}) enter(Road, stay);
    enter(Menu, 3.2);
    const Asset<AudioClip> track = source().clip;
    // Watches for a routine left over from the hurried changes, which would move the volume or
    // swap the clip. The last look comes about 13 seconds after entering, before the next track is
    // due.
    for (int second = 0; second < 11; ++second) {
        EXPECT_EQ(source().volume, 0.5f);
        EXPECT_EQ(source().clip, track);
        game.play(1);
    }
}

TEST_F(Playlists, OneClipRepeatsAndNoneIsSilent) {
    normal = tracks(1);
    menu = {};
    // Sixteen seconds reach past the first play and the pause, so the single clip has to be
    // playing for the second time.
    enter(Road, trackLength + 6);
    EXPECT_TRUE(source().isPlaying());
    // By 2.2 seconds the old track has faded out, and the empty menu list offers nothing to follow
    // it.
    enter(Menu, 2.2);
    EXPECT_FALSE(source().isPlaying());
}

TEST_F(Playlists, NoClipsAtAllIsAnError) {
    normal = menu = pursuit = {};
    enter(Road, 1.1);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("AudioSource or AudioClips not assigned!")));
}

class Zones : public testing::Test {
protected:
    // Fills the eight slots before the first frame runs, then waits 1.1 seconds until the fade at
    // the start is over. The clips loop, so a source that falls silent was stopped and did not
    // just reach its end.
    Zones() {
        for (Ref<AudioSource>* slot :
             {&music._0_Training, &music._1_Beach, &music._2_Forest, &music._3_Port, &music._4_Mountain,
              &music._5_Sakura, &music._6_React, &music._7_DesertAirport}) {
            *slot = addSource(game.scene().create("source"));
            (*slot)->clip = tracks(1)[0];
            (*slot)->loop = true;
        }
        game.play(1.1);
    }

    // Gives the one zone the wanted tag and calls the handler directly, without physics.
    void driveInto(const char* tag, double seconds) {
        zone.object().tag = tag;
        music.onTriggerEnter(zone);
        game.play(seconds);
    }

    // All other sources have to be at exactly 0, so a fade that stops short of its end fails here.
    void expectOnly(const Ref<AudioSource>& heard) {
        EXPECT_TRUE(heard->isPlaying());
        for (const auto& source : music.musicSources) EXPECT_EQ(source->volume, source == heard ? 0.5f : 0);
    }

    TestGame game;
    MusicInFullMap& music = game.scene().create("car").add<MusicInFullMap>();
    Collider& zone = game.scene().create("zone").add<Collider>(Collider::Box{{1, 1, 1}});
};

TEST_F(Zones, EachTagCrossFadesToItsSource) {
    expectOnly(music._0_Training);
    const std::pair<const char*, Ref<AudioSource>> zones[] = {{"BeachTrigger", music._1_Beach},
                                                              {"ForestTrigger", music._2_Forest},
                                                              {"PortTrigger", music._3_Port},
                                                              {"MountainTrigger", music._4_Mountain},
                                                              {"SakuraTrigger", music._5_Sakura},
                                                              {"AirportDesertTrigger", music._6_React},
                                                              {"React Trigger", music._7_DesertAirport},
                                                              {"TrainingTrigger", music._0_Training}};
    for (const auto& [tag, source] : zones) {
        const Ref<AudioSource> before = music.currentMusic;
        driveInto(tag, 0.5);
        EXPECT_NEAR(before->volume, 0.25f, 0.02f) << tag;
        EXPECT_NEAR(source->volume, 0.25f, 0.02f) << tag;
        // Enters the same zone again in the middle of the fade. The fade must go on, and the
        // source must not start over: its time is 1.1 at the end, the sum of 0.5 and 0.6.
        driveInto(tag, 0.6);
        expectOnly(source);
        EXPECT_NEAR(source->time(), 1.1f, 0.05f) << tag;
        EXPECT_FALSE(before->isPlaying()) << tag;
    }
}

TEST_F(Zones, AQuickReturnReplacesTheRunningFades) {
    // Turns back after 0.4 of the one-second fade, with both volumes in between. If the old fades
    // ran on beside the new ones, the two would pull the volumes in opposite directions.
    driveInto("BeachTrigger", 0.4);
    driveInto("TrainingTrigger", 1.1);
    expectOnly(music._0_Training);
    EXPECT_FALSE(music._1_Beach->isPlaying());
}

TEST_F(Zones, OtherTagsAndIndexesChangeNothing) {
    driveInto("FINISH", 0.1);
    EXPECT_TRUE(game.logged().empty());
    // With eight sources the valid indexes are 0 to 7. Both values outside are logged, while the
    // unknown tag above leaves the log empty.
    for (const int index : {-1, 8}) music.SwitchMusic(index);
    game.play(0.5);
    expectOnly(music._0_Training);
    EXPECT_THAT(game.logged(), Contains(HasSubstr("SelectedMapTrack value is out of range!")).Times(2));
}

TEST(MusicInMap, SwitchesOnTheSelectedTrackOrWarns) {
    // Just 9 has an object to switch on. The value 3 gets the same warning as -1 and 10, because
    // its slot was left empty.
    for (const int selected : {9, 3, -1, 10}) {
        TestGame game;
        Ref<MusicInMap> music;
        game.build([&](Scene& scene) {
            music = scene.create("map").add<MusicInMap>();
            music->SelectedMapTrack = selected;
            music->_0_Training = scene.create("training");
            music->_9_React = scene.create("react");
        });
        // Training is switched off in all four cases, also when no track can take its place.
        EXPECT_FALSE(music->_0_Training->active());
        EXPECT_EQ(music->_9_React->active(), selected == 9);
        EXPECT_THAT(game.logged(), Contains(HasSubstr("out of range")).Times(selected == 9 ? 0 : 1));
    }
}

TEST(MusicAtMenu, StartsWithTheStoredChoiceIfThereIsSuchAnObject) {
    const struct {
        std::optional<int> stored;
        int chosen;
    } cases[] = {{{}, 0}, {-1, 0}, {2, 2}, {3, 0}};
    for (const auto& c : cases) {
        TestGame game;
        if (c.stored) game.store().set(keys::menuMusic, *c.stored);
        auto& menu = game.scene().create("menu").add<MusicAtMenu>();
        while (menu._music.count() < 3) menu._music.push_back(game.scene().create("music"));
        game.playFrames();
        // The default of -7 cannot be mistaken for a choice, so a 0 read here was really written,
        // also when it replaced an unusable value.
        EXPECT_EQ(game.store().getInt("MusicSelected", -7), c.chosen);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(menu._music[i]->active(), i == c.chosen);
    }
}

TEST(musicControl, SwitchesItsObjectOffWhileTheMusicIsOff) {
    for (const bool off : {false, true}) {
        TestGame game;
        if (off) game.store().setInt(keys::musicOff.name, 1);
        Object& music = game.scene().create("music");
        // The component switches the very object that it sits on. Without the stored setting the
        // object has to stay on.
        music.add<musicControl>()._muzik = music;
        game.playFrames();
        EXPECT_EQ(music.active(), !off);
    }
}

}  // namespace
}  // namespace cs
