#pragma once

#include "platform/scene/component.h"

// What a duel is played for. Each is booked as lost when its scene starts, so that no way of leaving it, not
// even closing the game, is better than losing it.

namespace cs {

/// What a ranked race does to a rating.
struct RankedTier {
    int stake;              ///< Taken at the start.
    int award;              ///< Added on a win.
    const char* stakeNote;  ///< For the log.
    const char* awardNote;
};

const RankedTier& rankedTier(int rating);

/// A ranked race's bookkeeping: the rating, and the streak of wins that one of the tasks asks for.
class rateSystem : public Component {
public:
    int _rate = 0;         ///< The rating, after the stake.
    int _task3type = 0;    ///< The task in the third slot.
    int winn = 0;          ///< The streak as last stored.
    int winn_zapaska = 0;  ///< The streak before this race.

    /// The race is won.
    void _Plus_MMR();
    /// Extends the streak if its task is drawn.
    void checking();
    /// Extends the streak, by one however often it is called.
    void task0check();

private:
    void onStart() override;

    RankedTier tier_ = rankedTier(0);
};

/// Ends the championship unless this race is won.
class championateInTheRace : public Component {
public:
    void _Losed();
    void won();

private:
    void onStart() override { _Losed(); }
};

}  // namespace cs
