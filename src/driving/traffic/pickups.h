#pragma once

#include "platform/audio/audio_source.h"

// The money that lies about free roam.

namespace cs {

/// A coin worth 2500, which pays when the player drives into its trigger. It is back with the next visit.
class coinFullMapCollector : public Component {
public:
    static constexpr int worth = 2500;

    Ref<Object> _money;  ///< The coin, which goes. If that is not what holds the trigger, it pays again.
    Ref<Object> _pon;    ///< Shown when it pays.
    int money = 0;       ///< The cash after the last payment.

    void Get();

    void onTriggerEnter(Collider& other) override;
};

/// The coin's sound, played as the player drives into its trigger.
class easyScriptForFulMapSoundSFX : public Component {
public:
    Asset<AudioClip> _cash;
    Ref<AudioSource> _src;  ///< It has to outlive the coin.

    void onTriggerEnter(Collider& other) override;
};

}  // namespace cs
