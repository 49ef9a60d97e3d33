/*
 * Plays random tracks one after another, with fades, across scene changes. Enabling the player or
 * loading a scene leads through a delayed start to a routine, which takes its playlist from two
 * flags set at scene load and loops until it is stopped or finds that playlist empty. Scene music
 * silences the player by disabling it.
 */
#include "frontend/audio/playlists.h"

#include "common/tags.h"
#include "frontend/audio/music_fader.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float startDelay = 1;  ///< Seconds.

}  // namespace

void RandomMusic::onCreate() {
    _instance = scene().find<RandomMusic>();
    if (_instance.get() == this) {
        object().keepAcrossScenes();
    } else {
        object().destroy();
    }
}

void RandomMusic::onDisable() {
    cancel("_Start");
    stop(_playbackRoutine);
}

void RandomMusic::onSceneLoaded() {
    if (_audioSrc) MusicFader::of(*_audioSrc).applyVolume();
    _isPursuit = static_cast<bool>(scene().findWithTag(tags::policeDispatcher));
    _isMenu = !_isPursuit && scene().findWithTag(tags::menuListener);
    stop(std::exchange(_playbackRoutine, RoutineId::none));
    // The flags above are set whatever live() returns, so a later onEnable starts with the right
    // playlist.
    if (live()) startSoon();
}

void RandomMusic::startSoon() {
    cancel("_Start");  // Or two scenes within a second would start two routines.
    after("_Start", startDelay, [this] { _Start(); });
}

void RandomMusic::_Start() {
    if (!_audioSrc || (_audioClips.empty() && _audioClipsMenu.empty() && _audioClipsPursuit.empty())) {
        log().error("AudioSource or AudioClips not assigned!");
        return;
    }
    _playbackRoutine = run(playTracks());
}

Routine RandomMusic::playTracks() {
    const Ref<MusicFader> fader = MusicFader::of(*_audioSrc);
    const auto faded = [fader] { return !fader->fading(); };
    while (true) {
        const Playlist& playlist = playlistInForce();
        if (playlist.empty()) {
            fader->fadeOut();
            co_return;
        }
        _lastPlayedIndex = drawTrack(playlist.count());
        const Asset<AudioClip> track = playlist[_lastPlayedIndex];

        if (_audioSrc->isPlaying()) {
            fader->fadeOut();
            co_await waitUntil(faded);
        }
        _audioSrc->clip = track;
        fader->fadeIn();
        co_await waitUntil(faded);
        // The wait begins once the fade-in is over: a 180 s track with an interval of 2 holds the
        // loop for 182 s more.
        co_await waitSeconds(track->length + static_cast<float>(_interval));
    }
}

const RandomMusic::Playlist& RandomMusic::playlistInForce() const {
    if (_isPursuit) return _audioClipsPursuit;
    return _isMenu ? _audioClipsMenu : _audioClips;
}

// Draws again until the index differs from the last one: with 3 tracks and 1 played last, it
// returns 0 or 2. A single track has to be let through, or the loop would never end.
int RandomMusic::drawTrack(int count) {
    while (true) {
        const int next = random().integer(0, count);
        if (next != _lastPlayedIndex || count == 1) return next;
    }
}

void ReplacesPlaylist::follow(bool enabled) {
    const Ref<RandomMusic> player = scene().find<RandomMusic>();
    if (!player) return;
    // Disabling ends the player's routine through onDisable, so no fade-in follows the fade-out
    // below.
    player->setEnabled(!enabled);
    if (enabled) MusicFader::of(*player->_audioSrc).fadeOut();
}

}  // namespace cs
