#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace cs {

/// Something that components can be wired to, such as a button's click.
///
///     button.onClick.bind(panels, &PanelTurnOnOff::_ActivatePanel, 2);
///
/// Listeners run in the order they were added, each as a callback of its owner, and go with their owner.
template <class... Args>
class Event {
public:
    void add(Component& owner, std::function<void(Args...)> call) {
        listeners_.push_back({owner, std::move(call)});
    }

    /// Calls `method` of `target` with `bound`, followed by the event's arguments if it takes them.
    template <std::derived_from<Component> Target, class Method, class... Bound>
    void bind(Target& target, Method method, Bound... bound) {
        add(target, [&target, method, bound...]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Target&, Bound..., Args...>) {
                std::invoke(method, target, bound..., args...);
            } else {
                std::invoke(method, target, bound...);
            }
        });
    }

    void clear() { listeners_.clear(); }
    /// Drops every listener of `owner`.
    void remove(const Component& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }

    void operator()(Args... args) const {
        // A copy, because a listener may add or clear listeners.
        for (const Listener& listener : std::vector(listeners_)) {
            if (Component* owner = listener.owner.get()) owner->guarded([&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace cs
