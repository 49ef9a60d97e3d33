#include "scenes/garage/class_lock.h"

#include "garage/catalogue/class_locks.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

template <class Lock>
ClassLock& attach(Widget widget) {
    return widget.add<Lock>();
}

constexpr ClassLock& (*lockAttachers[])(Widget) = {nullptr, attach<LockCclass>, attach<LockBClass>,
                                                   attach<LockAClass>, attach<LockSClass>};

}  // namespace

void addClassLock(Widget covered, CarClass carClass) {
    const auto attachLock = lockAttachers[static_cast<int>(carClass)];
    if (!attachLock) return;
    ClassLock& lock = attachLock(covered);

    const Widget overlay =
        kit::column(covered)
            .named(fmt::format("lock-{}", letterOf(carClass)))
            .filling()
            .on({.color = theme::night.withAlpha(0.8f), .cornerRadius = theme::controlRadius})
            .padded(theme::tightGap)
            .gap(theme::hairGap)
            .aligned(Align::Centre);
    // A locked button, so that the press is not passed up to `covered` if that is a button itself.
    auto& barrier = overlay.add<Button>();
    barrier.interactable = barrier.dimsWhenLocked = false;

    const Widget progress = kit::row(overlay).gap(theme::tightGap).aligned(Align::Centre);
    kit::icon(progress, Icon::Lock, theme::gold);
    lock._type = kit::value(progress, "owned").text();
    kit::value(progress, "needed").showing(fmt::format("/ {}", lock.ownedNeeded));
    const auto rule =
        kit::Words("garage.lock").with(lock.ownedNeeded).with(std::string{letterOf(lock.countedClass)});
    kit::label(overlay, rule).tinted(theme::ink).centred();
    lock._carClassLock = overlay;
}

}  // namespace cs
