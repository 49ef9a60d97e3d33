#pragma once

#include "common/keys.h"
#include "platform/scene/object.h"

// The Halloween candy, which lies about the maps in three colours.

namespace cs {

/// A candy's colour. A value out of range reads as red.
enum class CoinType { _1Red = 0, _2Purple = 1, _3Lime = 2 };

/// The colour's own key: purple for 1, lime for 2, red for any other value.
StoreKey<int> candyKey(CoinType colour);

/// A candy on a map, picked up when the player drives into its trigger. It is back with the next visit.
class CandyFiend : public Component {
public:
    CoinType _Vallet = CoinType::_1Red;
    int red = 0, purple = 0, lime = 0;  ///< The count of each colour stored last.
    Ref<Object> _red, _purple, _lime;   ///< Each colour's sweet; the picked one goes.
    Template _msg;                      ///< Shown as it is picked up.

    void onTriggerEnter(Collider& other) override;

    /// Adds the candy to the player's, shows the message and takes the sweet away.
    void pickUp();

private:
    bool taken_ = false;  ///< A second contact in the same frame gives nothing.
};

/// Shows the object of its colour and hides the other two.
class CandyCollectortripleSSS : public Component {
public:
    CoinType _Vallet = CoinType::_1Red;
    Ref<Object> red, purple, lime;

private:
    void onStart() override;
};

/// The prize of the night yard: ten lime candies.
class PrizeForEventModeHalloween : public Component {
public:
    static constexpr int limeCandies = 10;

    void _Prize();
};

}  // namespace cs
