#pragma once

#include "platform/scene/object.h"
#include "platform/store/store.h"

namespace cs {

class Button;
class Text;

/// A goal with a prize. Once it is reached it stays unlocked, even if the figure falls again.
struct Achievement {
    enum class Measure { Cash, Wins, Rating };

    Measure measure;
    int goal;
    StoreFlag unlocked;
    std::string_view unlockedMarker;
    StoreFlag claimed;
    int cashPrize = 0;
    /// For a prize that is no cash: the ownership key, and what it holds.
    StoreFlag itemPrize{};
    std::string_view itemMarker{};

    /// How far the player is now, from 0 to `goal`.
    int progress(const Store& store) const;
    bool claimable(const Store& store) const { return store.has(unlocked) && !store.has(claimed); }
};

namespace achievements {

extern const Achievement champion, legend, elite, rich, profi;

}  // namespace achievements

/// Unlocks the achievements that have been reached, each time it is enabled.
class CheckForPrizes : public Component {
public:
    int money = 0;
    float winss = 0;
    int rate = 0;

    /// The three that go by the rating.
    void Rating();

private:
    void onEnable() override;
    void unlockIfReached(const Achievement& achievement);
};

/// Pays the achievements' prizes. It is the locked button that keeps one from being claimed twice.
class CheckAll : public Component {
public:
    Ref<Object> _ON_champ, _ON_legend, _ON_elite, _ON_rich, _ON_profi;  ///< Mark a claimed achievement.
    Ref<Button> _b_champ, _b_legend, _b_elite, _b_rich, _b_profi;
    int money = 0;  ///< The cash after a money prize.

    void _Get1_Prize_Ach_Champion() { claim(achievements::champion); }
    void _Get2_Prize_Ach_Legend() { claim(achievements::legend); }
    void _Get3_Prize_Ach_Elite() { claim(achievements::elite); }
    void _Get4_Prize_Ach_Rich() { claim(achievements::rich); }
    void _Get5_Prize_Ach_Profi() { claim(achievements::profi); }

private:
    void onEnable() override { showClaimed(); }
    void claim(const Achievement& achievement);
    void showClaimed();
};

/// The statistics: duels won and lost, and the ratio of the two.
class winrating : public Component {
public:
    float _wins = 0, _loses = 0;
    Ref<Text> WIN, LOSE;
    float _middle = 0;  ///< The ratio, unrounded. With no losses it is the wins.
    Ref<Text> MIDDLE;

private:
    void onStart() override;
};

}  // namespace cs
