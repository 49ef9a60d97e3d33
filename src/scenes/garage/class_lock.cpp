/*
 * Locks a page or a button by laying a dimmed overlay on it, with a plate that tells how many cars
 * are owned and how many are needed. The lock component chosen for the class supplies the numbers
 * and is given the overlay and the text it has to keep up to date.
 */
#include "scenes/garage/class_lock.h"

#include "garage/catalogue/class_locks.h"
#include "scenes/ads/offers.h"
#include "scenes/kit/kit.h"

namespace cs {

namespace {

template <class Lock>
ClassLock& attach(Widget widget) {
    return widget.add<Lock>();
}

// Indexed by the numeric value of `CarClass`, so the order must match that enum. The null entry at
// 0 stands for class D, which gets no lock.
constexpr ClassLock& (*lockAttachers[])(Widget) = {nullptr, attach<LockCclass>, attach<LockBClass>,
                                                   attach<LockAClass>, attach<LockSClass>};

}  // namespace

void addClassLock(Widget covered, CarClass carClass, Insets clear) {
    const auto attachLock = lockAttachers[static_cast<int>(carClass)];
    if (!attachLock) return;
    ClassLock& lock = attachLock(covered);

    const Widget overlay =
        kit::column(covered).named(fmt::format("lock-{}", letterOf(carClass))).filling(clear);
    overlay.on({.color = theme::dimmed, .cornerRadius = theme::controlRadius})
        .aligned(Align::Centre, Align::Centre);
    // A locked button, so that the press is not passed up to `covered` if that is a button itself.
    auto& barrier = overlay.add<Button>();
    // Dimming is turned off too, so that the overlay does not fade for being a locked button.
    barrier.interactable = barrier.dimsWhenLocked = false;
    lock._carClassLock = overlay;

    const Widget plate = kit::column(overlay).gap(theme::hairGap).padded({theme::gap, theme::tightGap});
    plate.on({.color = theme::night,
              .cornerRadius = theme::controlRadius,
              .outline = theme::gold.withAlpha(0.5f)});
    const Widget progress = kit::row(plate).gap(theme::tightGap).aligned(Align::Centre);
    kit::icon(progress, Icon::Lock, theme::gold);
    lock._type = kit::value(progress, "owned").text();
    kit::value(progress, "needed").showing(fmt::format("/ {}", lock.ownedNeeded));
    const auto rule =
        kit::Words("garage.lock").with(lock.ownedNeeded).with(std::string{letterOf(lock.countedClass)});
    kit::label(plate, rule).tinted(theme::ink).centred();
    addClassSkip(plate, lock, carClass);
}

}  // namespace cs
