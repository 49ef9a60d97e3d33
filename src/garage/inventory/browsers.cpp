/*
 * Steps through lists of views by switching all of them off and then one on. The selection methods
 * work out the new index and pass it to show, which stores it for the next step.
 */
#include "garage/inventory/browsers.h"

namespace cs {

namespace {

// The limit is the last index and not a count: with 21, the step after 21 is 0, and the step
// before 0 is 21.
int next(int index, int last) {
    return index < last ? index + 1 : 0;
}

int previous(int index, int last) {
    return index > 0 ? index - 1 : last;
}

/// Returns false, with a warning, if there are none.
bool switchOff(const List<Ref<Object>>& views, std::string_view name, Log& log) {
    if (views.empty()) log.warning("{} list is empty.", name);
    for (const Ref<Object>& view : views) view->setActive(false);
    return !views.empty();
}

}  // namespace

void EnableCarForView::_Select_Next_Car() {
    show(next(_carSelected, _MaxCars), 0);
}

void EnableCarForView::_Select_Previous_Car() {
    show(previous(_carSelected, _MaxCars), 0);
}

void EnableCarForView::_Select_Next_Tuning() {
    show(_carSelected, next(_tuneSelected, _MaxTunes));
}

void EnableCarForView::_Select_Previous_Tuning() {
    show(_carSelected, previous(_tuneSelected, _MaxTunes));
}

// The car must be a valid index in the list chosen by tune. Any tune other than 1 or 2 takes the
// stock list.
void EnableCarForView::show(int car, int tune) {
    // Stops at the first empty list, so the lists after it are not touched and only one warning is
    // logged.
    if (switchOff(_stock_cars, "_stock_cars", log()) && switchOff(_tune1_cars, "_tune1_cars", log()))
        switchOff(_tune2_cars, "_tune2_cars", log());
    _carSelected = car;
    _tuneSelected = tune;
    (tune == 1 ? _tune1_cars : tune == 2 ? _tune2_cars : _stock_cars)[car]->setActive(true);
}

void WheelViewForClient::_Select_Next_Wheels() {
    show(next(_selected_wheel, _MaxWheels));
}

void WheelViewForClient::_Select_Previous_Wheels() {
    show(previous(_selected_wheel, _MaxWheels));
}

void WheelViewForClient::show(int wheel) {
    switchOff(_wheels, "_wheels", log());
    _selected_wheel = wheel;
    _wheels[wheel]->setActive(true);
}

}  // namespace cs
