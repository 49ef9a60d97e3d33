#pragma once

#include <optional>

#include "platform/scene/event.h"
#include "platform/store/store.h"
#include "scenes/kit/widget.h"

namespace cs {

/// Reports a reading whenever it is shown and whenever the reading changes, whoever changes it.
class Watch : public Component {
public:
    using Reading = std::function<int(const Store&)>;

    explicit Watch(Reading reading) : reading_(std::move(reading)) {}
    explicit Watch(StoreKey<int> key) : Watch([key](const Store& store) { return store.get(key); }) {}

    Event<int> onChange;

private:
    void onEnable() override {
        if (last_) report(reading_(store()));
    }
    void onStart() override { report(reading_(store())); }
    void onLateUpdate() override {
        if (const int now = reading_(store()); now != last_) report(now);
    }

    void report(int value) {
        last_ = value;
        onChange(value);
    }

    Reading reading_;
    std::optional<int> last_;  ///< Nothing until it has started.
};

namespace kit {

using Condition = std::function<bool(const Store&)>;

// Each returns `widget`.
Widget shownWhile(Widget widget, Condition condition);
Widget usableWhile(Widget button, Condition condition);

}  // namespace kit

}  // namespace cs
