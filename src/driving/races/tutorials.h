#pragma once

#include <string>

#include "driving/races/clocks.h"
#include "platform/scene/object.h"

// What passes each of the four tutorials, and the reward for it.

namespace cs {

/// The controls tutorial. It is passed once all six controls have been used, or the time is up.
class Control_Learning : public Component {
public:
    static constexpr int controls = 6;
    static constexpr float timeLimit = 20;  ///< Seconds.

    Ref<Object> _finish;
    bool _used_gas = false, _used_brake = false, _used_handbrake = false;
    bool _used_view = false, _used_left = false, _used_right = false;
    int _count_of_used_buttons = 0;

    /// Starts the time.
    void Count();
    void _Count_Gas() { use(_used_gas); }
    void _Count_Brake() { use(_used_brake); }
    void _Count_Handbrake() { use(_used_handbrake); }
    void _Count_View() { use(_used_view); }
    void _Count_Left() { use(_used_left); }
    void _Count_right() { use(_used_right); }

    void tried() { _finish->setActive(true); }
    /// Stores the completion.
    void _Finish();

private:
    void use(bool& used);
};

/// A tutorial that is judged as the player's car enters the trigger that it is on.
class FinishLineTutorial : public Component {
public:
    Ref<Object> _win, _lose;
    Ref<Object> _player;
    Ref<Object> _tp;         ///< The restart point.
    int _international = 0;  ///< The player's score, or time, at the finish.

    void Check();
    /// Takes the car back to the restart point. It keeps its score.
    virtual void _Tp_Na_AM() { _player->teleport(_tp->pose()); }

    void onTriggerEnter(Collider& other) override;

private:
    /// Notes the figures at the finish, and returns whether they pass.
    virtual bool judge() = 0;
};

class Solo_learning : public FinishLineTutorial {
public:
    static constexpr int scoreToBeat = 300;

    void _completed_2nd();

private:
    bool judge() override;
};

/// Unlike in a duel, a tie loses.
class Rivals_learning : public FinishLineTutorial {
public:
    int _inter = 0;  ///< The rival's score at the finish.

    void _completed_3nd();

private:
    bool judge() override;
};

/// The time-attack tutorial. It keeps the stopwatch from starting by itself, and leaves that to the scene.
class TA_learning : public FinishLineTutorial {
public:
    static constexpr int _inter = 30;  ///< Seconds; a run has to be quicker.

    Ref<TimeAttackCounting> _learn;

    /// Cancels the stopwatch's pending tick.
    void fignya() { _learn->_AAAAA(); }
    /// Also sets the stopwatch to 0:00.
    void _Tp_Na_AM() override;
    void _completed_4th();

private:
    void onStart() override;
    bool judge() override;
};

/// Shows whether a tutorial is passed each time it is enabled, and pays for that the first time.
class Practice_reward : public Component {
public:
    static constexpr int prize = 1000;

    std::string _key = "guide_0_example";          ///< Present once the tutorial is passed.
    std::string key = "guide_0_example_rewarded";  ///< Present once that is paid for.
    int _money = 0;                                ///< The cash after the payment.
    Template _msg;
    Ref<Object> completed, not_completed;

private:
    void onEnable() override;
};

}  // namespace cs
