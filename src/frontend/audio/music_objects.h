#pragma once

#include "platform/scene/object.h"

// Components that choose a scene's music by switching objects on and off.

namespace cs {

/// Switches on the music of one map among ten whenever it is enabled.
class MusicInMap : public Component {
public:
    int SelectedMapTrack = 0;
    Ref<Object> _0_Training, _1_Beach_lake, _2_Forest, _3_Port, _4_Mountain, _5_Sakura, _6_Ramp, _7_Circuit,
        _8_Airport, _9_React;

private:
    void onEnable() override;
};

/// The player's choice of music for the menu, which is remembered.
class MusicAtMenu : public Component {
public:
    List<Ref<Object>> _music;

    void ChangeMusic(int index) { OffMusic(index); }
    /// Stores the choice, switches all the others off, and then that one on.
    void OffMusic(int index);
    void OnMusic(int index) { _music[index]->setActive(true); }

private:
    void onStart() override;
};

/// Marks the menu's standard music, which needs nothing done when it is chosen.
class MainMenuMusicDefault : public Component {
public:
    void Change() {}
};

/// Switches `_muzik` off when the scene starts, if the music is switched off.
class musicControl : public Component {
public:
    Ref<Object> _muzik;

private:
    void onStart() override;
};

}  // namespace cs
