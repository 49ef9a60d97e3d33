/*
 * Keeps the music of all zones running at once and changes only which source is heard. Entering a
 * trigger turns its tag into an index, and SwitchMusic fades the old source out and the new one
 * in.
 */
#include "frontend/audio/zone_music.h"

#include "common/tags.h"
#include "frontend/audio/music_fader.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace cs {

void MusicInFullMap::onStart() {
    // The order has to match tags::musicZones, since a tag's position there is the index here: the
    // fourth tag selects _3_Port.
    musicSources = {_0_Training, _1_Beach,  _2_Forest, _3_Port,
                    _4_Mountain, _5_Sakura, _6_React,  _7_DesertAirport};
    for (const Ref<AudioSource>& source : musicSources) {
        source->volume = 0;
        source->play();
    }
    currentMusic = musicSources[SelectedMapTrack];
    MusicFader::of(*currentMusic).fadeIn();
}

void MusicInFullMap::onTriggerEnter(Collider& other) {
    const auto zone = std::ranges::find(tags::musicZones, other.object().tag);
    const auto index = static_cast<int>(zone - tags::musicZones.begin());
    if (zone != tags::musicZones.end() && index != SelectedMapTrack) SwitchMusic(index);
}

void MusicInFullMap::SwitchMusic(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= musicSources.count()) {
        log().warning("SelectedMapTrack value is out of range!");
        return;
    }
    // Slots may share a source, which must not be faded out and in at once.
    if (musicSources[trackIndex] == currentMusic) return;

    if (currentMusic) MusicFader::of(*currentMusic).fadeOut();
    currentMusic = musicSources[trackIndex];
    SelectedMapTrack = trackIndex;
    MusicFader::of(*currentMusic).fadeIn();
}

}  // namespace cs
