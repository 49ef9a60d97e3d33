#pragma once

#include <list>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace cs {

/// Runs the components' named timers and routines. Components use it through their own functions.
class Scheduler {
public:
    enum class Lifetime { WhileActive, UntilDestroyed };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// A `period` of zero fires once.
    void arm(Component& owner, std::string_view name, double delay, double period,
             std::function<void()> call);
    void cancel(const Component& owner, std::string_view name);
    bool pending(const Component& owner, std::string_view name) const;

    RoutineId run(Component& owner, Routine routine, Lifetime lifetime);
    void stop(RoutineId id);
    /// Ends the owner's `WhileActive` routines.
    void stopRoutinesOf(const Component& owner);

    /// Fires the timers, then resumes the routines, that are due. Each runs at most once a frame.
    void runDue();
    /// Frees whatever has ended or has lost its owner.
    void sweep();

private:
    // Clearing `owner` ends an entry. It is erased later, because it may be the one that is running.
    struct Timer {
        Ref<Component> owner;
        std::string_view name;
        double due;
        double period;
        std::function<void()> call;
    };

    struct Fiber {
        Ref<Component> owner;
        RoutineId id;
        Lifetime lifetime;
        Routine routine;
        Suspension suspension;
        double due = 0;
        std::int64_t suspendedInFrame = 0;
    };

    void fireTimers();
    void resumeRoutines();
    void resume(Fiber& fiber);
    bool isDue(double time) const;
    double withinFrame(double due) const;
    double now() const;

    const Clock& clock_;
    std::list<Timer> timers_;
    std::list<Fiber> fibers_;
    std::vector<Timer*> firing_;
    std::uint64_t routinesStarted_ = 0;
    /// When the running timer or wait was due. What it arms counts from there, so chains do not drift.
    std::optional<double> runningDue_;
};

}  // namespace cs
