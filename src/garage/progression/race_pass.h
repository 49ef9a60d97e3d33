#pragma once

#include "platform/scene/object.h"

namespace cs {

class Text;

/// The race pass's screen. Each time it is enabled it turns five stars or more into a level, and shows the
/// levels reached, the prizes that they open and the stars towards the next.
class MainRacePassScript : public Component {
public:
    static constexpr int starsPerLevel = 5;
    static constexpr int prizeLevels = 10;

    int driftstars = 0;
    Ref<Text> _ds;  ///< The stars.
    int level = 0;
    Ref<Text> _lvl;
    /// A prize of each row at every level, level 1 first.
    List<Ref<Object>> _list_of_Free_Prizes, _list_of_Elite_Prizes;
    List<Ref<Object>> _list_ELITE_RP;  ///< The covers of the elite row.
    List<Ref<Object>> _levels;         ///< What marks a level as reached.
    List<Ref<Object>> _driftstars;     ///< A marker for each of the stars.

    /// Shows the store's stars, level and elite pass again, for whoever changes them while it is shown. Only
    /// enabling it turns stars into a level.
    void Refresh() { show(false); }

private:
    void onEnable() override { show(true); }
    void show(bool levellingUp);
    void levelUp();
    void openPrizes();
    void showStars();
};

/// Shows whether the elite pass is active, when it is enabled.
class ElitePassCheckInfo : public Component {
public:
    Ref<Object> _Disabled, _Enabled;

    void Refresh();

private:
    void onEnable() override { Refresh(); }
};

/// Marks a prize as claimed. It hides itself when it is enabled before the claim.
class GOTPrize : public Component {
public:
    std::string key = "Example_key_rew_coin_1";  ///< The prize's claim marker.

private:
    void onEnable() override;
};

/// A prize's claim. Its button is hidden, whenever its object is enabled, once the prize is claimed.
class PassPrize : public Component {
public:
    std::string key = "example_key__got_reward_car_stock";  ///< The claim marker.
    Ref<Object> prize;                                      ///< The claim button.
    Template _Message;

    /// Hands out the prize, whether it has been claimed or not: its button is what keeps it from that.
    void _Get_Prize();

private:
    void onEnable() override;
    virtual void hand() = 0;
};

/// A car or any other thing, which is then had.
class ShowPrizeITEM : public PassPrize {
public:
    std::string keyPrize = "example_key_rewarded_car_stock";  ///< The ownership key that it gives.

private:
    void hand() override;
};

/// Cash.
class ShowPrizeMONEY : public PassPrize {
public:
    int i = 1500;   ///< The cash given.
    int money = 0;  ///< The cash after the claim.

private:
    void hand() override;
};

}  // namespace cs
