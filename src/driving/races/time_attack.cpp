/*
 * Ends a time attack in two independent parts, the verdict and the payment, which both read the
 * same kind of stopwatch. The player's entry into the finish trigger enables the judge, and
 * enabling is what makes it run. The judge settles the record before it shows anything, because
 * the panels print it.
 */
#include "driving/races/time_attack.h"

#include "common/tags.h"
#include "common/wallet.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace cs {

void FinishTACollider::onEnable() {
    _Result = _tripleS->_int_timer;
    _tripleS->_AAAAA();
    // A result of 0 leaves the record alone and shows neither panel.
    if (_Result == 0) return log().info("Result not counted!");
    CheckRecord();
    invokerResult();
}

void FinishTACollider::CheckRecord() {
    // No run takes zero seconds or less, so such a record is damage, and it could never be beaten.
    if (store().getInt(_RecordKeyMap) <= 0) {
        store().setInt(_RecordKeyMap, _Result);
        log().info("New record created: {}", _Result);
    }
    // After a first run this reads back that run's own result, so the comparison below finds a tie
    // and logs no update.
    _Record = store().getInt(_RecordKeyMap);
    if (_Result < _Record) {
        _Record = _Result;
        store().setInt(_RecordKeyMap, _Record);
        log().info("Record updated: {}", _Record);
    } else {
        log().info("No record update. Current record: {}", _Record);
    }
    store().save();
}

void FinishTACollider::invokerResult() {
    (_Result < _mapResult ? _Win : _Lose)->setActive(true);
    ShowUI();
}

void FinishTACollider::ShowUI() {
    // Both panels are filled, whichever one the verdict has shown.
    for (const Ref<Text>& label : {mapResult, mapResult1}) label->setNumber(_mapResult);
    for (const Ref<Text>& label : {Result, Result1}) label->setNumber(_Result);
    for (const Ref<Text>& label : {Record, Record1}) label->setNumber(_Record);
}

void FinishColliderActivation::onStart() {
    _collider->setEnabled(false);
}

void FinishColliderActivation::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) _collider->setEnabled(true);
}

void GetmoneyTAmode::onEnable() {
    _nothing->_AAAAA();
    Wallet wallet(store());
    _money = prize() ? wallet.earn(*prize()) : wallet.cash();
    _ShowMoney();
}

void GetmoneyTAmode::_ShowMoney() {
    if (prize()) _Text_Of_Counted_Money->setNumber(*prize());
}

std::optional<int> GetmoneyTAmode::prize() const {
    const int seconds = _nothing->_int_timer;
    // The limits are inclusive and tried from the shortest. With the defaults, 20 seconds earns
    // 6500, 21 earns 5500, 35 earns 3000, and 36 earns nothing, which leaves the cash and the
    // label unchanged.
    if (seconds <= one) return _money_got_lose3;
    if (seconds <= two) return _money_got_lose2;
    if (seconds <= three) return _money_got_lose1;
    return std::nullopt;
}

}  // namespace cs
