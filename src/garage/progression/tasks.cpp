/*
 * Draws one task for each of three slots, marks a drawn task done once its condition holds, and
 * pays for it when it is claimed. The store links the steps: the clock writes each slot's drawn
 * index, a checker compares it with its rule and sets the done key, and the claim erases that key
 * and marks the slot claimed. The next draw erases the claimed marks.
 */
#include "garage/progression/tasks.h"

#include "common/wallet.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace cs {

namespace {

constexpr std::string_view doneMarker = "completed task key";

}  // namespace

int TaskRule::progress(const Store& store) const {
    // The done key is asked first, because the check that sets it may have put the count back to
    // 0: three solo runs then still read 3 of 3.
    if (store.has(done)) return goal;
    return std::clamp(store.get(count), 0, goal);
}

const TaskRule* drawnTask(const Store& store, int slot) {
    const StoreKey<int> key = drawnTaskKeys[slot];
    if (!store.has(key.name)) return nullptr;
    const int index = store.get(key);
    // Indexes repeat from slot to slot, so both fields must match. A stored index outside the
    // table, such as 7, gives null.
    const auto found = std::ranges::find_if(
        taskTable, [&](const TaskRule& rule) { return rule.slot == slot && rule.index == index; });
    return found == std::end(taskTable) ? nullptr : &*found;
}

bool claimable(const Store& store, int slot) {
    const TaskRule* task = drawnTask(store, slot);
    return task && store.has(task->done) && !store.has(keys::slotClaimed[slot]);
}

int& TaskClock::selected(int slot) {
    int* const draws[] = {&_selectedTask1, &_selectedTask2, &_selectedTask3};
    return *draws[slot];
}

void TaskClock::onStart() {
    showOrDraw();
    startCounting();
}

void TaskClock::onIntervalOver() {
    draw();
    log().info("Новые задания ждут тебя!");
}

void TaskClock::showOrDraw() {
    for (int slot = 0; slot < taskSlots; ++slot) {
        const StoreKey<int> key = drawnTaskKeys[slot];
        const int index = store().get(key);
        // A draw that the lists no longer hold is drawn again.
        if (!store().has(key.name) || index < 0 || index >= offered(slot)) return draw();
        selected(slot) = index;
    }
    showStoredDraws();
}

void TaskClock::draw() {
    hideClaimedMarkers();
    for (const StoreFlag claimed : keys::slotClaimed) store().erase(claimed);
    // All the lists are checked before anything is drawn, so one empty list leaves the selected
    // and stored indexes as they were.
    for (int slot = 0; slot < taskSlots; ++slot) {
        if (offered(slot) == 0) return log().warning("Task{} list is empty.", slot + 1);
    }
    // The upper bound is excluded: a list of three gives 0, 1 or 2, each a valid index for
    // `panels(slot)`.
    for (int slot = 0; slot < taskSlots; ++slot) selected(slot) = random().integer(0, offered(slot));
    showStoredDraws();
    for (int slot = 0; slot < taskSlots; ++slot) store().set(drawnTaskKeys[slot], selected(slot));
}

const List<Ref<Object>>& TaskMNGR::panels(int slot) const {
    const List<Ref<Object>>* const lists[] = {&_panels1, &_panels2, &_panels3};
    return *lists[slot];
}

Ref<Object> TaskMNGR::marker(int slot) const {
    const Ref<Object> markers[] = {_completed1, _completed2, _completed3};
    return markers[slot];
}

void TaskMNGR::hideClaimedMarkers() {
    for (int slot = 0; slot < taskSlots; ++slot) marker(slot)->setActive(false);
}

void TaskMNGR::showStoredDraws() {
    // Hiding is a pass of its own, so that no slot's hiding can undo a panel that another slot has
    // just shown.
    for (int slot = 0; slot < taskSlots; ++slot) {
        for (const Ref<Object>& panel : panels(slot)) panel->setActive(false);
    }
    for (int slot = 0; slot < taskSlots; ++slot) {
        const bool claimed = store().has(keys::slotClaimed[slot]);
        marker(slot)->setActive(claimed);
        // The index must lie inside the list, which both callers, `showOrDraw` and `draw`, see to
        // beforehand.
        panels(slot)[selected(slot)]->setActive(!claimed);
    }
}

void TaskChecker::onStart() {
    const StoreKey<int> key = drawnTaskKeys[rule_.slot];
    if (!store().has(key.name)) return;
    drawn_ = store().get(key);
    if (drawn_ == rule_.index) check();
}

// The draw is read again, since the clock may have drawn anew since the start.
void TaskChecker::checking() {
    const StoreKey<int> key = drawnTaskKeys[rule_.slot];
    if (store().has(key.name)) drawn_ = store().get(key);
    if (drawn_ == rule_.index) check();
}

void TaskChecker::check() {
    // This comes before the test, so that a count of -2 needs three more runs to reach 3, not
    // five.
    if (rule_.mendsNegativeCount && store().get(rule_.count) < 0) store().set(rule_.count, 0);
    if (!rule_.met(store())) return;
    store().set(rule_.done, doneMarker);
    // The condition is used up, so the same feat can't mark the task done twice. A rule with a
    // flag loses the flag but keeps its count; a rule without one starts counting again from 0.
    if (rule_.flag.name.empty()) {
        store().set(rule_.count, 0);
    } else {
        store().erase(rule_.flag);
    }
}

void addTaskCheckers(Object& object) {
    object.add<watchingthreeads>();
    object.add<threeminutesfc>();
    object.add<threetimessolomenu>();
    object.add<fueltenspendcheckmenu>();
    object.add<checkthreetyfivekscores>();
    object.add<check11kportsolomenu>();
    object.add<fivewinrate>();
    object.add<threerankedwithoutloses>();
    object.add<winsevenracessolo>();
}

void checkTasks(Object& object) {
    for (const auto& component : object.components()) {
        if (auto* checker = dynamic_cast<TaskChecker*>(component.get())) checker->checking();
    }
}

void Tasks::onEnable() {
    if (_button) _button->interactable = true;
}

void Tasks::_CompleteTask() {
    if (!store().has(_ppcode)) {
        scene().instantiate(_NotCompletedTask);
        return;
    }
    // An unknown slot leaves before anything is paid or written, since `difficult` indexes both
    // the rewards and the claimed marks.
    if (difficult < 0 || difficult >= taskSlots) return;

    const TaskReward& reward = taskRewards[difficult];
    if (_button) _button->interactable = false;
    money = Wallet(store()).earn(reward.cash);
    scene().instantiate(_CompletedTask);
    _Task->setActive(false);
    store().set(keys::slotClaimed[difficult], "yes");
    store().add(keys::driftStars, reward.driftStars);
    // With the done key gone, another call ends at the first test and shows the not-completed
    // message instead of paying again.
    store().erase(_ppcode);
}

}  // namespace cs
