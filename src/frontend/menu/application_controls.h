#pragma once

#include "platform/scene/component.h"

namespace cs {

/// Holds the game to 60 frames a second from the start of its scene.
class LOCKFRAMERATE : public Component {
    void onStart() override;
};

/// The menu's quit button. It locks the frame rate too.
class exitfromgamee : public LOCKFRAMERATE {
public:
    void _Exit();
};

/// A plain quit button.
class EXITFROMBACKROOMS : public Component {
public:
    void _QUIT();
};

}  // namespace cs
