#pragma once

#include <optional>
#include <string>

#include "driving/races/clocks.h"
#include "driving/races/judging.h"

namespace cs {

/// Judge of the time attack. Enabling it stops the clock, keeps the record and shows the verdict.
class FinishTACollider : public Component {
public:
    int _mapResult = 0;  ///< Seconds to beat; matching them loses.
    int _Result = 0;
    int _Record = 0;
    Ref<Text> Result, Record, mapResult;     ///< On one result panel.
    Ref<Text> Result1, Record1, mapResult1;  ///< On the other.
    Ref<Object> _Win, _Lose;
    Ref<TimeAttackCounting> _tripleS;  ///< The stopwatch.
    std::string _RecordKeyMap = "MapExample_TA_Record_Key";

    void CheckRecord();
    /// Shows the verdict.
    void invokerResult();
    void ShowUI();

private:
    void onEnable() override;
};

/// The trigger that enables the judge when the player drives into it.
class FinishColliderActivation : public Component {
public:
    Ref<FinishTACollider> _collider;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

/// Pays the time attack's prize each time it is enabled, whatever the verdict.
class GetmoneyTAmode : public Component {
public:
    // The third, second and first prize.
    static constexpr int _money_got_lose1 = 3000;
    static constexpr int _money_got_lose2 = 5500;
    static constexpr int _money_got_lose3 = 6500;

    int _money = 0;  ///< The cash after the payment.
    Ref<Text> _Text_Of_Counted_Money;
    int one = 20, two = 25, three = 35;  ///< The most seconds that earn the first, second and third prize.
    Ref<TimeAttackCounting> _nothing;    ///< The stopwatch.

    void _ShowMoney();

private:
    void onEnable() override;
    std::optional<int> prize() const;
};

/// Switches the clocks off a second after it is enabled.
class InactiveWhenFinishedTAmode : public ClockCleanUp {
    void remove(Object& timer) override { timer.setActive(false); }
};

/// Marks the time attack's finish line. It does nothing.
class TimeAttackDoubleCountChecker : public Component {};

}  // namespace cs
