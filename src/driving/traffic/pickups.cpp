#include "driving/traffic/pickups.h"

#include "common/tags.h"
#include "common/wallet.h"
#include "platform/physics/collider.h"

namespace cs {

void coinFullMapCollector::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) Get();
}

void coinFullMapCollector::Get() {
    money = Wallet(store()).earn(worth);
    _pon->setActive(true);
    _money->destroy();
}

void easyScriptForFulMapSoundSFX::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) _src->playOneShot(_cash);
}

}  // namespace cs
