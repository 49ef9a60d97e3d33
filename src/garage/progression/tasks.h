#pragma once

#include "common/interval_clock.h"
#include "common/keys.h"
#include "platform/scene/object.h"

// The three tasks on offer: one easy, one medium and one hard, drawn again every half hour of play. Each is
// met somewhere in the game, where its keeper raises a flag or counts; a checker in the menu then marks it
// done, but only while it is the one drawn in its slot. A claim pays for it.

namespace cs {

class Button;

/// One of the nine tasks.
struct TaskRule {
    int slot;               ///< 0 easy, 1 medium, 2 hard.
    int index;              ///< Its place in the slot's list: what the slot's key holds while it is drawn.
    std::string_view name;  ///< Of its words and widgets.
    StoreFlag done;         ///< Present from the check that finds it met until its claim.
    /// It is met while this flag is present, which the check takes away;
    StoreFlag flag{};
    /// or else once this count reaches the goal, which the check starts again at 0. Beside a flag, the
    /// count only shows how far the player is.
    StoreKey<int> count{};
    int goal = 0;
    bool mendsNegativeCount = false;

    bool met(const Store& store) const {
        return flag.name.empty() ? store.get(count) >= goal : store.has(flag);
    }
    bool counted() const { return !count.name.empty(); }
    /// From 0 to the goal, for a counted task.
    int progress(const Store& store) const;
};

/// In the order of the slots' lists.
inline constexpr TaskRule taskTable[] = {
    {0, 0, "three_ads", keys::threeAdsTask, keys::threeAdsWatched},
    {0, 1, "three_minutes", keys::threeMinutesTask, keys::threeMinutesDriven},
    {0, 2, "three_solo_runs", keys::threeSoloRunsTask, {}, keys::soloStarts, 3, true},
    {1, 0, "ten_fuel", keys::tenFuelTask, keys::tenFuelSpent, keys::fuelSpent, 10},
    {1, 1, "big_score", keys::bigScoreTask, keys::bigScoreReached},
    {1, 2, "port_score", keys::portScoreTask, keys::portScoreReached},
    {2, 0, "five_wins", keys::fiveWinsTask, keys::fiveWinsReached, keys::winsTowardsTask, 5},
    {2, 1, "ranked_streak", keys::rankedStreakTask, {}, keys::rankedStreak, 2},
    {2, 2, "solo_streak", keys::soloStreakTask, {}, keys::soloStreak, 7},
};

inline constexpr int taskSlots = 3;
inline constexpr int tasksPerSlot = 3;
inline constexpr StoreKey<int> drawnTaskKeys[taskSlots] = {keys::firstTask, keys::secondTask,
                                                           keys::thirdTask};

/// What a claim pays, by slot.
struct TaskReward {
    int cash;
    int driftStars;
};
inline constexpr TaskReward taskRewards[taskSlots] = {{2500, 1}, {5000, 2}, {10000, 3}};

/// The task that the store holds for `slot`, if it holds one of the table's.
const TaskRule* drawnTask(const Store& store, int slot);
/// The slot's task is done, and its slot has not been claimed since the draw.
bool claimable(const Store& store, int slot);

/// The task clock: every interval of play it draws the three slots again.
class TaskClock : public IntervalClock {
public:
    static constexpr int defaultInterval = 1800;  // s

    int _selectedTask1 = 0, _selectedTask2 = 0, _selectedTask3 = 0;  ///< The draws.

protected:
    TaskClock() : IntervalClock(keys::taskSeconds, defaultInterval) {}

    /// Shows the stored draws, or draws afresh if one is missing or lies outside its list.
    void showOrDraw();
    int& selected(int slot);

private:
    /// How many tasks the slot's list holds.
    virtual int offered(int slot) const = 0;
    virtual void hideClaimedMarkers() {}
    /// Shows the drawn panels, or the claimed marker of a claimed slot.
    virtual void showStoredDraws() {}

