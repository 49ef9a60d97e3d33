#pragma once

#include "platform/scene/component.h"

namespace cs {

class Text;

/// Shows the score that a solo run has to reach: the same one that `finishh` judges by.
class ScreenAbsolute : public Component {
public:
    int _scoreDev = 0;  ///< The map's target, raised by the difficulty at the start.
    Ref<Text> _DEV_Screen;

    /// Applies the difficulty and shows the target.
    void YAFIGARYUKODNOCHYU();

private:
    void onStart() override { YAFIGARYUKODNOCHYU(); }
};

/// Judge of the solo run, on the object that the car shows at the finish. Reaching the target wins.
class finishh : public Component {
public:
    int _scoreDev = 0;       ///< The map's target, raised by the difficulty at the start.
    int _scorePLY = 0;       ///< The player's score at the finish.
    Ref<Text> _1PLY, _1DEV;  ///< The score and the target on the lose panel.
    Ref<Text> _2PLY, _2DEV;  ///< The same on the win panel.
    Ref<Object> _Win, _Lose;

    void results();

private:
    void onEnable() override;
    void onStart() override;
};

}  // namespace cs
