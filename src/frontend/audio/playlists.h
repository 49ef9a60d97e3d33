#pragma once

#include "frontend/helpers/switches.h"
#include "platform/audio/audio_source.h"

namespace cs {

/// The game-wide player: random tracks from the playlist that suits the scene. The first one outlives every
/// scene, and any other removes itself. Its source needs a `MusicFader`.
class RandomMusic : public Component {
public:
    using Playlist = List<Asset<AudioClip>>;

    Ref<AudioSource> _audioSrc;
    Playlist _audioClips;
    Playlist _audioClipsMenu;
    Playlist _audioClipsPursuit;
    int _interval = 2;          ///< Seconds between tracks.
    int _lastPlayedIndex = -1;  ///< In whichever playlist.
    RoutineId _playbackRoutine = RoutineId::none;
    Ref<RandomMusic> _instance;  ///< The one that survives.
    bool _isPursuit = false;
    bool _isMenu = false;

private:
    void onCreate() override;
    void onEnable() override { startSoon(); }
    void onDisable() override;
    void onSceneLoaded() override;

    void startSoon();
    void _Start();
    Routine playTracks();
    const Playlist& playlistInForce() const;
    int drawTrack(int count);
};

/// Keeps the game-wide player quiet for as long as it is enabled: for music that belongs to a scene.
class ReplacesPlaylist : public LinkedSwitch {
private:
    void follow(bool enabled) override;
};

}  // namespace cs
