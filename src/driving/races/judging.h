#pragma once

#include "platform/scene/object.h"

// What the finishes of several modes share.

namespace cs {

class Text;

/// Decides a race on score. A tie wins.
class ScoreJudge : public Component {
public:
    int _scoreDev = 0;       ///< The score to reach.
    int _scorePLY = 0;       ///< The player's, at the finish.
    Ref<Text> _1PLY, _1DEV;  ///< The two on the lose panel,
    Ref<Text> _2PLY, _2DEV;  ///< and on the win panel.
    Ref<Object> _Win, _Lose;

    /// Shows one of the panels.
    void results();

protected:
    /// Takes the player's score now, and shows the result two seconds later.
    void judge();
};

/// Does away with a race's clocks a second after it is enabled.
class ClockCleanUp : public Component {
public:
    List<Ref<Object>> _timers;

    void DestroyAll();

protected:
    void onEnable() override;

private:
    virtual void remove(Object& timer) = 0;
};

}  // namespace cs
