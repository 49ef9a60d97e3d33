#pragma once

#include "platform/ui/rect_transform.h"

namespace cs {

class Painter;

/// Something that is seen in its object's rectangle. Those of one object paint in the order of attachment.
class Graphic : public Component {
public:
    /// Whether a press here is kept from whatever lies behind.
    bool blocksPointer = false;

    /// Called only for frames that are drawn, so it must not change the game.
    virtual void paint(Painter&) {}
    // The size of its content, in units.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight(float /*width*/) const { return 0; }
    /// The words it shows.
    virtual std::string label() const { return {}; }
};

}  // namespace cs
