/*
 * Counts Halloween candy in the store under one key per colour. A trigger contact with the player
 * leads to pickUp, which adds one to the count. The event prize adds to the lime count directly,
 * and a display component shows the shape of one colour.
 */
#include "driving/events/candy.h"

#include "common/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

StoreKey<int> candyKey(CoinType colour) {
    switch (colour) {
        case CoinType::_2Purple: return keys::candy[1];
        case CoinType::_3Lime: return keys::candy[2];
        default: return keys::candy[0];
    }
}

void CandyFiend::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) pickUp();
}

void CandyFiend::pickUp() {
    if (taken_) return;
    taken_ = true;
    const int count = store().add(candyKey(_Vallet), 1);
    // Preset for the default case, which like candyKey's takes any other value as red.
    Ref<Object>* sweet = &_red;
    switch (_Vallet) {
        case CoinType::_2Purple:
            purple = count;
            sweet = &_purple;
            break;
        case CoinType::_3Lime:
            lime = count;
            sweet = &_lime;
            break;
        default: red = count;
    }
    scene().instantiate(_msg);
    if (*sweet) (*sweet)->destroy();
}

void CandyCollectortripleSSS::onStart() {
    // Without this, a value such as 7 would match no row and hide all three.
    const CoinType shown =
        _Vallet == CoinType::_2Purple || _Vallet == CoinType::_3Lime ? _Vallet : CoinType::_1Red;
    const std::pair<Ref<Object>, CoinType> objects[] = {
        {red, CoinType::_1Red}, {purple, CoinType::_2Purple}, {lime, CoinType::_3Lime}};
    for (const auto& [shape, colour] : objects) {
        if (shape) shape->setActive(colour == shown);
    }
}

void PrizeForEventModeHalloween::_Prize() {
    store().add(keys::candy[2], limeCandies);
}

}  // namespace cs
