#pragma once

#include <functional>

#include "platform/ui/text.h"

namespace cs {

/// Keeps the label on or below its object true to the store, whoever changes that.
class Readout : public Component {
public:
    using Reading = std::function<std::string(const Store&)>;

    explicit Readout(Reading reading) : reading_(std::move(reading)) {}

private:
    void onStart() override {
        label_ = object().getInChildren<Text>();
        onLateUpdate();
    }
    void onLateUpdate() override { label_->setText(reading_(store())); }

    Reading reading_;
    Ref<Text> label_;
};

}  // namespace cs
