#pragma once

#include "platform/scene/component.h"

namespace cs {

/// Pauses and resumes the game. The time scale outlives the scene, so every way out has to `_play`.
class timescallerr : public Component {
public:
    /// Pauses a second from now, which lets the pause panel finish coming in.
    void _stop();
    /// Resumes, and calls off a pause that has not begun yet.
    void _play();
    void Stop();
};

}  // namespace cs
