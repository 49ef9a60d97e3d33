#pragma once

#include <map>
#include <span>

#include "platform/physics/contact.h"

namespace cs {

/// Turns the contacts of each step into the components' enter, stay and exit callbacks.
/// A contact also ends when a collider is switched off; if one is destroyed, it ends unannounced.
class ContactEvents {
public:
    /// Adds what was found at one instant of the current step.
    void note(std::span<const Contact> contacts);
    /// Ends the step: first what parted, then what touches, each in the order of its key.
    void report();

private:
    enum class Phase { Enter, Stay, Exit };

    /// A pair's contacts over one step.
    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        bool isTrigger;
        Contact::Point point;
        float impulse = 0;
        float impactSpeed = 0;
    };

    static void announce(const Touch& touch, Phase phase);
    static void deliver(Component& listener, const Collision& collision, bool isTrigger, Phase phase);

    std::map<Contact::Key, Touch> current_;
    std::map<Contact::Key, Touch> previous_;
};

}  // namespace cs
