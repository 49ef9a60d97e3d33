#pragma once

#include "platform/audio/audio_source.h"

namespace cs {

/// Rides on the car in free roam, and cross-fades to the music of each zone that it enters. Every source
/// needs a `MusicFader`.
class MusicInFullMap : public Component {
public:
    int SelectedMapTrack = 0;  ///< The source to start with; afterwards the current one.
    Ref<AudioSource> _0_Training, _1_Beach, _2_Forest, _3_Port, _4_Mountain, _5_Sakura, _6_React,
        _7_DesertAirport;
    List<Ref<AudioSource>> musicSources;
    Ref<AudioSource> currentMusic;

    void SwitchMusic(int trackIndex);
    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
};

}  // namespace cs
