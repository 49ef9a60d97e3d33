/*
 * Builds the tasks page: a header with the time to the next draw, and one card for each difficulty
 * slot. A card holds a hidden panel for each task of its slot and a hidden marker for a claimed
 * one, and the TaskMNGR on the opener gets references to them all. Inside a panel, conditions on
 * the store switch between done and not done. Checks run when the opener is pressed and when a
 * task's condition or a slot's draw changes. The manager must exist before the header and cards,
 * which fill in its fields.
 */
#include "scenes/menu/tasks_panel.h"

#include "garage/progression/tasks.h"
#include "scenes/kit/hint.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/meter.h"
#include "scenes/kit/readout.h"

namespace cs {

namespace {

constexpr float descriptionHeight = 78;  ///< Three lines.
constexpr float statusHeight = 44;
constexpr float stripeWidth = 6;
constexpr float emblemSize = 88;

// The name is part of text keys and widget names, so "easy" gives the text "tasks.easy" and the
// widgets "slot-easy" and "claimed-easy".
struct SlotLook {
    const char* name;
    Color tint;
};

// Indexed by slot, so the order has to match the slot numbers in the task table.
constexpr SlotLook slotLooks[taskSlots] = {
    {"easy", theme::money}, {"medium", theme::gold}, {"hard", theme::accent}};

/// By the table's order.
constexpr Icon taskIcons[] = {Icon::Advert, Icon::Clock,  Icon::Finish, Icon::Fuel, Icon::Drift,
                              Icon::Target, Icon::Trophy, Icon::Rating, Icon::Gain};
// Stops the build when a task is added without an icon. It can't catch a wrong order, so a
// reordered table needs its icons moved too.
static_assert(std::size(taskIcons) == std::size(taskTable));

// The suffix follows the name directly and brings its own underscore: "_about" on a task named x
// gives "tasks.x_about".
std::string words(const TaskRule& task, std::string_view suffix = {}) {
    return fmt::format("tasks.{}{}", task.name, suffix);
}

void addHeader(Widget page, TaskMNGR& manager) {
    const Widget line = kit::row(page).gap(theme::wideGap).aligned(Align::Centre);
    kit::label(line, "tasks.about").grow();
    const Widget clock =
        kit::row(line).on(theme::panel).padded({theme::wideGap, theme::tightGap}).aligned(Align::Centre);
    kit::icon(clock, Icon::Clock, theme::gold);
    kit::label(clock, "tasks.next_draw", theme::caption);
    // The manager gets the text itself to write the time into; nothing here updates it.
    manager._timeText = kit::value(clock, "next-draw", theme::heading).tinted(theme::gold).text();
}

Widget addDifficulty(Widget card, int slot) {
    const SlotLook& look = slotLooks[slot];
    const Widget line = kit::row(card).gap(theme::tightGap).aligned(Align::Centre);
    // As tall as the caption's font size, with corners rounded by half its width, so the ends are
    // fully round.
    line.child("stripe", Placement::sized({stripeWidth, theme::caption.size}))
        .on({.color = look.tint, .cornerRadius = stripeWidth / 2});
    kit::label(line, fmt::format("tasks.{}", look.name), theme::caption).tinted(look.tint);
    return line;
}

// Puts two alternatives in a column of fixed height, so the card keeps its layout when the task
// becomes done. The conditions are exact opposites, so one of the two shows at a time.
void addStatus(Widget panel, const TaskRule& task) {
    const Widget status = kit::column(panel).height(statusHeight).aligned(Align::Centre);
    // The conditions outlive this call and refer to the task itself, so `task` must be an entry of
    // the lasting table and never a temporary.
    const auto done = [&task](const Store& store) { return store.has(task.done); };
    const auto notDone = [&task](const Store& store) { return !store.has(task.done); };

    const Widget ready = kit::row(status).named("done-" + std::string(task.name)).gap(theme::tightGap);
    kit::icon(ready.aligned(Align::Centre), Icon::Check, theme::money);
    kit::label(ready, "tasks.done", theme::strong).tinted(theme::money);
    kit::shownWhile(ready, done);

    // A task that isn't counted gets a plain note. Returning here keeps its goal from being used
    // as a divisor below.
    if (!task.counted()) {
        kit::shownWhile(kit::note(status, Icon::Clock, "tasks.not_done").aligned(Align::Centre), notDone);
        return;
    }
    const Widget progress = kit::column(status).gap(theme::tightGap);
    const Widget line = kit::row(progress);
    kit::label(line, "tasks.progress", theme::caption).grow();
    kit::value(line, fmt::format("progress-{}", task.name), theme::strong)
        .add<Readout>(
            [&task](const Store& store) { return fmt::format("{} / {}", task.progress(store), task.goal); });
    // Both numbers become floats before the division, as whole numbers would give 0 until the goal
    // is reached. Progress 3 of 5 fills 0.6 of the meter, beside the text "3 / 5".
    kit::meter(progress, theme::accentLight, [&task](const Store& store) {
        return static_cast<float>(task.progress(store)) / static_cast<float>(task.goal);
    });
    kit::shownWhile(progress, notDone);
}

// The reward depends on the slot alone, so the tasks of one difficulty show the same amounts.
void addReward(Widget panel, int slot) {
    const TaskReward& reward = taskRewards[slot];
    const Widget line = kit::row(panel)
                            .on(theme::inset)
                            .padded({theme::gap, theme::tightGap})
                            .gap(theme::gap)
                            .aligned(Align::Centre);
    // Growing takes up the free width and pushes both figures to the right end.
    kit::label(line, "tasks.reward", theme::caption).grow();
    kit::figure(line, "reward-cash", Icon::Cash, theme::money)
        .tinted(theme::money)
        .showing(std::to_string(reward.cash));
    kit::figure(line, "reward-stars", Icon::DriftStar, theme::gold)
        .tinted(theme::gold)
        .showing(fmt::format("+{}", reward.driftStars));
}

/// The claim, which pays once the task is done, and otherwise says what is missing.
void addClaim(Widget panel, const TaskRule& task, TaskMNGR& manager) {
    auto& claim = panel.add<Tasks>();
    claim.difficult = task.slot;
    claim._Task = panel;
    // The claim gets the name of the same key that the button conditions read, so the two can't
    // disagree about which task is meant.
    claim._ppcode = task.done.name;
    claim._CompletedTask = kit::acceptedMessage("tasks.received");
    claim._NotCompletedTask = kit::infoMessage("tasks.finish_first", Icon::Lock);

    // Both buttons share a place of one button's height, and their opposite conditions keep one
    // visible at a time.
    const Widget place = kit::column(panel).height(panel.touchSize());
    // A press runs the claim and also the manager's _FIX, so that the manager can follow what the
    // claim changed.
    const Widget ready =
        kit::primaryButton(place, fmt::format("claim-{}", task.name), "tasks.claim", Icon::Gift)
            .onClick(claim, &Tasks::_CompleteTask)
            .onClick(manager, &TaskMNGR::_FIX);
    claim._button = ready.button();
    kit::shownWhile(ready, [&task](const Store& store) { return store.has(task.done); });

    // Calls the same _CompleteTask as the ready button but leaves out _FIX, as a refused claim
    // gives the manager nothing new.
    const Widget locked = kit::button(place, fmt::format("not-done-{}", task.name), "tasks.claim", Icon::Lock)
                              .onClick(claim, &Tasks::_CompleteTask);
    kit::shownWhile(locked, [&task](const Store& store) { return !store.has(task.done); });
}

/// What the task asks, round a large emblem in the slot's colour.
void addGoal(Widget panel, std::size_t row) {
    // Takes the row rather than the task, because taskIcons is indexed by row. The colour comes
    // from the task's slot.
    const TaskRule& task = taskTable[row];
    const Color tint = slotLooks[task.slot].tint;
    const Widget goal = kit::column(panel)
                            .grow()
                            .on(theme::inset)
                            .padded(theme::gap)
                            .gap(theme::tightGap)
                            .aligned(Align::Centre);
    const Widget emblem = goal.child("emblem", Placement::sized(Vec2(emblemSize)))
                              .on({.color = tint.withAlpha(0.14f),
                                   .cornerRadius = emblemSize / 2,
                                   .outline = tint.withAlpha(0.5f),
                                   .outlineWidth = 2});
    // Half the emblem's size, 44 of 88, leaves a ring of tint round the icon.
    kit::icon(emblem, taskIcons[row], tint, emblemSize / 2);
    kit::label(goal, words(task), theme::heading).centred();
    // The fixed height keeps the emblem and heading in place whether the description takes one
    // line or three.
    kit::label(goal, words(task, "_about")).centred().height(descriptionHeight);
}

// The panel starts hidden, and the returned reference is the handle by which it can be shown
// later.
Ref<Object> addTaskPanel(Widget body, std::size_t row, TaskMNGR& manager) {
    const TaskRule& task = taskTable[row];
    const Widget panel =
        kit::column(body).named(fmt::format("task-{}", task.name)).grow().gap(theme::tightGap).hidden();
    addGoal(panel, row);
    addStatus(panel, task);
    addReward(panel, task.slot);
    addClaim(panel, task, manager);
    return panel;
}

// Fills the same body as the slot's task panels, so it too starts hidden.
Ref<Object> addClaimedMarker(Widget body, int slot) {
    const Widget mark = kit::column(body)
                            .named(fmt::format("claimed-{}", slotLooks[slot].name))
                            .grow()
                            .gap(theme::tightGap)
                            .aligned(Align::Centre)
                            .hidden();
    kit::icon(mark, Icon::Check, theme::money, theme::largeTouchSize);
    kit::label(mark, "tasks.claimed", theme::heading).centred();
    kit::label(mark, "tasks.claimed_about").centred();
    return mark;
}

// Builds the panels of every task in the slot, not just the drawn one, so that a new draw needs
// only a change of visibility.
void addSlot(Widget cards, int slot, TaskMNGR& manager) {
    const Widget card = kit::panel(cards)
                            .named(fmt::format("slot-{}", slotLooks[slot].name))
                            .grow()
                            .padded(theme::gap)
                            .gap(theme::tightGap);
    addDifficulty(card, slot);
    const Widget body = kit::column(card).grow();

    // Maps a slot number to the manager's separately named fields: slot 0 uses _panels1 and
    // _completed1. Another slot would need an entry in both arrays.
    List<Ref<Object>>* const lists[] = {&manager._panels1, &manager._panels2, &manager._panels3};
    Ref<Object>* const markers[] = {&manager._completed1, &manager._completed2, &manager._completed3};
    for (std::size_t row = 0; row < std::size(taskTable); ++row) {
        // Panels are added in table order, so a task's position in the list is its position among
        // the tasks of its slot.
        if (taskTable[row].slot == slot) lists[slot]->push_back(addTaskPanel(body, row, manager));
    }
    *markers[slot] = addClaimedMarker(body, slot);
}

/// Whether each task's condition holds, a bit each, and what each slot holds, two bits each.
int conditionsAndDraws(const Store& store) {
    // Two bits hold 0 to 3. Indices 0 to 2 are for drawn tasks, which leaves 3 for a slot without
    // one.
    constexpr int outsideTheTable = 3;
    int reading = 0;
    // Row 0 sets bit 0, row 1 sets bit 1 and so on, so any single condition that changes gives a
    // different number.
    for (std::size_t row = 0; row < std::size(taskTable); ++row) reading |= taskTable[row].met(store) << row;
    for (int slot = 0; slot < taskSlots; ++slot) {
        const TaskRule* task = drawnTask(store, slot);
        // The shift binds before the bar, which makes room for two new low bits. With only task 0
        // met, the reading starts at 1; slots holding index 0, index 1 and nothing turn it into 4,
        // 17 and then 71.
        reading = reading << 2 | (task ? task->index : outsideTheTable);
    }
    return reading;
}

}  // namespace

void fillTasksPanel(Widget content, Widget opener, Widget) {
    // On the main page, which is always on, so that the clock and the checkers run from the menu's start.
    auto& manager = opener.add<TaskMNGR>();
    Object& checkers = opener.object();
    addTaskCheckers(checkers);
    // An advertisement can meet a task in the menu itself, and a draw can bring in one that is met.
    opener.add<Watch>(conditionsAndDraws).onChange.add(manager, [&checkers](int) { checkTasks(checkers); });
    // The checks go before _FIX, so the manager works from their fresh results when the panel
    // opens.
    opener.button().onClick.add(manager, [&manager, &checkers] {
        checkTasks(checkers);
        manager._FIX();
    });
    // One claimable slot is enough for the hint, so the search stops at the first.
    kit::prizeHint(opener, "task-waiting", [](const Store& store) {
        for (int slot = 0; slot < taskSlots; ++slot) {
            if (claimable(store, slot)) return true;
        }
        return false;
    });

    const Widget page = kit::column(content).grow();
    addHeader(page, manager);
    const Widget cards = kit::row(page).grow();
    // The manager's lists are filled slot by slot, and each slot must be added once, or its panels
    // would be listed twice.
    for (int slot = 0; slot < taskSlots; ++slot) addSlot(cards, slot, manager);
}

}  // namespace cs
