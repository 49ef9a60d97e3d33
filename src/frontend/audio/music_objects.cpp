/*
 * Chooses the music of a map or menu by deactivating the other objects before activating the
 * chosen one, and deactivates a single object at start while music is off.
 */
#include "frontend/audio/music_objects.h"

#include "common/keys.h"

namespace cs {

void MusicInMap::onEnable() {
    const List<Ref<Object>> tracks{_0_Training, _1_Beach_lake, _2_Forest,  _3_Port,    _4_Mountain,
                                   _5_Sakura,   _6_Ramp,       _7_Circuit, _8_Airport, _9_React};
    for (const Ref<Object>& track : tracks) {
        if (track) track->setActive(false);
    }
    // Valid indexes run from 0 to 9. For 10, or an unassigned object, the tracks all stay off,
    // since the loop above has already run.
    if (SelectedMapTrack < 0 || SelectedMapTrack >= tracks.count() || !tracks[SelectedMapTrack]) {
        log().warning("Track {} is out of range or its music object is not assigned.", SelectedMapTrack);
        return;
    }
    tracks[SelectedMapTrack]->setActive(true);
}

void MusicAtMenu::OffMusic(int index) {
    store().set(keys::menuMusic, index);
    for (int i = 0; i < _music.count(); ++i) {
        if (i != index) _music[i]->setActive(false);
    }
    OnMusic(index);
}

void MusicAtMenu::onStart() {
    const int stored = store().get(keys::menuMusic);
    // A stored 5 in a list of three falls back to 0, and OffMusic stores that 0.
    OffMusic(stored >= 0 && stored < _music.count() ? stored : 0);
}

void musicControl::onStart() {
    if (store().has(keys::musicOff)) _muzik->setActive(false);
}

}  // namespace cs
