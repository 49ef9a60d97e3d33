/*
 * Sets up the objects that play music in a scene: the playlist player, and the loops that replace
 * it in the menus, on a map or along a car's zones. Each audio source here comes from
 * addMusicSource, so it plays on through a pause and has a fader beside it. Menu and map loops are
 * reserved with a callback that fills them in, while the zone loops are created at once and all
 * but the current one are then stopped. The two tables tie a place's name to the field that
 * receives its loop.
 */
#include "scenes/music.h"

#include <span>

#include "common/keys.h"
#include "common/tags.h"
#include "content/music/music.h"
#include "frontend/audio/music_fader.h"
#include "frontend/audio/music_objects.h"
#include "frontend/audio/playlists.h"
#include "frontend/audio/zone_music.h"
#include "frontend/settings/sound.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "scenes/race/cue.h"

namespace cs {

namespace {

// The order of the rows matters: addMapMusic stores a row's index as SelectedMapTrack, so "port",
// the fourth row, selects 3.
constexpr struct {
    const char* place;
    Ref<Object> MusicInMap::*slot;
} mapTracks[] = {{"training", &MusicInMap::_0_Training}, {"beach", &MusicInMap::_1_Beach_lake},
                 {"forest", &MusicInMap::_2_Forest},     {"port", &MusicInMap::_3_Port},
                 {"mountain", &MusicInMap::_4_Mountain}, {"sakura", &MusicInMap::_5_Sakura},
                 {"ramp", &MusicInMap::_6_Ramp},         {"circuit", &MusicInMap::_7_Circuit},
                 {"airport", &MusicInMap::_8_Airport},   {"react", &MusicInMap::_9_React}};

/// The airport's tag selects the seventh source, whatever that is called.
constexpr struct {
    const char* place;
    Ref<AudioSource> MusicInFullMap::*slot;
} zoneTracks[] = {{"training", &MusicInFullMap::_0_Training}, {"beach", &MusicInFullMap::_1_Beach},
                  {"forest", &MusicInFullMap::_2_Forest},     {"port", &MusicInFullMap::_3_Port},
                  {"mountain", &MusicInFullMap::_4_Mountain}, {"sakura", &MusicInFullMap::_5_Sakura},
                  {"airport", &MusicInFullMap::_6_React},     {"react", &MusicInFullMap::_7_DesertAirport}};

AudioSource& addMusicSource(Object& object) {
    auto& source = object.add<AudioSource>();
    source.ignoresPause = true;
    object.add<MusicFader>();
    return source;
}

/// It starts off, and costs nothing until it is switched on.
Object& reserveLoop(Object& parent, const char* place) {
    // The pointer is captured by value and may be read after this function has returned, so the
    // text must live on. The callers pass string literals, which do.
    const auto build = [place](Object& loop) {
        AudioSource& source = addMusicSource(loop);
        source.clip = placeMusic(loop.scene().engine(), place);
        source.loop = true;
        loop.add<FadesIn>();
        loop.add<ReplacesPlaylist>();
    };
    return parent.scene().reserve({fmt::format("{} music", place), build}, {}, &parent);
}

}  // namespace

void addMusicPlayer(Scene& scene) {
    Object& object = scene.create("Music player");
    object.tag = tags::music;
    auto& player = object.add<RandomMusic>();
    player._audioSrc = addMusicSource(object);
    player._audioClips = playlist(scene.engine(), "normal");
    player._audioClipsMenu = playlist(scene.engine(), "menu");
    player._audioClipsPursuit = playlist(scene.engine(), "pursuit");
}

void addMenuMusic(Scene& scene) {
    Object& music = scene.create("Menu music");
    music.tag = tags::menuListener;
    Object& radio = music.addChild("Radio");
    radio.add<MainMenuMusicDefault>();

    auto& choice = music.add<MusicAtMenu>();
    // The radio goes in first, so that an index into _music is also one into menuMusicChoices: 0
    // is the radio, 1 the beach loop, 2 the sakura loop.
    choice._music = {radio};
    for (const char* place : std::span(menuMusicChoices).subspan(1)) {
        choice._music.push_back(reserveLoop(music, place));
    }
}

void addMapMusic(Scene& scene, std::string_view place) {
    Object& music = scene.create("Map music");
    auto& choice = music.add<MusicInMap>();
    for (int i = 0; const auto& track : mapTracks) {
        choice.*track.slot = reserveLoop(music, track.place);
        // This compares the text, not the pointers. A place without a row leaves SelectedMapTrack
        // at the default of MusicInMap.
        if (track.place == place) choice.SelectedMapTrack = i;
        ++i;
    }
    music.add<musicControl>()._muzik = music;
    if (const auto switches = scene.find<sounds>(Scene::Search::IncludeInactive))
        switches->_musicPRFB = music;
}

void addZoneMusic(Object& car, int firstZone) {
    Engine& engine = car.scene().engine();
    // The test is for the key's presence, whatever its value, and is made once, when the zones are
    // built. With music off the car gets no MusicInFullMap at all.
    if (engine.store().has(keys::musicOff)) return;

    Object& loops = car.scene().create("Zone music");
    loops.add<ReplacesPlaylist>();
    auto& zones = car.add<MusicInFullMap>();
    zones.SelectedMapTrack = firstZone;
    for (const auto& track : zoneTracks) {
        AudioSource& source = addMusicSource(loops.addChild(track.place));
        source.clip = placeMusic(engine, track.place);
        source.loop = true;
        zones.*track.slot = source;
    }
    // They all start, and would be synthesised for nobody: a fade-in plays its source afresh.
    loops.add<Cue>(0, [zones = Ref(zones)] {
        // The source to spare is looked up when the cue runs, not fixed to `firstZone` while
        // building.
        for (const Ref<AudioSource>& source : zones->musicSources) {
            if (source != zones->currentMusic) source->stop();
        }
    });
}

}  // namespace cs
