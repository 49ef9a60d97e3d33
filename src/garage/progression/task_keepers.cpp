/*
 * Keeps the store's record of conditions met while driving: a minutes flag, a count of solo runs,
 * a port score flag and a streak of solo wins. Each component works alone and passes its result on
 * only through store keys.
 */
#include "garage/progression/task_keepers.h"

#include "common/keys.h"
#include "driving/races/solo_run.h"
#include "platform/core/math.h"

namespace cs {

namespace {

constexpr int threeSoloRunsOrMore = 3;
constexpr int portTask = 2;

}  // namespace

void threeminutesfd::Count() {
    if (++timeSinceLastIncrementInSeconds >= incrementIntervalInSeconds) {
        store().set(keys::threeMinutesDriven, "key for task checking");
        timeSinceLastIncrementInSeconds = 0;
    }
    after("Count", 1, [this] { Count(); });
}

void threetimessolo::onStart() {
    playtimez = store().add(keys::soloStarts, 1);
    if (playtimez >= threeSoloRunsOrMore) store().set(keys::threeSoloRunsTask, "TI dodik");
}

void check11portsolo::onEnable() {
    if (store().has(keys::secondTask.name)) _selectedTask2 = store().get(keys::secondTask);
    checking();
}

void check11portsolo::checking() {
    if (_selectedTask2 == portTask && huescript->_scorePLY >= scoreToReach)
        store().set(keys::portScoreReached, "completed task key");
}

void insolocanvas::onStart() {
    // The stored streak is copied, then zeroed, so a run that is lost or left stays at 0. A win
    // writes the copy plus one: 4 becomes 0 at the start and 5 after `checking`.
    winn_zapaska = store().get(keys::soloStreak);
    store().set(keys::soloStreak, 0);
    _task3type = store().get(keys::thirdTask);
}

void insolocanvas::checking() {
    if (_task3type != streakTask) return;
    winn = winn_zapaska < 0 ? 0 : saturatingAdd(winn_zapaska, 1);
    store().set(keys::soloStreak, winn);
}

}  // namespace cs
