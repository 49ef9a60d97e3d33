/*
 * Keeps timers and coroutine routines in two lists; `runDue` fires due timers, resumes due
 * routines, then erases what has ended. Ending an entry only clears its `owner`, and erasing is
 * left to `sweep`, so list nodes stay valid while callbacks arm, cancel or stop things. While a
 * timer or timed wait runs, `now` gives the moment it was due instead of the clock's time.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace cs {

void Scheduler::arm(Component& owner, std::string_view name, double delay, double period,
                    std::function<void()> call) {
    timers_.push_back({owner, name, now() + (delay > 0 ? delay : 0), period, std::move(call)});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (Timer& timer : timers_) {
        if (timer.owner.get() == &owner && timer.name == name) timer.owner = nullptr;
    }
}

bool Scheduler::pending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        timers_, [&](const Timer& timer) { return timer.owner.get() == &owner && timer.name == name; });
}

RoutineId Scheduler::run(Component& owner, Routine routine, Lifetime lifetime) {
    Fiber& fiber =
        fibers_.emplace_back(Fiber{owner, RoutineId{++routinesStarted_}, lifetime, std::move(routine)});
    // Has to precede the first resume: awaited tasks copy this pointer from their caller, and a
    // `Wait` at any depth writes through it. The list never moves its elements, so the address
    // holds.
    fiber.routine.handle_.promise().suspension = &fiber.suspension;
    fiber.suspension.resumeAt = fiber.routine.handle_;
    resume(fiber);
    return fiber.id;
}

void Scheduler::stop(RoutineId id) {
    for (Fiber& fiber : fibers_) {
        if (fiber.id == id) fiber.owner = nullptr;
    }
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    for (Fiber& fiber : fibers_) {
        if (fiber.owner.get() == &owner && fiber.lifetime == Lifetime::WhileActive) fiber.owner = nullptr;
    }
}

void Scheduler::runDue() {
    fireTimers();
    resumeRoutines();
    runningDue_.reset();
    sweep();
}

void Scheduler::sweep() {
    timers_.remove_if([](const Timer& timer) { return !timer.owner; });
    fibers_.remove_if([](const Fiber& fiber) { return !fiber.owner; });
}

void Scheduler::fireTimers() {
    firing_.clear();
    for (Timer& timer : timers_) {
        if (!isDue(timer.due)) continue;
        // Equal due times keep the order of arming, because `upper_bound` inserts behind them.
        const auto earlier = [](double due, const Timer* other) { return due < other->due; };
        firing_.insert(std::upper_bound(firing_.begin(), firing_.end(), timer.due, earlier), &timer);
    }
    for (Timer* timer : firing_) {
        Component* owner = timer->owner.get();
        if (!owner) continue;
        runningDue_ = withinFrame(timer->due);
        timer->due = *runningDue_ + timer->period;
        // Cleared before the call, so a one-shot timer is no longer pending inside its own
        // callback, which may arm the same name again.
        if (timer->period == 0) timer->owner = nullptr;
        owner->guarded(timer->call);
    }
}

void Scheduler::resumeRoutines() {
    for (Fiber& fiber : fibers_) {
        Component* owner = fiber.owner.get();
        // Routines started during this pass join the end of the list and are reached by the loop;
        // the frame check leaves them for a later frame.
        if (!owner || fiber.suspendedInFrame == clock_.frameCount() || !isDue(fiber.due)) continue;
        if (fiber.suspension.until) {
            std::optional<bool> holds;
            owner->guarded([&] { holds = fiber.suspension.until(); });
            // No answer at all ends the routine, whereas false only means asking again next frame.
            if (!holds) fiber.owner = nullptr;
            if (holds != true || !fiber.owner) continue;
        }
        runningDue_ = fiber.suspension.seconds > 0 ? withinFrame(fiber.due) : clock_.now();
        resume(fiber);
    }
}

void Scheduler::resume(Fiber& fiber) {
    Component& owner = *fiber.owner;
    fiber.suspension.resumeAt.resume();
    // Counts from the due moment: a wait due at 2.0 but resumed at 2.01 that then waits 1 second
    // is due at 3.0.
    fiber.due = now() + fiber.suspension.seconds;
    fiber.suspendedInFrame = clock_.frameCount();
    if (!fiber.routine.handle_.done()) return;
    fiber.owner = nullptr;
    owner.guarded([&] { fiber.routine.await_resume(); });
}

bool Scheduler::isDue(double time) const {
    // Frame lengths do not add up exactly: sixty of 1/60 s have to count as a second.
    constexpr double roundingSlack = 1e-4;
    return time <= clock_.now() + roundingSlack;
}

// What repeats faster than the frames would otherwise fall ever further behind, and all that it arms with it.
double Scheduler::withinFrame(double due) const {
    // With the clock at 10.0 and a frame of 0.1, a due time of 9.5 becomes 9.9, while 9.95 stays.
    return std::max(due, clock_.now() - clock_.delta());
}

double Scheduler::now() const {
    return runningDue_.value_or(clock_.now());
}

}  // namespace cs
