#include "driving/races/tutorials.h"

#include "common/keys.h"
#include "common/tags.h"
#include "common/wallet.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr const char* passedMarker = "guide_part";

}  // namespace

void Control_Learning::Count() {
    after("tried", timeLimit, [this] { tried(); });
}

void Control_Learning::use(bool& used) {
    if (!std::exchange(used, true)) ++_count_of_used_buttons;
    if (_count_of_used_buttons >= controls) tried();
}

void Control_Learning::_Finish() {
    store().set(keys::controlsTutorial.passed, passedMarker);
}

void FinishLineTutorial::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) Check();
}

void FinishLineTutorial::Check() {
    (judge() ? _win : _lose)->setActive(true);
}

bool Solo_learning::judge() {
    _international = store().get(keys::driftScore);
    return _international > scoreToBeat;
}

void Solo_learning::_completed_2nd() {
    store().set(keys::soloTutorial.passed, passedMarker);
}

bool Rivals_learning::judge() {
    _international = store().get(keys::driftScore);
    _inter = store().get(keys::rivalScore);
    return _international > _inter;
}

void Rivals_learning::_completed_3nd() {
    store().set(keys::rivalTutorial.passed, passedMarker);
}

void TA_learning::onStart() {
    after("fignya", 1, [this] { fignya(); });
}

void TA_learning::_Tp_Na_AM() {
    FinishLineTutorial::_Tp_Na_AM();
    _learn->_int_timer = 0;
    _learn->show();
}

bool TA_learning::judge() {
    _international = _learn->_int_timer;
    return _international < _inter;
}

void TA_learning::_completed_4th() {
    store().set(keys::timeTutorial.passed, passedMarker);
}

void Practice_reward::onEnable() {
    const bool passed = store().has(StoreFlag{_key});
    not_completed->setActive(!passed);
    completed->setActive(passed);
    if (!passed || store().has(StoreFlag{key})) return;

    _money = Wallet(store()).earn(prize);
    store().set(StoreFlag{key}, "rewarded");
    scene().instantiate(_msg);
}

}  // namespace cs
