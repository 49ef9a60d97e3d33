#pragma once

#include "platform/scene/object.h"

// The people of free roam.

namespace cs {

/// A character who turns to face the player's car, and says a few lines: the first stands from the start,
/// and each of the others for four seconds once the car has been found.
class ABSOLUTEDIALOGUE : public Component {
public:
    Ref<Object> player;       ///< The player's car, found `TimeForInit` seconds after the start.
    bool OnlyCamera = false;  ///< It only turns, and says nothing.
    List<Ref<Object>> _Text;  ///< The lines.
    float TimeForInit = 5;
    int Dialogue = 0;  ///< The line being said.

    void LookForCar();
    /// Moves on to the next line.
    void StartDialogue();
    void NewDialogue();

private:
    void onStart() override;
    void onUpdate() override;
};

/// The end of the scripted scene: when what is tagged to end it reaches this trigger, `_BallTroll` and
/// `_HimCar` go, and `_FinalOfStory` is shown for 35 seconds.
class ABSOULTETROLLING : public Component {
public:
    static constexpr float finalTime = 35;  ///< Seconds.

    Ref<Object> _BallTroll, _HimCar, _FinalOfStory;

    void DestroyFinal() {
        if (_FinalOfStory) _FinalOfStory->destroy();
    }

    void onTriggerEnter(Collider& other) override;
};

}  // namespace cs
