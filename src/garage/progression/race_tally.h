#pragma once

#include "platform/scene/component.h"

namespace cs {

/// The tally of duels. A duel counts as lost from the moment its scene starts until it is won.
class ratetherace : public Component {
public:
    float _win = 0;
    float _lose = 0;
    int _task3type = 0;  ///< The task in the third slot.
    int winn = 0;        ///< Wins towards the five-wins task.

    void _Win();
    /// Counts a win towards the five-wins task, if that is drawn.
    void checking();

private:
    void onStart() override;
};

}  // namespace cs
