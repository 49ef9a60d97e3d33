#pragma once

#include "driving/races/judging.h"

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

/// Judge of the solo run, on the object that the car shows at the finish. Its `_scoreDev` is the map's
/// target, which the difficulty raises at the start.
class finishh : public ScoreJudge {
    void onEnable() override { judge(); }
    void onStart() override;
};

}  // namespace cs