    void onStart() override;
    void onIntervalOver() override;
    void draw();
};

/// The menu's task clock, with the countdown and the task panels.
class TaskMNGR : public TaskClock {
public:
    List<Ref<Object>> _panels1;  ///< The easy slot's, in the table's order.
    Ref<Object> _completed1;     ///< Shown in its place once it is claimed.
    List<Ref<Object>> _panels2;
    Ref<Object> _completed2;
    List<Ref<Object>> _panels3;
    Ref<Object> _completed3;

    /// Shows the stored draws again, without touching the clock.
    void _FIX() { showOrDraw(); }

private:
    int offered(int slot) const override { return panels(slot).count(); }
    void hideClaimedMarkers() override;
    void showStoredDraws() override;

    const List<Ref<Object>>& panels(int slot) const;
    Ref<Object> marker(int slot) const;
};

/// The task clock of a scene that shows no tasks. It draws from the table.
class countTime : public TaskClock {
    int offered(int) const override { return tasksPerSlot; }
};

/// Marks its task done when it is drawn and met: when its scene starts, and whenever `checking` is called.
class TaskChecker : public Component {
public:
    void checking();

protected:
    TaskChecker(const TaskRule& rule, int& drawn) : rule_(rule), drawn_(drawn) {}

private:
    void onStart() override;
    void check();

    const TaskRule& rule_;
    int& drawn_;
};

// The nine checkers. Each keeps the draw of its own slot.

/// Three advertisements watched.
class watchingthreeads : public TaskChecker {
public:
    int _selectedTask1 = 0;
    watchingthreeads() : TaskChecker(taskTable[0], _selectedTask1) {}
};

/// Three minutes driven.
class threeminutesfc : public TaskChecker {
public:
    int _selectedTask1 = 0;
    threeminutesfc() : TaskChecker(taskTable[1], _selectedTask1) {}
};

/// Three solo runs started.
class threetimessolomenu : public TaskChecker {
public:
    int _selectedTask1 = 0;
    threetimessolomenu() : TaskChecker(taskTable[2], _selectedTask1) {}
};

/// Ten units of fuel spent.
class fueltenspendcheckmenu : public TaskChecker {
public:
    int _selectedTask2 = 0;
    fueltenspendcheckmenu() : TaskChecker(taskTable[3], _selectedTask2) {}
};

/// 35000 points in one race.
class checkthreetyfivekscores : public TaskChecker {
public:
    int _selectedTask2 = 0;
    checkthreetyfivekscores() : TaskChecker(taskTable[4], _selectedTask2) {}
};

/// 1100 points in a solo run in the port.
class check11kportsolomenu : public TaskChecker {
public:
    int _selectedTask2 = 0;
    check11kportsolomenu() : TaskChecker(taskTable[5], _selectedTask2) {}
};

/// Five duels won.
class fivewinrate : public TaskChecker {
public:
    int _selectedTask3 = 0;
    fivewinrate() : TaskChecker(taskTable[6], _selectedTask3) {}
};

/// Two ranked races won in a row.
class threerankedwithoutloses : public TaskChecker {
public:
    int _selectedTask3 = 0;
    threerankedwithoutloses() : TaskChecker(taskTable[7], _selectedTask3) {}
};

/// Seven solo runs won in a row.
class winsevenracessolo : public TaskChecker {
public:
    int _selectedTask3 = 0;
    winsevenracessolo() : TaskChecker(taskTable[8], _selectedTask3) {}
};

/// Every checker, once each, on `object`.
void addTaskCheckers(Object& object);
/// Calls `checking` of each of them.
void checkTasks(Object& object);

/// The claim of a task panel. It pays by the panel's slot, once the task is done.
class Tasks : public Component {
public:
    int difficult = 0;  ///< The slot: 0 easy, 1 medium, 2 hard.
    Ref<Object> _Task;  ///< The panel, hidden once it is claimed.
    Template _CompletedTask, _NotCompletedTask;
    std::string _ppcode = "Key";  ///< The task's done key.
    int money = 0;                ///< The cash after the claim.
    Ref<Button> _button;          ///< Locked by the claim that pays, until the panel is shown again.

    void _CompleteTask();

private:
    void onEnable() override;
};

}  // namespace cs
