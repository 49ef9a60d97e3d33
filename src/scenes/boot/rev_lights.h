#pragma once

#include "platform/ui/graphic.h"

namespace cs {

/// A strip of shift lights that come on one by one once it is shown.
class RevLights : public Graphic {
public:
    explicit RevLights(float seconds) : seconds_(seconds) {}

    void paint(Painter& painter) override;
    float preferredHeight(float /*width*/) const override { return 30; }

private:
    void onCreate() override;

    float seconds_;
    double createdAt_ = 0;
};

}  // namespace cs
