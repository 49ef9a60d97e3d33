#pragma once

#include "platform/audio/audio_source.h"

namespace cs {

/// The switches of the sound and of the music, and what they do to a scene.
class sounds : public Component {
public:
    List<Ref<AudioListener>> _soundListener;
    Ref<Object> _musicPRFB;  ///< The scene's own music, if it has any.

    void _On();
    void _Off();
    /// `_musicPRFB`, once it has been switched off, returns only with the next scene.
    void _OnM();
    void _OffM();

private:
    void onStart() override;
    void enableListeners(bool enabled);
};

/// The click of every button on its screen.
class buttons : public Component {
public:
    Ref<AudioSource> _src;
    Asset<AudioClip> _audio;

    void _Play();
};

}  // namespace cs
